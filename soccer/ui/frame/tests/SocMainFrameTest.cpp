/*
 * Drives a real main frame through its commands and checks what opening and closing a game does to
 * the title, the view, the command states and the objects the frame serves to the rest of the
 * process. The fixture prepares the application, the game dialog and one stored game before a test
 * builds its frame. Games are opened either through the File menu dialog or directly on Game(),
 * and in some tests OpenCompetition then brings the frame in line with it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <algorithm>

#include "engine/admin/games/ui/DlgSelectComp.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/files/FileManagerClient.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/GameDialogHook.h"
#include "soccer/ui/view/SocView.h"

namespace {

class SocMainFrameTest : public frame_testing::FrameCoreFixture {
 protected:
  SocMainFrameTest() {
    // Qt needs its application object before any widget is made, so this comes before the test
    // bodies build their frames.
    testing_support::TestApplication();
    InstallSoccerGameDialog();
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    m_compId = AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber();
  }

  // File > Open Game, with the dialog answered by `answer`.
  void OpenGame(CMainFrame& frame, const std::function<void(QWidget*)>& answer) {
    // The answer has to be registered first: trigger() runs the modal dialog and returns only once
    // that dialog is closed.
    testing_support::OnNextModal(answer);
    frame.FindCommand(CVXSocApp::ID_FILE_OPEN)->trigger();
  }

  uint32_t m_compId = 0;
};

TEST_F(SocMainFrameTest, FileOpenGameOpensTheChosenGameAndCloseGameBringsTheWelcomePageBack) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  frame.ShowWindow(platform::SW_SHOW);
  // Kept so that the view after closing can be compared by pointer: the same welcome view must
  // come back, not a new one.
  CTavrixView* welcome = frame.GetViewWelcome();

  // The cancelled dialog comes first, while nothing is open, so the title, the Close command and
  // the game must all be as they were.
  OpenGame(frame, [](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(platform::IDCANCEL)), Qt::LeftButton);
  });
  EXPECT_FALSE(Game()->IsCompOpen());
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer");
  EXPECT_FALSE(frame.GetCommandState(CMainFrame::ID_FILE_CLOSE).m_bEnabled);

  OpenGame(frame, [](QWidget* dialog) {
    auto* games = dialog->findChild<QComboBox*>(QString::number(CTavrixDlgSelectComp::kGameCombo));
    games->setFocus();
    // One step down is enough to reach the game stored by the fixture; its id is checked once the
    // dialog has closed.
    QTest::keyClick(games, Qt::Key_Down);
    testing_support::SaveScreenshot(*dialog, "SocMainFrameTest.TheOpenGameDialog");
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(platform::IDOK)), Qt::LeftButton);
  });
  EXPECT_EQ(Game()->GetOpenCompIDValue(), m_compId);
  EXPECT_EQ(frame.GetGameOpen(), 1);
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer - In Progress");
  EXPECT_NE(frame.GetView(), welcome);
  EXPECT_EQ(frame.GetViewMode(), EM_BOX_BY_PERIOD);
  EXPECT_TRUE(frame.GetCommandState(CMainFrame::ID_FILE_CLOSE).m_bEnabled);
  testing_support::SaveScreenshot(frame, "SocMainFrameTest.TheFrameWithAGameOpen");

  frame.FindCommand(CMainFrame::ID_FILE_CLOSE)->trigger();
  EXPECT_FALSE(Game()->IsCompOpen());
  EXPECT_EQ(frame.GetGameOpen(), 0);
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer");
  EXPECT_EQ(frame.GetView(), welcome);
  // The whole round of cancelling, opening and closing must not have raised a message.
  EXPECT_TRUE(m_prompt->Texts().empty());

  // Opened from the welcome page, which opens the game first; then a game status.
  ASSERT_EQ(Game()->OpenComp(kSeason, m_compId, 1), 1);
  // The game is already open on Game(), so this call only has to bring the frame to it; the title
  // shows that it did.
  EXPECT_EQ(frame.OpenCompetition(0), 1);
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer - In Progress");
  EXPECT_TRUE(frame.OnCommand(CTavrixFrameWebCast::kDelayed));
  EXPECT_EQ(frame.windowTitle(), "Tavrix Soccer - Delayed");
}

TEST_F(SocMainFrameTest, TheFrameHoldsTheSoccerRulesTweetsAndViewsOfTheOpenGame) {
  // The soccer rules' names, as the soccer application gives them at start.
  GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
  // The values are written before the game is opened and differ from the defaults passed to
  // GetIntRule below: 3 periods against 2, and 1 against 0. A rule that was not read from this
  // file would therefore show.
  platform::IniFile rules(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason));
  rules.WriteString("RULES", "NumberOfPeriods", "3");
  rules.WriteString("RULES", "CountUpOrDown", "1");
  {
    // The frame lives in its own block so that its destructor runs before the last check, which
    // expects the rules pointer to be null again.
    CMainFrame frame;
    EXPECT_EQ(GTavrixRulesClient::m_pRules, &frame.GetSocRules());
    EXPECT_NE(dynamic_cast<CVXSocFileManager*>(GTavrixFileManagerClient::GetFileManager()), nullptr);
    // The caller owns the record the factory makes, hence the unique_ptr.
    const std::unique_ptr<CTavrixDBCompRec> record(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
    EXPECT_NE(dynamic_cast<CVXSocCompRec*>(record.get()), nullptr) << "the frame's record factory serves";
    // The soccer tweets work on the frame's Twitter connection: their markup is its.
    const auto& markups = frame.GetTwitterConnection()->GetAvailableMarkups();
    EXPECT_TRUE(std::any_of(markups.begin(), markups.end(),
                            [](const TwitterMarkup& markup) { return markup.m_sName == "CurHalfText"; }));
    // The connection exists as soon as the frame is built, but it gets its Twitter bar in
    // OnCreate, so the same question is asked before and after that call.
    EXPECT_FALSE(frame.GetTwitterConnection()->IsTwitterBarSet());
    ASSERT_EQ(frame.OnCreate(), 0);
    EXPECT_TRUE(frame.GetTwitterConnection()->IsTwitterBarSet()) << "given the engine's Twitter bar";
    EXPECT_EQ(GTavrixMainFrameClient::GetFrame()->GetTwitterConnection(), frame.GetTwitterConnection())
        << "the plays' tweets reach the soccer tweets through the process's frame";
    frame.ShowWindow(platform::SW_SHOW);
    ASSERT_EQ(Game()->OpenComp(kSeason, m_compId, 1), 1);
    ASSERT_EQ(frame.OpenCompetition(0), 1);
    EXPECT_EQ(GTavrixRulesClient::GetRules(), &frame.GetSocRules());
    EXPECT_EQ(GTavrixRulesClient::GetIntRule("NumberOfPeriods", 2), 3);
    EXPECT_EQ(GTavrixRulesClient::GetIntRule("CountUpOrDown", 0), 1);
    EXPECT_NE(dynamic_cast<CVXSocView*>(frame.GetView()), nullptr) << "the soccer view of the game";
    EXPECT_FALSE(frame.GetGameInProgressDock()->isVisible()) << "hidden in a box-score game";
    // The condition is never true, so events are processed for the full waiting time.
    testing_support::ProcessEventsUntil([] { return false; }, 300);  // the toolbar's states follow
    testing_support::SaveScreenshot(frame, "SocMainFrameTest.TheFrameHoldsTheSoccerRulesTweetsAndViewsOfTheOpenGame");
    frame.CloseCompetition();
  }
  EXPECT_EQ(GTavrixRulesClient::m_pRules, nullptr) << "the rules go with the frame";
  // The rule names are set through a static call and outlast the frame, so they are emptied again
  // here.
  GTavrixNameGenerator::SetRuleStrings({});
}

TEST_F(SocMainFrameTest, NewGameAndGamesRunTheSoccerGameDialogNewAndOnTheOpenGame) {
  CMainFrame frame;
  ASSERT_EQ(frame.OnCreate(), 0);
  // The game is open for both commands, yet New Game must still show an empty new game while Games
  // shows the open one.
  ASSERT_EQ(Game()->OpenComp(kSeason, m_compId, 1), 1);
  std::vector<std::string> shown;
  for (uint32_t command : {uint32_t{CVXSocApp::ID_FILE_NEW}, uint32_t{CMainFrame::ID_CONFIGURE_GAMES}}) {
    // Each dialog leaves one line made of season, mode, game id and arena label. With game 7 open,
    // the second would read as the season followed by "edit 7 Arena".
    testing_support::OnNextModal([&](QWidget* dialog) {
      const auto* games = dialog->findChild<QComboBox*>("6123");
      const auto* arena = dialog->findChild<QLabel*>("6140");
      // Button 6130 is hidden when the dialog edits an existing game, which is how the two modes
      // are told apart.
      shown.push_back(dialog->findChild<QComboBox*>("6004")->currentText().toStdString() + " " +
                      (dialog->findChild<QPushButton*>("6130")->isHidden() ? "edit " : "new ") +
                      std::to_string(games->currentIndex() >= 0 ? games->currentData().toUInt() : 0) + " " +
                      arena->text().toStdString());
      testing_support::SaveScreenshot(*dialog, "SocMainFrameTest.GameDialog" + std::to_string(command));
      // This click ends the modal dialog, so that trigger() returns and the loop can go on to the
      // next command.
      QTest::mouseClick(dialog->findChild<QPushButton*>("6145"), Qt::LeftButton);
    });
    frame.FindCommand(command)->trigger();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{std::string(kSeason) + " new 0 Arena",
                                             std::string(kSeason) + " edit " + std::to_string(m_compId) + " Arena"}));
  frame.CloseCompetition();
}

}  // namespace
