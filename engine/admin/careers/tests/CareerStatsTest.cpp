/*
 * Checks how UpdateCareerStatsAuto turns a team's game rows into its RECTYPE 13 rows in
 * SEASON_TOTALS. Each test adds games and per-period stats through the fixture, plants older
 * career rows, runs the update, and reads the result back with Career. The first test covers the
 * sums and which rows may be touched; the second covers an update that fails halfway.
 */
#include <gtest/gtest.h>

#include "engine/admin/careers/CareerStats.h"
#include "engine/database/compstats/testing/CompStatsFixture.h"

namespace compstats_testing {
namespace {

using Strings = std::vector<std::string>;

class CareerStatsTest : public CompStatsTest {
 protected:
  // Both tables get RUNLONG because the update carries it from SEASON into SEASON_TOTALS; a column
  // in SEASON_TOTALS alone makes the update throw, as the second test shows.
  CareerStatsTest() { Sql("ALTER TABLE SEASON_TOTALS ADD COLUMN RUNLONG LONG DEFAULT 0;"
                          "ALTER TABLE SEASON ADD COLUMN RUNLONG LONG DEFAULT 0;"); }

  // "rectype:played:started:g:runlong" of the player's career rows.
  Strings Career(uint32_t plrid) const {
    return Query(platform::Format("SELECT RECTYPE || ':' || PLAYED || ':' || STARTED || ':' || G || ':' || RUNLONG "
                                  "FROM SEASON_TOTALS WHERE PLRID=%u ORDER BY RECTYPE",
                                  plrid));
  }
};

TEST_F(CareerStatsTest, TeamRowsAreRebuiltFromTheGames) {
  const uint32_t first = AddGame().GetAutoNumber();
  const uint32_t second = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t goalie = m_visitorKeeper.GetAutoNumber();
  const uint32_t sub = AddPlayer(m_home, "12", "Sub").GetAutoNumber();
  // The keeper's played sum is 0 + 2 = 2 in the first game, which counts as one game played.
  // STARTED is 1 in both periods yet still gives one start.
  AddStats(first, keeper, 1, "PLAYED, STARTED, G, RUNLONG", "0, 1, 1, 20");
  AddStats(first, keeper, 2, "PLAYED, STARTED, G, RUNLONG", "2, 1, 1, 15");
  // A played sum of 0 adds no game played, but the goals still count, 1 + 1 + 2 = 4, and the run
  // of 30 beats 20 and 15.
  AddStats(second, keeper, 1, "PLAYED, STARTED, G, RUNLONG", "0, 0, 2, 30");
  AddStats(first, sub, 2, "PLAYED, STARTED", "1, 1");
  AddStats(first, goalie, 1, "PLAYED, STARTED", "1, 1");
  // The keeper's 13 row must be replaced, while the keeper's 12 row and the other team's 13 row
  // must survive.
  Sql(platform::Format("INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, G) VALUES (%u, 13, 99), (%u, 12, 5), (%u, 13, 8);",
                       keeper, keeper, goalie));

  // The result counts the players given a row, here the keeper and the sub.
  EXPECT_EQ(CTavrixCareerStats::UpdateCareerStatsAuto(kSeason, m_home), 2);
  // Games played 1 (only the first game's played sum is positive), one
  // game started, goals summed, the longest run the largest game value.
  EXPECT_EQ(Career(keeper), (Strings{"12:0:0:5:0", "13:1:1:4:30"}));
  EXPECT_EQ(Career(sub), (Strings{"13:1:0:0:0"})) << "started only in period 2";
  EXPECT_EQ(Career(goalie), (Strings{"13:0:0:8:0"})) << "another team's rows stay";
}

TEST_F(CareerStatsTest, AFailedInsertKeepsTheOldRows) {
  const uint32_t game = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  AddStats(game, keeper, 1, "PLAYED, G", "1, 1");
  Sql(platform::Format("INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, G) VALUES (%u, 13, 99);", keeper));
  // The column exists in SEASON_TOTALS but not in SEASON, which makes the rebuild fail.
  Sql("ALTER TABLE SEASON_TOTALS ADD COLUMN NOTINSEASON LONG DEFAULT 0;");
  EXPECT_THROW(CTavrixCareerStats::UpdateCareerStatsAuto(kSeason, m_home), platform::CException);
  // The old 99 goals are still there, so a failed update must not leave the old row removed.
  EXPECT_EQ(Career(keeper), (Strings{"13:0:0:99:0"}));
}

}  // namespace
}  // namespace compstats_testing
