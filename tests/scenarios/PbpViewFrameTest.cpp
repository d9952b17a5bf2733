// A play-by-play game entered in the soccer main window as the program runs
// it in one process: the frame opens the game into its play-by-play view,
// whose mediator, editor and entry bar are the process's; a shot is placed
// on the field, given its jersey and entered; a team renamed through its
// record reaches the view through the frame's change hub; the frame's
// statistics rebuild and game end run through the view.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "engine/admin/statistics/ui/DlgRebuildStats.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/opengame/SocOpenGame.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/goalie/SocDlgGameFinish.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "tests/scenarios/PbpShotEntry.h"
#include "tests/support/TempFolder.h"

namespace {

class PbpViewFrameTest : public frame_testing::FrameCoreFixture {
 protected:
  PbpViewFrameTest() {
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
    const auto addPlayer = [this](uint32_t team, const std::string& jersey, const std::string& name) {
      return AddPlayer(team, jersey, name).GetAutoNumber();
    };
    m_homeLineup = pbp_testing::MakeLineup(m_home, m_homeKeeper.GetAutoNumber(), addPlayer);
    m_visitorLineup = pbp_testing::MakeLineup(m_visitor, m_visitorKeeper.GetAutoNumber(), addPlayer);
    m_compId = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
    // A game in progress without plays yet: its play-by-play file is empty.
    std::filesystem::create_directories(PbpFile(m_compId).parent_path());
    testing_support::WriteFile(PbpFile(m_compId), "");
    m_frame.OnCreate();
    m_frame.ShowWindow(platform::SW_SHOW);
    m_frame.resize(1300, 900);
    QApplication::processEvents();
  }
  ~PbpViewFrameTest() override {
    if (Game()->IsCompOpen()) m_frame.CloseCompetition();
  }

  // Opens the game in the frame as the welcome page does: the view in front.
  CVXSocViewPbp* OpenGame() {
    EXPECT_EQ(Game()->OpenComp(kSeason, m_compId, 1), 1);
    EXPECT_EQ(m_frame.OpenCompetition(0), 1);
    QApplication::processEvents();
    return dynamic_cast<CVXSocViewPbp*>(m_frame.GetView());
  }
  // The game opened with both line-ups and a foul of the fourth home player.
  CVXSocViewPbp* OpenGameWithAFoul() {
    CVXSocViewPbp* view = OpenGame();
    EXPECT_NE(view, nullptr);
    if (!view) return nullptr;
    pbp_testing::EnterStarters(*view, m_homeLineup, m_visitorLineup);
    if (HasFatalFailure()) return view;
    EXPECT_EQ(view->GetMediator().AddSegment(NewSocPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homeLineup[3]}, 600)), 1);
    return view;
  }
  // The fouls of that player.
  std::string FoulsQuery() const {
    return platform::Format("SELECT SUM(F) FROM SEASON WHERE COMPID=%u AND PLRID=%u", m_compId, m_homeLineup[3]);
  }
  // The changes the records posted, through the frame's change hub.
  void DeliverPostedChanges() {
    std::vector<platform::PromptRecorder::Posted> posted;
    posted.swap(m_prompt->m_posted);
    for (const auto& message : posted)
      if (message.message == ITavrixDBBase::kChangeMessage)
        m_frame.PreTranslateMessage(MSG{message.message, message.wParam, message.lParam});
  }

  QApplication& m_application = testing_support::TestApplication();  // before any widget
  CScopedOpenGameRoles m_soccerRoles{CVXSocOpenGame::GetRoles()};
  CTavrixRules m_rules;
  std::vector<uint32_t> m_homeLineup, m_visitorLineup;
  uint32_t m_compId = 0;
  CScriptedPopupMenu m_menu;  // the field's quick-entry menus dismissed
  CMainFrame m_frame;
};

TEST_F(PbpViewFrameTest, AShotPlacedOnTheFieldWithItsJerseyIsStoredAndShown) {
  // The line-ups are entered once; the game is opened again with them.
  CVXSocViewPbp* view = OpenGame();
  ASSERT_NE(view, nullptr);
  pbp_testing::EnterStarters(*view, m_homeLineup, m_visitorLineup);
  if (HasFatalFailure()) return;
  m_frame.CloseCompetition();
  view = OpenGame();
  ASSERT_NE(view, nullptr);
  pbp_testing::EnterAShotOnTheField(*view, m_document, PbpFile(m_compId), m_home, m_homeLineup);
  testing_support::SaveScreenshot(m_frame, "PbpViewFrameTest.AShotPlacedOnTheFieldWithItsJerseyIsStoredAndShown");
}

