/*
 * Checks player records against a real season file: how texts are stored, which players a roster
 * lists, what deleting a player takes along, and how statistics are found and merged. Most tests
 * write through the record and then query the file with SQL, so that an error shared by reading
 * and writing cannot hide. The delete tests share a fixture that gives one player a row in each
 * dependent table. The name, comparison and flag tests need no season and work on objects alone.
 */
#include <gtest/gtest.h>

#include "engine/database/teams/testing/TeamsFixture.h"

namespace teams_testing {
namespace {

using PlayerRecTest = TeamsTest;

// Keeps the order of the players, so comparing the result checks the sorting as well as the
// selection.
std::vector<std::string> LastNames(const std::vector<CTavrixDBPlayerRec>& players) {
  std::vector<std::string> names;
  for (const CTavrixDBPlayerRec& player : players) names.push_back(player.m_sLastName);
  return names;
}

TEST_F(PlayerRecTest, JerseysOfOneCharacterGetASpaceInFront) {
  // The brackets added by the query make a stored blank visible: "7" is kept as " 7" and an empty
  // number as one space, while texts of two characters stay as they are.
  const std::pair<std::string, std::string> cases[] = {{"7", "[ 7]"}, {"", "[ ]"}, {"05", "[05]"}, {"10", "[10]"},
                                                       {"TM", "[TM]"}};
  for (const auto& [number, stored] : cases) {
    const CTavrixDBPlayerRec player = AddPlayer(1, number, "Jones");
    EXPECT_EQ(QueryOne("SELECT '[' || NUMBER || ']' FROM ROSTERS WHERE PLRID = " + player.GetAutoNumberString()),
              stored);
  }
}

TEST_F(PlayerRecTest, TextsAreStoredWholeAndATooLongTextFailsTheWrite) {
  CTavrixDBPlayerRec player = AddPlayer(1, "9", "O'Neil \"Ñandú\"", "Zoë");
  CTavrixDBPlayerRec read(player.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_sLastName, "O'Neil \"Ñandú\"");
  EXPECT_EQ(read.m_sFirstName, "Zoë");
  EXPECT_EQ(read.m_sNumber, " 9");
  // The hometown was never set; an empty text is stored as one space and comes back as such.
  EXPECT_EQ(read.m_sHometown, " ");
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  CTavrixDBPlayerRec tooLong;
  // A name that is too long is refused, not cut to its column as a tournament's name is.
  tooLong.m_sLastName = std::string(255, 'x');
  EXPECT_EQ(tooLong.AddRecord(), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  // 41 characters, one of them outside ASCII. The update fails as a whole, and the query below
  // still finds the old hometown.
  read.m_sHometown = "Ñ" + std::string(40, 'y');
  EXPECT_EQ(read.SetRecord(), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 2u);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS"), "1");
  EXPECT_EQ(QueryOne("SELECT HOMETOWN FROM ROSTERS"), " ");
}

TEST_F(PlayerRecTest, RostersLeaveThePseudoPlayerOutOrLast) {
  const CTavrixDBTeamRec team = AddTeam("EAG");
  const uint32_t tmid = team.m_ulTmID;
  // Two near misses come first: the right number with another name, and the right name with a
  // number in lower case. Neither counts as the pseudo-player. The third row does, beside the one
  // that AddTeam has already made, so the team has two.
  AddPlayer(tmid, "TM", "Other");
  AddPlayer(tmid, "tm", "TEAM");
  AddPlayer(tmid, "TM", "TEAM");
  AddPlayer(tmid, "9", "Jones");
  AddPlayer(tmid + 1, "3", "Elsewhere");

  // The element put in beforehand shows that GetArray appends to the array and does not clear it.
  std::vector<CTavrixDBPlayerRec> players(1);
  players[0].m_sLastName = "kept";
  EXPECT_EQ(CTavrixDBPlayerRec::GetArray(players, TTmID(tmid), 0, nullptr, 0), 1);
  EXPECT_EQ(LastNames(players), (std::vector<std::string>{"kept", "Other", "TEAM", "Jones"}));
  EXPECT_EQ(players[2].m_sNumber, "tm");

  players.clear();
  // Sorted this way TEAM would come first, ahead of Other and Jones, so finding the pseudo-player
  // at the end shows that it is placed there apart from the sorting.
  const platform::StringArray byName = {"LASTNAME DESC"};
  EXPECT_EQ(CTavrixDBPlayerRec::GetArray(players, TTmID(tmid), 0, &byName, 1), 1);
  // Three ordinary players and one pseudo-player: the second TM/TEAM row is not listed.
  ASSERT_EQ(players.size(), 4u);
  EXPECT_EQ(players.back().m_sNumber, "TM");
  EXPECT_EQ(players.back().m_sLastName, "TEAM");
  EXPECT_EQ(players.back().GetAutoNumber(), TTmID(tmid).GetTeamPlayer().GetValue());

  players.clear();
  // Team 0 selects the players of all teams, and then the pseudo-players stay in, even with the
  // last argument 0.
  EXPECT_EQ(CTavrixDBPlayerRec::GetArray(players, TTmID(0), 0, nullptr, 0), 1);
  EXPECT_EQ(LastNames(players), (std::vector<std::string>{"TEAM", "Other", "TEAM", "TEAM", "Jones", "Elsewhere"}));

  // The jersey has to be written as stored, with its leading space. Jones and Elsewhere match and
  // are added to the six players already there, which makes eight.
  EXPECT_EQ(CTavrixDBPlayerRec::GetArrayWithFilter(players, "[LASTNAME]='Jones' or [NUMBER]=' 3'"), 1);
  EXPECT_EQ(players.size(), 8u);
  EXPECT_EQ(players.back().m_sLastName, "Elsewhere");
}

TEST_F(PlayerRecTest, ActiveOnlyRosters) {
  // Built by hand because AddPlayer has no argument for the activity flag, which is 1 in a new
  // record.
  CTavrixDBPlayerRec inactive;
  inactive.m_lTmID = 4;
  inactive.m_sLastName = "Benched";
  inactive.m_bPlrActive = 0;
  ASSERT_EQ(inactive.AddRecord(), 1);
  AddPlayer(4, "1", "Playing");
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(4), 1, nullptr, 0);
  EXPECT_EQ(LastNames(players), (std::vector<std::string>{"Playing"}));
}

// A season with two players, Jones under test and Smith as the bystander. Jones has one row in
// each table that Rows counts; Smith's rows show whether a delete reaches too far.
class PlayerDeleteTest : public TeamsTest {
 protected:
  // m_id is computed from m_player, so m_player has to stay declared before it: members are
  // initialised in the order of their declaration.
  PlayerDeleteTest() : m_player(AddPlayer(1, "9", "Jones")), m_id(m_player.GetAutoNumberString()) {
    // Smith has to be the second player added, since the statements below use the key 2 for it.
    AddPlayer(1, "8", "Smith");
    RunSql(SeasonFile(kSeason),
           "INSERT INTO PLR_MESSAGES (PLRID, MSGNUM) VALUES (" + m_id + ", 1), (2, 1);"
           "INSERT INTO SEASON_TOTALS (PLRID, RECTYPE) VALUES (" + m_id + ", 13), (2, 13);"
           "INSERT INTO STARTERS (COMPID, PLRID) VALUES (1, " + m_id + ");"
           "INSERT INTO SEASON (PLRID, COMPID, PERIODNUM) VALUES (" + m_id + ", 1, 1);");
  }
  // The player's rows in the dependent tables and in SEASON.
  std::string Rows() const {
    std::string rows;
    // One digit for each table in this order: "11111" means that all rows are there, "00001" that
    // only the SEASON row is left.
    for (const char* table : {"ROSTERS", "PLR_MESSAGES", "SEASON_TOTALS", "STARTERS", "SEASON"}) {
      rows += QueryOne(std::string("SELECT COUNT(*) FROM ") + table + " WHERE PLRID = " + m_id);
    }
    return rows;
  }

