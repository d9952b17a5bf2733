/*
 * Checks how the process-wide season database opens, switches and closes, working on real files in
 * a data root made for each test. The fixture makes seasons from the template and closes the open
 * one afterwards, since the database object and the season name are static and would carry over
 * into the next test. Failing opens run through a helper that turns the thrown database error into
 * its code, and the tests then look at what state the client was left in.
 */
#include "engine/database/seasondb/SeasonDBClient.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <string>
#include <vector>
#include <thread>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "platform/db/DaoError.h"
#include "platform/db/Recordset.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/TempFolder.h"

namespace dbcore_testing {
namespace {

using platform::CDaoException;

// Gives 0 when the action throws nothing, so a missing error shows up as a wrong code. An
// exception of another type is not caught here and fails the test by itself.
int32_t ErrorCode(const std::function<void()>& action) {
  try {
    action();
  } catch (const CDaoException& error) {
    return error.m_pErrorInfo.m_lErrorCode;
  }
  return 0;
}

class SeasonDBClientTest : public SeasonFixture {};

TEST_F(SeasonDBClientTest, OpensTheSeasonFileInItsFolderAndClosesIt) {
  const fs::path file = MakeSeason("Fall '24");
  // The folder with and without its trailing separator.
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  for (const fs::path& folder : {common, common.parent_path()}) {
    // Both passes use the same season name, and OpenSeason returns early for the name already
    // open. Without this close the second spelling of the folder would never be tried.
    GTavrixSeasonDBClient::CloseSeason();
    GTavrixSeasonDBClient::OpenSeason("Fall '24", folder);
    EXPECT_TRUE(GTavrixSeasonDBClient::IsSeasonOpen());
    EXPECT_EQ(fs::path(GTavrixSeasonDBClient::GetSeasonDB()->GetName()), file);
  }
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Fall '24");
  EXPECT_EQ(GTavrixSeasonDBClient::GetDatabase(), GTavrixSeasonDBClient::GTavrixSeasonDBSingleton::GetInstance());
  // The naming service finds the open season's files.
  EXPECT_EQ(GTavrixNameGenerator::GetPbpFilePath(7).parent_path(), file.parent_path());

  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_FALSE(GTavrixSeasonDBClient::IsSeasonOpen());
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "");
}

TEST_F(SeasonDBClientTest, OpeningASeasonRemovesWhatInterruptedSavesLeftInItsFolder) {
  const fs::path folder = MakeSeason("Fall '24").parent_path();
  const std::string ended = std::to_string(testing_support::EndedProcessId());
  const std::string living = std::to_string(getpid());
  // The number in a temporary file's name is the ID of the process that wrote it. Files of an
  // ended process go, while the one bearing this test's own ID stays, as a living process may
  // still be writing it.
  const std::vector<std::string> removed = {".SOC3.pbp.tmp" + ended + "-0", ".Conferences.ini.tmp" + ended + "-4",
                                            "Fall '24.mdb.compact"};
  const std::vector<std::string> kept = {".SOC4.pbp.tmp" + living + "-1", "SOC3.pbp"};
  for (const std::vector<std::string>* names : {&removed, &kept})
    for (const std::string& name : *names) testing_support::WriteFile(folder / name, "x");
  GTavrixSeasonDBClient::OpenSeason("Fall '24", GTavrixNameGenerator::GetCommonTavrixAppPath());
  for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

TEST_F(SeasonDBClientTest, TheSameNameDoesNotTouchTheFileAnotherCaseReopens) {
  const fs::path file = MakeSeason("Fall");
  OpenSeason("Fall");
  // With the file moved away, another attempt to open it would fail, so the next two calls show
  // that the same name and the empty name return before the disk is touched.
  fs::rename(file, file.string() + ".moved");
  OpenSeason("Fall");
  OpenSeason("");
  EXPECT_TRUE(GTavrixSeasonDBClient::IsSeasonOpen());
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Fall");

  // File names are case-sensitive here, so the other spelling names no file.
  EXPECT_EQ(ErrorCode([] { OpenSeason("fall"); }), platform::kDaoFileNotFound);
  // The other spelling got past the early return, so the previous season was closed before the
  // lookup failed, and its name was forgotten with it.
  EXPECT_FALSE(GTavrixSeasonDBClient::IsSeasonOpen());
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "");
}

TEST_F(SeasonDBClientTest, OpenErrorsReachTheCallerWithThePreviousSeasonClosed) {
  MakeSeason("Fall");
  testing_support::WriteFile(SeasonFile("Junk"), "this is not a database at all, only text");
  OpenSeason("Fall");
  // This file exists, so the open gets as far as reading it and fails on its format, not on a
  // missing file.
  EXPECT_EQ(ErrorCode([] { OpenSeason("Junk"); }), platform::kDaoUnrecognizedFormat);
  EXPECT_FALSE(GTavrixSeasonDBClient::IsSeasonOpen());
  EXPECT_EQ(ErrorCode([] { OpenSeason("Missing"); }), platform::kDaoFileNotFound);
  // A name that leads out of the data folder opens nothing.
  EXPECT_EQ(ErrorCode([] { OpenSeason(".."); }), platform::kDaoFileNotFound);
}

TEST_F(SeasonDBClientTest, AReadOnlyConnectionReadsWhileTheEngineWrites) {
  const fs::path file = MakeSeason("Fall");
  OpenSeason("Fall");
  platform::CDaoDatabase* season = GTavrixSeasonDBClient::GetSeasonDB();
  season->Execute("INSERT INTO TEAMS (ABBREV) VALUES ('OLD')");
  // The first row is committed by its own statement; the second stays uncommitted until the reader
  // has finished, so the reader may see only OLD.
  season->BeginTrans();
  season->Execute("INSERT INTO TEAMS (ABBREV) VALUES ('NEW')");

  std::vector<std::string> seen;
  std::thread reader([&] {
    platform::CDaoDatabase webcast;
    webcast.Open(file.string(), true);
    platform::CDaoRecordset teams(&webcast);
    teams.Open(platform::dbOpenSnapshot, "SELECT ABBREV FROM TEAMS");
    for (; !teams.IsEOF(); teams.MoveNext()) seen.push_back(teams.GetFieldValue(0).GetText());
  });
  // Joining before the commit keeps the whole read inside the open transaction, and lets this
  // thread read the list without a lock.
  reader.join();
  season->CommitTrans();
  EXPECT_EQ(seen, std::vector<std::string>{"OLD"});
}

}  // namespace
}  // namespace dbcore_testing
