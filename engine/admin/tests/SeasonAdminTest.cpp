/*
 * Runs the season administration code against real folders and databases: creating, renaming and
 * deleting seasons, the default gender, and tournaments. The fixture puts two rules files in the
 * program folder, and each test makes the seasons it needs. Answers are given to the prompt before
 * the call that asks, and its texts are read afterwards. Most checks then look at what is left on
 * disk or in the tables, so a right return code alone does not pass.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/admin/EditSeason.h"
#include "engine/admin/SeasonFiles.h"
#include "engine/admin/SeasonsPage.h"
#include "engine/admin/Tournaments.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "platform/db/DaoError.h"
#include "platform/ui/Prompt.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace dbcore_testing {
namespace {

using Texts = std::vector<std::string>;

// Each rules file gets this text, and a new season's Rules.ini is compared with it whole, so the
// copy has to be exact.
constexpr char kRules[] =
    "; Rules Files for Tavrix Soccer\nRULES\n[RULES]\nNumberOfPeriods=2\nPeriodLength=45\nOvertimeLength=10\n"
    "CountUpOrDown=0\n";

class SeasonAdminTest : public SeasonFixture {
 protected:
  SeasonAdminTest() {
    testing_support::WriteFile(m_program.Path() / "xRULES.ini", kRules);
    testing_support::WriteFile(m_program.Path() / "xRULES_HS.ini", kRules);
  }

  // Sets the three fields that OnOK refuses when they are missing; the rest keep the struct's
  // defaults. The gender has to be set here because -1 counts as not chosen.
  static CTavrixEditSeason::SChoices Choices(const std::string& title, const std::string& rules = "xRULES.ini") {
    CTavrixEditSeason::SChoices choices;
    choices.m_sTitle = title;
    choices.m_sRulesFile = rules;
    choices.m_nGender = 0;
    return choices;
  }

  // Creates the season as the dialog does, answering No to the profile.
  int Create(const CTavrixEditSeason::SChoices& choices) {
    CTavrixEditSeason season(0, " ", "NULL");
    season.Initialize();
    m_prompt->Answer(platform::IDNO);
    return season.OnOK(choices);
  }
};

TEST_F(SeasonAdminTest, ANewSeasonHasItsDatabaseRulesLeagueListAndDefaults) {
  // The new season's folder is expected to hold a Schools.mdb, so the program folder needs one
  // first.
  RunSql(m_program.Path() / "Schools.mdb", "CREATE TABLE LeagueSchools (College_ID LONG);");
  std::vector<std::string> profiles;
  CTavrixEditSeason season(0, " ", "NULL");
  // Stands in for the profile dialog and records the title it would be opened with. The title
  // comes back trimmed: "  Fall 2025 " arrives as "Fall 2025".
  season.SetProfileDialog([&](const std::string& title) { profiles.push_back(title); });
  season.Initialize();
  EXPECT_EQ(season.GetRulesFiles(), (Texts{"xRULES.ini", "xRULES_HS.ini"}));
  EXPECT_EQ(season.GetInitialRulesIndex(), -1);
  m_prompt->Answer(platform::IDYES);
  ASSERT_EQ(season.OnOK(Choices("  Fall 2025 ")), platform::IDOK);
  EXPECT_EQ(m_prompt->Texts(), Texts{"Would you like to setup up your Ventora profile now?"});
  EXPECT_EQ(profiles, Texts{"Fall 2025"});

  const fs::path folder = GTavrixNameGenerator::GetSeasonPath("Fall 2025");
  EXPECT_EQ(Column(folder / "Fall 2025.mdb", "SELECT count(*) FROM sqlite_master WHERE name = 'TOURNAMENTS'"),
            Texts{"1"});
  EXPECT_EQ(testing_support::ReadFile(folder / "Rules.ini"), kRules);
  // Adding the owner's write bit changes nothing only when it is already set: 0644 stays 0644 and
  // passes, while 0444 would become 0644 and fail. The season's rules must stay editable.
  EXPECT_TRUE(fs::status(folder / "Rules.ini").permissions() ==
              (fs::status(folder / "Rules.ini").permissions() | fs::perms::owner_write));
  EXPECT_TRUE(fs::exists(folder / "Schools.mdb"));
  EXPECT_EQ(GetDefaultEntryMode("Fall 2025"), 0);
  EXPECT_EQ(GetDefaultGender("Fall 2025"), 0);
  EXPECT_EQ(GetIsSdhsaaSeason("Fall 2025"), 0);

  // The same title again is refused, and no folder is reused.
  EXPECT_EQ(Create(Choices("Fall 2025")), platform::IDCANCEL);
  // The prompt has not been cleared since the first season was made, so only its last text is
  // compared.
  EXPECT_EQ(m_prompt->Texts().back(), "The directory was not created");
}

TEST_F(SeasonAdminTest, ChoicesAreCheckedBeforeAnythingIsMade) {
  struct Case {
    CTavrixEditSeason::SChoices choices;
    std::string message;
  };
  // Each case spoils one field and leaves the others valid, so the message can only come from that
  // field.
  CTavrixEditSeason::SChoices noRules = Choices("Fall"), noGender = Choices("Fall");
  noRules.m_sRulesFile.clear();
  noGender.m_nGender = -1;
  const std::vector<Case> cases = {{Choices("   "), "Please enter in a season name!"},
                                   {noRules, "Please choose a rules file!"},
                                   {noGender, "Please choose a default gender!"}};
  for (const Case& test : cases) {
    m_prompt->Clear();
    CTavrixEditSeason season(0, " ", "NULL");
    // A refused choice gives 0, which keeps the dialog open for another try; a folder that cannot
    // be made gives IDCANCEL, which closes it.
    EXPECT_EQ(season.OnOK(test.choices), 0);
    EXPECT_EQ(m_prompt->Texts(), Texts{test.message});
  }
  // A title that cannot become a folder is refused with the naming service's reason.
  std::string reason;
  // The reason is asked for here instead of being written out, so the test follows the naming
  // service if its wording changes.
  ASSERT_FALSE(GTavrixNameGenerator::IsValidSeasonName("a/b", &reason));
  m_prompt->Clear();
  CTavrixEditSeason season(0, " ", "NULL");
  EXPECT_EQ(season.OnOK(Choices("a/b")), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{reason});
  EXPECT_TRUE(CTavrixSeasonsPage::ListSeasons().empty());
}

TEST_F(SeasonAdminTest, CopyErrorsAreToldByTheirCause) {
  const std::vector<std::pair<int, std::string>> cases = {
      {EROFS, "Access is Denied! Make Sure Disk Is Not Full Or Write Protected."},
      {EACCES, "Access is Denied! Make Sure Disk Is Not Full Or Write Protected."},
      {ENOSPC, "The Disk Is Full!"},
      {ENOTDIR, "The Directory Does Not Exist!"},
      {ENOENT, "The Directory Does Not Exist!"},
      {ENAMETOOLONG, "The Specified Path Name Is Invalid!"},
      {EIO, "The File Was Not Created!"}};
  for (const auto& [error, text] : cases) EXPECT_EQ(CTavrixSeasonFiles::CopyErrorText(error), text) << error;
}

TEST_F(SeasonAdminTest, TheStateAssociationFlagBelongsToHighSchoolRules) {
  // The flag is 1 for both seasons; only the rules file differs, so the stored 1 and 0 show that
  // the file decides.
  CTavrixEditSeason::SChoices choices = Choices("Fall", "xRULES_HS.ini");
  choices.m_bSdhsaa = 1;
  ASSERT_EQ(Create(choices), platform::IDOK);
  EXPECT_EQ(GetIsSdhsaaSeason("Fall"), 1);
  choices = Choices("Spring");
  choices.m_bSdhsaa = 1;
  ASSERT_EQ(Create(choices), platform::IDOK);
  EXPECT_EQ(GetIsSdhsaaSeason("Spring"), 0) << "the box is hidden for other rules files";
}

TEST_F(SeasonAdminTest, BaseballLeagueRulesStartTheGameDayProgram) {
  // A program folder inside the test's own, so the game-day folder beside it is the test's too.
  const fs::path folder = m_program.Path() / "program";
  fs::create_directories(folder);
  // The program is expected in a folder beside the current one, so the current folder has to
  // change before the path is asked for.
  fs::current_path(folder);
  testing_support::WriteFile(folder / "xMLBRules.ini", kRules);
  testing_support::WriteFile(folder / "MLBRules.ini", kRules);
  const fs::path program = CTavrixSeasonFiles::GetStonebyProgram();
  EXPECT_EQ(program, m_program.Path() / "Stoneby Baseball" / "StonebyBaseball.exe");
  fs::create_directories(program.parent_path());
  const fs::path started = m_root.Path() / "started.txt";
  // Each start adds its line: a start of the first season would come before the second's.
  testing_support::WriteFile(program, "#!/bin/sh\necho \"$PWD|$1\" >> \"" + started.string() + "\"\n");
  fs::permissions(program, fs::perms::owner_all);

  ASSERT_EQ(Create(Choices("Fall", "MLBRules.ini")), platform::IDOK);
  ASSERT_EQ(Create(Choices("Fall 2025", "xMLBRules.ini")), platform::IDOK);
  // The script runs as a process of its own and may write its line after OnOK has returned, hence
  // the wait.
  EXPECT_TRUE(testing_support::WaitUntil([&] { return !testing_support::ReadFile(started).empty(); }));
  // The line shows that the program starts in its own folder and that "/DB:Fall 2025" arrives as
  // one argument in spite of the space.
  EXPECT_EQ(testing_support::ReadFile(started), program.parent_path().string() + "|/DB:Fall 2025\n")
      << "a name beginning with MLB starts nothing";

  fs::remove(program);
  m_prompt->Clear();
  EXPECT_EQ(CTavrixSeasonFiles::ExecuteStonebyProcess("Fall"), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{"ERROR: Could not start Stoneby"});
}

TEST_F(SeasonAdminTest, ARenameThatFailsPutsTheDatabaseNameBack) {
  MakeSeason("Spring");
  // The row marks this database, so the later reads prove that the same file came through the
  // failed and the successful rename.
  RunSql(SeasonFile("Spring"), "INSERT INTO TEAMS (ABBREV) VALUES ('ABC');");
  // A folder of the new name with something in it cannot be replaced.
  const fs::path blocking = GTavrixNameGenerator::GetSeasonPath("spring");
  // The names differ only in case, so this needs a file system that tells "Spring" from "spring";
  // otherwise both would be the same folder.
  fs::create_directories(blocking);
  testing_support::WriteFile(blocking / "note.txt", "x");
  EXPECT_EQ(CTavrixSeasonFiles::RenameSeason("Spring", "spring"), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{platform::Format("The file could not be renamed. OS Error number %d", ENOTEMPTY)});
  EXPECT_EQ(CTavrixSeasonsPage::ListSeasons(), Texts{"Spring"});
  // Reading through the old name works only if the folder and the database file inside it are both
  // called "Spring" again.
  EXPECT_EQ(Column(SeasonFile("Spring"), "SELECT ABBREV FROM TEAMS"), Texts{"ABC"});

  fs::remove_all(blocking);
  EXPECT_EQ(CTavrixSeasonFiles::RenameSeason("Spring", "spring"), 1);
  EXPECT_EQ(CTavrixSeasonsPage::ListSeasons(), Texts{"spring"});
  EXPECT_EQ(Column(SeasonFile("spring"), "SELECT ABBREV FROM TEAMS"), Texts{"ABC"});

  // A database the process still has open keeps its name.
  OpenSeason("spring");
  m_prompt->Clear();
  EXPECT_EQ(CTavrixSeasonFiles::RenameSeason("spring", "Later"), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{platform::Format("The file could not be renamed. OS Error number %d", EBUSY)});
}

TEST_F(SeasonAdminTest, AMaleDefaultMakesEveryTeamMensAndClearsTheWomensLeagueIds) {
  MakeSeason("Fall");
  // Teams 1 and 2 hold -1, the women's value, and become 0 with their league ids cleared. Team 3
  // is already 0 and keeps league id 9, so the clearing must touch only the rows that change.
  RunSql(SeasonFile("Fall"), "INSERT INTO TEAMS (TMID, GENDER, LEAGUEID) VALUES (1, -1, 5), (2, -1, 7), (3, 0, 9);");
  OpenSeason("Fall");
  CTavrixSeasonFiles::UpdateDefaultGenderSettings(1);
  EXPECT_EQ(Rows(SeasonFile("Fall"), "SELECT TMID, GENDER, LEAGUEID FROM TEAMS ORDER BY TMID"),
            (Texts{"1|0|0", "2|0|0", "3|0|9"}));
}

TEST_F(SeasonAdminTest, DeletingASeasonRemovesWhatItCanAndSaysWhatStays) {
  MakeSeason("Spring");
  RunSql(SeasonFile("Spring"), "INSERT INTO COMPETITIONS (COMPID) VALUES (1), (2), (3);");
  const fs::path folder = GTavrixNameGenerator::GetSeasonPath("Spring");
  testing_support::WriteFile(folder / "CONFIG.INI", "[CONFIG]\n");
  // "Fall" is only named as the open season and never made on disk, so the refusal at the end
  // rests on the name alone. It is asked for as "FALL", which shows that case is ignored.
  CTavrixSeasonsPage page("Fall");
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(page.Delete("Spring"), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Delete the season database named SPRING ?\nThere are 3 games in this season.");
  // MB_DEFBUTTON2 makes No the default, so pressing Enter at once deletes nothing.
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
  EXPECT_TRUE(fs::exists(folder));

  // Sub holds a folder of its own and so cannot be removed as an empty one. That keeps the season
  // folder from going too, which gives the two messages below, yet Delete still returns 1 because
  // the database is gone.
  fs::create_directories(folder / "Sub" / "Deeper");
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(page.Delete("Spring"), 1);
  EXPECT_EQ(m_prompt->Texts(),
            (Texts{"Delete the season database named SPRING ?\nThere are 3 games in this season.",
                   "The file could not be removed: Sub",
                   platform::Format("The Directory could not be removed!\nError Code: %d", ENOTEMPTY)}));
  EXPECT_FALSE(fs::exists(folder / "Spring.mdb"));
  EXPECT_FALSE(fs::exists(folder / "CONFIG.INI"));
  EXPECT_TRUE(fs::exists(folder / "Sub"));

  fs::remove_all(folder / "Sub");
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  // The delete before this took the database away and left the folder, so the season is made again
  // in it for a delete that can finish.
  MakeSeason("Spring");
  EXPECT_EQ(page.Delete("Spring"), 1);
  EXPECT_FALSE(fs::exists(folder));
  m_prompt->Clear();
  EXPECT_EQ(page.Delete("FALL"), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{"Can Not Delete the Currently Open Season!"});
}

TEST_F(SeasonAdminTest, ATournamentLeavesItsGamesInOneStep) {
  MakeSeason("Fall");
  // Tournament 4 has league id 0 and may be renamed; tournament 5 has league id 9 and may not.
  // Games 1 and 2 belong to the first, game 3 to the second.
  RunSql(SeasonFile("Fall"),
         "INSERT INTO TOURNAMENTS (TOURNID, TOURNNAME, LEAGUEID) VALUES (4, 'Cup', 0), (5, 'Shield', 9);"
         "INSERT INTO COMPETITIONS (COMPID, TOURNID) VALUES (1, 4), (2, 4), (3, 5);");
  OpenSeason("Fall");
  EXPECT_TRUE(CTavrixTournaments::IsNameEditable(4));
  EXPECT_FALSE(CTavrixTournaments::IsNameEditable(5));
  EXPECT_EQ(CTavrixTournaments::Save(5, "Shield"), platform::IDOK);
  EXPECT_EQ(CTavrixTournaments::Save(0, std::string(60, 'x')), platform::IDOK);
  EXPECT_EQ(CTavrixTournaments::Save(0, ""), platform::IDOK);
  // A new name of 60 characters is cut to 50, an empty one is stored as a single space, and the
  // new rows take the ids after 5.
  EXPECT_EQ(Rows(SeasonFile("Fall"), "SELECT TOURNID, TOURNNAME, LEAGUEID FROM TOURNAMENTS ORDER BY TOURNID"),
            (Texts{"4|Cup|0", "5|Shield|9", "6|" + std::string(50, 'x') + "|0", "7| |0"}));

  // A refused row delete leaves games and row as they were.
  RunSql(SeasonFile("Fall"),
         "CREATE TRIGGER keep BEFORE DELETE ON TOURNAMENTS BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  // The trigger stops the row delete, so games 1 and 2 must still point to tournament 4. Without
  // one transaction around both steps they could be left at 0 while the tournament stays.
  EXPECT_EQ(CTavrixTournaments::Delete(4), 0);
  EXPECT_EQ(Rows(SeasonFile("Fall"), "SELECT COMPID, TOURNID FROM COMPETITIONS ORDER BY COMPID"),
            (Texts{"1|4", "2|4", "3|5"}));
  RunSql(SeasonFile("Fall"), "DROP TRIGGER keep;");
  EXPECT_EQ(CTavrixTournaments::Delete(4), 1);
  // With the trigger gone the same call sets games 1 and 2 to 0. Game 3 keeps tournament 5, so
  // only the deleted tournament's games are touched.
  EXPECT_EQ(Rows(SeasonFile("Fall"), "SELECT COMPID, TOURNID FROM COMPETITIONS ORDER BY COMPID"),
            (Texts{"1|0", "2|0", "3|5"}));
  EXPECT_EQ(Column(SeasonFile("Fall"), "SELECT count(*) FROM TOURNAMENTS WHERE TOURNID = 4"), Texts{"0"});

  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_EQ(CTavrixTournaments::Save(0, "Cup"), CTavrixTournaments::kNotSaved);
}

}  // namespace
}  // namespace dbcore_testing
