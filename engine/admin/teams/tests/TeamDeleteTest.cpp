/*
 * Checks which rows go when a team is deleted, and what stops the delete. The editor refuses teams
 * with games or in the open game, then asks, and on Yes removes the team along with its roster and
 * the players' messages and totals. The tests compare one row-count text per team, before or
 * after, so a neighbouring team that lost rows would show as well.
 */
#include <gtest/gtest.h>

#include "engine/admin/teams/TeamEditor.h"
#include "engine/admin/teams/tests/TeamEditorFixture.h"
#include "engine/foundation/types/ActiveTeam.h"

namespace {

class TeamDeleteTest : public team_editor_testing::TeamEditorTest {
 protected:
  // The season is chosen first, then the teams are added. Each of the three players gets one
  // message and one totals row, so m_team counts as 1|4|3|3: the fourth roster row is the
  // pseudo-player. m_other has one player and neither of the extra rows, which gives 1|2|0|0.
  TeamDeleteTest() {
    m_editor.ChooseSeason(kSeason);
    m_team = AddTeam("DEL");
    m_other = AddTeam("KEEP");
    for (const char* number : {"1", "2", "3"}) {
      const CTavrixDBPlayerRec player = AddPlayer(m_team.m_ulTmID, number, "Player");
      RunSql(SeasonFile(kSeason), "INSERT INTO PLR_MESSAGES (PLRID) VALUES (" +
                                      std::to_string(player.GetAutoNumber()) + ");");
      RunSql(SeasonFile(kSeason), "INSERT INTO SEASON_TOTALS (PLRID, RECTYPE) VALUES (" +
                                      std::to_string(player.GetAutoNumber()) + ", 1);");
    }
    AddPlayer(m_other.m_ulTmID, "9", "Other");
  }

  // The team's rows left in each table the delete empties.
  std::string RowsOfTeam(uint32_t tmid) const {
    // Messages and totals carry no team id here, so they are reached through the roster rows of
    // the team.
    const std::string players = "(SELECT PLRID FROM ROSTERS WHERE TMID=" + std::to_string(tmid) + ")";
    return QueryOne("SELECT (SELECT COUNT(*) FROM TEAMS WHERE TMID=" + std::to_string(tmid) +
                    ") || '|' || (SELECT COUNT(*) FROM ROSTERS WHERE TMID=" + std::to_string(tmid) +
                    ") || '|' || (SELECT COUNT(*) FROM PLR_MESSAGES WHERE PLRID IN " + players +
                    ") || '|' || (SELECT COUNT(*) FROM SEASON_TOTALS WHERE PLRID IN " + players + ")");
  }

  CTavrixTeamEditor m_editor;
  CTavrixDBTeamRec m_team;
  CTavrixDBTeamRec m_other;
};

// The question speaks of 3 players although four roster rows go, because the pseudo-player is left
// out of the count.
TEST_F(TeamDeleteTest, YesDeletesTheTeamWithItsPlayersAndTheirRows) {
  const std::string messagesBefore = QueryOne("SELECT COUNT(*) FROM PLR_MESSAGES");
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(m_editor.DeleteTeam(TTmID(m_team.m_ulTmID)), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure you want to Delete the currently selected "
                                                        "team?\nDeleting the team will also DELETE ALL 3 PLAYERS on "
                                                        "the team!!!"});
  EXPECT_EQ(RowsOfTeam(m_team.m_ulTmID), "0|0|0|0");
  EXPECT_EQ(RowsOfTeam(m_other.m_ulTmID), "1|2|0|0");
  EXPECT_EQ(messagesBefore, "3");
}

TEST_F(TeamDeleteTest, NoKeepsEverything) {
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(m_editor.DeleteTeam(TTmID(m_team.m_ulTmID)), 0);
  EXPECT_EQ(RowsOfTeam(m_team.m_ulTmID), "1|4|3|3");
}

