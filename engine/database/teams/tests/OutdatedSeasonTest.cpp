// Seasons older than the program: a record that misses a column says so and,
// where it should, brings the season up to date.
#include <gtest/gtest.h>

#include "engine/database/teams/TournRec.h"
#include "engine/database/teams/testing/TeamsFixture.h"

namespace teams_testing {
namespace {

// The last box that each test here expects, whether or not the read repaired the season.
constexpr const char* kRestart =
    "New database installation detected.  Please restart Tavrix and try again.\n\n"
    "If this message persists, please write to support@corvalen.example.";

// Ages the fixture's season by taking a column away, and lets a test ask whether a read has put it
// back.
class OutdatedSeasonTest : public TeamsTest {
 protected:
  // Drops the column from the season file and reopens the season.
  void DropColumn(const std::string& table, const std::string& column) {
    // The table is altered while the engine has the season closed; reopening makes the next read
    // meet the changed table.
    GTavrixSeasonDBClient::CloseSeason();
    RunSql(SeasonFile(kSeason), "ALTER TABLE " + table + " DROP COLUMN " + column + ";");
    OpenSeason(kSeason);
  }
  // Gives the count as text: "1" when the column exists, "0" when it does not or when the whole
  // table is missing.
  std::string HasColumn(const std::string& table, const std::string& column) const {
    return QueryOne("SELECT COUNT(*) FROM pragma_table_info('" + table + "') WHERE name = '" + column + "'");
  }
};

TEST_F(OutdatedSeasonTest, ATeamReadUpdatesTheSeasonQuietly) {
  AddTeam("EAG");
  DropColumn("TEAMS", "TMSTATE");
  // The literal key 1 relies on EAG being the first team added to a new season.
  EXPECT_EQ(CTavrixDBTeamRec(1).GetRecord(), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kRestart}));
  EXPECT_EQ(HasColumn("TEAMS", "TMSTATE"), "1");
  // The repair adds the column to the existing table, so the team stored before it is still there.
  EXPECT_EQ(QueryOne("SELECT ABBREV FROM TEAMS"), "EAG");
}

TEST_F(OutdatedSeasonTest, ATournamentReadUpdatesTheSeasonAndSaysSo) {
  CTavrixDBTournRec cup("Cup");
  ASSERT_EQ(cup.AddRecord(), 1);
  DropColumn("TOURNAMENTS", "LEAGUEID");
  // The read that meets the missing column returns 0 even though the column is back afterwards;
  // the record has to be read again.
  EXPECT_EQ(CTavrixDBTournRec(cup.m_ulTournID).GetRecord(), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Successfully updated the database fields.", kRestart}));
  EXPECT_EQ(HasColumn("TOURNAMENTS", "LEAGUEID"), "1");
}

TEST_F(OutdatedSeasonTest, APlayerReadOnlyAsksForARestart) {
  const CTavrixDBPlayerRec player = AddPlayer(1, "9", "Jones");
  DropColumn("ROSTERS", "MISCLINE4");
  EXPECT_EQ(CTavrixDBPlayerRec(player.GetAutoNumber()).GetRecord(), 0);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"how did we get to this line of code...player rec...item not found", kRestart}));
  // Unlike the team and tournament reads above, this one leaves the column missing.
  EXPECT_EQ(HasColumn("ROSTERS", "MISCLINE4"), "0");
}

TEST_F(OutdatedSeasonTest, ASeasonWithoutTeamsIsUpdatedWhenTeamsAreListed) {
  GTavrixSeasonDBClient::CloseSeason();
  RunSql(SeasonFile(kSeason), "DROP TABLE TEAMS;");
  OpenSeason(kSeason);
  std::vector<CTavrixDBTeamRec> teams;
  // Here a whole table is gone, so listing the teams has to bring back the table itself, which the
  // TMID check below confirms.
  EXPECT_EQ(CTavrixDBTeamRec::GetArray(teams, 0, nullptr, -1), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Successfully updated the database fields.", kRestart}));
  EXPECT_EQ(HasColumn("TEAMS", "TMID"), "1");
}

}  // namespace
}  // namespace teams_testing