TEST_F(PbpViewFrameTest, ATeamRenamedWhileTheGameIsOpenIsShownOnItsButtonAndTheBar) {
  CVXSocViewPbp* view = OpenGame();
  ASSERT_NE(view, nullptr);
  m_prompt->m_posted.clear();
  CTavrixDBTeamRec team(m_visitor);
  ASSERT_EQ(team.GetRecord(), 1);
  team.m_sAbbrev = "RNM";
  ASSERT_EQ(team.SetRecord(), 1);
  DeliverPostedChanges();
  auto* button = view->findChild<QPushButton*>(QString::number(CVXSocViewPbp::IDC_VISITOR));
  EXPECT_EQ(button->text().toStdString(), "RNM");
  auto* gip = m_frame.findChild<QWidget*>("150");
  ASSERT_NE(gip, nullptr);
  EXPECT_EQ(gip->findChild<QLabel*>("1033")->text().toStdString(), "RNM");
  // Game In Progress hides and shows the frame's bar.
  const bool shown = m_frame.IsGameInProgressBarShown();
  ASSERT_TRUE(view->OnCommand(CVXSocViewPbp::ID_GAME_IN_PROGRESS));
  EXPECT_EQ(m_frame.IsGameInProgressBarShown(), !shown);
  EXPECT_EQ(view->GetCommandState(CVXSocViewPbp::ID_GAME_IN_PROGRESS)->m_bChecked, !shown);
  ASSERT_TRUE(view->OnCommand(CVXSocViewPbp::ID_GAME_IN_PROGRESS));
  EXPECT_EQ(m_frame.IsGameInProgressBarShown(), shown);
  testing_support::SaveScreenshot(m_frame, "PbpViewFrameTest.ATeamRenamedWhileTheGameIsOpenIsShownOnItsButtonAndTheBar");
}

TEST_F(PbpViewFrameTest, TheFramesRebuildAndGameEndRunThroughTheView) {
  CVXSocViewPbp* view = OpenGameWithAFoul();
  if (HasFatalFailure() || !view) return;
  const std::string foulsQuery = FoulsQuery();
  ASSERT_EQ(QueryOne(foulsQuery), "1");
  Execute(platform::Format("UPDATE SEASON SET F=0 WHERE COMPID=%u", m_compId));
  m_frame.AutoRebuildStats();
  EXPECT_EQ(QueryOne(foulsQuery), "1") << "rebuilt from the view's game";

  m_prompt->Answer(platform::IDYES);
  std::string goalieDialog;
  testing_support::OnNextModal([&](QWidget* dialog) {
    goalieDialog = dialog->windowTitle().toStdString();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgGameFinish::IDC_CANCEL)),
                      Qt::LeftButton);
  });
  m_frame.SetCompetitionAsFinished();
  EXPECT_EQ(goalieDialog, "Goalie Decision");
  EXPECT_TRUE(Game()->IsCompFinished());
  EXPECT_EQ(m_prompt->m_boxes.front().text, "Are you sure you want to end the game?");
  testing_support::SaveScreenshot(m_frame, "PbpViewFrameTest.TheFramesRebuildAndGameEndRunThroughTheView");
}

// F3 opens the rebuild dialog, whose Go rebuilds the view's game; the
// frame's automatic rebuild runs the dialog, which closes by itself.
TEST_F(PbpViewFrameTest, F3OpensTheRebuildDialog) {
  struct SDialogRunner {
    SDialogRunner() { CTavrixDlgRebuildStats::Install(); }
    ~SDialogRunner() { CTavrixStatsReplay::SetRunner(nullptr); }
  } runner;
  CVXSocViewPbp* view = OpenGameWithAFoul();
  if (HasFatalFailure() || !view) return;
  const std::string foulsQuery = FoulsQuery();
  Execute(platform::Format("UPDATE SEASON SET F=0 WHERE COMPID=%u", m_compId));
  m_frame.activateWindow();
  ASSERT_TRUE(testing_support::AwaitActive(&m_frame));

  std::string caption;
  testing_support::OnNextModal([&](QWidget* dialog) {
    caption = dialog->windowTitle().toStdString();
    QTest::mouseClick(dialog->findChild<QPushButton*>("6221"), Qt::LeftButton);
  });
  QTest::keyClick(view, Qt::Key_F3);
  EXPECT_EQ(caption, "Rebuilding Database Statistics");
  EXPECT_EQ(QueryOne(foulsQuery), "1") << "rebuilt through the dialog";

  Execute(platform::Format("UPDATE SEASON SET F=0 WHERE COMPID=%u", m_compId));
  m_frame.AutoRebuildStats();
  EXPECT_EQ(QueryOne(foulsQuery), "1") << "rebuilt with the dialog starting by itself";
  EXPECT_FALSE(QApplication::activeModalWidget());
}

}  // namespace
