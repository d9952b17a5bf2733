/*
 * Tests the soccer game record against a season database: the columns it reads and writes, and
 * what its game-wide operations add, move, fold or delete in the statistics tables. A typical test
 * seeds rows with raw SQL or fixture helpers, runs one operation, and then reads the tables back
 * with QueryOne or Count, so the stored result is checked apart from the object in memory. The
 * fixture supplies the game, two teams and a player for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/records/DBBase.h"
#include "platform/text/Text.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/sport/tables/SocDBPeriodTotRec.h"
#include "soccer/sport/tables/tests/SocTablesFixture.h"
#include "tests/support/TempFolder.h"

namespace soc_tables_testing {
namespace {

using platform::Format;

// The tables whose rows of a game its statistics operations delete.
constexpr const char* kGameTables[] = {"PERIODS", "SEASON", "PERIODTOTALS", "CARDS", "GOALS"};

// The helpers below write and count through plain SQL where they can, so a mistake in the record
// classes cannot hide itself in both the setup and the check.
class SocCompRecTest : public SocTablesTest {
 protected:
  // The game with `overtimes` played, read back through the soccer record.
  CVXSocCompRec Game(int32_t overtimes = 0) const {
    // The row is read before it is written back, so that only the overtime count changes. The
    // checks are EXPECT and not ASSERT because an ASSERT needs a function returning void.
    CVXSocCompRec game(m_comp);
    EXPECT_EQ(game.GetRecord(), 1);
    game.SetNumPeriods(overtimes);
    EXPECT_EQ(game.SetRecord(), 1);
    return game;
  }

  // The tests call this before they build the game, so the rules are in place whenever the period
  // count is looked up.
  void WriteRules(int periods) const {
    testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason),
                               Format(";\n; Soccer\n[RULES]\nNumberOfPeriods=%d\n", periods));
  }

  // One row in each soccer table for the game, the team's player carded and
  // scoring, and the engine's PERIODS and SEASON rows of periods 1 and 3.
  void FillTables(uint32_t comp, uint32_t team, uint32_t player) const {
    // OR REPLACE lets this run again over rows that survived an earlier call. CARDS and GOALS
    // below use a plain INSERT, so each call adds one more row there.
    Sql(Format("INSERT OR REPLACE INTO PERIODS (COMPID, TMID, PERIODNUM) VALUES (%u, %u, 1), (%u, %u, 3);", comp, team,
               comp, team));
    Sql(Format("INSERT OR REPLACE INTO SEASON (COMPID, PLRID, PERIODNUM, G) VALUES (%u, %u, 1, 1), (%u, %u, 3, 1);",
               comp, player, comp, player));
    Sql(Format("INSERT OR REPLACE INTO PERIODTOTALS (COMPID, PERIODNUM, TMID) VALUES (%u, 1, %u), (%u, 3, %u);", comp,
               team, comp, team));
    Sql(Format("INSERT INTO CARDS (COMPID, PLRID) VALUES (%u, %u);", comp, player));
    Sql(Format("INSERT INTO GOALS (COMPID, PLRID) VALUES (%u, %u);", comp, player));
    // The player's id doubles as the kick's order, so kicks of two players in one game get
    // different keys and do not replace each other.
    Sql(Format("INSERT OR REPLACE INTO SHOOTOUT (COMPID, ORD, PLRID) VALUES (%u, %u, %u);", comp, player, player));
  }

  // Returns the number as text, which is why the tests compare with "0" or "6".
  std::string Count(const std::string& table, uint32_t comp) const {
    return QueryOne(Format("SELECT COUNT(*) FROM %s WHERE COMPID=%u", table.c_str(), comp));
  }
};

TEST_F(SocCompRecTest, TheSoccerColumnsAreWrittenAndReadWithTheEngineOnes) {
  CVXSocCompRec game(m_comp);
  ASSERT_EQ(game.GetRecord(), 1);
  // The apostrophe and double quotes check that text which is special in SQL survives the write.
  game.m_sArena = "O'Brien \"Bowl\"";
  game.m_sReferee1 = "Ann";
  game.m_sReferee3 = "Cy";
  game.SetTourneyId(12);
  game.m_dwHomeGoalieID = m_homePlayer;
  game.m_dwGuestGoalieID = m_visitorPlayer;
  game.m_sHomeGoalieRecord = "3-1-0";
  game.m_sGoalieDecision = "H";
  game.SetCity("Ames");
  ASSERT_EQ(game.SetRecord(), 1);
  // The second referee is the one left unset above.
  EXPECT_EQ(QueryOne("SELECT REFEREE2 FROM COMPETITIONS"), " ") << "an empty text is one blank";
  EXPECT_EQ(QueryOne("SELECT Referee3 FROM COMPETITIONS"), "Cy");

  // A fresh record is used so that the values must come from the database and not from the object
  // that wrote them.
  CVXSocCompRec read(m_comp);
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_sArena, "O'Brien \"Bowl\"");
  EXPECT_EQ(read.m_sReferee1, "Ann");
  EXPECT_EQ(read.m_sReferee3, "Cy");
  EXPECT_EQ(read.GetTourneyId(), 12u);
  EXPECT_EQ(read.m_dwHomeGoalieID, m_homePlayer);
  EXPECT_EQ(read.m_dwGuestGoalieID, m_visitorPlayer);
  EXPECT_EQ(read.m_sHomeGoalieRecord, "3-1-0");
  EXPECT_EQ(read.m_sGoalieDecision, "H");
  EXPECT_EQ(read.GetCity(), "Ames");
  // No message may have been shown during the write or either read.
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocCompRecTest, TheGoalkeeperColumnsBelongToTheirSide) {
  CVXSocCompRec game(m_comp);
  ASSERT_EQ(game.GetRecord(), 1);
  game.m_dwHomeGoalieID = m_homePlayer;
  game.m_dwGuestGoalieID = m_visitorPlayer;
  game.m_sHomeGoalieRecord = "3-1-0";
  game.m_sGuestGoalieRecord = "0-4-1";
  game.m_sGoalieDecision = "H";
  // The forfeit belongs to a side too, so the swap must turn it from visitor to home along with
  // the ids, the records and the "H" decision.
  game.SetForfeit(CTavrixDBCompRec::FFT_VISITOR);
  game.SwapSides();
  EXPECT_EQ(game.m_dwHomeGoalieID, m_visitorPlayer);
  EXPECT_EQ(game.m_dwGuestGoalieID, m_homePlayer);
  EXPECT_EQ(game.m_sHomeGoalieRecord, "0-4-1");
  EXPECT_EQ(game.m_sGuestGoalieRecord, "3-1-0");
  EXPECT_EQ(game.m_sGoalieDecision, "V");
  EXPECT_EQ(game.GetForfeit(), CTavrixDBCompRec::FFT_HOME);
  // "T" names neither side, so a swap leaves it alone.
  game.m_sGoalieDecision = "T";
  game.SwapSides();
  EXPECT_EQ(game.m_sGoalieDecision, "T");

  // What the game dialog does not edit comes from the stored row.
  CVXSocCompRec edited(m_comp);
  edited.m_sArena = "typed";
  // After its second swap the game differs from the nearly empty edited record in the goalkeeper
  // columns, so matching values can only have been copied. The arena typed beforehand must not be
  // overwritten.
  edited.KeepUneditedValues(game);
  EXPECT_EQ(edited.m_dwHomeGoalieID, game.m_dwHomeGoalieID);
  EXPECT_EQ(edited.m_sGuestGoalieRecord, game.m_sGuestGoalieRecord);
  EXPECT_EQ(edited.m_sGoalieDecision, "T");
  EXPECT_EQ(edited.m_sArena, "typed");
}

TEST_F(SocCompRecTest, PeriodRowsCoverTheRegularPeriodsAndTheOvertimesPlayed) {
  WriteRules(2);
  CVXSocCompRec game = Game(1);
  // One of the rows to be added exists already, with a score of 3. Two regular periods and one
  // overtime for two teams make 3 * 2 = 6 rows, so five are new and this one must keep its score.
  AddPeriod(m_comp, m_home, 1, 3);
  ASSERT_EQ(game.AddPeriodRecs(), 1);
  EXPECT_EQ(Count("PERIODS", m_comp), "6");
  EXPECT_EQ(QueryOne(Format("SELECT SCORE FROM PERIODS WHERE TMID=%u AND PERIODNUM=1", m_home)), "3")
      << "a row that is there stays";

  ASSERT_EQ(game.AddPeriodTotalRecs(), 1);
  EXPECT_EQ(Count("PERIODTOTALS", m_comp), "6");
  // A second run must find all six rows and add none.
  ASSERT_EQ(game.AddPeriodTotalRecs(), 1);
  EXPECT_EQ(Count("PERIODTOTALS", m_comp), "6") << "added only where missing";

  ASSERT_EQ(game.DeletePeriodTotalRecs(), 1);
  EXPECT_EQ(Count("PERIODTOTALS", m_comp), "0");
}

TEST_F(SocCompRecTest, FourRegularPeriodsComeFromTheSeasonRules) {
  WriteRules(4);
  // No overtime is played, so the highest period number equals the 4 from the rules file.
  ASSERT_EQ(Game(0).AddPeriodTotalRecs(), 1);
  EXPECT_EQ(QueryOne(Format("SELECT MAX(PERIODNUM) FROM PERIODTOTALS WHERE COMPID=%u", m_comp)), "4");
}

TEST_F(SocCompRecTest, DeletingStatisticsKeepsTheShootoutOnlyDuringARebuild) {
  const uint32_t other = AddGame().GetAutoNumber();
  // The rebuild pass comes first and leaves its kick behind; the next FillTables replaces that row
  // under the same key, so the second pass again starts with one kick.
  for (const int rebuilding : {1, 0}) {
    FillTables(m_comp, m_home, m_homePlayer);
    FillTables(other, m_home, m_homePlayer);
    CVXSocCompRec game = Game(2);
    ITavrixDBBase::SetRebuildFlag(rebuilding);
    const int result = game.DeleteStats();
    // The flag is static and would outlast this test, so it is cleared before the ASSERT, which
    // may leave the function.
    ITavrixDBBase::SetRebuildFlag(0);
    ASSERT_EQ(result, 1);
    for (const char* table : kGameTables) EXPECT_EQ(Count(table, m_comp), "0") << table;
    EXPECT_EQ(Count("SHOOTOUT", m_comp), rebuilding ? "1" : "0") << rebuilding;
    // The game was stored with 2 overtimes, so the 0 shows that the deletion also resets the count
    // in the game's own row.
    EXPECT_EQ(QueryOne(Format("SELECT NUMPERIODS || ':' || STATUS FROM COMPETITIONS WHERE COMPID=%u", m_comp)),
              Format("0:%d", CS_INCOMPLETE));
    // The other game gains one goal on each pass and loses none, hence 1 and then 2.
    EXPECT_EQ(Count("GOALS", other), rebuilding ? "1" : "2") << "another game's rows stay";
  }
}

TEST_F(SocCompRecTest, OneTeamsRowsAreDeletedOrMoved) {
  const uint32_t other = AddGame().GetAutoNumber();
  FillTables(m_comp, m_home, m_homePlayer);
  FillTables(m_comp, m_visitor, m_visitorPlayer);
  CVXSocCompRec game = Game();

  // Only PERIODTOTALS is matched by team below; the other three tables are matched by player, so
  // the move has to find the team's players. The expected counts come from FillTables: two rows
  // where it writes periods 1 and 3, one where it writes a single row.
  ASSERT_EQ(game.OneTeamsStatsMove(m_home, other), 1);
  const struct {
    const char* table;
    const char* column;
    uint32_t id;
    const char* moved;
  } moves[] = {{"PERIODTOTALS", "TMID", m_home, "2"},
               {"CARDS", "PLRID", m_homePlayer, "1"},
               {"GOALS", "PLRID", m_homePlayer, "1"},
               {"SEASON", "PLRID", m_homePlayer, "2"}};
  for (const auto& m : moves) {
    EXPECT_EQ(QueryOne(Format("SELECT COUNT(*) FROM %s WHERE COMPID=%u AND %s=%u", m.table, other, m.column, m.id)),
              m.moved)
        << m.table;
  }
  EXPECT_EQ(Count("SEASON", m_comp), "2") << "the visitor's player stays";
  EXPECT_EQ(Count("SHOOTOUT", m_comp), "2") << "kicks are not a team's statistics";

  // The home rows have left this game already, so deleting the visitor's must empty the four
  // tables. The rows moved to the other game must stay, as the last two checks show.
  ASSERT_EQ(game.OneTeamsStatsDelete(m_visitor), 1);
  for (const char* table : {"PERIODTOTALS", "CARDS", "GOALS", "SEASON"}) EXPECT_EQ(Count(table, m_comp), "0") << table;
  EXPECT_EQ(Count("CARDS", other), "1");
  EXPECT_EQ(Count("SEASON", other), "2");
}

TEST_F(SocCompRecTest, StatisticsBeyondAPeriodAreFoundAndDeleted) {
  FillTables(m_comp, m_home, m_homePlayer);
  CVXSocCompRec game = Game();
  // The filled rows are in periods 1 and 3, so nothing lies beyond 3 while period 3 lies beyond 2:
  // the limit itself is not counted.
  EXPECT_EQ(game.CheckCompHasStatsBeyond(3), 0);
  EXPECT_EQ(game.CheckCompHasStatsBeyond(2), 1);
  ASSERT_EQ(game.DeleteStatsBeyond(2), 1);
  EXPECT_EQ(game.CheckCompHasStatsBeyond(2), 0);
  // PERIODS, SEASON and PERIODTOTALS keep their period 1 row. The card and the goal were inserted
  // without a period and stay as well.
  for (const char* table : kGameTables) EXPECT_EQ(Count(table, m_comp), "1") << table;

  // Either the engine's rows or the soccer totals alone count.
  Sql(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM) VALUES (%u, %u, 4);", m_comp, m_homePlayer));
  EXPECT_EQ(game.CheckCompHasStatsBeyond(2), 1);
  // The engine's row is removed again so that the next check can succeed only through the soccer
  // totals.
  Sql("DELETE FROM SEASON WHERE PERIODNUM = 4;");
  Sql(Format("INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID) VALUES (%u, 4, %u);", m_comp, m_home));
  EXPECT_EQ(game.CheckCompHasStatsBeyond(2), 1);
}

TEST_F(SocCompRecTest, FoldingWritesEachPeriodsTeamTotalsFromThePlayers) {
  const uint32_t second = AddPlayer(m_home, "8", "Kim").GetAutoNumber();
  // Two home players share period 1, the visitor has only a period 2 row, and the row of nines
  // belongs to another game. If that row were counted, the home SNOG would be 12 and not 3.
  Sql(
      Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, SNOG, SOG, G, POST, CROSSBAR, CK, F, SV) VALUES "
             "(%u, %u, 1, 1, 2, 1, 1, 0, 3, 2, 0), (%u, %u, 1, 2, 1, 0, 0, 1, 1, 1, 4), "
             "(%u, %u, 2, 5, 0, 0, 0, 0, 0, 0, 0), (%u, %u, 1, 9, 9, 9, 9, 9, 9, 9, 9);",
             m_homePlayer, m_comp, second, m_comp, m_visitorPlayer, m_comp, m_homePlayer, m_comp + 1));
  // No home player has a row in period 2, so folding has no reason to touch this total.
  Sql(Format("INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_F) VALUES (%u, 2, %u, 6);", m_comp, m_home));
  CVXSocCompRec game = Game();
  ASSERT_EQ(game.MoveStatsToFirstPeriod(), 1);
  EXPECT_EQ(QueryOne(Format("SELECT GROUP_CONCAT(PERIODNUM || ':' || SNOG) FROM SEASON WHERE COMPID=%u AND PLRID=%u",
                            m_comp, m_visitorPlayer)),
            "1:5")
      << "the players' rows are folded into period 1 first";

  CVXSocDBPeriodTotRec home(TCompID(m_comp), 1, TTmID(m_home));
  ASSERT_EQ(home.GetRecord(), 1);
  // Each value is the sum of the two home players: SNOG 1 + 2, SOG 2 + 1, POST 1 + 0, CROSSBAR 0 +
  // 1, CK 3 + 1, F 2 + 1 and SV 0 + 4.
  EXPECT_EQ(home.m_nSNOG, 3);
  EXPECT_EQ(home.m_nSOG, 3);
  EXPECT_EQ(home.m_nPost, 1);
  EXPECT_EQ(home.m_nCross, 1);
  EXPECT_EQ(home.m_nCK, 4);
  EXPECT_EQ(home.m_nF, 3);
  EXPECT_EQ(home.m_nSV, 4);
  CVXSocDBPeriodTotRec visitor(TCompID(m_comp), 1, TTmID(m_visitor));
  ASSERT_EQ(visitor.GetRecord(), 1);
  // The visitor's 5 was entered under period 2, so finding it under period 1 shows that the fold
  // comes before the totals.
  EXPECT_EQ(visitor.m_nSNOG, 5) << "totals are written from the folded rows";
  EXPECT_EQ(QueryOne(Format("SELECT TM_F FROM PERIODTOTALS WHERE PERIODNUM=2 AND TMID=%u", m_home)), "6")
      << "a period without player rows stays";
  // Period 1 of both teams and the untouched period 2 row of the home team make three.
  EXPECT_EQ(Count("PERIODTOTALS", m_comp), "3");
}

TEST_F(SocCompRecTest, ThePlayedUpdateMarksSeasonRowsWithAStatistic) {
  // Both rows start with PLAYED at 0 and only the first has a goal. The expected text names that
  // player alone, so the row without a statistic must be gone after the update.
  Sql(Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, G) VALUES (%u, %u, 1, 0, 1), (%u, %u, 1, 0, 0);",
             m_homePlayer, m_comp, m_visitorPlayer, m_comp));
  ASSERT_EQ(Game().UpdatePlayedStat(), 1);
  EXPECT_EQ(QueryOne(Format("SELECT GROUP_CONCAT(PLRID || ':' || PLAYED) FROM SEASON WHERE COMPID=%u", m_comp)),
            Format("%u:1", m_homePlayer));
}

TEST_F(SocCompRecTest, AggregatesOfTheFoldedColumns) {
  const struct {
    const char* column;
    const char* expression;
  } cases[] = {{"STARTED", "FIRST(IIF(PERIODNUM = 1 and STARTED>0, 1, 0))"},
               {"INGAME", "0"},
               {"USERDEF1", "0"},
               {"USERDEF3", "0"},
               {"SOG", "SUM(SOG)"},
               {"GKLONG", "MAX(GKLONG)"}};
  // No game id is set, since the expression depends on the column name alone in these cases.
  CVXSocCompRec game;
  for (const auto& c : cases) EXPECT_EQ(game.GetAggregateForField(c.column), c.expression) << c.column;
}

TEST_F(SocCompRecTest, StartingIsCountedOnlyFromTheFirstPeriod) {
  // The home player is marked only in period 2 and the visitor only in period 1. A sum or maximum
  // would give 1 for both, while the expected result is 0 and 1.
  Sql(
      Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, STARTED) VALUES (%u, %u, 1, 0), (%u, %u, 2, 1), "
             "(%u, %u, 1, 1), (%u, %u, 2, 0);",
             m_homePlayer, m_comp, m_homePlayer, m_comp, m_visitorPlayer, m_comp, m_visitorPlayer, m_comp));
  CVXSocCompRec game;
  CTavrixDBRecordset sums(GTavrixSeasonDBClient::GetSeasonDB());
  // FIRST takes the value of whichever row comes first, so the inner query sorts by period. The
  // outer sort by PLRID fixes the order of the results compared below.
  sums.Open(platform::dbOpenSnapshot,
            "SELECT PLRID, " + game.GetAggregateForField("STARTED") +
                " AS S FROM (SELECT * FROM SEASON ORDER BY PERIODNUM) GROUP BY PLRID ORDER BY PLRID",
            0);
  std::vector<int32_t> started;
  for (; !sums.IsEOF(); sums.MoveNext()) {
    platform::COleVariant value = sums.GetFieldValue("S");
    // Converting first lets GetI4 read an integer whatever numeric type the expression produced.
    value.ChangeType(platform::VT_I4);
    started.push_back(value.GetI4());
  }
  EXPECT_EQ(started, (std::vector<int32_t>{0, 1}));
}

TEST_F(SocCompRecTest, ASeasonWithoutTheSoccerColumnsIsUpdatedAndTheUserAskedToRestart) {
  // Dropping one column and reopening the season imitates a database made before the soccer
  // columns existed. The prompts are cleared afterwards so that only messages from GetRecord are
  // compared.
  Sql("ALTER TABLE COMPETITIONS DROP COLUMN GOALIEDECISION;");
  GTavrixSeasonDBClient::CloseSeason();
  OpenSeason(kSeason);
  m_prompt->Clear();
  CVXSocCompRec game(m_comp);
  // The read fails even though the missing column is added during it; the last check confirms that
  // the column is back.
  EXPECT_EQ(game.GetRecord(), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "Successfully updated the database fields.",
                                   "New database installation detected.  Please restart Tavrix and try again.\n\n"
                                   "If this message persists, please write to " +
                                       ITavrixDBRecord::m_sSupportAddress + ".",
                               }));
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM pragma_table_info('COMPETITIONS') WHERE name='GOALIEDECISION'"), "1");
}

}  // namespace
}  // namespace soc_tables_testing
