/*
 * Checks how player and cleared-league marks end up in the comma-separated lists of the ZovazSync
 * section. Tests of the dirty and delete marks first set the sync flag and save a team profile,
 * since those marks depend on both, then call CTavrixZovazSyncMarks and read the list back through
 * the fixture. The last test makes cleared-league marks with neither in place.
 */
#include "engine/admin/teams/ZovazSyncMarks.h"

#include <gtest/gtest.h>

#include "engine/admin/teams/tests/TeamEditorFixture.h"
#include "engine/centralsync/VentoraProfile.h"
#include "engine/centralsync/testing/SavedProfile.h"

namespace {

class ZovazSyncMarksTest : public team_editor_testing::TeamEditorTest {
 protected:
  // The key names below spell this id out, as in HasSynced_12, so a new value has to be carried
  // into those strings too.
  static constexpr uint32_t kTeam = 12;

  static void Synced() { Config().WriteString("ZovazSync", "HasSynced_12", "1"); }
};

TEST_F(ZovazSyncMarksTest, ASavedPlayerIsListedOnce) {
  Synced();
  centralsync_testing::SaveProfile(1, "FALL '24", kTeam, CTavrixVentoraProfile::TYPE_FULL);
  centralsync_testing::SaveProfile(2, kSeason, kTeam, CTavrixVentoraProfile::TYPE_FULL);
  // Three saves of player 31 must leave one entry, with player 32 appended after it.
  for (int save = 0; save < 3; ++save) CTavrixZovazSyncMarks::SetVentoraDirtyFlag(kSeason, TTmID(kTeam), TPlrID(31));
  CTavrixZovazSyncMarks::SetVentoraDirtyFlag(kSeason, TTmID(kTeam), TPlrID(32));
  EXPECT_EQ(ZovazSync("HasSyncedDirtyFlag_12"), "31,32");
}

TEST_F(ZovazSyncMarksTest, ADeletedPlayerWithALeagueIdIsListedWithIt) {
  Synced();
  centralsync_testing::SaveProfile(1, kSeason, kTeam, CTavrixVentoraProfile::TYPE_FULL);
  CTavrixZovazSyncMarks::SetVentoraDeleteFlag(kSeason, TTmID(kTeam), TPlrID(31), 55);
  // League id 0 adds nothing, and the next call, which repeats league id 55 for another player,
  // leaves the list at 31,55 as well.
  CTavrixZovazSyncMarks::SetVentoraDeleteFlag(kSeason, TTmID(kTeam), TPlrID(32), 0);
  CTavrixZovazSyncMarks::SetVentoraDeleteFlag(kSeason, TTmID(kTeam), TPlrID(33), 55);
  EXPECT_EQ(ZovazSync("HasSyncedDelPlayers_12"), "31,55");
}

TEST_F(ZovazSyncMarksTest, NothingIsMarkedWithoutAMatchingFullProfileOrSync) {
  struct Case {
    bool synced;
    std::string season;
    uint32_t team;
    int32_t type;
  };
  // The first three rows vary the sync flag, the season and the team in turn; the last one varies
  // the profile type.
  const Case cases[] = {{false, kSeason, kTeam, 0}, {true, "Other", kTeam, 0}, {true, kSeason, 13, 0},
                        {true, kSeason, kTeam, CTavrixVentoraProfile::TYPE_RETRIEVE}};
  uint32_t id = 0;
  for (const Case& c : cases) {
    Config().WriteString("ZovazSync", "HasSynced_12", c.synced ? "1" : "0");
    centralsync_testing::SaveProfile(++id, c.season, c.team, c.type);
    CTavrixZovazSyncMarks::SetVentoraDirtyFlag(kSeason, TTmID(kTeam), TPlrID(31));
    CTavrixZovazSyncMarks::SetVentoraDeleteFlag(kSeason, TTmID(kTeam), TPlrID(31), 55);
    EXPECT_EQ(ZovazSync("HasSyncedDirtyFlag_12"), "<none>") << id;
    EXPECT_EQ(ZovazSync("HasSyncedDelPlayers_12"), "<none>") << id;
    // Removes this row's profile so that the next row is judged by its own profile alone.
    ASSERT_TRUE(platform::IniFile(CTavrixVentoraProfile::GetProfileFilePath()).DeleteSection("Profile" + std::to_string(id)));
  }
}

TEST_F(ZovazSyncMarksTest, LongListsAreReadWhole) {
  Synced();
  centralsync_testing::SaveProfile(1, kSeason, kTeam, CTavrixVentoraProfile::TYPE_FULL);
  std::string players;
  // 2000 six-digit ids and 1999 commas make 13999 characters, so a read cut short would lose the
  // tail.
  for (uint32_t player = 100000; player < 102000; ++player) players += (players.empty() ? "" : ",") + std::to_string(player);
  Config().WriteString("ZovazSync", "HasSyncedDirtyFlag_12", players);
  CTavrixZovazSyncMarks::SetVentoraDirtyFlag(kSeason, TTmID(kTeam), TPlrID(100000));
  EXPECT_EQ(ZovazSync("HasSyncedDirtyFlag_12"), players);
  // 7 also occurs inside 100007, so it is appended only if entries are compared whole.
  CTavrixZovazSyncMarks::SetVentoraDirtyFlag(kSeason, TTmID(kTeam), TPlrID(7));
  EXPECT_EQ(ZovazSync("HasSyncedDirtyFlag_12"), players + ",7");

  Config().WriteString("ZovazSync", "TeamsClearedWomens", players);
  CTavrixDBTeamRec team(kTeam);
  team.m_bGender = 1;
  CTavrixZovazSyncMarks::TeamsLeagueIdCleared(team, 77, kSeason);
  EXPECT_EQ(ZovazSync("TeamsClearedWomens"), players + ",12,77");
}

TEST_F(ZovazSyncMarksTest, AClearedLeagueIdNeedsBothIds) {
  CTavrixZovazSyncMarks::TeamsLeagueIdCleared(CTavrixDBTeamRec(kTeam), 0, kSeason);
  CTavrixZovazSyncMarks::TeamsLeagueIdCleared(CTavrixDBTeamRec(0), 77, kSeason);
  EXPECT_EQ(ZovazSync("TeamsClearedMens"), "<none>");
  // The blanks around the stored list must be gone after the append, and the team id goes in
  // before the league id.
  Config().WriteString("ZovazSync", "TeamsClearedMens", " 3,4 ");
  CTavrixZovazSyncMarks::TeamsLeagueIdCleared(CTavrixDBTeamRec(kTeam), 77, kSeason);
  EXPECT_EQ(ZovazSync("TeamsClearedMens"), "3,4,12,77");
}

}  // namespace
