/*
 * Drives the utilities page through its widgets and compares what it shows with the files it
 * leaves on disk. The fixture's constructor builds seasons and backups before a test body runs; a
 * test then opens the page with ShowPage, selects a line, clicks buttons found by their numbers
 * and checks labels, enabled buttons, prompts and folder contents. A derived fixture adds a
 * temporary folder that stands for an external drive. Settings the page should start with are
 * stored before ShowPage, and prompt or browser answers are set up before the click that needs
 * them.
 */
#include <QTest>

#include "engine/admin/utilities/ui/tests/UtilitiesFixture.h"
#include "engine/foundation/ui/FolderDialog.h"
#include "platform/db/DatabaseMaintenance.h"

namespace utilities_testing {
namespace {

using testing_support::OnNextModal;
using testing_support::ReadFile;
using testing_support::SaveScreenshot;
using testing_support::WriteFile;

// The sport in the heading matters to the drive test, where a backup with a Basketball heading in
// its place is not listed.
constexpr char kSoccerRules[] = "; Rules Files for Tavrix Soccer\n[RULES]\nNumberOfPeriods=2\n";

// "Fall" backed up, "Spring" not, a backup "Old" whose season is gone, and the
// system data and the safety copy in the backup folder.
class UtilitiesPageTest : public UtilitiesFixture {
 protected:
  // "Fall" has to be made first, because MakeBackup copies its database for every backup, whatever
  // the name. "System" and "QelTemp" lie among the backups to show that the page leaves them out
  // of its lines.
  UtilitiesPageTest() {
    MakeSeason("Fall");
    MakeSeason("Spring");
    WriteFile(GTavrixNameGenerator::GetSeasonPath("Spring") / "00000001.pbp", "plays");
    MakeBackup("Fall", BackupRoot());
    MakeBackup("Old", BackupRoot());
    MakeBackup("System", BackupRoot());
    WriteFile(BackupRoot() / "QelTemp" / "Fall.mdb", "safety");
  }