  CTavrixDBPlayerRec m_player;
  std::string m_id;
};

TEST_F(PlayerDeleteTest, DeletingAPlayerRemovesItsNotesCareerAndStarterRows) {
  EXPECT_EQ(Rows(), "11111");
  EXPECT_EQ(m_player.DeleteRecord(), 1);
  // The game statistics in SEASON outlive the player; the other four rows are gone.
  EXPECT_EQ(Rows(), "00001");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PLR_MESSAGES"), "1");
}

TEST_F(PlayerDeleteTest, AMissingPlayerStillLosesItsDependentRows) {
  RunSql(SeasonFile(kSeason), "DELETE FROM ROSTERS WHERE PLRID = " + m_id + ";");
  // The result 0 tells that no roster row was deleted, yet the dependent rows are cleared all the
  // same.
  EXPECT_EQ(m_player.DeleteRecord(), 0);
  EXPECT_EQ(Rows(), "00001");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(PlayerDeleteTest, APlayerThatCouldNotBeDeletedKeepsItsRows) {
  // The trigger makes the database refuse the delete. In contrast to a player that is merely
  // missing, this error has to leave the dependent rows alone and show a box.
  RunSql(SeasonFile(kSeason), "CREATE TRIGGER keep BEFORE DELETE ON ROSTERS BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  EXPECT_EQ(m_player.DeleteRecord(), 0);
  EXPECT_EQ(Rows(), "11111");
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
}

TEST_F(PlayerDeleteTest, StatisticsQuestionsAndMerging) {
  // Jones now has three SEASON rows: one for game 1 from the fixture and two periods of game 2.
  // The games differ in ENTRYMODE, 0 and 2.
  RunSql(SeasonFile(kSeason),
         "INSERT INTO COMPETITIONS (COMPID, ENTRYMODE) VALUES (1, 0), (2, 2);"
         "INSERT INTO SEASON (PLRID, COMPID, PERIODNUM) VALUES (" + m_id + ", 2, 1), (" + m_id + ", 2, 2);");
  EXPECT_EQ(m_player.HasRecord(TCompID(2)), 1);
  EXPECT_EQ(m_player.HasRecord(TCompID(3)), 0);

  // The 99 shows that HasRecords replaces the list. Game 2 is named once despite its two rows.
  std::vector<uint32_t> games = {99};
  EXPECT_EQ(m_player.HasRecords(&games, "", 0), 1);
  EXPECT_EQ(games, (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(m_player.HasRecords(&games, "Has statistics", 1), 1);
  // With the last argument 1, game 1 with its ENTRYMODE of 0 no longer counts.
  EXPECT_EQ(games, (std::vector<uint32_t>{2}));
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Has statistics");
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONWARNING);

  CTavrixDBPlayerRec other(2);
  // Nothing is found for Smith, so the text passed in must not be shown.
  EXPECT_EQ(other.HasRecords(&games, "not shown", 0), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(other.MergePlridStats(0), 0);
  EXPECT_EQ(other.MergePlridStats(m_player.GetAutoNumber()), 1);
  // The fixture's row and the two added above have moved to Smith. The merge stands last because
  // it takes away the rows that the questions before it count.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASON WHERE PLRID = 2"), "3");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASON WHERE PLRID = " + m_id), "0");
}

TEST(PlayerRecNames, NamesAndComparisons) {
  CTavrixDBPlayerRec player;
  player.m_sLastName = "Van Dyke";
  player.m_sFirstName = "Jo Ann";
  // Without a key the full name is empty, even when both names are set.
  EXPECT_EQ(player.GetFullName(true), "");
  player.SetAutoNumber(3);
  EXPECT_EQ(player.GetFullName(true), "Van Dyke, Jo Ann");
  EXPECT_EQ(player.GetFullName(false), "Jo Ann Van Dyke");
  // The check name is in upper case and without blanks, so spellings that differ only in these
  // compare equal.
  EXPECT_EQ(player.GetCheckName(), "VANDYKE,JOANN");
  player.m_sFirstName = "  ";
  // A first name of blanks counts as missing, and the comma goes with it.
  EXPECT_EQ(player.GetFullName(true), "Van Dyke");

  CTavrixDBPlayerRec same = player;
  same.SetAutoNumber(0);
  same.m_sLastName = "VAN DYKE";
  // Case is ignored in the names. The last argument brings the keys into the comparison, but a key
  // of 0 does not count as different: 3 against 0 passes here, 3 against 4 fails below.
  EXPECT_EQ(player.IsSimilar(same, 1, 1), 1);
  same.SetAutoNumber(4);
  EXPECT_EQ(player.IsSimilar(same, 0, 1), 0);
  EXPECT_EQ(player.IsSimilar(same, 0, 0), 1);
  same.m_sNumber = "7";
  // The middle argument adds the jersey number to the comparison.
  EXPECT_EQ(player.IsSimilar(same, 1, 0), 0);

  EXPECT_EQ(player == same, 0);
  same = player;
  same.m_lTmID = 9;
  same.SetAutoNumber(8);
  // Equality leaves out the team and the key but does look at fields such as m_sBats, as the next
  // check shows.
  EXPECT_EQ(player == same, 1);
  same.m_sBats = "L";
  EXPECT_EQ(player != same, 1);

  CTavrixDBPlayerRec mark;
  mark.m_sNumber = "TM";
  mark.m_sLastName = "TEAM";
  EXPECT_EQ(mark.IsTeamPlayer(), 1);
  // The pseudo-player's name is compared with its case: "Team" is an ordinary player.
  mark.m_sLastName = "Team";
  EXPECT_EQ(mark.IsTeamPlayer(), 0);
  EXPECT_EQ(CTavrixDBPlayerRec().HasRequiredData(), 0);
  mark = CTavrixDBPlayerRec();
  mark.m_lTmID = 1;
  // A team number is enough to make the record storable; no name is asked for.
  EXPECT_EQ(mark.HasRequiredData(), 1);
}

TEST(PlayerRecNames, CopyKeepsTheStraightReadFlagAndAssignmentDoesNot) {
  CTavrixDBPlayerRec straight;
  straight.SetStraightDb(1);
  EXPECT_EQ(CTavrixDBPlayerRec(straight).GetStraightDb(), 1);
  CTavrixDBPlayerRec assigned;
  assigned = straight;
  // Assignment copies the player's data but leaves the target's own flag as it was; only the copy
  // constructor takes the flag along.
  EXPECT_EQ(assigned.GetStraightDb(), 0);
  straight.m_sNumber = "4";
  straight.Reset();
  // Reset clears the data and sets the player active again, while the choice of reading straight
  // from the database stays.
  EXPECT_EQ(straight.GetStraightDb(), 1);
  EXPECT_EQ(straight.m_sNumber, "");
  EXPECT_EQ(straight.m_bPlrActive, 1);
}

TEST_F(PlayerRecTest, XmlElement) {
  CTavrixDBPlayerRec player(12);
  player.m_lTmID = 3;
  player.m_sNumber = " 7";
  player.m_sLastName = "O'Neil & <Sons>";
  player.m_sFirstName = "\"Ñ\" 50%";
  // The argument decides the ending: 1 closes the element with "/>", 0 leaves it open for content.
  // The blanks are part of the expected text, including the two before NUMBER.
  EXPECT_EQ(player.GetXmlString(1),
            "<PLAYER PLRID=\"12\" TMID=\"3\" LEAGUEID=\"0\"  NUMBER=\" 7\" FIRSTNAME=\"&quot;Ñ&quot; 50&#37;\" "
            "LASTNAME=\"O&apos;Neil &amp; &lt;Sons&gt;\" POSITION=\"\" HOMETOWN=\"\" HEIGHT=\"\" WEIGHT=\"\" YEAR=\"\" "
            "TEAMCODE=\"\" PLRCODE=\"\" MISCLINE1=\"\" MISCLINE2=\"\" MISCLINE3=\"\" MISCLINE4=\"\" />");
  const std::string open = player.GetXmlString(0);
  EXPECT_EQ(open.substr(open.size() - 4), "\"  >");
}

TEST_F(PlayerRecTest, TheOpenGameAnswersUnlessReadingStraight) {
  const CTavrixDBPlayerRec stored = AddPlayer(1, "9", "Jones");
  m_game.m_season = kSeason;
  m_game.m_player = stored;
  // The game's copy differs from the stored row in the case of the last name alone, which tells
  // the two sources apart.
  m_game.m_player.m_sLastName = "JONES";
  InstallOpenGame();
  CTavrixDBPlayerRec player(stored.GetAutoNumber());
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.m_sLastName, "JONES");
  player.SetStraightDb(1);
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.m_sLastName, "Jones");
}

}  // namespace
}  // namespace teams_testing
