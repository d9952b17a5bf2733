// The soccer rules of a box-score list on an open game, without a window:
// steps and typed values checked in the season and in the cells.
#include "soccer/sport/boxscore/SocBoxScoreGrid.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"
#include "soccer/sport/boxscore/SocBoxColumns.h"
#include "soccer/sport/boxscore/SocFraction.h"
#include "soccer/sport/boxscore/tests/MemoryListCells.h"

namespace {

using platform::Format;

// A grid whose writes of one statistic are refused, as a failing write is.
class CRefusingGrid : public CVXSocBoxScoreGrid {
 public:
  CRefusingGrid(ITavrixListCells& cells, std::string refused)
      : CVXSocBoxScoreGrid(cells), m_refused(std::move(refused)) {}

 protected:
  // Returning 0 without calling the base class leaves the refused field unwritten, while steps of
  // other fields still reach the season.
  int AddToStat(const TPlrID& player, const std::string& field, int delta, int allowNegative) override {
    return field == m_refused ? 0 : CVXSocBoxScoreGrid::AddToStat(player, field, delta, allowNegative);
  }

 private:
  std::string m_refused;
};

class SocBoxScoreGridTest : public activecomp_testing::ActiveCompTest {
 protected:
  SocBoxScoreGridTest() {
    // The factory must be set before the shell command runs, since Open later casts the main
    // window to this type.
    m_app.SetMainWindowFactory([] { return std::make_unique<search_testing::CViewModeMainWindow>(); });
    m_app.ProcessShellCommand(platform::CCommandLineInfo());
    m_striker = AddPlayer(m_home, "9", "Striker").GetAutoNumber();
    m_keeper = m_homeKeeper.GetAutoNumber();
  }

  // Opens a game of the entry mode with its period totals, shown in a list
  // of the view mode.
  void Open(eEntryMode entryMode, eEntryMode viewMode, int overtimes = 0) {
    // The cast is unchecked and relies on the window factory set in the constructor.
    static_cast<search_testing::CViewModeMainWindow*>(m_app.GetMainWnd())->m_nViewMode = viewMode;
    m_comp = AddGame(CS_INCOMPLETE, entryMode).GetAutoNumber();
    // NUMPERIODS receives the overtimes alone; the two regular periods are added wherever periods
    // are counted, so 1 overtime gives rows for periods 1, 2 and 3.
    Execute(Format("UPDATE COMPETITIONS SET NUMPERIODS = %d WHERE COMPID = %u", overtimes, m_comp));
    for (int period = 1; period <= 2 + overtimes; ++period)
      Execute(Format("INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID) VALUES (%u, %d, %u)", m_comp, period, m_home));
    ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
    BuildBoxScoreColumns(m_columns, viewMode);
    m_grid->Initialize(TTmID(m_home), overtimes, &m_columns, 1);
    m_grid->UpdateStatsList();
    // Drops whatever was prompted while the game opened, so that a test sees only the messages of
    // its own edits.
    m_prompt->Clear();
  }

