// The Twitter windows on a test's own servers: the API and the internet
// probe on a recording server of 127.0.0.1, a Twitter object signed in there,
// the prompt recorder, and a main window holding the tweet bar.
#pragma once

#include <gtest/gtest.h>

#include <QMainWindow>
#include <memory>
#include <string>

#include "platform/net/testing/IsapiTestServer.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "engine/liveoutputs/twitter/testing/DelayedHttpServer.h"
#include "engine/liveoutputs/twitter/testing/ScopedProfileIni.h"
#include "engine/liveoutputs/twitter/ui/DlgBarTwitter.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "tests/support/TempFolder.h"

namespace twitter_ui_testing {

// Declaration order matters here, as members are destroyed in reverse. The window goes first and
// deletes the bar, its child, while the Twitter object and then the server are still alive.
class TwitterUiTest : public ::testing::Test {
 protected:
  TwitterUiTest() {
    // The probe and the API share one server, so the requests of both end up in the same
    // recording.
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kProbeAddress, m_server.Address("/"));
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kApiScheme, "http");
    CTavrixTwitterSettings::Set(CTavrixTwitterSettings::kApiHost, "127.0.0.1:" + std::to_string(m_server.Port()));
    m_pTwitter = std::make_unique<CTavrixTwitter>();
    m_pBar = new CTavrixDlgBarTwitter(&m_window);
    // The callback reads m_pTwitter on each call, so the bar sees null once a test has reset it.
    m_pBar->SetTwitterSource([this] { return m_pTwitter.get(); });
    m_pTwitter->SetTwitterBar(&m_pBar->Controller());
    m_window.addToolBar(m_pBar);
    m_window.resize(1100, 80);
    m_window.show();
  }
  ~TwitterUiTest() override {
    // The Twitter object outlives the bar, so it must let go of the bar's controller before the
    // window is destroyed. The check allows for a test that has already released the object.
    if (m_pTwitter) m_pTwitter->SetTwitterBar(nullptr);
  }

  // Fills in the account directly, without any request, and then has the bar bring its tweet
  // button up to date.
  void SignIn() {
    m_pTwitter->SetUsername("coach_amy");
    m_pTwitter->SetOAuthKey("access-token");
    m_pTwitter->SetOAuthSecret("access-secret");
    m_pBar->Controller().UpdateTweetButton();
  }
  template <typename Control = QWidget>
  Control* Find(int id) const {
    // Gives null when the bar has no child of that type and id.
    return m_pBar->findChild<Control*>(QString::number(id));
  }
  void Screenshot(const std::string& name) { testing_support::SaveScreenshot(m_window, name); }

  // Comes first because the window below needs a running application.
  QApplication& m_app = testing_support::TestApplication();
  testing_support::ScopedDataRoot m_root;
  // Takes its path from m_root, which therefore has to be declared before it.
  twitter_testing::ScopedProfileIni m_profile{m_root.Path()};
  platform::ScopedPromptRecorder m_prompt;
  isapi_testing::CIsapiTestServer m_server;
  std::unique_ptr<CTavrixTwitter> m_pTwitter;
  QMainWindow m_window;
  CTavrixDlgBarTwitter* m_pBar;
};

}  // namespace twitter_ui_testing
