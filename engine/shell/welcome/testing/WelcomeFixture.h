// A season with two teams and their games for the welcome page, a profile
// INI for the settings, and a main frame that records what the page asks
// of it (the settings it finds stored when asked to open a game included).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/welcome/WelcomeFrame.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"

namespace welcome_testing {

class RecordingFrame : public ITavrixWelcomeFrame {
 public:
  void OpenCompetition(int showDialog) override {
    CVxRegistry registry;
    std::string season;
    std::string open;
    uint32_t compId = 0;
    registry.GetLastOpenSeason(season);
    registry.GetLastOpenCompetition(&compId);
    registry.GetIsGameOpen(open);
    m_calls.push_back(platform::Format("open %d (stored %s %u %s)", showDialog, season.c_str(), compId, open.c_str()));
  }
  void BuildSeasonIdString() override { m_calls.push_back("season id string"); }
  void ConfigureSystemPreferences() override { m_calls.push_back("system preferences"); }
  void SetViewWelcome(CTavrixView* page) override {
    m_pWelcome = page;
    m_calls.push_back("welcome page");
  }

  std::vector<std::string> m_calls;
  CTavrixView* m_pWelcome = nullptr;
};

// Hands the recording frame to the page.
class FrameRef : public ITavrixWelcomeFrame {
 public:
  explicit FrameRef(RecordingFrame& frame) : m_frame(frame) {}
  void OpenCompetition(int showDialog) override { m_frame.OpenCompetition(showDialog); }
  void BuildSeasonIdString() override { m_frame.BuildSeasonIdString(); }
  void ConfigureSystemPreferences() override { m_frame.ConfigureSystemPreferences(); }
  void SetViewWelcome(CTavrixView* page) override { m_frame.SetViewWelcome(page); }

 private:
  RecordingFrame& m_frame;
};

class WelcomeTest : public activecomp_testing::ActiveCompTest {
 protected:
  WelcomeTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    s_pFrame = &m_frame;
    m_previousSource = GTavrixWelcomeFrame::GetSource();
    GTavrixWelcomeFrame::SetSource([](CTavrixView*) -> std::unique_ptr<ITavrixWelcomeFrame> {
      return std::make_unique<FrameRef>(*s_pFrame);
    });
  }
  ~WelcomeTest() override {
    GTavrixWelcomeFrame::SetSource(m_previousSource);
    s_pFrame = nullptr;
    platform::AppProfile::SetIniPath({});
  }

  static inline RecordingFrame* s_pFrame = nullptr;
  RecordingFrame m_frame;
  GTavrixWelcomeFrame::Source m_previousSource = nullptr;
};

}  // namespace welcome_testing
