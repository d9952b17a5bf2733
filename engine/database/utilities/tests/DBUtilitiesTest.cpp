/*
 * Runs CTavrixDBUtilities on real files: backing up a season or the system data, compacting,
 * restoring, deleting a backup and reading its date. A test begins with a season 2012 made of a
 * database and two plain files, then compares folder listings, file bytes, team rows and the
 * recorded message boxes. Answers to questions are queued in m_prompt, so they must be given
 * before the call that asks. The operations return 1 when done and 0 when refused, declined or
 * failed.
 */
#include "engine/database/utilities/DBUtilities.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/files/FileManager.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

using dbcore_testing::SeasonFixture;
namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

// Given in place of a season name, it makes Backup and Restore work on the program folder, with
// the copies kept under Backup/System.
const std::string kSystem(GTavrixNameGenerator::kSystemDataSeason);

class DBUtilitiesTest : public SeasonFixture {
 protected:
  // With the season's database these give the sorted listing 00000001.pbp, 2012.mdb, Rules.ini
  // that the tests expect. The play file sorts before the database, which the failure tests rely
  // on.
  DBUtilitiesTest() {
    MakeSeason("2012");
    WriteFile(SeasonFolder() / "Rules.ini", "[Rules]\n");
    WriteFile(SeasonFolder() / "00000001.pbp", "plays");
  }

  static fs::path SeasonFolder() { return GTavrixNameGenerator::GetSeasonPath("2012"); }
  static fs::path BackupRoot() { return GTavrixNameGenerator::GetCommonTavrixAppPath() / "Backup"; }
  // Reads any database file by its path, so it serves for backups as well as for the season
  // itself. The inserts leave TMID to the database, and the expected lists follow the order of
  // insertion.
  static std::vector<std::string> Teams(const fs::path& file) {
    return Column(file, "SELECT ABBREV FROM TEAMS ORDER BY TMID");
  }
  // Writes by path, for tests that have not opened the season.
  static void AddTeamTo(const fs::path& file, const std::string& abbrev) {
    RunSql(file, "INSERT INTO TEAMS (ABBREV) VALUES ('" + abbrev + "')");
  }
  // Writes through the open season's connection, so the test must call OpenSeason first. The
  // connection stays open, and the row need not be in the main file yet.
  static void AddTeam(const std::string& abbrev) {
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("INSERT INTO TEAMS (ABBREV) VALUES ('" + abbrev + "')");
  }
  // A directory iterator gives no fixed order, so the names are sorted to make listings
  // comparable. The sort is by bytes, which puts digits before capitals and capitals before small
  // letters. Subfolders are listed but not entered.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DBUtilitiesTest, BackupCopiesTheSeasonFolderWithTheOpenDatabase) {
  OpenSeason("2012");
  AddTeam("FIRS");  // still in the open database's log
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  const fs::path backup = BackupRoot() / "2012";
  EXPECT_EQ(Names(backup), (std::vector<std::string>{"00000001.pbp", "2012.mdb", "Rules.ini"}));
  // The copy is read on its own, so FIRS shows up only if the backup took in what the open
  // connection had written.
  EXPECT_EQ(Teams(backup / "2012.mdb"), std::vector<std::string>{"FIRS"});
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "2012");

  // A second backup replaces files of the same names and keeps the others.
  AddTeam("SECD");
  // The play file goes from the season but not from the backup, so finding it there afterwards
  // shows that a backup adds and replaces without removing.
  fs::remove(SeasonFolder() / "00000001.pbp");
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  EXPECT_EQ(Teams(backup / "2012.mdb"), (std::vector<std::string>{"FIRS", "SECD"}));
  EXPECT_EQ(ReadFile(backup / "00000001.pbp"), "plays");
}

