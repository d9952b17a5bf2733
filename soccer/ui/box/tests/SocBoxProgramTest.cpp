// The soccer program, started in this process, opens box-score games into
// the box-score view of their entry mode and takes a step there.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/box/SocViewBox.h"
#include "soccer/ui/box/SocViewBoxListCtrl.h"
#include "soccer/ui/frame/MainFrame.h"
#include "engine/playbyplay/search/TavrixEntryMode.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Format;

// Takes one game of each box entry mode through the running program: opened, stepped once,
// finished, sent to the shootout dialog and closed. The rounds share one frame and one active
// competition, so each must close its game before the next opens. The striker is added in the
// constructor, ahead of StartProgram, and is the player whose shot on goal is counted.
class SocBoxProgramTest : public program_testing::StartedProgramTest {
 protected:
  SocBoxProgramTest() { m_striker = AddPlayer(m_home, "9", "Striker", "Cy").GetAutoNumber(); }

  uint32_t m_striker = 0;
};

TEST_F(SocBoxProgramTest, BoxScoreGamesOpenIntoTheirViewAndTakeASteppedShotOnGoal) {
  CMainFrame* frame = StartProgram(1100, 700);
  ASSERT_NE(frame, nullptr);
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  const struct {
    eEntryMode mode;
    const char* screenshot;
  } cases[] = {{EM_BOX_GAME_TOTALS, "SocBoxProgramTest.ByGame"}, {EM_BOX_BY_PERIOD, "SocBoxProgramTest.ByPeriod"}};
  for (const auto& test : cases) {
    // Both rounds use the same prompt recorder; without this the second would also see the
    // question asked while finishing the first game.
    m_prompt->Clear();
    const uint32_t comp = AddGame(CS_INCOMPLETE, test.mode).GetAutoNumber();
    // The active competition is opened first, then the frame brings up the view for it.
    ASSERT_EQ(game->OpenComp(kSeason, comp, 1), 1);
    ASSERT_EQ(frame->OpenCompetition(0), 1);
    auto* view = dynamic_cast<CVXSocViewBox*>(frame->GetView());
    ASSERT_NE(view, nullptr) << test.mode;
    EXPECT_EQ(view->GetViewMode(), test.mode);

    EXPECT_EQ(UTavrixEntryMode::GetViewMode(), test.mode) << "the entry-mode check asks the frame";
    frame->activateWindow();  // again after the last game's dialog: the clicked list takes the focus
    ASSERT_TRUE(testing_support::AwaitActive(frame));
    CVXSocViewBoxListCtrl& home = view->GetHomeList();
    // Row data holds the player's number; with no match, row ends at the row count.
    int row = 0;
    while (row < home.GetRowCount() && home.GetRowData(row) != m_striker) ++row;
    const int column = home.GetColumnArray().GetColFromStat("SOG");
    QTest::mouseClick(home.viewport(), Qt::LeftButton, {}, home.GetCellRect(row, column).center());
    // Lets the list's focus message arrive, because the step acts on the list that last had the
    // focus.
    QApplication::processEvents();
    QTest::mouseClick(view->findChild<QPushButton*>(QString::number(CVXSocViewBox::IDC_STEP_UP)), Qt::LeftButton);
    // Period 1 is queried in both modes: a game entered by totals keeps its figures there too.
    EXPECT_EQ(QueryOne(Format("SELECT SOG FROM SEASON WHERE COMPID=%u AND PLRID=%u AND PERIODNUM=1", comp, m_striker)),
              "1");
    EXPECT_EQ(home.GetCellText(home.GetGrid().GetPlayerRows(), column), "1") << "the team row";
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
    testing_support::SaveScreenshot(*frame, test.screenshot);

    // The frame finishes the game through the view in front; no update of
    // the records.
    m_prompt->Answer(platform::IDNO);
    frame->SetCompetitionAsFinished();
    EXPECT_EQ(QueryOne(Format("SELECT STATUS FROM COMPETITIONS WHERE COMPID=%u", comp)), "0");
    EXPECT_EQ(m_prompt->Texts(),
              std::vector<std::string>{"Do you wish to update the team win/loss records or duration?"});
    EXPECT_FALSE(view->findChild<QPushButton*>(QString::number(CVXSocViewBox::IDC_CARDS))->isEnabled());

    std::string shootout;
    // Registered before the trigger, as the dialog may run its own event loop inside it.
    testing_support::OnNextModal([&](QWidget* dialog) { shootout = dialog->windowTitle().toStdString(); });
    frame->FindCommand(CMainFrame::ID_GAME_SHOOTOUT)->trigger();
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return !shootout.empty(); }));
    frame->FindCommand(CMainFrame::ID_FILE_CLOSE)->trigger();
    EXPECT_FALSE(game->IsCompOpen());
  }
}

}  // namespace