  // The columns and values are matching comma-separated lists, inserted as one season row for the
  // player and period.
  void AddStats(uint32_t player, const std::string& columns, const std::string& values, int period = 1) {
    Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, %s) VALUES (%u, %u, %d, %s)", columns.c_str(),
                   m_comp, player, period, values.c_str()));
    // The row was inserted by plain SQL, so the open recordsets are queried again before the list
    // is filled from them.
    GTavrixActiveCompClient::RequeryActiveRecordsets();
    m_grid->UpdateStatsList();
  }
  void SetPeriodTotals(int period, const std::string& assignments) {
    Execute(Format("UPDATE PERIODTOTALS SET %s WHERE COMPID = %u AND PERIODNUM = %d AND TMID = %u",
                   assignments.c_str(), m_comp, period, m_home));
    m_grid->UpdateStatsList();
  }
  // Reads the database directly, so a test can tell a value that was stored from one that is only
  // shown.
  std::string Stored(uint32_t player, const char* column, int period = 1) const {
    return QueryOne(Format("SELECT %s FROM SEASON WHERE COMPID=%u AND PLRID=%u AND PERIODNUM=%d", column, m_comp,
                           player, period));
  }
  std::string StoredTotal(int period, const char* column) const {
    return QueryOne(Format("SELECT %s FROM PERIODTOTALS WHERE COMPID=%u AND PERIODNUM=%d AND TMID=%u", column, m_comp,
                           period, m_home));
  }
  // Finds the player by row data, so tests do not depend on the order of the players; -1 when he
  // has no row.
  int Row(uint32_t player) const {
    for (int row = 0; row < m_cells.GetRowCount(); ++row)
      if (m_cells.GetRowData(row) == player) return row;
    return -1;
  }
  // Player rows come first, so their count is the index of the team row, and period n stands at
  // Team() + n.
  int Team() const { return m_grid->GetPlayerRows(); }
  int Col(const char* stat) const { return m_columns.GetColFromStat(stat); }
  std::string Cell(int row, const char* stat) const { return m_cells.GetCellText(row, Col(stat)); }

  CMemoryListCells m_cells;
  // Built from m_cells, which must therefore be declared first; a pointer, so that a test can put
  // another grid in its place before Open.
  std::unique_ptr<CVXSocBoxScoreGrid> m_grid = std::make_unique<CVXSocBoxScoreGrid>(m_cells);
  CTavrixColumnArray m_columns;
  uint32_t m_comp = 0;
  uint32_t m_striker = 0;
  uint32_t m_keeper = 0;
};

// With 3 shots not on goal and 2 on goal, the step moves one across: 2 and 3, total still 5. With
// none to move, SNOG stays 0 and the total grows from 2 to 3.
TEST_F(SocBoxScoreGridTest, AShotOnGoalSteppedInGameTotalsReplacesAShotNotOnGoal) {
  const struct {
    int snog, sog;
    const char *newSnog, *shots;
  } cases[] = {{3, 2, "2", "5"}, {0, 2, "0", "3"}};
  for (const auto& test : cases) {
    Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
    AddStats(m_striker, "SNOG, SOG", Format("%d, %d", test.snog, test.sog));
    const int row = Row(m_striker);
    ASSERT_EQ(m_grid->IncrementStat(row, Col("SOG"), 1), 1);
    EXPECT_EQ(Stored(m_striker, "SOG"), "3");
    EXPECT_EQ(Stored(m_striker, "SNOG"), test.newSnog);
    EXPECT_EQ(Cell(row, "SOG"), "3");
    EXPECT_EQ(Cell(row, "TOT_SHOTS"), test.shots);
    EXPECT_EQ(Cell(Team(), "SOG"), "3");
    EXPECT_EQ(Cell(Team(), "TOT_SHOTS"), test.shots);
    // Closed so that the next case can open a game of its own.
    Game()->CloseCompetition();
  }
}

// The total cannot fall below the shots that are counted elsewhere: 2 on goal and 1 on the post
// make a floor of 3, and only the shots not on goal can absorb a change.
TEST_F(SocBoxScoreGridTest, TotalShotsNeverGoBelowOnGoalPostAndCrossbar) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  AddStats(m_striker, "SOG, POST", "2, 1");
  const int row = Row(m_striker);
  EXPECT_EQ(Cell(row, "TOT_SHOTS"), "3");
  EXPECT_EQ(m_grid->DecrementStat(row, Col("TOT_SHOTS")), 0);
  EXPECT_EQ(Stored(m_striker, "SNOG"), "0");
  // Unlike the refused step, a typed total under the floor is accepted with 1, but SNOG stops at 0
  // and the cell shows 3 again.
  EXPECT_EQ(m_grid->SetEditCell(row, Col("TOT_SHOTS"), "1"), 1);
  EXPECT_EQ(Cell(row, "TOT_SHOTS"), "3");
  EXPECT_EQ(Stored(m_striker, "SNOG"), "0");
  // More shots go to the shots not on goal, and back down to on goal.
  EXPECT_EQ(m_grid->SetEditCell(row, Col("TOT_SHOTS"), "6"), 1);
  EXPECT_EQ(Stored(m_striker, "SNOG"), "3");
  EXPECT_EQ(m_grid->DecrementStat(row, Col("TOT_SHOTS")), 1);
  EXPECT_EQ(Stored(m_striker, "SNOG"), "2");
  EXPECT_EQ(Cell(row, "TOT_SHOTS"), "5");
}