TEST_F(DBUtilitiesTest, BackupToATargetLeavesTheDefaultRoot) {
  testing_support::TempFolder target;
  // The season's folder is made directly under the given target, with no Backup folder between.
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", target.Path().string()), 1);
  EXPECT_TRUE(fs::exists(target.Path() / "2012" / "2012.mdb"));
  // A target that does not exist yet is made.
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", (target.Path() / "USB" / "Backups").string()), 1);
  EXPECT_TRUE(fs::exists(target.Path() / "USB" / "Backups" / "2012" / "2012.mdb"));
  // Checked after both calls, so neither may have touched the default root.
  EXPECT_FALSE(fs::exists(BackupRoot()));
}

TEST_F(DBUtilitiesTest, ABackupThatCannotWriteSaysWhichFile) {
  testing_support::TempFolder target;
  // A plain file holds the name 2012, so the backup can not make its folder there and the first
  // copy fails.
  WriteFile(target.Path() / "2012", "a file where the folder belongs");
  EXPECT_EQ(CTavrixDBUtilities().Backup("2012", target.Path().string()), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the reason after it open. The actual text is printed if it differs.
  EXPECT_EQ(m_prompt->m_boxes[0].text.rfind("Unable to Copy File: 00000001.pbp.\n", 0), 0u) << m_prompt->m_boxes[0].text;
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONERROR);
}

TEST_F(DBUtilitiesTest, SystemDataBacksUpTheWorkingFolderDatabasesAndSettings) {
  CTavrixDatabaseTemplates::EnsureSystemDatabase();
  WriteFile(m_program.Path() / "Program.ini", "[A]\n");
  WriteFile(m_program.Path() / "notes.txt", "skip");
  ASSERT_EQ(CTavrixDBUtilities().Backup(kSystem, ""), 1);
  // The text file is left out: the system backup picks databases and ini files instead of taking
  // the whole folder.
  EXPECT_EQ(Names(BackupRoot() / "System"), (std::vector<std::string>{"Program.ini", "Season.mdb", "VXSOC.mdb"}));
  EXPECT_NE(CTavrixDBUtilities().GetBackupDate(kSystem, ""), "");
}

TEST_F(DBUtilitiesTest, RepairCompactsAnOpenSeasonAndReopensIt) {
  OpenSeason("2012");
  AddTeam("KEEP");
  // Adding and deleting a row before LAST gives the compaction a removed row to deal with, and
  // only LAST may be found afterwards.
  GTavrixSeasonDBClient::GetSeasonDB()->Execute("DELETE FROM TEAMS WHERE ABBREV = 'KEEP'");
  AddTeam("LAST");
  EXPECT_EQ(CTavrixDBUtilities().RepairCompact("2012"), 1);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "2012");
  EXPECT_TRUE(GTavrixSeasonDBClient::IsSeasonOpen());
  // The season is closed so that the rows are read from the compacted file alone.
  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_EQ(Teams(SeasonFile("2012")), std::vector<std::string>{"LAST"});
  // The working copy beside the database must not outlive a successful run.
  EXPECT_FALSE(fs::exists(SeasonFile("2012").string() + ".compact"));
}

TEST_F(DBUtilitiesTest, RepairOfADamagedFileIsReportedAndLeavesIt) {
  std::string bytes = ReadFile(SeasonFile("2012"));
  // Overwrites 64 bytes from the middle on and keeps the size: in a file of 8192 bytes, bytes 4096
  // to 4159 change.
  bytes.replace(bytes.size() / 2, 64, std::string(64, '\x5a'));
  WriteFile(SeasonFile("2012"), bytes);
  EXPECT_EQ(CTavrixDBUtilities().RepairCompact("2012"), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text.rfind("Unable to Compact Database:\n ", 0), 0u) << m_prompt->m_boxes[0].text;
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONERROR);
  // Compared byte for byte, since a failed compaction must not put anything in the original's
  // place.
  EXPECT_EQ(ReadFile(SeasonFile("2012")), bytes);
}

