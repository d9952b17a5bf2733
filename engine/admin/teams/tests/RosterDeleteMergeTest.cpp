/*
 * Runs the roster editor's duplicate warning, delete and merge against a season database and
 * checks both the messages shown and the rows left behind. A test adds players and games through
 * the fixture, prepares the answer to a question before the command that asks it, and then reads
 * the tables with SQL. Refusals are tested as carefully as successes, since a refused command must
 * leave the rows alone. The last two tests use a derived fixture that also sets up a synchronised
 * team and reads its marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/admin/teams/RosterDuplicates.h"
#include "engine/admin/teams/tests/RosterFixture.h"
#include "engine/centralsync/VentoraProfile.h"
#include "platform/settings/IniFile.h"

namespace {

using roster_testing::RosterTest;

std::string PlayerQuery(const char* columns, uint32_t plrid) {
  return platform::Format("SELECT %s FROM ROSTERS WHERE PLRID = %u", columns, plrid);
}

TEST_F(RosterTest, PlayersAlikeInNamesAndJerseyAreWarnedOfOnOpeningAndTeamChoice) {
  // These two differ only in letter case, which must not keep them from being alike.
  AddPlayer(m_home, "7", "SMITH", "john");
  AddPlayer(m_home, "7", "Smith", "John");
  AddPlayer(m_home, "8", "Smith", "John");  // another jersey: not alike
  OpenEditor(m_home);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].caption, "Warning!  Possible Duplicate Jerseys or Player Names");
  // The names appear as stored, and the player with jersey 8 is absent.
  EXPECT_EQ(m_prompt->m_boxes[0].text, " 7   SMITH, john\n 7   Smith, John\n");

  m_prompt->Clear();
  // The visitors have no duplicates, so of these two choices only the return to the home team
  // warns.
  m_editor->ChooseTeam(m_visitor);
  m_editor->ChooseTeam(m_home);
  EXPECT_EQ(m_prompt->Texts().size(), 1u);
  // Cleared so that the check below sees only what saving and adding might say.
  m_prompt->Clear();
  SRosterFields typed = Select(m_homeKeeper.GetAutoNumber());
  m_editor->Save(typed);
  m_editor->AddNew(m_editor->GetFields());
  EXPECT_TRUE(m_prompt->Texts().empty()) << "saving and adding never check";

  EXPECT_EQ(FindRosterDuplicates(TTmID(m_visitor)).m_nCount, 0);
  // A team id of 0 gives -1, which tells "not checked" from "none found".
  EXPECT_EQ(FindRosterDuplicates(TTmID(0)).m_nCount, -1);
}

TEST_F(RosterTest, APlayerWithStatisticsIsNotDeleted) {
  // Two games, to show that the message lists each competition on its own line.
  const CTavrixDBCompRec first = AddGame();
  const CTavrixDBCompRec second = AddGame();
  const uint32_t plrid = AddPlayer(m_home, "5", "Played").GetAutoNumber();
  AddStats(first.GetAutoNumber(), plrid);
  AddStats(second.GetAutoNumber(), plrid);
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  Select(plrid);
  editor.Delete();
  // A single text proves that the refusal comes without the delete question.
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_EQ(m_prompt->Texts()[0], "The player seems to have stats in the following competitions.  Please remove the "
                                  "player's stats from these competitions in order to delete.\n\n" +
                                      first.GetString(1, 1) + "\n" + second.GetString(1, 1) + "\n");
  EXPECT_EQ(QueryOne(PlayerQuery("LASTNAME", plrid)), "Played");
}

TEST_F(RosterTest, DeletingAPlayerRemovesItsRowsAfterTheQuestion) {
  const uint32_t plrid = AddPlayer(m_home, "5", "Gone").GetAutoNumber();
  // Gives the player a dependent row, so the test can see that deleting clears PLR_MESSAGES as
  // well as ROSTERS.
  RunSql(SeasonFile(kSeason), platform::Format("INSERT INTO PLR_MESSAGES (PLRID) VALUES (%u);", plrid));
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  Select(plrid);
  // First round: answering no must leave the player in place.
  m_prompt->Answer(platform::IDNO);
  editor.Delete();
  EXPECT_EQ(QueryOne(PlayerQuery("LASTNAME", plrid)), "Gone");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are You Sure You Want To Delete Selected Player?"});
  // Selected again, so the second round does not depend on what the declined delete did to the
  // selection.
  Select(plrid);
  m_prompt->Answer(platform::IDYES);
  editor.Delete();
  EXPECT_EQ(QueryOne(PlayerQuery("LASTNAME", plrid)), "<none>");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PLR_MESSAGES"), "0");
  // The one left is the fixture's own home player.
  EXPECT_EQ(editor.GetListedText(), "1 Players Listed");
  EXPECT_EQ(editor.TakeFocus(), CTavrixRosterEditor::kPlayerList);
}

TEST_F(RosterTest, PlayersOfTheOpenGameAreNotDeleted) {
  // The player below is added after this game is opened and has no statistics, so the open game
  // alone is the reason for the refusal.
  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  const uint32_t other = AddPlayer(m_home, "5", "Other").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  Select(other);
  editor.Delete();
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Deleting current player is NOT allowed until the current game is closed."});
  EXPECT_EQ(m_prompt->m_boxes[0].buttons & platform::MB_ICONMASK, platform::MB_ICONERROR);
  m_prompt->Clear();
  // The same rule for a selection of several. A yes is prepared in case a question comes first,
  // and so only the last message is compared.
  editor.SelectPlayers(editor.GetFields(), {m_homeKeeper.GetAutoNumber(), other});
  m_prompt->Answer(platform::IDYES);
  editor.Delete();
  EXPECT_EQ(m_prompt->Texts().back(), "Deleting current player is NOT allowed until the current game is closed.");
  EXPECT_EQ(QueryOne(PlayerQuery("COUNT(*)", other)), "1");
}

TEST_F(RosterTest, ADeleteOfSeveralPlayersSkipsThoseWithStatistics) {
  const CTavrixDBCompRec game = AddGame();
  const uint32_t played = AddPlayer(m_home, "5", "Played").GetAutoNumber();
  const uint32_t unused = AddPlayer(m_home, "6", "Unused").GetAutoNumber();
  AddStats(game.GetAutoNumber(), played);
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  editor.SelectPlayers(editor.GetFields(), {played, unused});
  // With two players selected none is current, yet both commands must stay available.
  EXPECT_FALSE(editor.IsPlayerCurrent());
  EXPECT_TRUE(editor.IsDeleteEnabled());
  EXPECT_TRUE(editor.IsMergeEnabled());
  m_prompt->Answer(platform::IDYES);
  editor.Delete();
  // One question covers the whole selection, and one notice at the end covers those that were
  // kept.
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{
                "Are You Sure You Want To Delete ALL the Selected Players?\nThis can NOT be undone.",
                "Couldn't Delete All Selected Players...that have played in past games!"}));
  EXPECT_EQ(QueryOne(PlayerQuery("COUNT(*)", played)), "1");
  EXPECT_EQ(QueryOne(PlayerQuery("COUNT(*)", unused)), "0");
}

// One case per row of the survivor table: who has play-by-play statistics,
// who has a central league id, who survives with which league id.
TEST_F(RosterTest, AMergeKeepsTheSurvivorOfTheTable) {
  // In the first row A survives and fills its missing league id with B's 55; in the second A keeps
  // its own 44. In the third B survives and takes A's 44. In the last neither has play-by-play
  // statistics, so A survives, but its league id stays 0 although B has 55.
  const struct {
    bool playByPlayA, playByPlayB;
    int32_t leagueA, leagueB;
    bool survivorA;
    int32_t survivorLeague;
  } cases[] = {
      {true, false, 0, 55, true, 55},  {true, false, 44, 55, true, 44}, {false, true, 44, 0, false, 44},
      {false, true, 0, 0, false, 0},   {false, false, 0, 55, true, 0},
  };
  for (const auto& c : cases) {
    // One game of each kind per case, so that statistics can be put in either.
    const CTavrixDBCompRec pbpGame = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY);
    const CTavrixDBCompRec boxGame = AddGame();
    CTavrixDBPlayerRec a = AddPlayer(m_home, "5", "Alpha");
    CTavrixDBPlayerRec b = AddPlayer(m_home, "6", "Beta");
    a.m_lLeagueID = c.leagueA;
    b.m_lLeagueID = c.leagueB;
    // The league ids are only in memory until SetRecord stores them, and the editor reads the
    // database.
    a.SetRecord();
    b.SetRecord();
    // A has statistics in every case, in the box game when not in the play-by-play one. B has some
    // only when its flag is set.
    AddStats(c.playByPlayA ? pbpGame.GetAutoNumber() : boxGame.GetAutoNumber(), a.GetAutoNumber());
    if (c.playByPlayB) AddStats(pbpGame.GetAutoNumber(), b.GetAutoNumber());
    CTavrixRosterEditor& editor = OpenEditor(m_home);
    editor.SelectPlayers(editor.GetFields(), {a.GetAutoNumber(), b.GetAutoNumber()});
    m_prompt->Answer(platform::IDYES);
    editor.Merge();
    const uint32_t survivor = c.survivorA ? a.GetAutoNumber() : b.GetAutoNumber();
    const uint32_t other = c.survivorA ? b.GetAutoNumber() : a.GetAutoNumber();
    EXPECT_EQ(QueryOne(PlayerQuery("LEAGUEID", survivor)), std::to_string(c.survivorLeague));
    EXPECT_EQ(QueryOne(PlayerQuery("COUNT(*)", other)), "0");
    // The survivor ends with the rows of both players: A's one, plus B's one when B had any. Zero
    // rows for the other player then shows that they were moved and not copied.
    EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE PLRID = %u", survivor)),
              c.playByPlayB ? "2" : "1");
    EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE PLRID = %u", other)), "0");
    EXPECT_TRUE(editor.GetSelection().empty());
    // The next case starts with no statistics in the season.
    RunSql(SeasonFile(kSeason), "DELETE FROM SEASON;");
  }
}

TEST_F(RosterTest, AMergeIsRefusedWithItsReason) {
  const CTavrixDBCompRec pbpGame = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY);
  const CTavrixDBCompRec boxGame = AddGame();
  const uint32_t a = AddPlayer(m_home, "5", "Alpha").GetAutoNumber();
  const uint32_t b = AddPlayer(m_home, "6", "Beta").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  // One player is too few, and this is the first reason to be tested.
  Select(a);
  editor.Merge();
  EXPECT_EQ(m_prompt->Texts().back(), "You must select exactly TWO players before Merging is allowed!");

  // Both now have play-by-play statistics, which no choice of survivor could settle.
  AddStats(pbpGame.GetAutoNumber(), a);
  AddStats(pbpGame.GetAutoNumber(), b);
  editor.SelectPlayers(editor.GetFields(), {a, b});
  editor.Merge();
  EXPECT_EQ(m_prompt->Texts().back(),
            "Both players have stats in play by play games.  Please manually edit the play by play games so that only "
            "one of the players has stats.");
  // Each reason is removed before the next is set up, so that a message can have only one cause.
  RunSql(SeasonFile(kSeason), "DELETE FROM SEASON;");

  // Both in the same game, so a merge would leave one player with two sets of statistics there.
  AddStats(boxGame.GetAutoNumber(), a);
  AddStats(boxGame.GetAutoNumber(), b);
  // Merges without selecting again, which relies on a refused merge keeping the selection.
  editor.Merge();
  EXPECT_EQ(m_prompt->Texts().back(), "Both players have stats in the following game.  Please manually edit the game "
                                      "so that only one of the players has stats.\n\n" +
                                          boxGame.GetString(1, 1));
  RunSql(SeasonFile(kSeason), "DELETE FROM SEASON;");

  // With the statistics gone no refusal is left, so the question appears; no must keep both
  // players.
  m_prompt->Answer(platform::IDNO);
  editor.Merge();
  EXPECT_EQ(m_prompt->Texts().back(), "Are You Sure You Want To Merge Selected Players?  This can not be undone.");
  EXPECT_EQ(QueryOne(PlayerQuery("COUNT(*)", b)), "1");

  // Neither player has statistics in this game; that it is open is enough to refuse.
  const CTavrixDBCompRec open = AddGame(CS_INCOMPLETE);
  ASSERT_EQ(Game()->OpenComp(kSeason, open.GetAutoNumber(), 1), 1);
  editor.SelectPlayers(editor.GetFields(), {a, b});
  editor.Merge();
  EXPECT_EQ(m_prompt->Texts().back(),
            "Can not merge player involved in currently open competition.  Please close competition first.");
}

TEST_F(RosterTest, AFailedMergeLeavesBothPlayersAsTheyWere) {
  const CTavrixDBCompRec pbpGame = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY);
  const CTavrixDBCompRec boxGame = AddGame();
  CTavrixDBPlayerRec a = AddPlayer(m_home, "5", "Alpha");
  const uint32_t b = AddPlayer(m_home, "6", "Beta").GetAutoNumber();
  // B alone has play-by-play statistics, so B would survive and A's row would have to move to it.
  // That move is the update the trigger below refuses.
  AddStats(boxGame.GetAutoNumber(), a.GetAutoNumber());
  AddStats(pbpGame.GetAutoNumber(), b);
  // B has no league id, so a finished merge would hand it this 44. That makes a half-done merge
  // visible.
  a.m_lLeagueID = 44;
  a.SetRecord();
  // The statistics cannot move: the season table refuses the change.
  RunSql(SeasonFile(kSeason), "CREATE TRIGGER refuse BEFORE UPDATE ON SEASON BEGIN SELECT RAISE(ABORT, 'no'); END;");
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  editor.SelectPlayers(editor.GetFields(), {a.GetAutoNumber(), b});
  // The yes takes the merge past its question and into the writes.
  m_prompt->Answer(platform::IDYES);
  editor.Merge();
  EXPECT_EQ(m_prompt->Texts().back(), "Merge Failed!");
  EXPECT_EQ(QueryOne(PlayerQuery("LEAGUEID", b)), "0") << "B took no league id";
  EXPECT_EQ(QueryOne(PlayerQuery("COUNT(*)", a.GetAutoNumber())), "1");
  // B still has just its own row; a moved one would make it 2.
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE PLRID = %u", b)), "1");
}

// Adds what the synchronisation marks depend on: a flag in the season's configuration file and a
// stored profile for the home team.
class RosterSyncTest : public RosterTest {
 protected:
  // Sets both conditions for a synchronised team. The profile type is left to the caller, since
  // only TYPE_FULL counts.
  void MarkSynchronised(int32_t profileType) const {
    platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason))
        .WriteString("ZovazSync", "HasSynced_" + std::to_string(m_home), "1");
    CTavrixVentoraProfile profile;
    profile.SetProfileId(7);
    // Has to match kSeason apart from letter case, or the profile would not be found for the
    // season.
    profile.SetSeason("FALL '24");
    profile.SetTeamId(m_home);
    profile.SetType(profileType);
    // A fatal assertion ends only this helper, not the test that called it, and it needs a
    // function returning void.
    ASSERT_EQ(profile.Save(), 1);
  }
  // The key is passed with its closing underscore, and the team id is added here. A key that was
  // never written reads as an empty text.
  std::string Mark(const std::string& key) const {
    return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason))
        .GetString("ZovazSync", key + std::to_string(m_home));
  }
};

TEST_F(RosterSyncTest, ASavedPlayerIsMarkedOnceAndADeletedOneWithItsLeagueId) {
  MarkSynchronised(CTavrixVentoraProfile::TYPE_FULL);
  CTavrixDBPlayerRec player = AddPlayer(m_home, "5", "Saved");
  CTavrixDBPlayerRec gone = AddPlayer(m_home, "6", "Gone");
  // Needed for the delete mark, which is not written for league id 0.
  gone.m_lLeagueID = 55;
  gone.SetRecord();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  // Three saves with a different name each time, so none of them can pass as unchanged. The id
  // must still be listed once.
  for (const char* name : {"One", "Two", "Three"}) {
    SRosterFields typed = Select(player.GetAutoNumber());
    typed.m_sLastName = name;
    editor.Save(typed);
  }
  EXPECT_EQ(Mark("HasSyncedDirtyFlag_"), std::to_string(player.GetAutoNumber()));
  Select(gone.GetAutoNumber());
  m_prompt->Answer(platform::IDYES);
  editor.Delete();
  // One pair of player id and league id, and nothing else in the list.
  EXPECT_EQ(Mark("HasSyncedDelPlayers_"), std::to_string(gone.GetAutoNumber()) + ",55");
}

TEST_F(RosterSyncTest, NoFullProfileLeavesNoMark) {
  // The configuration flag is set here as well, so the profile's type alone is what prevents the
  // mark.
  MarkSynchronised(CTavrixVentoraProfile::TYPE_RETRIEVE);
  const uint32_t plrid = AddPlayer(m_home, "5", "Saved").GetAutoNumber();
  CTavrixRosterEditor& editor = OpenEditor(m_home);
  SRosterFields typed = Select(plrid);
  typed.m_sLastName = "Changed";
  editor.Save(typed);
  EXPECT_EQ(Mark("HasSyncedDirtyFlag_"), "");
}

}  // namespace
