/*
 * Covers the transfer that brings a user's saved rows into a freshly shipped system database. The
 * fixture's constructor builds the fresh database, SaveInstall derives a saved file from it, and
 * the tests then call StartTransfer and look at the rows and files left in the program folder. The
 * last test calls the refresh's steps one by one through a probe class, so that it can block the
 * work copy between two of them. Both failure tests expect the fresh rows and the saved file to be
 * still in place.
 */
#include "engine/database/maintenance/MDBUpdate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/Database.h"
#include "platform/settings/AppProfile.h"

namespace {

using dbcore_testing::SeasonFixture;
namespace fs = std::filesystem;

// Runs the refresh's steps one by one.
class MDBUpdateProbe : public CTavrixApp::CTavrixMDBUpdate {
 public:
  using CTavrixMDBUpdate::ClearAllTables;
  using CTavrixMDBUpdate::CompactDatabase;
  using CTavrixMDBUpdate::SetSportVariables;
};

class MDBUpdateTest : public SeasonFixture {
 protected:
  // Name, ini path, sport abbreviation and application path are set before EnsureSystemDatabase,
  // because the tests then look for VXSOC.mdb in the temporary program folder.
  MDBUpdateTest() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    CVxRegistry().SetAppPath(m_program.Path().string());
    CTavrixDatabaseTemplates::EnsureSystemDatabase();
    m_system = m_program.Path() / "VXSOC.mdb";
    m_saved = m_program.Path() / "VXSOCsaveinstall.mdb";
    // The fresh database ships rows of its own; the saved one holds the user's.
    RunSql(m_system, "INSERT INTO TEAMS (ABBREV) VALUES ('NEW'); INSERT INTO COMPTYPE (COMPTYPE) VALUES ('Fresh');");
  }
  // The profile settings are static and outlive the fixture, so they are emptied again for the
  // tests that run after it.
  ~MDBUpdateTest() override {
    platform::AppProfile::SetIniPath({});
    platform::AppProfile::SetAppName("");
  }

  // Starts from a copy so that both files have the same tables. COMPTYPE is left empty on purpose:
  // a transfer that only added rows would leave the fresh one behind.
  void SaveInstall() {
    fs::copy_file(m_system, m_saved);
    RunSql(m_saved, "DELETE FROM TEAMS; DELETE FROM COMPTYPE; DELETE FROM SYSTEM;"
                    "INSERT INTO TEAMS (ABBREV) VALUES ('USR1');"
                    "INSERT INTO TEAMS (ABBREV) VALUES ('USR2'); INSERT INTO ROSTERS (TMID, NUMBER) VALUES (1, '9');"
                    "INSERT INTO SYSTEM (TMLOCLEN) VALUES (12);");
  }
  std::vector<std::string> Teams() { return Column(m_system, "SELECT ABBREV FROM TEAMS ORDER BY TMID"); }

  fs::path m_system;
  fs::path m_saved;
};

// A missing saved file still counts as success, and no numbered file may appear.
TEST_F(MDBUpdateTest, WithoutSavedFileNothingChanges) {
  EXPECT_EQ(CTavrixApp::CTavrixMDBUpdate().StartTransfer(), 1);
  EXPECT_EQ(Teams(), std::vector<std::string>{"NEW"});
  EXPECT_FALSE(fs::exists(m_program.Path() / "VXSOCinstall0001.mdb"));
}

TEST_F(MDBUpdateTest, CopiesTheUserRowsAndNumbersTheSavedFile) {
  SaveInstall();
  // With 0001 and 0002 taken, the saved file must become 0003, and the content check shows that
  // 0002 was not overwritten.
  for (const char* taken : {"VXSOCinstall0001.mdb", "VXSOCinstall0002.mdb"})
    testing_support::WriteFile(m_program.Path() / taken, "old");
  EXPECT_EQ(CTavrixApp::CTavrixMDBUpdate().StartTransfer(), 1);

  EXPECT_EQ(Teams(), (std::vector<std::string>{"USR1", "USR2"}));
  EXPECT_EQ(Column(m_system, "SELECT COUNT(*) FROM COMPTYPE"), std::vector<std::string>{"0"});
  EXPECT_EQ(Column(m_system, "SELECT NUMBER FROM ROSTERS"), std::vector<std::string>{"9"});
  EXPECT_EQ(Column(m_system, "SELECT TMLOCLEN FROM SYSTEM"), std::vector<std::string>{"12"});
  EXPECT_FALSE(fs::exists(m_saved));
  EXPECT_TRUE(fs::exists(m_program.Path() / "VXSOCinstall0003.mdb"));
  EXPECT_EQ(testing_support::ReadFile(m_program.Path() / "VXSOCinstall0002.mdb"), "old");
  // Work files carry the lower-case word in their names, as tavrixrefresh.mdb does, so none may be
  // left over.
  for (const fs::directory_entry& entry : fs::directory_iterator(m_program.Path()))
    EXPECT_EQ(entry.path().filename().string().find("tavrix"), std::string::npos) << entry.path();
}

TEST_F(MDBUpdateTest, UnreadableSavedFileLeavesTheSystemDatabase) {
  testing_support::WriteFile(m_saved, "not a database");
  EXPECT_THROW(CTavrixApp::CTavrixMDBUpdate().StartTransfer(), platform::CDaoException);
  EXPECT_EQ(Teams(), std::vector<std::string>{"NEW"});
  EXPECT_TRUE(fs::exists(m_saved));
}

TEST_F(MDBUpdateTest, CompactionFailureIsShownAndLeavesTheSystemDatabase) {
  SaveInstall();
  {
    // Locals are destroyed in reverse order, so the holder's connection ends before the probe
    // does, and both are gone when the files are checked after the block.
    MDBUpdateProbe update;
    update.SetSportVariables();
    ASSERT_EQ(update.ClearAllTables(), 1);
    // A connection on the work copy keeps it from being compacted.
    platform::CDaoDatabase holder;
    holder.Open((m_program.Path() / "tavrixrefresh.mdb").string());
    EXPECT_EQ(update.CompactDatabase(), 0);
  }
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so the error text after the
  // prefix may vary.
  EXPECT_EQ(m_prompt->m_boxes[0].text.rfind("Unable to Compact Season Database:\n ", 0), 0u)
      << m_prompt->m_boxes[0].text;
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONERROR);
  EXPECT_EQ(Teams(), std::vector<std::string>{"NEW"});
  EXPECT_TRUE(fs::exists(m_saved));
  EXPECT_FALSE(fs::exists(m_program.Path() / "tavrixrefresh.mdb"));
}

}  // namespace
