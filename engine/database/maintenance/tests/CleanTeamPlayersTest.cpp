#include "engine/database/maintenance/CleanTeamPlayers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace {

using dbcore_testing::SeasonFixture;
namespace fs = std::filesystem;

// One team's "TM" rows in roster order: the games of each, and whether it
// must survive the clean-up.
struct TeamCase {
  int team;
  std::vector<int> games;
  std::vector<bool> kept;
};

const std::vector<TeamCase> kTeams = {
    {10, {0, 2}, {false, true}},
    {20, {3, 0}, {true, false}},
    {30, {0, 0}, {false, true}},
    {40, {1, 0, 0}, {true, false, false}},
    {50, {0}, {true}},
};

class CleanTeamPlayersTest : public SeasonFixture {
 protected:
  void SetUp() override {
    m_file = MakeSeason("2012");
    // The teams' rows are inserted in turn, so a team's players are not
    // neighbours in roster order. Each player gets two statistics rows that
    // add up to its games.
    std::string sql = "INSERT INTO ROSTERS (TMID, NUMBER) VALUES (10, '7');";
    for (size_t row = 0; row < 3; ++row) {
      for (const TeamCase& team : kTeams) {
        if (row >= team.games.size()) continue;
        sql += "INSERT INTO ROSTERS (TMID, NUMBER) VALUES (" + std::to_string(team.team) + ", 'TM');";
        for (int period = 0; period < 2; ++period)
          sql += "INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED) SELECT MAX(PLRID), 1, " +
                 std::to_string(period + 1) + ", " + std::to_string(team.games[row] * period) + " FROM ROSTERS;";
      }
    }
    RunSql(m_file, sql + "INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM) "
                         "SELECT COMPID, PLRID, PERIODNUM FROM SEASON;");
    for (const TeamCase& team : kTeams) {
      for (const std::string& id : Column(m_file, "SELECT PLRID FROM ROSTERS WHERE NUMBER = 'TM' AND TMID = " +
                                                      std::to_string(team.team) + " ORDER BY PLRID"))
        m_players[team.team].push_back(std::stoi(id));
    }
  }

  // The team's original pseudo-players that still have rows in the table.
  std::vector<std::string> Remaining(const std::string& table, int team) {
    return Column(m_file, "SELECT DISTINCT PLRID FROM " + table + " WHERE PLRID IN (" + Ids(team) + ") ORDER BY PLRID");
  }
  std::string Ids(int team) {
    std::string ids;
    for (int id : m_players[team]) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return ids;
  }
  std::vector<std::string> Expected(const TeamCase& team, bool clean) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < team.games.size(); ++i)
      if (!clean || team.kept[i]) ids.push_back(std::to_string(m_players[team.team][i]));
    return ids;
  }

  fs::path m_file;
  std::map<int, std::vector<int>> m_players;
};

TEST_F(CleanTeamPlayersTest, AllTeamsKeepPlayersWithGamesOrTheirLastPseudoPlayer) {
  EXPECT_EQ(CTavrixCleanTeamPlayers().CleanTeamPlayers("2012", -1), 1);
  for (const TeamCase& team : kTeams) {
    SCOPED_TRACE(team.team);
    EXPECT_EQ(Remaining("ROSTERS", team.team), Expected(team, true));
    EXPECT_EQ(Remaining("SEASON", team.team), Expected(team, true));
    // Only SEASON and ROSTERS are cleaned in soccer.
    EXPECT_EQ(Remaining("SEASONPLAYED", team.team), Expected(team, false));
  }
  EXPECT_EQ(Column(m_file, "SELECT COUNT(*) FROM ROSTERS WHERE NUMBER = '7'"), std::vector<std::string>{"1"});
}

TEST_F(CleanTeamPlayersTest, OneTeamLeavesTheOthersAlone) {
  EXPECT_EQ(CTavrixCleanTeamPlayers().CleanTeamPlayers("2012", 40), 1);
  for (const TeamCase& team : kTeams)
    EXPECT_EQ(Remaining("ROSTERS", team.team), Expected(team, team.team == 40)) << team.team;
  // A team with a single pseudo-player is never touched.
  EXPECT_EQ(CTavrixCleanTeamPlayers().CleanTeamPlayers("2012", 50), 1);
  EXPECT_EQ(Remaining("ROSTERS", 50), Expected(kTeams[4], false));
}

TEST_F(CleanTeamPlayersTest, FailedRemovalLeavesEveryRow) {
  // The last surplus player's roster row cannot be deleted.
  RunSql(m_file, "CREATE TRIGGER KEEP BEFORE DELETE ON ROSTERS WHEN old.PLRID = " +
                     std::to_string(m_players[40][2]) + " BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  EXPECT_EQ(CTavrixCleanTeamPlayers().CleanTeamPlayers("2012", -1), 1);
  for (const TeamCase& team : kTeams) {
    EXPECT_EQ(Remaining("ROSTERS", team.team), Expected(team, false)) << team.team;
    EXPECT_EQ(Remaining("SEASON", team.team), Expected(team, false)) << team.team;
  }
}

TEST_F(CleanTeamPlayersTest, MissingSeasonDoesNotRun) {
  EXPECT_EQ(CTavrixCleanTeamPlayers().CleanTeamPlayers("1999", -1), 0);
}

}  // namespace
