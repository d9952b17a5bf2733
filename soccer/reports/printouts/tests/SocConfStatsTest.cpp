// The combined team statistics of the selected games: each team's own sums,
// its opponents' sums and its pseudo-player's games, rebuilt from nothing.
#include "soccer/reports/printouts/SocConfStats.h"

#include <gtest/gtest.h>

#include "tests/fixtures/socreports/SocReportFixture.h"

namespace {

class SocConfStatsTest : public socreports_testing::SocReportTest {
 protected:
  SocConfStatsTest() {
    m_game = socreports_testing::AddSeasonGame({.home = m_teams.m_home, .visitor = m_teams.m_visitor, .day = 21});
  }
  void Select(const CVxRegistry::IdArray& games) const { CVxRegistry().PoSetSelCompIdArray(games, ""); }
  // The row of the team: own goals, crossbar, offside; the opponents'; games played.
  std::string Row(uint32_t team) const {
    return QueryOne(
        "SELECT G || ',' || CROSSBAR || ',' || OFFSIDE || ',' || SV || ' / ' || OPP_G || ',' || OPP_CROSS || ',' || "
        "OPP_OF || ',' || OPP_SV || ' / ' || IFNULL(PLAYED, 'unset') FROM SUM_TEAM WHERE TMID = " +
        std::to_string(team));
  }

  uint32_t m_game = 0;
};

TEST_F(SocConfStatsTest, EachTeamGetsItsOwnAndItsOpponentsSumsAndItsGamesPlayed) {
  using socreports_testing::AddSeasonStats;
  AddSeasonStats(m_game, m_teams.Home("9"), 1, {{"G", 2}, {"CROSSBAR", 1}, {"SV", 0}});
  AddSeasonStats(m_game, m_teams.Home("9"), 2, {{"G", 1}, {"CROSSBAR", 0}, {"SV", 0}});
  // The pseudo-player's own statistics count for its team.
  AddSeasonStats(m_game, m_teams.Home("TM"), 2, {{"G", 0}, {"OFFSIDE", 3}, {"CROSSBAR", 0}, {"SV", 0}});
  AddSeasonStats(m_game, m_teams.Visitor("7"), 1, {{"G", 1}, {"OFFSIDE", 2}, {"CROSSBAR", 4}, {"SV", 5}});
  RunSql(SeasonFile(kSeason), "INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM, COMPPLAYED) VALUES (" +
                                  std::to_string(m_game) + ", " + std::to_string(m_teams.Home("TM")) + ", 0, 1);");
  RunSql(SeasonFile(kSeason), "INSERT INTO SUM_TEAM (TMID, G) VALUES (999, 7);");
  Select({m_game});

  UVXSocConfStats::CombineConferenceStats();

  EXPECT_EQ(Query("SELECT TMID FROM SUM_TEAM ORDER BY TMID").size(), 2u);
  EXPECT_EQ(Row(m_teams.m_home), "3,1,3,0 / 1,4,2,5 / 1");
  // The visitor has no pseudo-player rows: its games played stay unset.
  EXPECT_EQ(Row(m_teams.m_visitor), "1,4,2,5 / 3,1,3,0 / unset");
}

TEST_F(SocConfStatsTest, GamesWithoutStatisticsOrNoGamesLeaveTheTableEmpty) {
  RunSql(SeasonFile(kSeason), "INSERT INTO SUM_TEAM (TMID, G) VALUES (999, 7);");
  Select({m_game});
  UVXSocConfStats::CombineConferenceStats();
  EXPECT_TRUE(Query("SELECT TMID FROM SUM_TEAM").empty());
  RunSql(SeasonFile(kSeason), "INSERT INTO SUM_TEAM (TMID, G) VALUES (999, 7);");
  Select({});
  UVXSocConfStats::CombineConferenceStats();
  EXPECT_TRUE(Query("SELECT TMID FROM SUM_TEAM").empty());
}

}  // namespace
