// The soccer play entry bar in a window beside the play-by-play tree, over
// the real soccer mediator and editor of a real season (the soccer
// mediator's fixture): a test view answers the in-game players from the
// in-game lists, a scripted menu answers the field menus, and helpers press
// keys, type into cells and read the entered plays back.
#pragma once

// Before any Qt header, whose "slots" keyword would break it.
#include "soccer/sport/mediator/testing/InGamePbpView.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTest>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/editor/ui/QtPbpTree.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"

namespace soc_entry_testing {

class SocEntryBarTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  static constexpr int kBarWidth = 560;
  static constexpr int kBarHeight = 280;

  SocEntryBarTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_viewInstalled = CVXSocPlaybyPlayMediator::InstallSocView(&m_testView);
    m_window.resize(kBarWidth + 260, kBarHeight);
    auto* layout = new QHBoxLayout(&m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&m_tree);
    m_window.show();
    MakeBar();
  }
  ~SocEntryBarTest() override {
    if (!m_bScreenshot) Screenshot(m_window);
    m_pBar.reset();
    platform::AppProfile::SetIniPath({});
  }

  // A new bar in the window, the game taken up again as the view opens it.
  void MakeBar() {
    m_pBar.reset();
    m_pBar = std::make_unique<CVXSocDlgBarPlayEntry>();
    m_pBar->setFixedSize(kBarWidth, kBarHeight);
    m_window.layout()->addWidget(m_pBar.get());
    m_pBar->Initialize();
    m_pBar->ArrangeControls(0);
    m_mediator.Initialize();
    m_window.activateWindow();
    EXPECT_TRUE(testing_support::AwaitActive(&m_window));
  }
  CVXSocDlgBarPlayEntry& Bar() { return *m_pBar; }

  template <typename Widget = QWidget>
  Widget& Control(const char* name) {
    auto* widget = m_pBar->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  CTavrixPlayEntryButton& Button(int control) { return *m_pBar->GetButton(control); }
  std::string Text(const char* name) {
    if (auto* label = m_pBar->findChild<QLabel*>(name)) return label->text().toStdString();
    return Control<QLineEdit>(name).text().toStdString();
  }

  // A key pressed where the keyboard focus is (or on the widget).
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* widget = nullptr) {
    QWidget* target = widget ? widget : QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
  void Type(const char* cell, const char* text) {
    QWidget& widget = Control(cell);
    widget.setFocus();
    QTest::keyClicks(&widget, text);
  }
  void Click(int control) { QTest::mouseClick(&Button(control), Qt::LeftButton); }
  void Enter() { Key(Qt::Key_Return, Qt::NoModifier, &Control("1002")); }

  CVXSocSegment* LastPlay() {
    return dynamic_cast<CVXSocSegment*>(UTavrixDocIterator(&m_document).GetLastSegment());
  }
  // The last play as "type sub [players]" with the fixture's player names.
  std::string LastPlayText() {
    const CVXSocSegment* play = LastPlay();
    if (!play) return "none";
    std::string text = platform::Format("%d %d [", play->GetPlayType(), play->GetSubPlayType());
    for (int i = 0; i < CVXSocSegment::kPlayerSlots; ++i)
      text += (i ? " " : "") + Who(play->GetPlayer(i).GetValue());
    return text + "]";
  }
  int PlayCount() {
    int count = 0;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
      count += dynamic_cast<CVXSocSegment*>(node) != nullptr;
    return count;
  }
  // Both starting line-ups, so that plays are taken.
  void StartGame() {
    ASSERT_EQ(EnterBothStarters(), 1);
    ASSERT_TRUE(m_mediator.HaveStarters());
  }

  void Screenshot(QWidget& widget, const std::string& suffix = {}) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_FALSE(testing_support::SaveScreenshot(
                     widget, std::string(test->test_suite_name()) + "." + test->name() + suffix)
                     .empty());
    m_bScreenshot = true;
  }

  struct CApplication {
    CApplication() { testing_support::TestApplication(); }
  } m_application;  // before any widget
  soc_mediator_testing::InGamePbpView m_testView{m_mediator, m_homeInGame, m_visitorInGame};
  CTavrixPlaybyPlayMediator::ViewRegistration m_viewInstalled;
  CScriptedPopupMenu m_menu;
  QWidget m_window;
  CTavrixQtPbpTree m_tree{&m_window};  // the editor the mediator works through
  std::unique_ptr<CVXSocDlgBarPlayEntry> m_pBar;
  bool m_bScreenshot = false;
};

}  // namespace soc_entry_testing
