/*
 * Checks team records against a real season file, above all that a team and its pseudo-player are
 * added and deleted together. Most tests change a team through the record and read the outcome
 * with SQL; database triggers stand in for failures that are hard to cause otherwise. The rest
 * covers how texts are cut and escaped, how lists are filtered, what the team code yields, and
 * when the open game answers in place of the file.
 */
#include <gtest/gtest.h>

#include "engine/database/records/DBBase.h"
#include "engine/database/teams/testing/TeamsFixture.h"

namespace teams_testing {
namespace {

using TeamRecTest = TeamsTest;

TEST_F(TeamRecTest, AddingATeamAddsItsPseudoPlayerAndDeletingRemovesBoth) {
  CTavrixDBTeamRec team = AddTeam("EAG");
  ASSERT_NE(team.m_ulTmID, 0u);
  const std::string tmid = std::to_string(team.m_ulTmID);
  // Joins number, last name and activity flag into one text; an active player is stored as -1.
  EXPECT_EQ(Query("SELECT NUMBER || '/' || LASTNAME || '/' || PLRACTIVE FROM ROSTERS WHERE TMID = " + tmid),
            (std::vector<std::string>{"TM/TEAM/-1"}));
  ASSERT_GE(m_prompt->m_posted.size(), 2u);
  // The team's message comes first and carries its new key; the one for the pseudo-player follows.
  EXPECT_EQ(m_prompt->m_posted[0].message, ITavrixDBBase::kChangeMessage);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 16u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, static_cast<intptr_t>(team.m_ulTmID));
  EXPECT_EQ(m_prompt->m_posted[1].wParam, 32u);

  // A second team with its own pseudo-player shows that the delete is limited to one team.
  const CTavrixDBTeamRec other = AddTeam("OWL");
  EXPECT_EQ(team.DeleteRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS WHERE TMID = " + tmid), "0");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE TMID = " + tmid), "0");
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE TMID = " + std::to_string(other.m_ulTmID)), "1");
  // Gone already: nothing deleted, the other team's pseudo-player untouched.
  EXPECT_EQ(team.DeleteRecord(), 0);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS"), "1");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(TeamRecTest, ATeamWithoutPseudoPlayerIsStillDeleted) {
  CTavrixDBTeamRec team = AddTeam("EAG");
  RunSql(SeasonFile(kSeason), "DELETE FROM ROSTERS;");
  // The missing pseudo-player does not count as a failure of the delete.
  EXPECT_EQ(team.DeleteRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "0");
}

