/*
 * Checks the team editor from loading and saving a team's fields to new teams, roster files,
 * schools and conferences. A season has to be chosen first; a team is then loaded and its fields
 * are edited in a separate structure that SaveTeam compares with the loaded record, normalizes and
 * writes. Saving can reach beyond the team's row, into its games and the season's configuration
 * file. The tests therefore read the tables and that file back, along with the messages the prompt
 * recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/admin/teams/TeamEditor.h"
#include "engine/admin/teams/tests/TeamEditorFixture.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "tests/support/TempFolder.h"

namespace {

using team_editor_testing::TeamEditorTest;

// The fields are copied from the loaded record, so each test starts with nothing to save and
// whatever it changes is the sole difference.
class TeamSaveTest : public TeamEditorTest {
 protected:
  TeamSaveTest() {
    m_editor.ChooseSeason(kSeason);
    m_team = AddTeam("HAWK");
    m_editor.LoadTeam(TTmID(m_team.m_ulTmID));
    m_fields = STavrixTeamFields::FromRecord(m_editor.GetRecord());
  }

  CTavrixTeamEditor m_editor;
  CTavrixDBTeamRec m_team;
  STavrixTeamFields m_fields;
};

TEST_F(TeamSaveTest, AskedSaveDeclinedWritesNothing) {
  m_fields.m_sNickname = "Hawks";
  ASSERT_TRUE(m_editor.ShouldSaveTeam(m_fields));
  m_prompt->Answer(platform::IDNO);
  // The last argument false makes SaveTeam ask first. With true, as in the tests below, it saves
  // without that question. Declined, it returns 0 and the nickname stays the single blank it was
  // stored as.
  EXPECT_EQ(m_editor.SaveTeam(m_fields, GetTeamTextLimits(), false), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Save Information to Updated Team?"});
  EXPECT_EQ(Team(m_team.m_ulTmID, "NICKNAME"), " ");
}

// An empty location is replaced by "Blank Team" with a message. The short name and the
// abbreviation are then filled from it without one, the abbreviation cut to four characters,
// "Blan". Texts that are not required are stored as one blank.
TEST_F(TeamSaveTest, RequiredTextsComeFromTheLocationAndEmptyTextsAreOneBlank) {
  // The table holds member pointers, so the loop empties each text field in it without naming
  // them.
  for (const STavrixTeamTextField& field : kTeamTextFields) m_fields.*field.m_pField = "";
  m_fields.m_sCoach = "  Coach Ann  ";
  EXPECT_EQ(m_editor.SaveTeam(m_fields, GetTeamTextLimits(), true), 1);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Team Location is a required field!\nPutting 'Blank Team' for Team Location"});
  EXPECT_EQ(Team(m_team.m_ulTmID, "LOCATION || '|' || TEAMSHORT || '|' || ABBREV || '|' || COACH || '|' || NICKNAME "
                                  "|| '|' || TMSTATE || '|' || TEAMCODE"),
            "Blank Team|Blank Team|Blan|Coach Ann| | | ");
  // SaveTeam writes the normalized texts back into the caller's fields. That is why the comparison
  // right after the save finds no change.
  EXPECT_EQ(m_fields.m_sCoach, "Coach Ann");
  EXPECT_EQ(m_editor.m_strLastSavedLocation, "Blank Team");
  EXPECT_FALSE(m_editor.ShouldSaveTeam(m_fields));
}

// A stored blank and an empty field are different here, unlike the position of a baseball player
// in the roster editor.
TEST_F(TeamSaveTest, ClearingATextStoredAsOneBlankIsAChange) {
  ASSERT_EQ(m_fields.m_sNickname, " ");
  m_fields.m_sNickname = "";
  EXPECT_TRUE(m_editor.ShouldSaveTeam(m_fields));
}

// A league id belongs to the team code it was given for. Replacing the code sets the id to 0 for
// the team and for its games, whether it is visitor or home, and records the team with its old id
// in the season's configuration.
TEST_F(TeamSaveTest, AChangedTeamCodeClearsTheLeagueIdOfTheTeamAndItsGames) {
  CTavrixDBTeamRec other = AddTeam("OWL");
  m_fields.m_dwLeagueID = 77;
  m_fields.m_sTeamCode = "OLD";
  // This first save puts a code where there was a blank and keeps the id 77 typed with it; nothing
  // is recorded as cleared yet.
  ASSERT_EQ(m_editor.SaveTeam(m_fields, GetTeamTextLimits(), true), 1);
  // The games are added in the order visitor, home, not involved. Sorted by COMPID, the ids must
  // read 0, 0 and 503.
  const uint32_t first = AddGame(m_team.m_ulTmID, other.m_ulTmID, 501);
  const uint32_t second = AddGame(other.m_ulTmID, m_team.m_ulTmID, 502);
  const uint32_t unrelated = AddGame(other.m_ulTmID, other.m_ulTmID, 503);
  ASSERT_EQ(ZovazSync("TeamsClearedMens"), "<none>");

  m_fields.m_sTeamCode = "NEW";
  ASSERT_EQ(m_editor.SaveTeam(m_fields, GetTeamTextLimits(), true), 1);
  EXPECT_EQ(Team(m_team.m_ulTmID, "LEAGUEID || '|' || TEAMCODE"), "0|NEW");
  EXPECT_EQ(m_fields.m_dwLeagueID, 0u);
  EXPECT_EQ(Query("SELECT LEAGUEID FROM COMPETITIONS ORDER BY COMPID"),
            (std::vector<std::string>{"0", "0", "503"}));
  // The entry holds the team id and the id it had before, for example "5,77" for team 5. It is
  // written under the men's key, and the women's key stays unset.
  EXPECT_EQ(ZovazSync("TeamsClearedMens"), std::to_string(m_team.m_ulTmID) + ",77");
  EXPECT_EQ(ZovazSync("TeamsClearedWomens"), "<none>");
  (void)first, (void)second, (void)unrelated;
}

// The second save changes the coach and leaves the code alone, so writing the row must not touch
// the id.
TEST_F(TeamSaveTest, AnUnchangedCodeKeepsTheLeagueId) {
  m_fields.m_dwLeagueID = 77;
  m_fields.m_sTeamCode = "KEEP";
  ASSERT_EQ(m_editor.SaveTeam(m_fields, GetTeamTextLimits(), true), 1);
  m_fields.m_sCoach = "New Coach";
  ASSERT_EQ(m_editor.SaveTeam(m_fields, GetTeamTextLimits(), true), 1);
  EXPECT_EQ(Team(m_team.m_ulTmID, "LEAGUEID"), "77");
  EXPECT_EQ(ZovazSync("TeamsClearedMens"), "<none>");
}

// The text has 29 characters and the limits passed in are 40, yet the short name is cut to 25 and
// the abbreviation to 4: wider limits do not lift those two. The cut falls right after a blank,
// and that blank is kept.
TEST_F(TeamSaveTest, HostileTextsComeBackByteForByte) {
  const std::string hostile = "O'Brien \"Hawks\" <b>x</b> ../x";
  for (const STavrixTeamTextField& field : kTeamTextFields) m_fields.*field.m_pField = hostile;
  ASSERT_EQ(m_editor.SaveTeam(m_fields, {{6021, 40}, {6023, 40}, {6024, 40}}, true), 1);
  EXPECT_EQ(Team(m_team.m_ulTmID, "LOCATION"), hostile);
  EXPECT_EQ(Team(m_team.m_ulTmID, "TEAMSHORT"), hostile.substr(0, 25));
  EXPECT_EQ(Team(m_team.m_ulTmID, "ABBREV"), "O'Br");
  m_editor.LoadTeam(TTmID(m_team.m_ulTmID));
  EXPECT_EQ(m_editor.GetRecord().m_sLocation, hostile);
}

TEST_F(TeamEditorTest, TheCaptionNamesTheSeasonAndItsTeams) {
  CTavrixTeamEditor editor;
  EXPECT_EQ(editor.GetCaption(0), "Configure Teams - please select a season");
  editor.ChooseSeason(kSeason);
  EXPECT_EQ(editor.GetCaption(2), "Configure Teams - Season Fall '24 has 2 Teams");
  // A count of -1 is shown as 0 teams, so the caption never displays a negative number for it.
  EXPECT_EQ(editor.GetCaption(-1), "Configure Teams - Season Fall '24 has 0 Teams");
}

// The default gender is read when a team is added and not when the season is chosen: changing it
// between the two adds is enough. The default 1 is stored as -1, as TMACTIVE is for an active
// team.
TEST_F(TeamEditorTest, NewTeamsTakeTheSeasonsGenderAndHaveTheirPseudoPlayer) {
  CTavrixTeamEditor editor;
  editor.ChooseSeason(kSeason);
  SetDefaultGender(1, kSeason);
  const TTmID added = editor.AddNewTeam();
  ASSERT_TRUE(added.IsValid());
  EXPECT_EQ(editor.GetCurrentTeam(), added);
  EXPECT_EQ(Team(added.GetValue(), "LOCATION || '|' || TEAMSHORT || '|' || ABBREV || '|' || GENDER || '|' || TMACTIVE"),
            "Add New Team|Add New Team|Add|-1|-1");
  EXPECT_EQ(QueryOne("SELECT NUMBER || '|' || LASTNAME FROM ROSTERS WHERE TMID=" + added.GetString()), "TM|TEAM");

  SetDefaultGender(0, kSeason);
  // A non-reporting team differs from a new one by its location text and by a fixed team code and
  // college id.
  const TTmID nonMember = editor.CreateNonReportingTeam();
  EXPECT_EQ(Team(nonMember.GetValue(), "LOCATION || '|' || TEAMCODE || '|' || COLLEGEID || '|' || GENDER"),
            "Add New Team...|99999|1718|0");
}

// Export asks for one valid team and a format of those there are; a file
// dialog's folder is kept for the next time, an import cancelled there fails.
TEST_F(TeamEditorTest, ImportAndExportCheckTheirChoicesAndKeepTheFolders) {
  const frame_testing::ScopedProfile profile(m_root.Path());  // where the folder settings are kept
  CTavrixTeamEditor editor;
  editor.ChooseSeason(kSeason);
  const uint32_t team = AddTeam("ACE").GetAutoNumber();
  // Exactly one valid team has to be selected: none, two entries and the id 0 get the same
  // message. A format index must lie within the loaded list, so -1 and 99 are refused, and with no
  // list loaded even 0 is.
  struct SCase {
    std::vector<uint32_t> m_selected;
    int m_nFormat;
    bool m_bLoaded;
    const char* m_pszMessage;  // null: the checks pass
  } cases[] = {
      {{}, 0, true, "Please Select a Team."},
      {{team, team}, 0, true, "Please Select a Team."},
      {{0}, 0, true, "Please Select a Team."},
      {{team}, 0, false, "No file formats are available"},
      {{team}, -1, true, "Please select a file format"},
      {{team}, 99, true, "Please select a file format"},
      {{team}, 0, true, nullptr},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.m_pszMessage ? c.m_pszMessage : "passes");
    m_prompt->Clear();
    // A fresh editor for each case, because formats loaded for one would still be there for the
    // next.
    CTavrixTeamEditor checked;
    checked.ChooseSeason(kSeason);
    if (c.m_bLoaded) checked.LoadFormats();
    EXPECT_EQ(checked.CheckExport(c.m_selected, c.m_nFormat), c.m_pszMessage ? 0 : 1);
    EXPECT_EQ(m_prompt->Texts(),
              c.m_pszMessage ? std::vector<std::string>{c.m_pszMessage} : std::vector<std::string>{});
  }

  m_prompt->Clear();
  // An empty path is what a cancelled dialog leaves. This returns 0, unlike the unreadable file
  // further down.
  EXPECT_EQ(editor.ImportChosenRosterFile(""), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Import FAILED!"});
  const std::filesystem::path folder = m_root.Path() / "rosters";
  std::filesystem::create_directories(folder);
  editor.LoadFormats();
  editor.LoadTeam(TTmID(team));
  editor.ExportChosenRosterFile(0, (folder / "ace.ros").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "ace.ros"));
  // The folder is taken from the exported file's path and kept with a slash at its end.
  EXPECT_EQ(CTavrixTeamEditor::GetExportFolder(), folder.string() + "/");
  m_prompt->Clear();
  testing_support::WriteFile(folder / "notes.ros", "no roster here");
  // The result 1 does not mean that players were imported: the file holds no roster, and the
  // failure shows in the message. The folder is remembered all the same.
  EXPECT_EQ(editor.ImportChosenRosterFile((folder / "notes.ros").string()), 1);
  EXPECT_EQ(CTavrixTeamEditor::GetImportFolder(), folder.string() + "/");
  ASSERT_FALSE(m_prompt->Texts().empty());
  EXPECT_EQ(m_prompt->Texts().back(), "Team Import FAILED!!!");
}

// A school counts as listed when both its team code and its college id match a listed team. "A1"
// with 12 and "B2" with 11 each match in one of the two and are therefore added.
TEST_F(TeamEditorTest, SchoolsOfListedTeamsAreSkipped) {
  CTavrixTeamEditor editor;
  editor.ChooseSeason(kSeason);
  CTavrixDBTeamRec listed = AddTeam("LIST");
  listed.m_sTeamCode = "A1";
  listed.m_lCollegeID = 11;
  ASSERT_EQ(listed.SetRecord(), 1);
  const auto school = [](const std::string& code, int32_t college, const std::string& name) {
    CTavrixDBTeamRec team;
    team.m_sTeamCode = code;
    team.m_lCollegeID = college;
    team.m_sLocation = name;
    return team;
  };
  const TTmID last = editor.AddSchools(
      {school("A1", 11, "Known"), school("A1", 12, "Other College"), school("B2", 11, "Other Code")},
      {listed.m_ulTmID});
  EXPECT_EQ(Query("SELECT LOCATION FROM TEAMS ORDER BY TMID"),
            (std::vector<std::string>{"LIST City", "Other College", "Other Code"}));
  // The returned id is that of the last school added, which also becomes the current team.
  EXPECT_EQ(Team(last.GetValue(), "LOCATION"), "Other Code");
  EXPECT_EQ(editor.GetCurrentTeam(), last);
}

// The first argument is the index in the editor's conference list, not the conference id.
// Membership is read through a newly built conference each time, so the toggle must have been
// stored and not just kept by the editor.
TEST_F(TeamEditorTest, AConferenceEntryTogglesMembershipAtOnce) {
  CTavrixTeamEditor editor;
  editor.ChooseSeason(kSeason);
  CTavrixConference conference;
  ASSERT_EQ(conference.Set(0, kSeason), 1);
  conference.SetConfName("Big");
  ASSERT_EQ(conference.SaveToRegistry(), 1);
  ASSERT_EQ(editor.GetConferences().size(), 1u);
  EXPECT_EQ(editor.ToggleConference(0, TTmID(7)), 1);
  EXPECT_TRUE(CTavrixConference(conference.GetConfID(), kSeason).IsConferenceTeam(7));
  EXPECT_EQ(editor.ToggleConference(0, TTmID(7)), 1);
  EXPECT_FALSE(CTavrixConference(conference.GetConfID(), kSeason).IsConferenceTeam(7));
}

// Setting a team to female asks for confirmation while the season's default is not female, and the
// answer is the result. Two recorded texts for three calls show that the call with 0 asked
// nothing.
TEST_F(TeamEditorTest, FemaleAsksOnlyAgainstTheSeasonsDefault) {
  CTavrixTeamEditor editor;
  editor.ChooseSeason(kSeason);
  EXPECT_EQ(editor.ConfirmFemale(0), 0);
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(editor.ConfirmFemale(1), 0);
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(editor.ConfirmFemale(1), 1);
  EXPECT_EQ(m_prompt->Texts().size(), 2u);
}

}  // namespace
