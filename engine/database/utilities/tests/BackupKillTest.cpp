// Backup and restore killed in the middle: a child process runs one of them
// and is killed after a delay that grows from none to past the time the
// whole run takes; the parent then looks, through the program's own paths,
// at the folder that was being replaced. It holds either what it held before
// (the same bytes) or the whole new copy, and its database passes the
// integrity check.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/database/utilities/DBUtilities.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/text/Text.h"

namespace {

using dbcore_testing::SeasonFixture;
namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr int kKills = 20;
constexpr size_t kFileBytes = 3 << 20;
const char* const kPlayFiles[] = {"00000001.pbp", "00000002.pbp", "00000003.pbp"};

// The regular files of a folder by name, with their bytes; SQLite side files
// are left out.
using Contents = std::map<std::string, std::string>;

Contents ReadFolder(const fs::path& folder) {
  Contents contents;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file() && !platform::ContainsNoCase(name, ".mdb-")) contents[name] = ReadFile(it->path());
  }
  return contents;
}

// Bytes of a play-by-play file, other for each number.
std::string PlayBytes(unsigned number) {
  static const std::string base = [] {
    std::mt19937 random(16);
    std::string bytes(kFileBytes, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
  }();
  std::string bytes = base;
  for (size_t i = 0; i < bytes.size(); i += 512) bytes[i] = static_cast<char>(bytes[i] ^ (number + 1));
  return bytes;
}

// The folders beside the folder's own that a swap makes (".<name>.new<pid>",
// ".<name>.old<pid>").
std::vector<std::string> Leftovers(fs::path folder) {
  if (folder.filename().empty()) folder = folder.parent_path();
  std::vector<std::string> names;
  std::error_code error;
  const std::string mark = "." + folder.filename().string() + ".";
  for (fs::directory_iterator it(folder.parent_path(), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(mark + "new", 0) == 0 || name.rfind(mark + "old", 0) == 0) names.push_back(name);
  }
  return names;
}

class BackupKillTest : public SeasonFixture {
 protected:
  BackupKillTest() {
    MakeSeason("2012");
    RunSql(SeasonFile("2012"), "CREATE TABLE FILLER (DATA BLOB); INSERT INTO FILLER VALUES (randomblob(3145728));");
    WriteFile(Folder() / "Rules.ini", "[Rules]\n");
  }

  static fs::path Folder() { return GTavrixNameGenerator::GetSeasonPath("2012"); }
  static fs::path BackupFolder() { return GTavrixNameGenerator::GetCommonTavrixAppPath() / "Backup" / "2012"; }

  // A new state of the season: other play-by-play bytes and one more team.
  static void ChangeSeason(unsigned round) {
    for (const char* file : kPlayFiles) WriteFile(Folder() / file, PlayBytes(round * 7 + static_cast<unsigned>(file[7])));
    RunSql(SeasonFile("2012"), "INSERT INTO TEAMS (ABBREV) VALUES ('T" + std::to_string(round) + "')");
  }

  // The teams of a database, read without writing to it or its folder.
  static std::string Teams(const fs::path& file) {
    std::string teams;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    const std::string uri = "file:" + file.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT ABBREV FROM TEAMS ORDER BY TMID", -1, &statement, nullptr) == SQLITE_OK) {
      while (sqlite3_step(statement) == SQLITE_ROW)
        teams += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) + std::string(",");
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return teams;
  }

  // True when the folder holds `whole` with a database of the given teams
  // that passes the integrity check: the files other than the database
  // byte for byte, the database by its rows.
  static bool HoldsCopy(const fs::path& folder, Contents whole, const std::string& teams) {
    Contents found = ReadFolder(folder);
    found.erase("2012.mdb");
    whole.erase("2012.mdb");
    platform::StringArray problems;
    return found == whole && Teams(folder / "2012.mdb") == teams &&
           platform::DatabaseMaintenance::CheckIntegrity((folder / "2012.mdb").string(), problems);
  }

  // Runs the work in a child process killed after the delay (none: the
  // child ends by itself); the milliseconds it lived.
  static double RunKilled(void (*work)(), std::chrono::microseconds delay) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
      work();
      _exit(0);
    }
    if (delay.count() > 0) {
      // A test of time itself: the delay decides where in the work the kill lands.
      std::this_thread::sleep_for(delay);
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (delay.count() == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  static void BackUp() { CTavrixDBUtilities().Backup("2012", ""); }
  static void Restore() { CTavrixDBUtilities().Restore("2012", ""); }

  // The delay of kill `k`: from none to twice a whole run.
  static std::chrono::microseconds Delay(double wholeMillis, int k) {
    return std::chrono::microseconds(1 + static_cast<int64_t>(wholeMillis * 2000.0 * k / kKills));
  }
};

TEST_F(BackupKillTest, AKilledBackupLeavesThePreviousBackupOrTheNewOne) {
  ChangeSeason(0);
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  ChangeSeason(1);
  const double whole = RunKilled(&BackUp, {});
  RecordProperty("whole_ms", std::to_string(whole));
  ASSERT_TRUE(HoldsCopy(BackupFolder(), ReadFolder(Folder()), Teams(SeasonFile("2012"))));
  int previous = 0, fresh = 0;
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    const Contents before = ReadFolder(BackupFolder());
    ChangeSeason(k + 2);
    const Contents season = ReadFolder(Folder());
    const std::string teams = Teams(SeasonFile("2012"));
    RunKilled(&BackUp, Delay(whole, k));
    // The program looks at its backup again: what the killed run left
    // beside it is gone.
    CTavrixDBUtilities().GetBackupDate("2012", "");
    EXPECT_EQ(Leftovers(BackupFolder()), std::vector<std::string>{});
    if (ReadFolder(BackupFolder()) == before) {
      ++previous;
    } else {
      ASSERT_TRUE(HoldsCopy(BackupFolder(), season, teams));
      ++fresh;
    }
  }
  // Where the kills came depends on the machine's load; the first one
  // always comes before the new backup is in place.
  EXPECT_GT(previous, 0);
  RecordProperty("previous", previous);
  RecordProperty("new", fresh);
}