// Typing 2 over 1 takes the difference of 1 from SNOG, leaving 1 and a total of 3. Typing 6 then
// asks for 4 more, but SNOG has only 1 to give, so it ends at 0 and the total becomes 6.
TEST_F(SocBoxScoreGridTest, ATypedShotOnGoalTakesTheDifferenceFromTheShotsNotOnGoal) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  AddStats(m_striker, "SNOG, SOG", "2, 1");
  const int row = Row(m_striker);
  EXPECT_EQ(m_grid->SetEditCell(row, Col("SOG"), "2"), 1);
  // The two texts are joined, not added: "21" means 2 on goal and 1 not on goal.
  EXPECT_EQ(Stored(m_striker, "SOG") + Stored(m_striker, "SNOG"), "21");
  EXPECT_EQ(Cell(row, "TOT_SHOTS"), "3");
  EXPECT_EQ(m_grid->SetEditCell(row, Col("SOG"), "6"), 1);  // more than the shots not on goal
  EXPECT_EQ(Stored(m_striker, "SOG") + Stored(m_striker, "SNOG"), "60");
  EXPECT_EQ(Cell(row, "TOT_SHOTS"), "6");
}

// A step on SOG changes two statistics, so when one write fails the other must not remain. A grid
// that kept the reduced SNOG would store 2 and show a total of 4 instead of 5.
TEST_F(SocBoxScoreGridTest, ARefusedShotOnGoalPutsTheShotNotOnGoalBack) {
  // Replaced before Open, which initializes whichever grid m_grid holds.
  m_grid = std::make_unique<CRefusingGrid>(m_cells, "SOG");
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  AddStats(m_striker, "SNOG, SOG", "3, 2");
  const int row = Row(m_striker);
  EXPECT_EQ(m_grid->IncrementStat(row, Col("SOG"), 1), 0);
  EXPECT_EQ(Stored(m_striker, "SNOG"), "3");
  EXPECT_EQ(Stored(m_striker, "SOG"), "2");
  EXPECT_EQ(Cell(row, "TOT_SHOTS"), "5");
}

// The column stores seconds: 3570 is 59 * 60 + 30, shown as 59:30, and the striker's 20 bring the
// team to 59:50. A step is a whole minute, so 3570 becomes 3630.
TEST_F(SocBoxScoreGridTest, GoalkeeperMinutesAreSecondsShownAsAClock) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  AddStats(m_keeper, "MINUTES", "3570");
  AddStats(m_striker, "MINUTES", "20");
  const int keeper = Row(m_keeper);
  const int striker = Row(m_striker);
  EXPECT_EQ(Cell(keeper, "MINUTES"), "59:30");
  EXPECT_EQ(Cell(Team(), "MINUTES"), "59:50");
  EXPECT_EQ(m_grid->IncrementStat(keeper, Col("MINUTES"), 1), 1);
  EXPECT_EQ(Cell(keeper, "MINUTES"), "60:30");
  EXPECT_EQ(Stored(m_keeper, "MINUTES"), "3630");
  // A minute less than 20 seconds stops at 0 instead of going negative, and still counts as a
  // change. The clock is padded to five characters, hence the leading space.
  EXPECT_EQ(m_grid->DecrementStat(striker, Col("MINUTES")), 1);
  EXPECT_EQ(Cell(striker, "MINUTES"), " 0:00");
  EXPECT_EQ(Stored(m_striker, "MINUTES"), "0");
  // Typed digits without a colon are read as minutes and seconds: 530 is 5:30, or 330 seconds.
  // With the keeper's 3630 the team has 3960, which is 66:00.
  EXPECT_EQ(m_grid->SetEditCell(striker, Col("MINUTES"), "530"), 1);
  EXPECT_EQ(Cell(striker, "MINUTES"), " 5:30");
  EXPECT_EQ(Stored(m_striker, "MINUTES"), "330");
  EXPECT_EQ(Cell(Team(), "MINUTES"), "66:00");
  EXPECT_EQ(m_grid->IncrementStat(Team(), Col("MINUTES"), 1), 0) << "the team row is never edited";
}

