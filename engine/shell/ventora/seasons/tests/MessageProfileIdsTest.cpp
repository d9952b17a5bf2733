/*
 * Checks the league id list against profiles and season databases made by the active-competition
 * fixture. The tests store profiles, run the update, then compare both the resulting text and the
 * season left open. The second test spreads its teams over two seasons, so the update has to
 * switch databases and come back.
 */
#include <gtest/gtest.h>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/shell/ventora/seasons/MessageProfileIds.h"

namespace {

using Profile = CTavrixVentoraProfile;

class MessageProfileIdsTest : public activecomp_testing::ActiveCompTest {
 protected:
  static void AddProfile(uint32_t id, uint32_t team, const std::string& season = kSeason) {
    Profile profile(id);
    profile.SetTeamId(team);
    profile.SetSeason(season);
    EXPECT_EQ(profile.Save(), 1);
  }
  // Writes to the season database open at the time, so the caller must open the right season
  // first.
  static void SetTeamLeagueId(uint32_t team, int32_t leagueId) {
    Execute(platform::Format("UPDATE TEAMS SET LEAGUEID=%d WHERE TMID=%u", leagueId, team));
  }
};

TEST_F(MessageProfileIdsTest, ListTheTeamsLeagueIds) {
  CTavrixMessageProfileIds ids;
  // The list is usable before the first update, and an update without profiles leaves it the same.
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0");
  ids.UpdateProfileIdsForMessages();
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0");

  SetTeamLeagueId(m_home, 123);
  AddProfile(1, m_home);
  AddProfile(2, m_visitor);  // league id 0
  AddProfile(3, m_home, "No Database");
  // Profile 1 adds 123, profile 2 is dropped for its league id of 0, and profile 3 is skipped
  // because its season has no database file.
  ids.UpdateProfileIdsForMessages();
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0,123");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

// A profile of another season is read in that season, and the open season
// is open again afterwards.
TEST_F(MessageProfileIdsTest, ReadOtherSeasonsAndReopenTheOpenOne) {
  SetTeamLeagueId(m_home, 123);
  MakeSeason("Spring '25");
  OpenSeason("Spring '25");
  CTavrixDBTeamRec team = AddTeam("SPR");
  SetTeamLeagueId(team.m_ulTmID, 77);
  // Makes kSeason the open season again, so that it is the one the update has to restore.
  OpenSeason(kSeason);
  AddProfile(1, team.m_ulTmID, "Spring '25");
  AddProfile(2, m_home);

  CTavrixMessageProfileIds ids;
  ids.UpdateProfileIdsForMessages();
  // The ids follow the order of the profiles: 77 from the other season, then 123.
  EXPECT_EQ(ids.GetProfileIdsForMessages(), "0,77,123");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  // Queries the data as well as the name, to show that the reopened database really is the first
  // season's.
  EXPECT_EQ(QueryOne(platform::Format("SELECT LEAGUEID FROM TEAMS WHERE TMID=%u", m_home)), "123");
}

}  // namespace