TEST_F(BackupKillTest, AKilledRestoreLeavesTheSeasonOrTheRestoredOne) {
  ChangeSeason(0);
  ASSERT_EQ(CTavrixDBUtilities().Backup("2012", ""), 1);
  Contents restored = ReadFolder(BackupFolder());
  const std::string backupTeams = Teams(BackupFolder() / "2012.mdb");
  WriteFile(Folder() / "extra.txt", "stays");
  restored["extra.txt"] = "stays";
  m_prompt->Answer(platform::IDYES);
  const double whole = RunKilled(&Restore, {});
  RecordProperty("whole_ms", std::to_string(whole));
  ASSERT_TRUE(HoldsCopy(Folder(), restored, backupTeams));
  int previous = 0, fresh = 0;
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    ChangeSeason(k + 1);
    OpenSeason("2012");
    GTavrixSeasonDBClient::CloseSeason();
    const Contents before = ReadFolder(Folder());
    RunKilled(&Restore, Delay(whole, k));
    // The program opens the season and lists its backup again: what the
    // killed run left beside the season and the safety copy is gone.
    OpenSeason("2012");
    GTavrixSeasonDBClient::CloseSeason();
    EXPECT_EQ(Leftovers(Folder()), std::vector<std::string>{});
    CTavrixDBUtilities().GetBackupDate("2012", "");
    EXPECT_EQ(Leftovers(GTavrixNameGenerator::GetCommonTavrixAppPath() / "Backup" / "QelTemp"),
              std::vector<std::string>{});
    if (ReadFolder(Folder()) == before) {
      ++previous;
    } else {
      ASSERT_TRUE(HoldsCopy(Folder(), restored, backupTeams));
      ++fresh;
    }
  }
  EXPECT_GT(previous, 0);
  RecordProperty("previous", previous);
  RecordProperty("new", fresh);
}

}  // namespace
