/*
 * Builds the season template and the system database from their schema scripts and copies new
 * seasons from the template. EnsureSeasonTemplate compares a stamp of the script with the one in
 * the file's header and writes the template again when they differ; the system database is written
 * only when it is missing. WriteDatabase works on a separate file and renames it at the end, so a
 * script that fails leaves an existing target as it was.
 */
#include "engine/database/seasondb/DatabaseTemplates.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/database/schema/SchemaSql.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/DaoError.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/error/Exception.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSeasonTemplateName[] = "Season.mdb";

// A stamp of the script, kept as the database's user version, that tells a
// template written from another version of the schema.
int32_t ScriptStamp(const char* script) {
  uint32_t hash = 2166136261u;
  for (const char* c = script; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
  // Clearing the top bit keeps the stamp from being negative, so it cannot equal the -1 that
  // FileStamp returns for a file it cannot use.
  return static_cast<int32_t>(hash & 0x7FFFFFFF);
}

// The user version in the header of a database file; -1 when it is none.
int32_t FileStamp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[64] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return -1;
  // Sixteen bytes are compared: the fifteen characters and the literal's closing zero, which is
  // part of the SQLite header.
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return -1;
  // The number is stored with its highest byte first: bytes 0, 0, 1, 2 give 258.
  return static_cast<int32_t>(static_cast<uint32_t>(header[60]) << 24 | header[61] << 16 | header[62] << 8 |
                              header[63]);
}

// Writes a database from the script under a work name and moves it into place.
void WriteDatabase(const fs::path& target, const char* script, int32_t stamp) {
  const fs::path work = target.string() + ".new";
  // A work file left by an interrupted run would already hold tables that the script creates.
  platform::DatabaseMaintenance::RemoveDatabaseFile(work);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(work.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    const std::string sql = std::string("PRAGMA journal_mode=WAL; BEGIN; ") + script + "; PRAGMA user_version=" +
                            std::to_string(stamp) + "; COMMIT;";
    rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // Closing the last connection moves the WAL contents into the main file, the only one renamed
  // below. The message is read before this because it belongs to the connection.
  sqlite3_close(db);
  std::error_code error;
  if (rc == SQLITE_OK) fs::rename(work, target, error);
  if (rc != SQLITE_OK || error) {
    platform::DatabaseMaintenance::RemoveDatabaseFile(work);
    throw platform::CDaoException(platform::kDaoDiskError, error ? error.message() : message);
  }
}

}  // namespace

fs::path CTavrixDatabaseTemplates::GetSeasonTemplatePath() {
  std::error_code error;
  return fs::current_path(error) / kSeasonTemplateName;
}

fs::path CTavrixDatabaseTemplates::GetSystemDatabasePath() {
  std::error_code error;
  return fs::current_path(error) / GTavrixNameGenerator::GetSystemDBFileName();
}

void CTavrixDatabaseTemplates::EnsureSeasonTemplate() {
  const int32_t stamp = ScriptStamp(SeasonSchemaSql());
  const fs::path path = GetSeasonTemplatePath();
  if (FileStamp(path) != stamp) WriteDatabase(path, SeasonSchemaSql(), stamp);
}

void CTavrixDatabaseTemplates::EnsureSystemDatabase() {
  const fs::path path = GetSystemDatabasePath();
  std::error_code error;
  if (!fs::exists(path, error)) WriteDatabase(path, SystemSchemaSql(), ScriptStamp(SystemSchemaSql()));
}

void CTavrixDatabaseTemplates::CreateSeasonDatabase(const fs::path& target) {
  EnsureSeasonTemplate();
  std::error_code error;
  fs::copy_file(GetSeasonTemplatePath(), target, fs::copy_options::none, error);
  if (error) platform::CFileException::ThrowErrno(error.value(), target.string());
}

int CTavrixDatabaseTemplates::CopyLeagueList(const fs::path& seasonFolder) {
  std::error_code error;
  const fs::path copy = seasonFolder / "Schools.mdb";
  // The result is false both when the folder has a list already and when the copy fails, so 0
  // covers both.
  if (!fs::copy_file(fs::current_path(error) / "Schools.mdb", copy, fs::copy_options::skip_existing, error)) return 0;
  fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
  return 1;
}