TEST_F(DBUtilitiesTest, RestoreAnsweredNoChangesNothing) {
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(CTavrixDBUtilities().Restore("2012", ""), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  // Asked of the same backup instead of written out, so the expected text holds whatever time the
  // test runs at.
  const std::string date = CTavrixDBUtilities().GetBackupDate("2012", "");
  EXPECT_EQ(m_prompt->m_boxes[0].text,
            "The Last Backup Occurred On " + date + "\nRestoring From Backup May Cause Problems?  Continue?");
  // The mask keeps only the button set, so an icon or default button in the flags does not matter.
  EXPECT_EQ(m_prompt->m_boxes[0].buttons & platform::MB_TYPEMASK, platform::MB_YESNO);
  // QelTemp holds the safety copy, which must not be made before the question is answered with
  // yes.
  EXPECT_FALSE(fs::exists(BackupRoot() / "QelTemp"));
}

TEST_F(DBUtilitiesTest, RestoreKeepsASafetyCopyAndPutsTheBackupBack) {
  OpenSeason("2012");
  AddTeam("OLD");
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  // Everything from here to the answer is newer than the backup. NEW and the changed play file
  // must vanish from the season but survive in the safety copy, while the two added files must
  // stay where they are.
  AddTeam("NEW");
  WriteFile(SeasonFolder() / "00000001.pbp", "changed");
  WriteFile(SeasonFolder() / "extra.txt", "stays");
  WriteFile(SeasonFolder() / "Images" / "logo.png", "logo");

  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(CTavrixDBUtilities().Restore("2012", ""), 1);
  // For an open season the question says so and gives no backup date, unlike the one for a closed
  // season.
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{
                "The Database is Currently Open!\nRestoring From Backup May Cause Problems?  Continue?"});
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "2012");
  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_EQ(Teams(SeasonFile("2012")), std::vector<std::string>{"OLD"});
  EXPECT_EQ(ReadFile(SeasonFolder() / "00000001.pbp"), "plays");
  EXPECT_EQ(ReadFile(SeasonFolder() / "extra.txt"), "stays");
  EXPECT_EQ(ReadFile(SeasonFolder() / "Images" / "logo.png"), "logo");
  const fs::path safety = BackupRoot() / "QelTemp";
  // NEW was written through the open connection, so the safety copy must include such rows just as
  // a backup does.
  EXPECT_EQ(Teams(safety / "2012.mdb"), (std::vector<std::string>{"OLD", "NEW"}));
  EXPECT_EQ(ReadFile(safety / "00000001.pbp"), "changed");
}

TEST_F(DBUtilitiesTest, RestoreStopsWithoutASafetyCopy) {
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  WriteFile(SeasonFolder() / "00000001.pbp", "changed");
  // Blocks the safety copy's folder, so the restore fails after the yes and before any season file
  // is replaced.
  WriteFile(BackupRoot() / "QelTemp", "a file where the folder belongs");
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(CTavrixDBUtilities().Restore("2012", ""), 0);
  ASSERT_FALSE(m_prompt->m_boxes.empty());
  // The question is recorded too, so the last box is the one to look at.
  EXPECT_NE(m_prompt->m_boxes.back().text.find("The backup was not restored."), std::string::npos);
  EXPECT_EQ(ReadFile(SeasonFolder() / "00000001.pbp"), "changed");
}

