// The player list with its roster and statistics controllers, and the
// in-game list, on a season with an open game.
#include <gtest/gtest.h>

#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/playbyplay/ui/lists/InGameList.h"
#include "engine/playbyplay/ui/lists/PlayerList.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using Columns = CTavrixColumnArray;

// Names one chosen player as the goalie, so that a test can check the image of that player's row.
class CGoalieController : public CTavrixInGameController {
 public:
  int IsGoalie(const TPlrID& player) const override { return player == m_goalie ? 1 : 0; }
  TPlrID m_goalie;
};

class PlayerListTest : public activecomp_testing::ActiveCompTest {
 protected:
  // The three jerseys are already in text order, since "1" sorts before "5": "10", "12", "5". The
  // game is opened in period 2, so the lists show that period's statistics unless whole-game
  // totals are asked for.
  PlayerListTest() {
    for (const char* jersey : {"10", "12", "5"})
      m_players.push_back(AddPlayer(m_home, jersey, "P" + std::string(jersey)));
    m_comp = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
    WritePbpFile(m_comp, 2);
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, 2), 1);
  }
  // Trims the cells because the list pads its jerseys with blanks; an empty position therefore
  // reads as "". A team or totals row, when shown, also gives an entry.
  static std::vector<std::string> Jerseys(const CTavrixListCtrl& list) {
    std::vector<std::string> jerseys;
    for (int row = 0; row < list.GetRowCount(); ++row) jerseys.push_back(platform::Trim(list.GetCellText(row, 0)));
    return jerseys;
  }
  void AddGoals(uint32_t player, int period, int goals) {
    Execute(platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, G) VALUES (%u, %u, %d, %d)", m_comp, player,
                             period, goals));
    // The row was written straight to the season's table, so the open recordsets see it only after
    // this requery.
    GTavrixActiveCompClient::RequeryActiveRecordsets();
  }
  void Show(CTavrixPlayerList& list) {
    CTavrixColumnArray columns;
    columns.AddColumn("GL", "G", Columns::kStatColumn | Columns::kSelectablePlayer, {}, SQL_SUM, 40);
    // The controllers are attached and the totals row is switched on before InitializeList. The
    // jersey lands in column 0 and the name in column 1, which makes the goals column number 2.
    list.SetRosterController(&m_roster);
    list.SetStatsController(&m_stats);
    m_stats.ShowTeamTotals(1);
    list.resize(260, 200);
    list.InitializeList(TTmID(m_home), &columns, 90);
    list.show();
    QApplication::processEvents();
  }

  QApplication& m_application = testing_support::TestApplication();
  std::vector<CTavrixDBPlayerRec> m_players;
  uint32_t m_comp = 0;
  CTavrixRosterController m_roster;
  CTavrixStatsController m_stats;
};

TEST_F(PlayerListTest, SortedInsertionComparesJerseyTexts) {
  CTavrixPlayerList list;
  Show(list);
  // Rows "10", "12", "5" as a list shows them after swaps.
  while (list.GetRowCount() > 0) list.DeleteRow(0);
  for (const CTavrixDBPlayerRec& player : m_players) {
    const int row = list.InsertRow(list.GetRowCount(), player.GetAutoNumber());
    list.SetCellText(row, 0, player.m_sNumber);
  }
  const uint32_t seven = AddPlayer(m_home, "7", "Late").GetAutoNumber();
  // As text "7" sorts after "10", "12" and "5", so the new row is 3. Compared as numbers, 7 would
  // come before 10.
  EXPECT_EQ(list.AddPlayer(TPlrID(seven), 1), 3);
  EXPECT_EQ(Jerseys(list), (std::vector<std::string>{"10", "12", "5", "7"}));
  EXPECT_EQ(platform::ToUpper(list.GetCellText(3, 1)), "LATE");
  // The list was initialized for the home team, so the visitors' keeper gets -1 instead of a row.
  EXPECT_EQ(list.AddPlayer(m_visitorKeeper.GetAutoNumber(), 1), -1);
}

TEST_F(PlayerListTest, InactivePlayersLoseTheirRowsAndTotalsStayLast) {
  CTavrixPlayerList list;
  Show(list);
  m_players[0].m_bPlrActive = 0;
  // The inactive flag has to be saved first; the update is handed only the player's id.
  ASSERT_EQ(m_players[0].SetRecord(), 1);
  list.UpdatePlayer(TPlrID(m_players[0].GetAutoNumber()));
  EXPECT_EQ(list.FindPlayer(TPlrID(m_players[0].GetAutoNumber())), -1);
  // Two updates in a row show that the totals row is reused and not added a second time.
  m_stats.UpdateTeamTotals();
  m_stats.UpdateTeamTotals();
  int totals = 0;
  for (int row = 0; row < list.GetRowCount(); ++row) totals += list.GetCellText(row, 1) == "Totals";
  EXPECT_EQ(totals, 1);
  EXPECT_EQ(list.GetCellText(list.GetRowCount() - 1, 1), "Totals");
  EXPECT_EQ(list.GetRowData(list.GetRowCount() - 1), 0u);
}

