/*
 * Runs the one-time migration on real files in temporary folders and checks both sides: what
 * arrived in the common folder and what stayed in the program folder. The fixture makes the
 * program folder the working folder, because the migration looks for settings files and seasons by
 * relative names. Each test writes an old installation, calls MoveFiles, often more than once, and
 * so shows which guard stops which step.
 */
#include <gtest/gtest.h>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_testing::CTestApp;
using testing_support::ReadFile;
using testing_support::WriteFile;

// An old installation: settings files and season folders in the program
// folder, which is the working folder at start.
class MigrationTest : public ::testing::Test {
 protected:
  // The working folder can be changed here because m_program is declared, and so built, before
  // m_current. On the way out the order is reversed: the working folder is put back before
  // m_program is destroyed.
  MigrationTest() : m_current(m_program.Path()) {
    GTavrixNameGenerator::SetSportCode("SO");
    m_common = GTavrixNameGenerator::GetCommonTavrixAppPath();
    // Makes GetExePath() give the temporary program folder, where baseball's CONFIG.INI is looked
    // for.
    m_app.SetModuleFileName((m_program / "vxsoc").string());
    // Points the profile at the INI, as MoveFiles needs before it copies settings there.
    m_app.SetupIniWrite();
  }
  // The sport code is static, so a test that sets "BA" would otherwise pass it on to the next one.
  ~MigrationTest() override { GTavrixNameGenerator::SetSportCode("SO"); }

  fs::path Program(const std::string& name) const { return m_program / name; }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_program;
  app_testing::ScopedCurrentFolder m_current;
  platform::ScopedPromptRecorder m_prompt;
  CTestApp m_app;
  fs::path m_common;
};

TEST_F(MigrationTest, FirstStartMovesSettingsFilesAndSeasonsOnce) {
  WriteFile(Program("QuickDisplay.ini"), "[Q]\n");
  WriteFile(Program("QelSync.ini"), "[S]\n");
  WriteFile(Program("interface.ini"), "[new]\n");
  WriteFile(m_common / "interface.ini", "[kept]\n");  // already there: copied over nothing
  WriteFile(Program("2024 Boys/2024 Boys.mdb"), "db");
  WriteFile(Program("2024 Boys/CONFIG.INI"), "[CONFIG]\n");
  WriteFile(Program("2024 Boys/Notes/old.txt"), "x");  // sub-folders stay behind
  WriteFile(Program("Reports/index.html"), "no season database");
  WriteFile(Program("2023 Girls/2023 Girls.mdb"), "old db");
  WriteFile(m_common / "2023 Girls/keep.txt", "");  // target exists: season left alone

  // The 1 says that no profile INI existed yet.
  EXPECT_EQ(m_app.MoveFiles(), 1);

  EXPECT_TRUE(fs::exists(m_common / "Tavrix Soccer.ini"));
  EXPECT_TRUE(fs::exists(m_common / "Moved.qel"));
  EXPECT_EQ(fs::file_size(m_common / "Moved.qel"), 0u);
  EXPECT_EQ(ReadFile(m_common / "QuickDisplay.ini"), "[Q]\n");
  EXPECT_EQ(ReadFile(m_common / "QelSync.ini"), "[S]\n");
  EXPECT_FALSE(fs::exists(Program("QuickDisplay.ini")));
  // Neither copy may change: the common one is not replaced, and the old one is not deleted when
  // its move is refused.
  EXPECT_EQ(ReadFile(m_common / "interface.ini"), "[kept]\n");
  EXPECT_EQ(ReadFile(Program("interface.ini")), "[new]\n");

  EXPECT_EQ(ReadFile(m_common / "2024 Boys/2024 Boys.mdb"), "db");
  EXPECT_TRUE(fs::exists(m_common / "2024 Boys/CONFIG.INI"));
  EXPECT_FALSE(fs::exists(Program("2024 Boys/2024 Boys.mdb")));
  EXPECT_TRUE(fs::exists(Program("2024 Boys/Notes/old.txt")));
  EXPECT_FALSE(fs::exists(m_common / "2024 Boys/Notes"));
  EXPECT_FALSE(fs::exists(m_common / "Reports"));
  EXPECT_TRUE(fs::exists(Program("Reports/index.html")));
  // The database stays although the common folder holds only keep.txt for this season: the
  // existing folder alone is enough to stop the move.
  EXPECT_EQ(ReadFile(Program("2023 Girls/2023 Girls.mdb")), "old db");
  EXPECT_FALSE(fs::exists(m_common / "2023 Girls/2023 Girls.mdb"));

  // The next start finds the INI and the marker: nothing moves again.
  WriteFile(Program("QelSync.ini"), "[later]\n");
  WriteFile(Program("2025 Boys/2025 Boys.mdb"), "db");
  EXPECT_EQ(m_app.MoveFiles(), 0);
  EXPECT_TRUE(fs::exists(Program("QelSync.ini")));
  EXPECT_EQ(ReadFile(m_common / "QelSync.ini"), "[S]\n");
  EXPECT_FALSE(fs::exists(m_common / "2025 Boys"));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The marker and the INI are separate guards. Without the marker the files move again, while the
// INI left by the first call keeps the result at 0.
TEST_F(MigrationTest, DeletedMarkerMovesFilesAgainButNotSettings) {
  EXPECT_EQ(m_app.MoveFiles(), 1);
  fs::remove(m_common / "Moved.qel");
  WriteFile(Program("QuickDisplay.ini"), "[Q]\n");
  EXPECT_EQ(m_app.MoveFiles(), 0);
  EXPECT_TRUE(fs::exists(m_common / "QuickDisplay.ini"));
  EXPECT_TRUE(fs::exists(m_common / "Moved.qel"));
}

TEST_F(MigrationTest, BaseballMovesItsConfigFromBesideTheProgramOnce) {
  GTavrixNameGenerator::SetSportCode("BA");
  WriteFile(Program("CONFIG.INI"), "[CONFIG]\nfirst\n");
  m_app.MoveFiles();
  EXPECT_EQ(ReadFile(m_common / "CONFIG.INI"), "[CONFIG]\nfirst\n");
  EXPECT_FALSE(fs::exists(Program("CONFIG.INI")));

  // The first call has already written the marker, so only the existing target keeps this second
  // file in place.
  WriteFile(Program("CONFIG.INI"), "second");
  m_app.MoveFiles();
  EXPECT_EQ(ReadFile(m_common / "CONFIG.INI"), "[CONFIG]\nfirst\n");
  EXPECT_TRUE(fs::exists(Program("CONFIG.INI")));

  // The source is still there and the target is now gone, so only the sport code can prevent the
  // move.
  GTavrixNameGenerator::SetSportCode("SO");
  fs::remove(m_common / "CONFIG.INI");
  m_app.MoveFiles();
  EXPECT_FALSE(fs::exists(m_common / "CONFIG.INI"));
}

}  // namespace
