// A team whose transaction fails to commit.
#include <gtest/gtest.h>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "platform/db/testing/FailingCommit.h"

namespace teams_testing {
namespace {

using TeamRecCommitTest = TeamsTest;

TEST_F(TeamRecCommitTest, AFailedCommitUndoesTheTeamAndLaterWritesAreSaved) {
  platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(), "TEAMS");
  CTavrixDBTeamRec team;
  team.m_sAbbrev = "EAG";
  EXPECT_EQ(team.AddRecord(), 0);
  EXPECT_EQ(team.m_ulTmID, 0u);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  // Read outside the engine: the player added next is committed, the team is not there.
  AddPlayer(7, "9", "Smith");
  EXPECT_EQ(Query("SELECT LASTNAME FROM ROSTERS"), std::vector<std::string>{"Smith"});
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "0");
}

}  // namespace
}  // namespace teams_testing