TEST_F(TeamRecTest, AFailedPseudoPlayerUndoesTheTeam) {
  // The trigger lets the team's own insert through and stops the roster insert after it, so the
  // team has to be taken back.
  RunSql(SeasonFile(kSeason), "CREATE TRIGGER no_players BEFORE INSERT ON ROSTERS BEGIN SELECT RAISE(ABORT, 'x'); END;");
  CTavrixDBTeamRec team;
  team.m_sAbbrev = "EAG";
  EXPECT_EQ(team.AddRecord(), 0);
  // The key is back to 0, so the object does not point to a row that was undone.
  EXPECT_EQ(team.m_ulTmID, 0u);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "0");
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  // The season still works afterwards.
  RunSql(SeasonFile(kSeason), "DROP TRIGGER no_players;");
  // The same object is added again, which shows that the failed attempt left neither it nor the
  // database in a state that blocks a retry.
  EXPECT_EQ(team.AddRecord(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS"), "1");
}

TEST_F(TeamRecTest, TextsAreCutToTheirColumnsAndBlanksBecomeOneSpace) {
  // 255 characters but 256 bytes in UTF-8. The column takes 40 characters, so the stored name is
  // the Ñ and 39 x: the cut counts characters, not bytes.
  const std::string longName = "Ñ" + std::string(254, 'x');
  CTavrixDBTeamRec team;
  team.m_sAbbrev = "O'Ñ\"";
  team.m_sLocation = longName;
  team.m_sNickname = "   ";
  team.m_sTeamCode = "  123  ";
  team.m_sCoach = "Zoë O'Brien \"Coach\"";
  ASSERT_EQ(team.AddRecord(), 1);
  const std::string where = " FROM TEAMS WHERE TMID = " + std::to_string(team.m_ulTmID);
  EXPECT_EQ(QueryOne("SELECT LOCATION" + where), "Ñ" + std::string(39, 'x'));
  EXPECT_EQ(QueryOne("SELECT '[' || NICKNAME || ']'" + where), "[ ]");
  EXPECT_EQ(QueryOne("SELECT '[' || TEAMSHORT || ']'" + where), "[ ]");
  // The team code loses its blanks on both sides, unlike the nickname, where blanks alone become
  // one space.
  EXPECT_EQ(QueryOne("SELECT TEAMCODE" + where), "123");
  // Not set by this test: the 1 is what a new record starts with.
  EXPECT_EQ(QueryOne("SELECT CSTV_TMID" + where), "1");

  CTavrixDBTeamRec read(team.m_ulTmID);
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_sAbbrev, "O'Ñ\"");
  EXPECT_EQ(read.m_sCoach, "Zoë O'Brien \"Coach\"");
  EXPECT_EQ(read.m_bTmActive, 1);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(TeamRecTest, NewAndResetRecords) {
  CTavrixDBTeamRec team(5);
  EXPECT_EQ(team.m_bTmActive, 1);
  EXPECT_EQ(team.m_bGender, 0);
  EXPECT_EQ(team.m_sCstvTmID, "1");
  EXPECT_EQ(team.HasRequiredData(), 0);
  team.m_sAbbrev = "EAG";
  EXPECT_EQ(team.HasRequiredData(), 1);
  team.m_bTmActive = 0;
  team.Reset();
  EXPECT_EQ(team.m_ulTmID, 0u);
  EXPECT_EQ(team.m_bTmActive, 1);
  EXPECT_EQ(team.m_sAbbrev, "");
  // Reset does not restore the state of a new record entirely: this field starts as "1" but is
  // empty after a reset, while the activity flag returns to 1.
  EXPECT_EQ(team.m_sCstvTmID, "");
  EXPECT_EQ(team.GetFormatString(), "SELECT * FROM TEAMS");
}

TEST_F(TeamRecTest, GetArrayFiltersByActivityAndGender) {
  AddTeam("MEN", 0);
  AddTeam("WOM", 1);
  AddTeam("OLD", 0, 0);
  const platform::StringArray byAbbrev = {"ABBREV"};
  struct Case {
    int activeOnly;
    int gender;
    std::vector<std::string> abbrevs;
  };
  // Each case gives the activity filter, the gender and the expected teams in order of
  // abbreviation. Gender -1 takes both; any other value except 0 selects the same teams as 1, as
  // the 7 shows.
  const Case cases[] = {
      {0, -1, {"MEN", "OLD", "WOM"}}, {0, 0, {"MEN", "OLD"}}, {0, 1, {"WOM"}}, {0, 7, {"WOM"}}, {1, 0, {"MEN"}},
  };
  for (const Case& c : cases) {
    // The one element put in beforehand must be gone afterwards: this GetArray replaces the
    // contents, where the player and tournament versions append.
    std::vector<CTavrixDBTeamRec> teams(1);
    EXPECT_EQ(CTavrixDBTeamRec::GetArray(teams, c.activeOnly, &byAbbrev, c.gender), 1);
    std::vector<std::string> abbrevs;
    for (const CTavrixDBTeamRec& team : teams) abbrevs.push_back(team.m_sAbbrev);
    EXPECT_EQ(abbrevs, c.abbrevs) << c.activeOnly << " " << c.gender;
  }
  GTavrixSeasonDBClient::CloseSeason();
  std::vector<CTavrixDBTeamRec> teams(2);
  EXPECT_EQ(CTavrixDBTeamRec::GetArray(teams, 0, nullptr, -1), 0);
  // The array is emptied even when the list cannot be read.
  EXPECT_TRUE(teams.empty());
}

TEST_F(TeamRecTest, TextsOfTheTeam) {
  CTavrixDBTeamRec team(12);
  team.m_sAbbrev = "St. Mary";
  team.m_sNickname = "Red Hawks";
  team.m_bGender = 1;
  // Blanks inside the texts become underscores as well, and the W at the end comes from the gender
  // 1.
  EXPECT_EQ(team.BuildTeamConfigString(), "St._Mary_Red_Hawks_W");

  struct CodeCase {
    std::string code;
    std::string rpi;
    int32_t collegeId;
  };
  // The prefix RPI is removed only at the start of the code. After JUC in upper case, the leading
  // digits become the college id: "0457" gives 457, "12a3" stops at the letter and gives 12, and
  // no digits give 0. Other codes leave the id at 99.
  const CodeCase codes[] = {
      {"RPI1234", "1234", 99}, {"RP", "RP", 99},        {"X_RPI1", "X_RPI1", 99},
      {"JUC0457", "JUC0457", 457}, {"juc0457", "juc0457", 99}, {"JUC", "JUC", 0}, {"JUC12a3", "JUC12a3", 12},
  };
  for (const CodeCase& c : codes) {
    team.m_sTeamCode = c.code;
    // Set again for each code, so an id of 99 afterwards means that the code did not touch it.
    team.m_lCollegeID = 99;
    team.ValidateCollegeIdFromTeamCode();
    EXPECT_EQ(team.GetNcaaXmlTeamCodeRpi(), c.rpi) << c.code;
    EXPECT_EQ(team.m_lCollegeID, c.collegeId) << c.code;
  }
}

TEST_F(TeamRecTest, XmlElementEscapesItsTexts) {
  CTavrixDBTeamRec team(7);
  team.m_sAbbrev = "A&M";
  team.m_sLocation = "<Town>";
  // The three escaped bytes are the UTF-8 form of a left single quotation mark, which is written
  // as an ordinary apostrophe entity.
  team.m_sNickname = "O'Neil \xE2\x80\x98Hawks\"";
  team.m_sTeamShort = "100%";
  team.m_lLeagueID = 3;
  // The college id is written as an unsigned number, so -1 appears as 4294967295.
  team.m_lCollegeID = -1;
  EXPECT_EQ(team.GetXmlString(1),
            "<TEAM TMID=\"7\" ABBREV=\"A&amp;M\" LOCATION=\"&lt;Town&gt;\" NICKNAME=\"O&apos;Neil &apos;Hawks&quot;\" "
            "TEAMSHORT=\"100&#37;\" TEAMCODE=\"\" GENDER=\"False\" LEAGUE=\"\" DIVISION=\"\" CONFERENCE=\"\" "
            "COACH=\"\" LEAGUEID=\"3\" COLLEGEID=\"4294967295\" />");
  team.m_bGender = 1;
  const std::string open = team.GetXmlString(0);
  EXPECT_NE(open.find("GENDER=\"True\""), std::string::npos);
  EXPECT_EQ(open.substr(open.size() - 4), "\"  >");
}

TEST_F(TeamRecTest, TheOpenGameAnswersForItsTeam) {
  const CTavrixDBTeamRec stored = AddTeam("EAG");
  m_game.m_season = kSeason;
  m_game.m_team = stored;
  // This nickname exists only in the game's copy, so reading it back tells which source answered.
  m_game.m_team.m_sNickname = "held by the game";
  InstallOpenGame();
  CTavrixDBTeamRec team(stored.m_ulTmID);
  ASSERT_EQ(team.GetRecord(), 1);
  EXPECT_EQ(team.m_sNickname, "held by the game");
  // Another season's game does not.
  m_game.m_season = "Spring";
  ASSERT_EQ(team.GetRecord(), 1);
  // The team's number still matches the game's, but the season does not, so the stored row is
  // read, whose empty nickname was saved as one space.
  EXPECT_EQ(team.m_sNickname, " ");
}

}  // namespace
}  // namespace teams_testing
