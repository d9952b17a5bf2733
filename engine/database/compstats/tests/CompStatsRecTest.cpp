/*
 * Checks the statistics operations of a competition record against rows written straight into the
 * season database. A typical test adds games through the fixture, inserts SEASON rows, runs one
 * operation and reads the rows back as period:value strings such as 1:3. Several tests add a
 * second game or player that the operation should leave alone, so a statement that reaches too far
 * shows up as well.
 */
#include <gtest/gtest.h>

#include "engine/database/compstats/testing/CompStatsFixture.h"
#include "engine/database/compstats/CompetitionWrites.h"

namespace compstats_testing {
namespace {

using Strings = std::vector<std::string>;

// The maximum is expected for a name that ends in LONG in capitals; LONG at the start or in small
// letters gives a sum.
TEST(CompStatsAggregateTest, LongestColumnsKeepTheirMaximum) {
  StatsRec record;
  EXPECT_EQ(record.GetAggregateForField("GOALSLONG"), "MAX(GOALSLONG)");
  EXPECT_EQ(record.GetAggregateForField("LONGEST"), "SUM(LONGEST)");
  EXPECT_EQ(record.GetAggregateForField("goalslong"), "SUM(goalslong)");
}

TEST_F(CompStatsTest, MoveStatsToFirstPeriodFoldsEachPlayersPeriods) {
  // Gives the table a column whose name ends in LONG, so the fold has a maximum to take besides
  // its sums.
  Sql("ALTER TABLE SEASON ADD COLUMN RUNLONG LONG DEFAULT 0;");
  const uint32_t game = AddGame().GetAutoNumber();
  const uint32_t other = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t goalie = m_visitorKeeper.GetAutoNumber();
  // G folds to 1 + 2 = 3 and SOG to 2 + 1 = 3, while RUNLONG keeps the larger of 30 and 10. This
  // player has no row in period 1, so the fold has to supply one.
  AddStats(game, keeper, 2, "G, SOG, RUNLONG", "1, 2, 30");
  AddStats(game, keeper, 3, "G, SOG, RUNLONG", "2, 1, 10");
  AddStats(game, goalie, 1, "G, SV", "0, 4");
  AddStats(game, goalie, 2, "G, SV", "1, 3");
  AddStats(other, keeper, 2, "G", "5");

  StatsRec record(game);
  ASSERT_EQ(record.MoveStatsToFirstPeriod(), 1);
  EXPECT_EQ(Rows(game, keeper), (Strings{"1:3"}));
  EXPECT_EQ(Rows(game, keeper, "SOG"), (Strings{"1:3"}));
  EXPECT_EQ(Rows(game, keeper, "RUNLONG"), (Strings{"1:30"}));
  EXPECT_EQ(Rows(game, goalie, "SV"), (Strings{"1:7"}));
  EXPECT_EQ(Rows(other, keeper), (Strings{"2:5"})) << "another game is untouched";
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(CompStatsTest, DeleteStatsBeyondKeepsTheEarlierPeriods) {
  struct Case {
    uint32_t period;
    Strings left;
  };
  // Period 2 keeps periods 1 and 2 and drops 3; period 0 leaves nothing.
  for (const Case& test : {Case{2, {"1:0", "2:0"}}, Case{0, {}}}) {
    const uint32_t game = AddGame().GetAutoNumber();
    const uint32_t keeper = m_homeKeeper.GetAutoNumber();
    for (int period = 1; period <= 3; ++period) {
      AddPeriod(game, m_home, period, 0);
      AddStats(game, keeper, period);
    }
    StatsRec record(game);
    EXPECT_EQ(record.CheckCompHasStatsBeyond(2), 1) << "period rows count even with scores of 0";
    ASSERT_EQ(record.DeleteStatsBeyond(test.period), 1);
    EXPECT_EQ(Rows(game, keeper), test.left) << test.period;
    // The ':0' is fixed text, so the rows left in PERIODS can be compared with the same list as
    // those in SEASON.
    EXPECT_EQ(Query(platform::Format("SELECT PERIODNUM || ':0' FROM PERIODS WHERE COMPID=%u ORDER BY PERIODNUM", game)),
              test.left);
    EXPECT_EQ(record.CheckCompHasStatsBeyond(2), 0);
  }
}

TEST_F(CompStatsTest, MergeStatsTakesTheVisitorsStatisticsOfTheMergedGame) {
  const uint32_t kept = AddGame().GetAutoNumber();
  const uint32_t merged = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t goalie = m_visitorKeeper.GetAutoNumber();
  AddStats(kept, keeper, 1, "G", "1");
  AddStats(kept, goalie, 1, "G", "2");
  // The 7 of the home player must not reach the kept game; the visitor's 3 must replace the 2
  // there, not add to it.
  AddStats(merged, keeper, 1, "G", "7");
  AddStats(merged, goalie, 1, "G", "3");
  AddPeriod(merged, m_home, 1, 4);

  StatsRec keptRecord(kept);
  ASSERT_EQ(keptRecord.GetRecord(), 1);
  StatsRec mergedRecord(merged);
  ASSERT_EQ(mergedRecord.GetRecord(), 1);
  keptRecord.MergeStats(&keptRecord, &mergedRecord);

  EXPECT_EQ(Rows(kept, keeper), (Strings{"1:1"}));
  EXPECT_EQ(Rows(kept, goalie), (Strings{"1:3"}));
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM COMPETITIONS WHERE COMPID=%u", merged)), "0");
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u", merged)), "0");
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM PERIODS WHERE COMPID=%u", merged)), "0");
}

TEST_F(CompStatsTest, MergeStatsOfTheOpenGameChangesNothing) {
  const uint32_t kept = AddGame().GetAutoNumber();
  const uint32_t merged = AddGame().GetAutoNumber();
  AddStats(kept, m_visitorKeeper.GetAutoNumber(), 1, "G", "2");
  AddStats(merged, m_visitorKeeper.GetAutoNumber(), 1, "G", "3");
  // Opening the game to be merged makes its deletion fail, so the test sees whether the changes to
  // the kept game are undone.
  ASSERT_EQ(Game()->OpenComp(kSeason, merged, 1), 1);
  StatsRec keptRecord(kept);
  keptRecord.GetRecord();
  StatsRec mergedRecord(merged);
  mergedRecord.GetRecord();
  keptRecord.MergeStats(&keptRecord, &mergedRecord);
  EXPECT_EQ(Rows(kept, m_visitorKeeper.GetAutoNumber()), (Strings{"1:2"})) << "the delete was refused: rolled back";
  EXPECT_EQ(Rows(merged, m_visitorKeeper.GetAutoNumber()), (Strings{"1:3"}));
}

TEST_F(CompStatsTest, UpdatePlayedStat2MarksPlayersAndDropsEmptyRows) {
  const uint32_t game = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t goalie = m_visitorKeeper.GetAutoNumber();
  const uint32_t third = AddPlayer(m_home, "9", "Third").GetAutoNumber();
  // The three rows cover the cases: a goal without the played mark gains the mark, a row with
  // nothing goes, and a row with only the mark stays.
  AddStats(game, keeper, 1, "PLAYED, G", "0, 1");
  AddStats(game, goalie, 1, "PLAYED", "0");
  AddStats(game, third, 1, "PLAYED", "1");

  StatsRec record(game);
  ASSERT_EQ(record.GetRecord(), 1);
  ASSERT_EQ(record.UpdatePlayedStat2("SEASON", "PLAYED"), 1);
  EXPECT_EQ(Rows(game, keeper, "PLAYED"), (Strings{"1:1"}));
  EXPECT_EQ(Rows(game, goalie, "PLAYED"), Strings{});
  EXPECT_EQ(Rows(game, third, "PLAYED"), (Strings{"1:1"}));

  // Without a played column nothing is marked, and empty rows still go.
  AddStats(game, goalie, 1, "G", "0");
  ASSERT_EQ(record.UpdatePlayedStat2("SEASON", "NOSUCH"), 1);
  EXPECT_EQ(Rows(game, goalie), Strings{});
  EXPECT_EQ(Rows(game, keeper, "PLAYED"), (Strings{"1:1"}));
  EXPECT_EQ(StatsRec(0).UpdatePlayedStat2("SEASON", "PLAYED"), 0);
}

TEST_F(CompStatsTest, DeleteStatsEmptiesTheGameAndMarksItIncomplete) {
  const uint32_t game = AddGame().GetAutoNumber();
  AddStats(game, m_homeKeeper.GetAutoNumber(), 1);
  AddPeriod(game, m_home, 1, 2);
  StatsRec record(game);
  EXPECT_EQ(record.HasRecord(), 1);
  // The deletion runs through another record object, so the answer of HasRecord below must reflect
  // the database and not what this object held before.
  ASSERT_EQ(competition_writes::DeleteStats(TCompID(game)), 1);
  EXPECT_EQ(record.HasRecord(), 0);
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM PERIODS WHERE COMPID=%u", game)), "0");
  EXPECT_EQ(Stored(game, "STATUS"), "1");
}

}  // namespace
}  // namespace compstats_testing