TEST_F(DBUtilitiesTest, AFailedRestoreLeavesTheSeasonAsItWas) {
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  // An empty file is present in the backup but does not count as a database, so the restore fails
  // at 2012.mdb.
  WriteFile(BackupRoot() / "2012" / "2012.mdb", "");
  WriteFile(SeasonFolder() / "00000001.pbp", "changed");
  AddTeamTo(SeasonFile("2012"), "NEW");
  // Read after NEW is added, so the later comparison covers that row too.
  const std::string database = ReadFile(SeasonFile("2012"));
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(CTavrixDBUtilities().Restore("2012", ""), 0);
  EXPECT_EQ(m_prompt->m_boxes.back().text, "Backup Error!  Unable To Copy File: 2012.mdb\n");
  std::vector<std::string> names = Names(SeasonFolder());
  // Files that the database keeps beside itself, with names such as 2012.mdb- and an ending, may
  // or may not be there and are dropped from the listing.
  names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& name) { return name.find(".mdb-") != std::string::npos; }), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"00000001.pbp", "2012.mdb", "Rules.ini"}));
  // The play file comes before the database in name order, yet it must keep its new content: one
  // bad file means that none is replaced.
  EXPECT_EQ(ReadFile(SeasonFolder() / "00000001.pbp"), "changed");
  EXPECT_EQ(ReadFile(SeasonFile("2012")), database);
  // No temporary folder may be left beside the season and the backups.
  EXPECT_EQ(Names(GTavrixNameGenerator::GetCommonTavrixAppPath()), (std::vector<std::string>{"2012", "Backup"}));
}

TEST_F(DBUtilitiesTest, AFailedRestoreOfTheSystemDataPutsTheSafetyCopyBack) {
  CTavrixDatabaseTemplates::EnsureSystemDatabase();
  const fs::path system = m_program.Path() / "VXSOC.mdb";
  WriteFile(m_program.Path() / "Zeta.ini", "[Old]\n");
  ASSERT_EQ(CTavrixDBUtilities().Backup(kSystem, ""), 1);
  AddTeamTo(system, "NEW");
  // The last file of the backup can not take its place.
  fs::remove(m_program.Path() / "Zeta.ini");
  // Writing a file below Zeta.ini turns that name into a folder that is not empty, which a file
  // can not replace.
  WriteFile(m_program.Path() / "Zeta.ini" / "in the way", "");
  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(CTavrixDBUtilities().Restore(kSystem, ""), 0);
  const std::vector<std::string> texts = m_prompt->Texts();
  // Searches all the boxes, as the question is among them and the position of this message is not
  // fixed.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Unable to Copy File: Zeta.ini.\nIs a directory"), texts.end());
  // The system database was restored before and is put back.
  EXPECT_EQ(Teams(system), std::vector<std::string>{"NEW"});
  EXPECT_TRUE(fs::is_directory(m_program.Path() / "Zeta.ini"));
}

TEST_F(DBUtilitiesTest, NoOperationTakesTheEmptySeasonName) {
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  m_prompt->Answer(platform::IDYES);
  CTavrixDBUtilities utilities;
  // An empty name adds nothing to a path, so a backup folder built from it would be the root that
  // holds all the backups.
  EXPECT_EQ(utilities.DeleteSeasonFolder("", CTavrixFileManager::FOF_ALLOWUNDO, ""), 0);
  EXPECT_EQ(utilities.Backup("", ""), 0);
  EXPECT_EQ(utilities.Restore("", ""), 0);
  EXPECT_EQ(utilities.GetBackupDate("", ""), "");
  // The refusal is silent, so even the queued yes is never asked for.
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(Names(BackupRoot()), std::vector<std::string>{"2012"});
  EXPECT_EQ(Names(BackupRoot() / "2012"), (std::vector<std::string>{"00000001.pbp", "2012.mdb", "Rules.ini"}));
}

