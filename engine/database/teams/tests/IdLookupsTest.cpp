/*
 * Checks the lookups that lead from a team or player id to names, jersey, team and pseudo-player,
 * and the refusal to delete the open game. The tests add rows through the records, then compare
 * what the ids answer with the season file or with the fake open game. An id without a record has
 * to give an empty text or the id 0.
 */
#include <gtest/gtest.h>

#include "engine/database/teams/IdLookups.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/PlrIDArray.h"

namespace teams_testing {
namespace {

using IdLookupsTest = TeamsTest;

TEST_F(IdLookupsTest, TeamNamesAndPseudoPlayer) {
  CTavrixDBTeamRec team;
  team.m_sAbbrev = "O'N";
  team.m_sLocation = "Saint Zoë";
  team.m_sTeamShort = "Saints";
  ASSERT_EQ(team.AddRecord(), 1);
  const TTmID id(team.m_ulTmID);
  EXPECT_EQ(id.GetAbbr(), "O'N");
  EXPECT_EQ(id.GetName(), "Saint Zoë");
  EXPECT_EQ(id.GetShortName(), "Saints");
  EXPECT_EQ(TTmID(999).GetAbbr(), "");

  // The team's one roster row is the pseudo-player that AddRecord made, so its PLRID can be read
  // without testing NUMBER or LASTNAME.
  const std::string pseudo = QueryOne("SELECT PLRID FROM ROSTERS WHERE TMID = " + id.GetString());
  EXPECT_EQ(id.GetTeamPlayer().GetString(), pseudo);
  EXPECT_EQ(TPlrID(id).GetString(), pseudo);
  EXPECT_EQ(TTmID(999).GetTeamPlayer().GetValue(), 0u);
  // Both marks are needed.
  RunSql(SeasonFile(kSeason), "UPDATE ROSTERS SET LASTNAME = 'Other';");
  // NUMBER is still TM here; the changed last name alone makes the lookup give 0.
  EXPECT_EQ(id.GetTeamPlayer().GetValue(), 0u);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(IdLookupsTest, WhileAGameIsOpenItsTeamsPseudoPlayerComesFromTheGame) {
  const CTavrixDBTeamRec home = AddTeam("EAG");
  const CTavrixDBTeamRec other = AddTeam("OWL");
  m_game.m_season = kSeason;
  m_game.m_comp = TCompID(1);
  m_game.m_team = home;
  // Key 77 belongs to no roster row, so getting it back shows that the game answered and not the
  // file.
  m_game.m_player.SetAutoNumber(77);
  m_game.m_player.m_sNumber = "TM";
  InstallOpenGame();
  GActiveTeam::m_tmidH = TTmID(home.m_ulTmID);
  GActiveTeam::m_tmidV = TTmID(500);
  EXPECT_EQ(TTmID(home.m_ulTmID).GetTeamPlayer().GetValue(), 77u);
  EXPECT_EQ(m_game.m_asked, "TM");
  // A team outside the game is looked up in the season.
  m_game.m_asked.clear();
  EXPECT_EQ(TTmID(other.m_ulTmID).GetTeamPlayer().GetString(),
            QueryOne("SELECT PLRID FROM ROSTERS WHERE TMID = " + std::to_string(other.m_ulTmID)));
  // Still empty after the clear above: the game was not asked at all, rather than asked and found
  // without an answer.
  EXPECT_EQ(m_game.m_asked, "");
  // These are static members that outlive the test, so they are put back to 0 for the tests that
  // run after it in the same process.
  GActiveTeam::m_tmidH = GActiveTeam::m_tmidV = TTmID(0);
}

TEST_F(IdLookupsTest, PlayersTeam) {
  const CTavrixDBPlayerRec player = AddPlayer(42, "9", "Jones");
  const TPlrID id(player.GetAutoNumber());
  EXPECT_EQ(id.GetTeam().GetValue(), 42u);
  EXPECT_EQ(TPlrID(0xFFFFFFFF).GetTeam().GetValue(), 0u);
  EXPECT_EQ(TPlrID(999).GetTeam().GetValue(), 0u);

  TPlrIDArray players(3);
  EXPECT_EQ(players.GetTeam().GetValue(), 0u);
  players.SetAt(2, id);
  // Elements without a team are passed over: slot 0 is as constructed, slot 1 has no roster row,
  // and slot 2 gives team 42.
  players.SetAt(1, TPlrID(0xFFFFFFFF));
  EXPECT_EQ(players.GetTeam().GetValue(), 42u);
}

TEST_F(IdLookupsTest, PlayersJerseyAndNamesEmptyWithoutRecord) {
  const CTavrixDBPlayerRec player = AddPlayer(42, " 9", "O'Neil", "Jörg");
  const TPlrID id(player.GetAutoNumber());
  EXPECT_EQ(id.GetJerseyNumber(), TJerseyNumber(" 9"));
  EXPECT_EQ(id.GetLastName(), "O'Neil");
  EXPECT_EQ(id.GetFirstName(), "Jörg");

  CTavrixDBPlayerRec deleted = AddPlayer(42, "7", "Gone");
  ASSERT_EQ(deleted.DeleteRecord(), 1);
  for (const TPlrID& missing : {TPlrID(0), TPlrID(deleted.GetAutoNumber())}) {
    EXPECT_EQ(missing.GetJerseyNumber(), TJerseyNumber(""));
    EXPECT_EQ(missing.GetLastName(), "");
    EXPECT_EQ(missing.GetFirstName(), "");
  }
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(IdLookupsTest, TheOpenGameCannotBeDeleted) {
  m_game.m_season = kSeason;
  m_game.m_comp = TCompID(5);
  InstallOpenGame();
  // The second argument decides whether a refusal is shown: with 0 the open game is refused
  // silently, with 1 a box appears.
  EXPECT_EQ(id_lookups::CanDelete(TCompID(6), 1), 1);
  EXPECT_EQ(id_lookups::CanDelete(TCompID(5), 0), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(id_lookups::CanDelete(TCompID(5), 1), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"You cannot delete the competition that is currently open!"}));
  m_game.m_season = "Spring";
  // Game 5 is now open in another season than the one in the database, so the same number no
  // longer means the open game.
  EXPECT_EQ(id_lookups::CanDelete(TCompID(5), 1), 1);
}

}  // namespace
}  // namespace teams_testing