// The pseudo-player alone does not count as a player, so the second sentence is dropped; its row
// is still deleted with the team.
TEST_F(TeamDeleteTest, ATeamWithOnlyItsPseudoPlayerIsAskedWithoutThePlayerLine) {
  const CTavrixDBTeamRec empty = AddTeam("NONE");
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(m_editor.DeleteTeam(TTmID(empty.m_ulTmID)), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure you want to Delete the currently selected team?"});
  EXPECT_EQ(RowsOfTeam(empty.m_ulTmID), "0|0|0|0");
}

TEST_F(TeamDeleteTest, ATeamWithGamesIsNotDeleted) {
  // m_team is the home side here. No answer is prepared, because the refusal comes before the
  // question.
  AddGame(m_other.m_ulTmID, m_team.m_ulTmID, 0);
  EXPECT_EQ(m_editor.DeleteTeam(TTmID(m_team.m_ulTmID)), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team has games scheduled in >Fall '24< season.\n\nDeleting "
                                                        "current team is Not allowed until all games involving the "
                                                        "team have been deleted!"});
  EXPECT_EQ(RowsOfTeam(m_team.m_ulTmID), "1|4|3|3");
  // The ids 0 and 0xFFFFFFFF are reported as having games although no game names them, so neither
  // passes as a team free to be deleted.
  EXPECT_TRUE(m_editor.CheckTeamHasGames(TTmID(0), 0));
  EXPECT_TRUE(m_editor.CheckTeamHasGames(TTmID(0xFFFFFFFF), 0));
}

// The game's season and number are set before the game is installed. The team is then made the
// active home team through a static member, which is put back right after the call so that later
// tests do not see it.
TEST_F(TeamDeleteTest, ATeamOfTheOpenGameIsNotDeleted) {
  m_game.m_season = kSeason;
  m_game.m_comp = TCompID(1);
  InstallOpenGame();
  const TTmID home = GActiveTeam::m_tmidH;
  GActiveTeam::m_tmidH = TTmID(m_team.m_ulTmID);
  EXPECT_EQ(m_editor.DeleteTeam(TTmID(m_team.m_ulTmID)), 0);
  GActiveTeam::m_tmidH = home;
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"You cannot delete a team currently in the game"});
  EXPECT_EQ(RowsOfTeam(m_team.m_ulTmID), "1|4|3|3");
}

// One question covers the whole selection. A team with games is skipped and the rest are still
// deleted, so the result is 1 even though the second message reports a team left over.
TEST_F(TeamDeleteTest, SeveralTeamsSkipThoseWithGames) {
  const CTavrixDBTeamRec scheduled = AddTeam("SCHED");
  // The team plays itself, so one game row is enough and no other team is tied to it.
  AddGame(scheduled.m_ulTmID, scheduled.m_ulTmID, 0);
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(m_editor.DeleteTeams({m_team.m_ulTmID, scheduled.m_ulTmID}), 1);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"Are You Sure You Want To Delete ALL the Selected Teams and the associated "
                                      "Players?\nThis can NOT be undone.",
                                      "Couldn't Delete All Selected Teams...that have games scheduled in the current "
                                      "season!"}));
  EXPECT_EQ(RowsOfTeam(m_team.m_ulTmID), "0|0|0|0");
  EXPECT_EQ(RowsOfTeam(scheduled.m_ulTmID), "1|1|0|0");
}

// The id deletes without a question or the editor's checks. The second call returns 0 because the
// row is already gone.
TEST_F(TeamDeleteTest, TheIdDeletesTheRowAndItsPseudoPlayer) {
  const CTavrixDBTeamRec empty = AddTeam("ID");
  EXPECT_EQ(TTmID(empty.m_ulTmID).Delete(), 1);
  EXPECT_EQ(RowsOfTeam(empty.m_ulTmID), "0|0|0|0");
  EXPECT_EQ(TTmID(empty.m_ulTmID).Delete(), 0);
}

}  // namespace
