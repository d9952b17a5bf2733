/*
 * Checks the league id list with the fixture of the central-service commands, using full-sync
 * profiles. One test covers teams and seasons that contribute nothing, the other a profile whose
 * team lives in a second season database. Both also check that the update leaves the original
 * season open.
 */
#include <gtest/gtest.h>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/shell/ventora/MessageProfileIds.h"
#include "engine/shell/ventora/tests/VentoraFixture.h"

namespace {

using ventora_testing::VentoraTest;
using Profile = CTavrixVentoraProfile;

TEST_F(VentoraTest, MessageProfileIdsListTheTeamsLeagueIds) {
  CTavrixMessageProfileIds ids;
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0");
  ids.UpdateProfileIdsForMessages();
  // With no profiles stored, the update yields the same "0" as a new object.
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0");

  SetTeamLeagueId(m_home, 123);
  AddProfile(1, Profile::TYPE_FULL, m_home);
  AddProfile(2, Profile::TYPE_FULL, m_visitor);  // league id 0
  AddProfile(3, Profile::TYPE_FULL, m_home, "No Database");
  ids.UpdateProfileIdsForMessages();
  // Only profile 1 contributes: the visitor's league id is 0, and the third profile's season has
  // no database.
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0,123");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

// A profile of another season is read in that season, and the open season
// is open again afterwards.
TEST_F(VentoraTest, MessageProfileIdsReadOtherSeasonsAndReopenTheOpenOne) {
  SetTeamLeagueId(m_home, 123);
  MakeSeason("Spring '25");
  OpenSeason("Spring '25");
  CTavrixDBTeamRec team = AddTeam("SPR");
  // Reaches the second season's table because that season is open at this point; the home team's
  // 123 was written to the first.
  Execute(platform::Format("UPDATE TEAMS SET LEAGUEID=77 WHERE TMID=%u", team.m_ulTmID));
  OpenSeason(kSeason);
  AddProfile(1, Profile::TYPE_FULL, team.m_ulTmID, "Spring '25");
  AddProfile(2, Profile::TYPE_FULL, m_home);

  CTavrixMessageProfileIds ids;
  ids.UpdateProfileIdsForMessages();
  // 77 comes first because its profile is stored first, although its season is not the open one.
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0,77,123");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  // Reading 123 back confirms that queries reach the first season's data again.
  EXPECT_EQ(QueryOne(platform::Format("SELECT LEAGUEID FROM TEAMS WHERE TMID=%u", m_home)), "123");
}

}  // namespace