  // A backup folder with its database, written at a known time.
  static void MakeBackup(const std::string& season, const fs::path& root) {
    const fs::path folder = root / season;
    fs::create_directories(folder);
    fs::copy_file(SeasonFile("Fall"), folder / (season + ".mdb"), fs::copy_options::overwrite_existing);
    WriteFile(folder / "Rules.ini", kSoccerRules);
    // Set last, since the copy would otherwise leave its own time on the file. 15:07 on 5
    // September 2012 is what the page shows as "Sept 05, 2012 3:07 PM". A failed assertion ends
    // only this helper; its caller goes on.
    ASSERT_TRUE(testing_support::SetLocalModificationTime(folder / (season + ".mdb"), 2012, 9, 5, 15, 7));
  }
  // Selects the season as a side effect, so a check of the enabled buttons right after it refers
  // to that season.
  void Expect(const std::string& season, const std::string& status, const std::string& date) {
    Select(season);
    EXPECT_EQ(Text("6121"), status) << season;
    EXPECT_EQ(Text("6122"), date) << season;
  }
};

TEST_F(UtilitiesPageTest, ListsSeasonsAndBackupsWithTheirStates) {
  ShowPage();
  EXPECT_EQ(Lines(), (Texts{"Fall", "Spring", "Old"}));
  EXPECT_EQ(EnabledButtons(), Texts{}) << "nothing selected";
  EXPECT_EQ(Text("6123"), BackupRoot().string());
  // The folder button stays disabled while external backup is off; the test that ticks the box
  // sees it enabled.
  EXPECT_FALSE(Find<QPushButton>("6666")->isEnabled());
  EXPECT_EQ(Find<QPushButton>("6110")->toolTip().toStdString(), "Make backup copy of entire season.");
  EXPECT_EQ(Find<QPushButton>("6112")->toolTip().toStdString(),
            "Overwrite current working database with previously backed up database.  Be careful, any changes made "
            "since the last backup date will be LOST!");
  Expect("Fall", "Valid Backup", "Sept 05, 2012 3:07 PM");
  // With both a season and a backup, all six buttons are enabled. Without a backup, delete (6111)
  // and restore (6112) drop out; with a backup alone, only those two remain.
  EXPECT_EQ(EnabledButtons(), (Texts{"6109", "6110", "6111", "6112", "6113", "6117"}));
  Expect("Spring", "No Backup", "");
  EXPECT_EQ(EnabledButtons(), (Texts{"6109", "6110", "6113", "6117"}));
  Expect("Old", "Only Backup", "Sept 05, 2012 3:07 PM");
  EXPECT_EQ(EnabledButtons(), (Texts{"6111", "6112"}));
  SaveScreenshot(*m_tabs, "UtilitiesPageTest.ListsSeasonsAndBackupsWithTheirStates");

  // The selection survives another page.
  m_tabs->setCurrentIndex(0);
  m_tabs->setCurrentIndex(1);
  EXPECT_EQ(Selected(), "Old");
  EXPECT_EQ(Text("6121"), "Only Backup");
  EXPECT_EQ(EnabledButtons(), (Texts{"6111", "6112"}));
}

TEST_F(UtilitiesPageTest, BackupRestoreAndDeleteChangeTheStates) {
  ShowPage();
  Select("Spring");
  Click("6110");
  EXPECT_EQ(Text("6121"), "Valid Backup");
  // The date depends on when the test runs, so only its presence is checked.
  EXPECT_NE(Text("6122"), "");
  EXPECT_EQ(ReadFolder(BackupRoot() / "Spring").count("00000001.pbp"), 1u);

  Select("Old");
  // Queued before the click, because the restore asks its question while the click is being
  // handled.
  m_prompt->Answer(platform::IDYES);
  Click("6112");
  EXPECT_EQ(m_prompt->Texts().back(),
            "The Last Backup Occurred On Sept 05, 2012 3:07 PM\nRestoring From Backup May Cause Problems?  Continue?");
  // There was no season "Old" before: restoring creates it from the backup, which turns "Only
  // Backup" into "Valid Backup" and enables the season's buttons too.
  EXPECT_TRUE(fs::exists(SeasonFile("Old")));
  EXPECT_EQ(Text("6121"), "Valid Backup");
  EXPECT_EQ(EnabledButtons(), (Texts{"6109", "6110", "6111", "6112", "6113", "6117"}));
}

TEST_F(UtilitiesPageTest, DeletingTheOnlyBackupRemovesItsLine) {
  ShowPage();
  Select("Old");
  Click("6111");
  EXPECT_FALSE(fs::exists(BackupRoot() / "Old"));
  EXPECT_EQ(Lines(), (Texts{"Fall", "Spring"}));
  // The selection goes with the removed line, so the buttons and the status stay blank until
  // another line is selected.
  EXPECT_EQ(EnabledButtons(), Texts{});
  EXPECT_EQ(Text("6121"), "");
  // Deleting the backup of a season keeps the season listed.
  Select("Fall");
  Click("6111");
  EXPECT_EQ(Lines(), (Texts{"Fall", "Spring"}));
  EXPECT_EQ(Text("6121"), "No Backup");
}

TEST_F(UtilitiesPageTest, RepairCompactsTheSeasonWhole) {
  // SQLite keeps the pages of deleted rows in the file, so 3000 rows added and removed leave space
  // for compacting to win back. The truncating checkpoint moves the write-ahead log into the main
  // file, so the size taken next includes those pages.
  RunSql(SeasonFile("Spring"),
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "INSERT INTO TEAMS (NICKNAME) SELECT 'padding' || i FROM n; DELETE FROM TEAMS; PRAGMA wal_checkpoint(TRUNCATE);");
  const uintmax_t before = fs::file_size(SeasonFile("Spring"));
  ShowPage();
  Select("Spring");
  Click("6109");
  EXPECT_EQ(m_prompt->Texts(), Texts{"The Database Was Successfully Compacted!"});
  EXPECT_LT(fs::file_size(SeasonFile("Spring")), before);
  platform::StringArray problems;
  // A smaller file alone could also mean lost data, hence the integrity check as well.
  EXPECT_TRUE(platform::DatabaseMaintenance::CheckIntegrity(SeasonFile("Spring").string(), problems));
}

TEST_F(UtilitiesPageTest, ARestoreThatCannotReadABackupFileLeavesTheSeasonAsItWas) {
  MakeBackup("Spring", BackupRoot());
  WriteFile(BackupRoot() / "Spring" / "00000001.pbp", "backed up plays");
  // Read after the database and the play file were copied, it fails.
  fs::remove(BackupRoot() / "Spring" / "Rules.ini");
  // The link opens like a file, but on Linux a read at its start fails because nothing is mapped
  // at address 0. The restore therefore breaks off in the middle of its work rather than finding a
  // file missing. The real file is removed first, as a link cannot be created over it.
  fs::create_symlink("/proc/self/mem", BackupRoot() / "Spring" / "Rules.ini");
  WriteFile(GTavrixNameGenerator::GetSeasonPath("Spring") / "Rules.ini", kSoccerRules);
  // Taken once the season is complete. Its play file holds "plays" and the backup's "backed up
  // plays", so a file left over from the broken restore would show up in the comparison.
  const Contents before = ReadFolder(GTavrixNameGenerator::GetSeasonPath("Spring"));

  ShowPage();
  Select("Spring");
  m_prompt->Answer(platform::IDYES);
  Click("6112");
  EXPECT_EQ(m_prompt->Texts().size(), 2u) << "the question and why the copy failed";
  EXPECT_EQ(ReadFolder(GTavrixNameGenerator::GetSeasonPath("Spring")), before);
  // The constructor put only "Fall.mdb" in this folder, so the play file was copied there by the
  // restore, from the season and not from the backup.
  EXPECT_EQ(ReadFile(BackupRoot() / "QelTemp" / "00000001.pbp"), "plays") << "the safety copy";
}

class ExternalBackupTest : public UtilitiesPageTest {
 protected:
  // Answers the folder browser with a folder, or cancels it.
  void OnBrowser(const std::optional<fs::path>& folder, std::string* title = nullptr) {
    OnNextModal([folder, title](QWidget* modal) {
      auto* dialog = static_cast<CFolderDialog*>(modal);
      if (title) *title = modal->findChild<QLabel*>("title")->text().toStdString();
      if (!folder) return dialog->reject();
      dialog->SetSelection(folder->string());
      modal->findChild<QPushButton*>("okButton")->click();
    });
  }
  testing_support::TempFolder m_drive;
};

TEST_F(ExternalBackupTest, SwitchingOnWithoutAFolderAsksForOne) {
  ShowPage();
  std::string title;
  OnBrowser(std::nullopt, &title);
  QCheckBox* box = Find<QCheckBox>("6665");
  // Clicked near the left edge, where the box has its indicator; the widget's centre may lie
  // beyond the text, where a click does not toggle it.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
  EXPECT_EQ(m_prompt->Texts(),
            Texts{"Please choose the destination to backup a season to. This allows you \nto backup a season to a "
                  "Network or Flash drive in case of hard drive failure."});
  EXPECT_EQ(title, "Backup season to...");
  EXPECT_EQ(Text("6123"), BackupRoot().string()) << "cancelled: the default folder";
  // Cancelling the browser does not undo the tick: the switch is stored as on, no path is stored,
  // and the page falls back to the default folder.
  EXPECT_EQ(Stored("Backup Externally"), "1.000000");
  EXPECT_EQ(Stored("Last Backup Path"), "<absent>");
  EXPECT_TRUE(Find<QPushButton>("6666")->isEnabled());

  // A folder chosen with "..." is kept.
  OnBrowser(m_drive.Path());
  Click("6666");
  EXPECT_EQ(Stored("Last Backup Path"), m_drive.Path().string());
  EXPECT_EQ(Text("6123"), m_drive.Path().string());
  // "Old" drops out because its only backup is in the default folder, which the page no longer
  // reads.
  EXPECT_EQ(Lines(), (Texts{"Fall", "Spring"})) << "no backup on the drive yet";
}

TEST_F(ExternalBackupTest, ListsOnlyThisSportsBackupsOfTheDrive) {
  MakeBackup("Soccer Old", m_drive.Path());
  MakeBackup("Hoops", m_drive.Path());
  WriteFile(m_drive.Path() / "Hoops" / "Rules.ini", "; Rules Files for Tavrix Basketball\n");
  MakeBackup("Fall", m_drive.Path());
  Store("Backup Externally", "1.000000");
  Store("Last Backup Path", m_drive.Path().string());
  ShowPage();
  // "Fall" has a season and a drive backup but gets one line. "Soccer Old" exists only as a backup
  // and follows the seasons.
  EXPECT_EQ(Lines(), (Texts{"Fall", "Spring", "Soccer Old"}));
  Expect("Fall", "Valid Backup", "Sept 05, 2012 3:07 PM");

  // Backups go to the drive.
  Select("Spring");
  Click("6110");
  EXPECT_TRUE(fs::exists(m_drive.Path() / "Spring" / "Spring.mdb"));
  EXPECT_FALSE(fs::exists(BackupRoot() / "Spring"));
  EXPECT_EQ(Text("6121"), "Valid Backup");
}

TEST_F(ExternalBackupTest, AFolderThatIsGoneIsRefusedByEachCommand) {
  Store("Backup Externally", "1.000000");
  Store("Last Backup Path", (m_drive.Path() / "USB").string());
  fs::create_directories(m_drive.Path() / "USB");
  MakeBackup("Fall", m_drive.Path() / "USB");
  ShowPage();
  Select("Fall");
  // Removed only after the page has read it and "Fall" is selected, so the buttons are still
  // enabled and each command has to notice the loss itself. The exact list below also shows that
  // the restore does not ask its question first.
  fs::remove_all(m_drive.Path() / "USB");
  for (const char* button : {"6110", "6111", "6112"}) Click(button);
  EXPECT_EQ(m_prompt->Texts(),
            (Texts{"Invalid backup path. If you are backing up to an external device, \nthen check if it is still "
                   "connected.",
                   "Invalid backup path. If you are deleting a backup on an external device, \nthen check if it is "
                   "still connected.",
                   "Invalid backup path. If you are restoring a backup on an external device, \nthen check if it is "
                   "still connected."}));
}

}  // namespace
}  // namespace utilities_testing
