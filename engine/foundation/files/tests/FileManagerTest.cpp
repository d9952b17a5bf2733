/*
 * Tests the file manager on real files, with the trash, the working directory and the data root
 * each redirected for the test. The fixture sets up the folders, and each test writes files, calls
 * the manager, then checks both the int result and what is left on disk. Deletions are checked in
 * the temporary trash, and failed copies through a recorder that captures the message box. The
 * application name and sport abbreviation are static state, so tests that depend on them set them
 * first. The last test needs no fixture, because it counts on its own managers being the only ones
 * alive.
 */
#include "engine/foundation/files/FileManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "engine/foundation/files/FileManagerClient.h"
#include "engine/foundation/files/Trash.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

namespace {

// Points the desktop trash at a temporary folder and the working directory at
// another, restoring both afterwards.
class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The value is copied because setenv may invalidate the pointer getenv returned. The optional
    // stays empty if the variable was not set, so TearDown can tell "unset" from "set to nothing".
    if (const char* previous = std::getenv("XDG_DATA_HOME")) m_previousData = previous;
    setenv("XDG_DATA_HOME", m_data.Path().c_str(), 1);
    m_previousDir = fs::current_path();
    fs::current_path(m_work.Path());
  }
  void TearDown() override {
    // The working directory is left here, before the fixture's members, and m_work with them, are
    // destroyed.
    fs::current_path(m_previousDir);
    if (m_previousData) {
      setenv("XDG_DATA_HOME", m_previousData->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

  fs::path Trash() const { return m_data.Path() / "Trash"; }

  TempFolder m_data;
  TempFolder m_work;
  testing_support::ScopedDataRoot m_root;
  // The manager is constructed before SetUp changes XDG_DATA_HOME. That works because the trash
  // folder is looked up from the environment on each call.
  CTavrixFileManager m_manager;

 private:
  std::optional<std::string> m_previousData;
  fs::path m_previousDir;
};

// Two of the six candidates count. In the working folder "MyRules.INI" is found despite its
// upper-case extension, while "Template.ini" and "rules.txt" are passed over. Among the seasons
// "Spring" drops out for want of a database, and "Old.Season" is left out although it has one.
TEST_F(FileManagerTest, FindsRulesFilesOfTheFolderAndOfSeasonsWithTheirDatabase) {
  GTavrixNameGenerator::SetAppName("Tavrix Soccer");
  for (const char* name : {"MyRules.INI", "Template.ini", "rules.txt"})
    WriteFile(m_work / name, "x");
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  const auto season = [&](const std::string& name, bool withDatabase) {
    fs::create_directories(common / name);
    WriteFile(common / name / "Rules.ini", "x");
    if (withDatabase) WriteFile(common / name / (name + ".mdb"), "x");
  };
  season("Fall 2012", true);
  season("Spring", false);
  season("Old.Season", true);

  // The list starts with an empty entry to show that a search replaces what the caller passed in
  // rather than adding to it.
  std::vector<CTavrixRulesFileStruc> files{CTavrixRulesFileStruc()};
  ASSERT_EQ(m_manager.FindRulesFiles(files, 0), 2);
  EXPECT_EQ(files[0].GetDisplayName(), "MyRules");
  EXPECT_EQ(files[0].GetPathAndFile(), fs::current_path() / "MyRules.INI");
  EXPECT_EQ(files[1].GetDisplayName(), "Fall 2012");
  EXPECT_EQ(files[1].GetFileName(), "Rules.ini");
  EXPECT_EQ(files[1].GetFileNameNoExtension(), "Rules");
  EXPECT_EQ(files[1].GetFilePath(), common / "Fall 2012" / "");

  EXPECT_EQ(m_manager.FindRulesFiles(files, 1), 1);
  EXPECT_EQ(files.size(), 1u);
}

// The space and the percent sign in the name show the two spellings: the file under files/ keeps
// its name as it is, while the Path line holds "%20" and "%25".
TEST_F(FileManagerTest, DeleteMovesToTheTrashWithAnInfoFile) {
  const fs::path file = m_work / "VXSOC27 100%.pbp";
  WriteFile(file, "game");
  ASSERT_EQ(m_manager.QelDeleteFile(file, CTavrixFileManager::FOF_NOCONFIRMATION), 1);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ReadFile(Trash() / "files" / "VXSOC27 100%.pbp"), "game");
  const std::string info = ReadFile(Trash() / "info" / "VXSOC27 100%.pbp.trashinfo");
  const std::string path = (m_work / "VXSOC27%20100%25.pbp").string();
  EXPECT_TRUE(std::regex_match(
      info, std::regex("\\[Trash Info\\]\nPath=" + path +
                       "\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")))
      << info;

  // A second file of the same name gets a name of its own.
  WriteFile(file, "again");
  ASSERT_EQ(m_manager.QelDeleteFile(file, 0), 1);
  // The number goes between stem and extension, so the trashed file keeps its ".pbp" ending.
  EXPECT_EQ(ReadFile(Trash() / "files" / "VXSOC27 100%.2.pbp"), "again");
  EXPECT_TRUE(fs::exists(Trash() / "info" / "VXSOC27 100%.2.pbp.trashinfo"));

  // A missing file is a failure, but an empty list counts as done.
  EXPECT_EQ(m_manager.QelDeleteFile(m_work / "missing", 0), 0);
  EXPECT_EQ(m_manager.QelDeleteFile(std::vector<fs::path>{}, 0), 1);
}

// The last argument decides about subfolders: with 0 only the files directly in the folder go,
// with 1 the subfolders go too. The folder itself stays in both cases.
TEST_F(FileManagerTest, DeleteDirectoryFilesTakesSubFoldersOnlyWhenAsked) {
  const fs::path folder = m_work / "Backup";
  fs::create_directories(folder / "Inner");
  WriteFile(folder / "a.mdb", "a");
  WriteFile(folder / "Inner" / "b.ini", "b");
  fs::permissions(folder / "a.mdb", fs::perms::owner_read);

  ASSERT_EQ(m_manager.QelDeleteDirectoryFiles(folder, 16, 0), 1);
  EXPECT_FALSE(fs::exists(folder / "a.mdb"));
  EXPECT_TRUE(fs::exists(folder / "Inner" / "b.ini"));
  // The file was read-only before the call, so this shows that the manager cleared that state on
  // the way to the trash.
  EXPECT_EQ(m_manager.IsFileReadOnly(Trash() / "files" / "a.mdb"), 0);

  ASSERT_EQ(m_manager.QelDeleteDirectoryFiles(folder, 64, 1), 1);
  EXPECT_TRUE(fs::is_empty(folder));
  // The subfolder is trashed as one item, so its file is found under "Inner" and not directly
  // under files/.
  EXPECT_EQ(ReadFile(Trash() / "files" / "Inner" / "b.ini"), "b");
  // A folder that does not exist has nothing to delete and counts as success.
  EXPECT_EQ(m_manager.QelDeleteDirectoryFiles(m_work / "missing", 16, 1), 1);
}

// An existing file in the target is overwritten and subfolders are skipped. A source that is
// missing or holds only folders still gives 1, and then no target folder is made.
TEST_F(FileManagerTest, CopyDirectoryCopiesFilesOnly) {
  const fs::path source = m_work / "Season";
  const fs::path target = m_work / "Copy";
  fs::create_directories(source / "Sub");
  fs::create_directories(target);
  WriteFile(source / "Season.mdb", "new");
  WriteFile(source / "Sub" / "x.ini", "x");
  WriteFile(target / "Season.mdb", "old");

  EXPECT_EQ(m_manager.QelCopyDirectory(source, target), 1);
  EXPECT_EQ(ReadFile(target / "Season.mdb"), "new");
  EXPECT_FALSE(fs::exists(target / "Sub"));

  EXPECT_EQ(m_manager.QelCopyDirectory(m_work / "missing", target), 1);
  const fs::path onlyFolders = m_work / "OnlyFolders";
  fs::create_directories(onlyFolders / "Sub");
  EXPECT_EQ(m_manager.QelCopyDirectory(onlyFolders, m_work / "Empty"), 1);
  EXPECT_FALSE(fs::exists(m_work / "Empty"));
}

// The target folder does not exist and QelCopyDirectory does not create it, so copying "a.txt"
// fails. The recorder stands in for the user, and the one box must name the file and carry the
// system's error text.
TEST_F(FileManagerTest, CopyDirectoryFailureShowsTheSystemText) {
  const fs::path source = m_work / "Season";
  fs::create_directories(source);
  WriteFile(source / "a.txt", "a");
  platform::ScopedPromptRecorder prompt;
  EXPECT_EQ(m_manager.QelCopyDirectory(source, m_work / "missing"), 0);
  ASSERT_EQ(prompt->m_boxes.size(), 1u);
  EXPECT_EQ(prompt->m_boxes[0].text, "Unable to Copy File: a.txt.\nNo such file or directory");
  EXPECT_EQ(prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONERROR);
}

TEST_F(FileManagerTest, CopyFileIntoAFolderOrToAName) {
  WriteFile(m_work / "a.ini", "a");
  WriteFile(m_work / "b.ini", "b");
  EXPECT_EQ(m_manager.QelCopyFile(m_work / "a.ini", m_work / "c.ini"), 1);
  EXPECT_EQ(ReadFile(m_work / "c.ini"), "a");
  // With a list of sources the target is a folder, and it is created when missing: "Out" does not
  // exist before this call.
  EXPECT_EQ(m_manager.QelCopyFile({m_work / "a.ini", m_work / "b.ini"}, m_work / "Out"), 1);
  EXPECT_EQ(ReadFile(m_work / "Out" / "b.ini"), "b");
  EXPECT_EQ(m_manager.QelCopyFile(m_work / "missing.ini", m_work / "Out"), 0);
}

// A path that can't be written to reads as read-only, and that includes a missing file and an
// empty path. Callers therefore can't take a nonzero result as proof that the file exists.
TEST_F(FileManagerTest, ReadOnlyHandling) {
  const fs::path file = m_work / "Rules.ini";
  EXPECT_NE(m_manager.IsFileReadOnly(file), 0);
  EXPECT_NE(m_manager.IsFileReadOnly(""), 0);
  WriteFile(file, "x");
  EXPECT_EQ(m_manager.IsFileReadOnly(file), 0);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_NE(m_manager.IsFileReadOnly(file), 0);
  m_manager.MakeFileNotReadOnly(file);
  EXPECT_EQ(m_manager.IsFileReadOnly(file), 0);
}

TEST_F(FileManagerTest, SmallFileQueries) {
  // Play-by-play files are named from the abbreviation and the number, here "VXSOC27.pbp", so the
  // abbreviation must be set before the lookup.
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  EXPECT_EQ(m_manager.CheckPbpFileExists(m_work.Path(), 27), 0);
  WriteFile(m_work / "VXSOC27.pbp", "x");
  EXPECT_EQ(m_manager.CheckPbpFileExists(m_work.Path(), 27), 1);
  EXPECT_EQ(m_manager.IsValidFile(m_work / "VXSOC27.pbp"), 1);
  EXPECT_EQ(m_manager.IsValidFile(m_work / "VXSOC28.pbp"), 0);
  EXPECT_EQ(m_manager.CreateDirectoryA(m_work / "New"), 1);
  EXPECT_TRUE(fs::is_directory(m_work / "New"));
  // The result is 1 even though the parent folder "No" was not there before.
  EXPECT_EQ(m_manager.CreateDirectoryA(m_work / "No" / "Parent"), 1);
  EXPECT_EQ(m_manager.GetCurrentWorkingDirectory(), fs::current_path());
}

// Constructing a manager registers it and destroying it withdraws it. An inner one takes over for
// its scope and then gives way to the outer one again.
TEST(FileManagerClientTest, RegistrationAlwaysNamesALivingInstance) {
  auto app = std::make_unique<CTavrixFileManager>();
  EXPECT_EQ(GTavrixFileManagerClient::GetFileManager(), app.get());
  {
    CTavrixFileManager local;
    EXPECT_EQ(GTavrixFileManagerClient::GetFileManager(), &local);
  }
  EXPECT_EQ(GTavrixFileManagerClient::GetFileManager(), app.get());

  // Destroyed out of order: the registration falls back to the one alive.
  auto later = std::make_unique<CTavrixFileManager>();
  app.reset();
  EXPECT_EQ(GTavrixFileManagerClient::GetFileManager(), later.get());
  later.reset();
  // With the last manager gone the client returns null, so a caller that may run that late has to
  // check.
  EXPECT_EQ(GTavrixFileManagerClient::GetFileManager(), nullptr);
}

}  // namespace
