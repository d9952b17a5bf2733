// The play-by-play view over a soccer game open for live entry, in a stand-in
// main window that holds the game-in-progress bar and the Twitter bar as
// the soccer frame does, with a scripted pop-up menu for the field's
// quick-entry menus. The view's client area is 1000 x 600.
#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "soccer/ui/view/SocFrameBars.h"

namespace soc_pbp_testing {

// A main window with the game-in-progress bar in a bar of its own and the
// Twitter bar, as the soccer frame has them.
class CStandInFrame : public QMainWindow, public IVXSocFrameBars {
 public:
  CStandInFrame() {
    m_pGIPDock = addToolBar("Game In Progress");
    m_pGIPDock->addWidget(m_pGIP);
    m_pGIP->setObjectName("150");
    m_pTwitterBar = addToolBar("Twitter");
    m_pTwitterBar->setObjectName("5150");
    m_pTwitterBar->hide();
  }
  CVXSocDlgBarGameInProgress* GetGameInProgressBar() const override { return m_pGIP; }
  bool IsGameInProgressBarShown() const override { return !m_pGIPDock->isHidden(); }
  void ShowGameInProgressBar(bool show) override { m_pGIPDock->setVisible(show); }

  CVXSocDlgBarGameInProgress* m_pGIP = new CVXSocDlgBarGameInProgress;
  QToolBar* m_pGIPDock = nullptr;
  QToolBar* m_pTwitterBar = nullptr;
};

class SocViewPbpTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  SocViewPbpTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    m_frame.setCentralWidget(m_pArea);
    m_frame.resize(1200, 800);
    m_frame.show();
    MakeView();
  }
  // Every test leaves a picture of the window as it ends.
  ~SocViewPbpTest() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    testing_support::SaveScreenshot(m_frame, std::string(test->test_suite_name()) + "." + test->name());
    m_pView.reset();
    platform::AppProfile::SetIniPath({});
  }

  // A new view at 1000 x 600, as the frame shows it for a new game.
  void MakeView() {
    m_pView.reset();
    m_pView = std::make_unique<CVXSocViewPbp>();
    m_pView->setParent(m_pArea);
    m_pView->setGeometry(0, 0, 1000, 600);
    m_pView->show();
    m_pView->OnInitialUpdate();
    m_pView->OnRecalc(0, CVXSocViewPbp::kRecalcCode);
    m_pView->UpdateView();
    QApplication::processEvents();
  }

  CVXSocViewPbp& View() { return *m_pView; }
  CVXSocPlaybyPlayMediator& Mediator() { return m_pView->GetMediator(); }
  CVXSocDlgBarPlayEntry& Bar() { return *m_pView->GetEntryBar(); }
  template <typename T = QWidget>
  T* Child(int id) const {
    T* child = m_pView->findChild<T*>(QString::number(id));
    EXPECT_NE(child, nullptr) << id;
    return child;
  }
  // The widget's place as left, top, right, bottom.
  static std::string Place(const QWidget* widget) {
    const QRect r = widget->geometry();
    return platform::Format("%d %d %d %d", r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
  }

  // Both line-ups through the view's mediator.
  void EnterLineups() {
    for (uint32_t team : {m_home, m_visitor})
      for (uint32_t player : Lineup(team))
        ASSERT_EQ(Mediator().AddSegment(Play(SOC_PLAY_STARTER, PositionSubType(player), {player}, 0)), 1);
  }
  CVXSocSegment* EnterThroughView(int32_t playType, int32_t subPlayType, uint32_t player, int32_t seconds) {
    CVXSocSegment* play = Play(playType, subPlayType, {player}, seconds);
    return Mediator().AddSegment(play) ? play : nullptr;
  }
  void Type(const char* control, const std::string& text) {
    auto* edit = Bar().findChild<QLineEdit*>(control);
    ASSERT_NE(edit, nullptr) << control;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  std::string Jersey(uint32_t player) const {
    return platform::Trim(ITavrixPbpGameData::Get().GetJerseyNumber(TPlrID(player)));
  }
  // A flag setting; -1 when it is not stored.
  static int Flag(int (CVxRegistry::*read)(int*)) {
    int value = -1;
    return (CVxRegistry().*read)(&value) ? value : -1;
  }

  QApplication& m_application = testing_support::TestApplication();  // before any widget
  CScriptedPopupMenu m_menu;
  CStandInFrame m_frame;
  QWidget* m_pArea = new QWidget;
  CVXSocDlgBarGameInProgress* m_pGIP = m_frame.m_pGIP;
  QToolBar* m_gipToolBar = m_frame.m_pGIPDock;
  QToolBar* m_twitterBar = m_frame.m_pTwitterBar;
  std::unique_ptr<CVXSocViewPbp> m_pView;
};

}  // namespace soc_pbp_testing