// The season stores a count of sixths: 3 shows as 1/2, and one step makes 4, or 2/3. The typed 1
// 1/2 is stored as 9, so the team's 13 sixths show as 2 1/6.
TEST_F(SocBoxScoreGridTest, ShutoutsAreSixthsShownAsFractions) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  AddStats(m_keeper, "SHO", "3");
  const int keeper = Row(m_keeper);
  const int striker = Row(m_striker);
  EXPECT_EQ(Cell(keeper, "SHO"), "1/2");
  EXPECT_EQ(m_grid->IncrementStat(keeper, Col("SHO"), 1), 1);
  EXPECT_EQ(Cell(keeper, "SHO"), "2/3");
  EXPECT_EQ(Stored(m_keeper, "SHO"), "4");
  EXPECT_EQ(m_grid->SetEditCell(striker, Col("SHO"), "1 1/2"), 1);
  EXPECT_EQ(Stored(m_striker, "SHO"), "9");
  EXPECT_EQ(Cell(striker, "SHO"), "1 1/2");
  EXPECT_EQ(Cell(Team(), "SHO"), "2 1/6");
  EXPECT_TRUE(m_prompt->Texts().empty());
  // An invalid fraction is not refused: the edit returns 1, shows the message once and stores 0,
  // which leaves the team with the keeper's 4 sixths.
  EXPECT_EQ(m_grid->SetEditCell(striker, Col("SHO"), "1/4"), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{CVXSocFraction::kInvalidMessage});
  EXPECT_EQ(Stored(m_striker, "SHO"), "0");
  EXPECT_EQ(Cell(striker, "SHO"), "0");
  EXPECT_EQ(Cell(Team(), "SHO"), "2/3");
}

TEST_F(SocBoxScoreGridTest, PeriodRowsFollowTheRegularPeriodsAndTheOvertimes) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS, 1);
  // The team row and three period rows follow the players, which makes Team() + 4 rows in all.
  ASSERT_EQ(m_cells.GetRowCount(), Team() + 4);
  const char* names[] = {"Period 1", "Period 2", "Overtime 1"};
  for (int period = 1; period <= 3; ++period) {
    const int row = Team() + period;
    EXPECT_EQ(m_cells.GetRowData(row), ITavrixListCells::kPeriodRowData);
    EXPECT_EQ(Cell(row, "NUMBER"), "+");
    EXPECT_EQ(Cell(row, "LASTNAME"), names[period - 1]);
    EXPECT_EQ(Cell(row, "TOT_SHOTS"), "0");
  }
}