// The player has 2 goals in period 1 and 1 in period 2. With period 2 open the cell shows 1, and
// with whole-game totals 2 + 1 = 3. The totals row follows in both cases because no other player
// has goals.
TEST_F(PlayerListTest, StatisticsShowTheOpenPeriodUnlessWholeGameTotals) {
  AddGoals(m_players[1].GetAutoNumber(), 1, 2);
  AddGoals(m_players[1].GetAutoNumber(), 2, 1);
  CTavrixPlayerList list;
  Show(list);
  const int row = list.FindPlayer(TPlrID(m_players[1].GetAutoNumber()));
  EXPECT_EQ(list.GetCellText(row, 2), " 1");
  EXPECT_EQ(list.GetCellText(list.GetRowCount() - 1, 2), " 1");
  list.SetShowCompTotals(1);
  m_stats.UpdateStats();
  EXPECT_EQ(list.GetCellText(row, 2), " 3");
  EXPECT_EQ(list.GetCellText(list.GetRowCount() - 1, 2), " 3");
  testing_support::SaveScreenshot(list, "PlayerListTest.StatisticsShowTheOpenPeriodUnlessWholeGameTotals");
}

TEST_F(PlayerListTest, SwappingLeavesTeamRowsAlone) {
  // Set before Show, so that the team's own row is there when the list is filled.
  m_roster.ShowTeamPlayer(1);
  CTavrixPlayerList list;
  Show(list);
  const int team = list.FindPlayer(Game()->GetTeamPlayer(TTmID(m_home)));
  ASSERT_GE(team, 0);
  const std::vector<std::string> before = Jerseys(list);
  list.SwapItems(0, team);
  EXPECT_EQ(Jerseys(list), before);
  // Row 1's id is kept from before the swap, to prove that the row data moves together with the
  // jersey text.
  const uint32_t second = list.GetRowData(1);
  list.SwapItems(0, 1);
  EXPECT_EQ(Jerseys(list)[0], before[1]);
  EXPECT_EQ(list.GetRowData(0), second);
}

TEST_F(PlayerListTest, InGamePositionsAreOrderedByJerseyText) {
  CGoalieController controller;
  controller.SetPositions(5);
  CTavrixInGameList list(5);
  list.SetInGameController(&controller);
  list.resize(120, 300);
  list.InitializeList(TTmID(m_home));
  EXPECT_EQ(Jerseys(list), std::vector<std::string>(5, ""));
  const uint32_t nine = AddPlayer(m_home, "9", "Nine").GetAutoNumber();
  const uint32_t two = AddPlayer(m_home, "2", "Two").GetAutoNumber();
  controller.m_goalie = TPlrID(two);
  TPlrIDArray players;
  // The ids go in as jerseys 9, 10, 2 and come out as "10", "2", "9", so the list does the
  // sorting. The goalie wears 2, which puts the goalie's image on row 1, and the two positions
  // left over stay blank.
  for (uint32_t id : {nine, m_players[0].GetAutoNumber(), two}) players.Add(TPlrID(id));
  ITavrixInGameList& inGame = list;
  inGame.ShowPlayers(players);
  EXPECT_EQ(Jerseys(list), (std::vector<std::string>{"10", "2", "9", "", ""}));
  EXPECT_EQ(list.GetCellText(3, 0), "    ");
  EXPECT_EQ(list.GetRowImage(1), 1);
  EXPECT_EQ(list.GetRowData(4), 0u);
  list.show();
  QApplication::processEvents();
  testing_support::SaveScreenshot(list, "PlayerListTest.InGamePositionsAreOrderedByJerseyText");

  controller.SetPositions(2);  // more players than positions: all shown
  inGame.ShowPlayers(players);
  EXPECT_EQ(list.GetRowCount(), 3);
  // With no players left, the row count falls back to the number of positions, here 4.
  controller.SetPositions(4);
  inGame.ClearPlayers();
  EXPECT_EQ(Jerseys(list), std::vector<std::string>(4, ""));
  EXPECT_EQ(list.GetRowData(0), 0u);
}

}  // namespace