// Names of no season, or of seasons whose folders are the backups' own:
// neither backed up nor restored, each with its message, and the backups
// stay as they were.
TEST_F(DBUtilitiesTest, SeasonsThatDoNotExistOrNameTheBackupsAreRefused) {
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  ASSERT_EQ(CTavrixDBUtilities().Backup(kSystem, ""), 1);
  // A season named after the backups' root: its folder is that root.
  MakeSeason("Backup");
  const std::string missing = "Backup Error!  Unable To Copy File: ";
  const std::string named = "can not be backed up or restored: the backups use its name.";
  // For a missing season the message holds the name as given: "Nowhere" ends in "Nowhere.mdb", and
  // a single space leaves two spaces before ".mdb".
  const struct {
    std::string season;
    std::string message;
  } cases[] = {
      {" ", missing + " .mdb\n"},
      {"\u200F2012", missing + "\u200F2012.mdb\n"},
      {"Nowhere", missing + "Nowhere.mdb\n"},
      {"System", "The season \"System\" " + named},
      {"Backup", "The season \"Backup\" " + named},
  };
  // Listed once after all the setup, so each case is compared with the same state.
  const std::vector<std::string> backups = Names(BackupRoot());
  const std::vector<std::string> system = Names(BackupRoot() / "System");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.season);
    // Drops the previous case's boxes, so that exactly two texts are expected: one from Backup and
    // one from Restore.
    m_prompt->Clear();
    // With a yes waiting, a restore that did ask its question would go on and be noticed.
    m_prompt->Answer(platform::IDYES);
    CTavrixDBUtilities utilities;
    EXPECT_EQ(utilities.Backup(c.season, ""), 0);
    EXPECT_EQ(utilities.Restore(c.season, ""), 0);
    EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{c.message, c.message})) << "no question before";
    EXPECT_EQ(Names(BackupRoot()), backups);
    EXPECT_EQ(Names(BackupRoot() / "System"), system);
    // A refused name must not leave a new season folder behind. "Backup" is exempt because its
    // folder exists already.
    EXPECT_FALSE(fs::exists(GTavrixNameGenerator::GetCommonTavrixAppPath() / c.season) && c.season != "Backup");
  }
  m_prompt->Clear();
  EXPECT_EQ(CTavrixDBUtilities().DeleteSeasonFolder("Backup", 64, ""), 0);
  EXPECT_EQ(Names(BackupRoot()), backups);
  EXPECT_TRUE(fs::exists(SeasonFile("Backup")));
}

TEST_F(DBUtilitiesTest, DeleteSeasonFolderRemovesTheBackup) {
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  EXPECT_EQ(CTavrixDBUtilities().DeleteSeasonFolder("2012", 64, ""), 1);
  EXPECT_FALSE(fs::exists(BackupRoot() / "2012"));
  // Only the backup goes; the season's own database stays.
  EXPECT_TRUE(fs::exists(SeasonFile("2012")));
}

TEST_F(DBUtilitiesTest, BackupDateOfTheBackupDatabase) {
  // Without a backup the date is empty text and not an error.
  EXPECT_EQ(CTavrixDBUtilities().GetBackupDate("2012", ""), "");
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  // Fixes the file time, from which the date is read. Hour 15 then becomes 3 PM, without a leading
  // zero.
  ASSERT_TRUE(testing_support::SetLocalModificationTime(BackupRoot() / "2012" / "2012.mdb", 2012, 9, 5, 15, 7));
  EXPECT_EQ(CTavrixDBUtilities().GetBackupDate("2012", ""), "Sept 05, 2012 3:07 PM");
}

// Morning hours keep their two digits, so 9 gives 09 and midnight gives 00 AM. Noon stays 12 PM,
// and later hours lose 12, so 23 gives 11 PM.
TEST(BackupDateText, MonthsAndHours) {
  struct Case {
    int month, day, hour, minute;
    const char* text;
  };
  for (const Case& c : {Case{0, 15, 9, 30, "Jan 15, 2013 09:30 AM"}, Case{5, 1, 12, 7, "June 01, 2013 12:07 PM"},
                        Case{6, 4, 0, 7, "July 04, 2013 00:07 AM"}, Case{11, 31, 23, 59, "Dec 31, 2013 11:59 PM"}}) {
    std::tm time{};
    // The year counts from 1900, so 113 is 2013, and months count from 0, so 5 is June.
    time.tm_year = 113;
    time.tm_mon = c.month;
    time.tm_mday = c.day;
    time.tm_hour = c.hour;
    time.tm_min = c.minute;
    EXPECT_EQ(CTavrixDBUtilities::FormatBackupDate(time), c.text);
  }
}

}  // namespace
