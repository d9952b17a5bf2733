// The lists as the mediator's panes: the line score and the in-game lists it
// is given, and the entry bar it shows a clicked player in.
#include <gtest/gtest.h>

#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/testing/TestMediator.h"
#include "engine/playbyplay/ui/lists/InGameList.h"
#include "engine/playbyplay/ui/lists/LineScoreListCtrl.h"
#include "engine/playbyplay/ui/lists/PlayerList.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class CTwoPeriodLineScore : public CTavrixLineScoreListCtrl {
 public:
  int GetPeriodColumnCount() const override { return 2; }
  std::string GetTotalColumnText() const override { return "T"; }
};

// Says no for each player, so the home keeper used below is not treated as a goalie.
class CNoGoalies : public CTavrixInGameController {
 public:
  int IsGoalie(const TPlrID&) const override { return 0; }
};

class MediatorPanesTest : public activecomp_testing::ActiveCompTest {
 protected:
  // The members below are constructed before this body runs, so the entry bar and the mediator
  // already exist when the game is opened.
  MediatorPanesTest() {
    m_comp = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
    WritePbpFile(m_comp, 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
  }

  QApplication& m_application = testing_support::TestApplication();
  uint32_t m_comp = 0;
  CRecordingEntryBar m_bar;
  CTestMediator m_mediator;
};

TEST_F(MediatorPanesTest, TheMediatorReachesTheLineScoreAndTheInGameLists) {
  CTwoPeriodLineScore lineScore;
  lineScore.InitializeList(1, 1);
  m_mediator.SetGameScore(&lineScore);
  // The home team is in row 1 and the visitor in row 0; the second call shows that the selection
  // also moves back.
  m_mediator.SetActiveTeam(TTmID(m_home));
  EXPECT_EQ(lineScore.GetSelectedRow(), 1);
  m_mediator.SetActiveTeam(TTmID(m_visitor));
  EXPECT_EQ(lineScore.GetSelectedRow(), 0);

  // Declared before the lists, the controllers are destroyed after them; the lists keep plain
  // pointers to controllers they do not own.
  CNoGoalies homeController, visitorController;
  // The number of positions matches the 3 rows given to the lists and is set before
  // InitializeList, which fills the list through the controller.
  homeController.SetPositions(3);
  visitorController.SetPositions(3);
  CTavrixInGameList home(3), visitor(3);
  home.SetInGameController(&homeController);
  visitor.SetInGameController(&visitorController);
  home.InitializeList(TTmID(m_home));
  visitor.InitializeList(TTmID(m_visitor));
  m_mediator.SetInGameLists(&home, &visitor);
  TPlrIDArray players;
  players.Add(TPlrID(m_homeKeeper.GetAutoNumber()));
  m_mediator.GetInGameList(TTmID(m_home))->ShowPlayers(players);
  EXPECT_EQ(home.GetRowData(0), m_homeKeeper.GetAutoNumber());
  // An empty position has row data 0. Checking the visitor's list shows that the mediator chose
  // the list by team and did not fill both.
  EXPECT_EQ(visitor.GetRowData(0), 0u);
  m_mediator.GetInGameList(TTmID(m_home))->ClearPlayers();
  EXPECT_EQ(home.GetRowData(0), 0u);
}

TEST_F(MediatorPanesTest, AReleasedClickShowsTheRowsPlayerInTheEntryBar) {
  CTavrixRosterController roster;
  CTavrixPlayerList list;
  list.SetRosterController(&roster);
  list.resize(200, 120);
  // With no statistics controller attached, the null columns are never used; the roster controller
  // has to be set already, or the list would stay empty.
  list.InitializeList(TTmID(m_home), nullptr, 80);
  list.show();
  QApplication::processEvents();
  ASSERT_GT(list.GetRowCount(), 0);
  // The click is a press and a release: the press selects row 0 and the release hands its player
  // to the roster controller.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(0, 1).center());
  // The expected id is read from the row itself, so the test does not depend on the order of the
  // roster.
  EXPECT_TRUE(m_bar.Logged("show player " + TPlrID(list.GetRowData(0)).GetString()));
}

}  // namespace