// The floor for total shots holds for a period row too: 3 on goal and 1 on the post make 4. Typing
// 7 stores the other 3 as TM_SNOG; typing 2 sets TM_SNOG to 0 and the cell returns to 4.
TEST_F(SocBoxScoreGridTest, GameTotalsEditThePeriodTotals) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  SetPeriodTotals(1, "TM_SOG = 3, TM_POST = 1, TM_CROSS = 0");
  const int first = Team() + 1;
  EXPECT_EQ(Cell(first, "TOT_SHOTS"), "4");
  EXPECT_EQ(m_grid->SetEditCell(first, Col("TOT_SHOTS"), "7"), 1);
  EXPECT_EQ(StoredTotal(1, "TM_SNOG"), "3");
  EXPECT_EQ(Cell(first, "TOT_SHOTS"), "7");
  EXPECT_EQ(m_grid->SetEditCell(first, Col("TOT_SHOTS"), "2"), 1);
  EXPECT_EQ(StoredTotal(1, "TM_SNOG"), "0");
  EXPECT_EQ(Cell(first, "TOT_SHOTS"), "4");
  // Steps, never below 0; goals have no period total.
  const int second = Team() + 2;
  EXPECT_EQ(m_grid->DecrementStat(second, Col("CK")), 0);
  EXPECT_EQ(m_grid->IncrementStat(second, Col("CK"), 1), 1);
  EXPECT_EQ(StoredTotal(2, "TM_CK"), "1");
  EXPECT_EQ(Cell(second, "CK"), "1");
  EXPECT_EQ(m_grid->IncrementStat(second, Col("SOG"), 1), 1);
  EXPECT_EQ(Cell(second, "TOT_SHOTS"), "1");
  EXPECT_EQ(Cell(second, "CK"), "1");
  EXPECT_EQ(m_grid->SetEditCell(second, Col("G"), "2"), 0);
  EXPECT_EQ(m_grid->IncrementStat(second, Col("G"), 1), 0);
  // Edits of period rows must not create player statistics.
  EXPECT_EQ(QueryOne(Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u", m_comp)), "0");
  // The SQL operator joins the three columns as text, so "101" is 1 shot on goal, 0 not on goal
  // and 1 corner kick.
  EXPECT_EQ(StoredTotal(2, "TM_SOG || TM_SNOG || TM_CK"), "101");
}

// With by-period entry the period rows are sums of the players' season rows, so period 1 shows the
// striker's 2 + 1 shots and period 2 the keeper's 5 saves.
TEST_F(SocBoxScoreGridTest, ByPeriodRowsSumThePlayersAndFollowTheirSteps) {
  Open(EM_BOX_BY_PERIOD, EM_BOX_BY_PERIOD);
  ASSERT_EQ(Col("SNOG") >= 0, true);
  AddStats(m_striker, "SNOG, SOG, CK", "2, 1, 4", 1);
  AddStats(m_keeper, "SV", "5", 2);
  const int first = Team() + 1;
  EXPECT_EQ(Cell(first, "TOT_SHOTS"), "3");
  EXPECT_EQ(Cell(first, "SNOG"), "2");
  EXPECT_EQ(Cell(first, "CK"), "4");
  EXPECT_EQ(Cell(Team() + 2, "SV"), "5");
  // Read-only: nothing reaches PERIODTOTALS.
  EXPECT_EQ(m_grid->IncrementStat(first, Col("CK"), 1), 0);
  EXPECT_EQ(m_grid->SetEditCell(first, Col("CK"), "9"), 0);
  EXPECT_EQ(StoredTotal(1, "TM_CK"), "0");
  // A player's step in the open period shows in its row.
  EXPECT_EQ(m_grid->IncrementStat(Row(m_striker), Col("SOG"), 1), 1);
  // By period, a step on SOG leaves SNOG alone, where game totals would move a shot across: both
  // are now 2 and the total rises from 3 to 4.
  EXPECT_EQ(Stored(m_striker, "SNOG") + Stored(m_striker, "SOG"), "22");
  EXPECT_EQ(Cell(first, "SOG"), "2");
  EXPECT_EQ(Cell(first, "TOT_SHOTS"), "4");
  EXPECT_EQ(Cell(first, "CK"), "4");
  EXPECT_EQ(m_grid->IncrementStat(Row(m_striker), Col("SNOG"), 1), 1);
  EXPECT_EQ(Cell(first, "SNOG"), "3");
  EXPECT_EQ(Cell(first, "TOT_SHOTS"), "5");
}

// The entry mode, not the view mode, decides the sum: 3 sixths in period 1 and 2 in period 2 show
// as 5/6 for player and team, although period 1 is the open one.
TEST_F(SocBoxScoreGridTest, GameTotalsShownByPeriodSumEveryPeriodsShutouts) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_BY_PERIOD);
  AddStats(m_keeper, "SHO", "3", 1);
  AddStats(m_keeper, "SHO", "2", 2);
  EXPECT_EQ(Cell(Row(m_keeper), "SHO"), "5/6");
  EXPECT_EQ(Cell(Team(), "SHO"), "5/6");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1);
}

}  // namespace
