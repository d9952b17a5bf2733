/*
 * Does file-level work on SQLite databases through short-lived connections separate from the
 * shared ones. In-place compaction and backup share a pattern: the new database is built in full
 * under a working name beside the destination, its connections are closed, and only then is it
 * renamed over the old file. Side files are cleared around that rename, because SQLite finds a log
 * by the database's name alone. Errors reach the caller as exceptions, except in the folder scan,
 * which turns them into false, and in the removal helpers, which drop them.
 */
#include "platform/db/DatabaseMaintenance.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/archive/SaveLeftovers.h"
#include "platform/archive/AtomicFile.h"
#include "platform/db/DaoError.h"
#include "platform/db/SqliteConnection.h"
#include "platform/sys/FileLock.h"

namespace platform {
namespace {

// A connection of its own, outside the shared ones, for file-level work.
class FileConnection {
 public:
  FileConnection(const std::string& path, int flags) : m_path(path) {
    const int rc = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
    // A lock held by another connection is retried for up to 2000 ms before SQLite reports busy
    // and Fail raises it.
    sqlite3_busy_timeout(m_db, 2000);
  }
  ~FileConnection() { sqlite3_close_v2(m_db); }
  FileConnection(const FileConnection&) = delete;
  FileConnection& operator=(const FileConnection&) = delete;

  sqlite3* Handle() const { return m_db; }
  void Exec(const std::string& sql) {
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
  }
  [[noreturn]] void Fail(int rc) { ThrowSqliteError(m_db, rc, m_path); }

 private:
  sqlite3* m_db = nullptr;
  std::string m_path;
};

// An empty file is refused because SQLite would open it as a valid database without tables. If the
// size cannot be read, file_size returns its largest value, not 0, so such a file passes here and
// is left to the open.
void RequireFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) ThrowDaoError(kDaoFileNotFound, path);
  if (std::filesystem::file_size(path, error) == 0) ThrowDaoError(kDaoUnrecognizedFormat, path);
}

// Writes a compacted copy of `source` to `target`, a new or empty file, and
// gives the copy the WAL journal; a failure removes the copy.
void VacuumInto(const std::string& source, const std::string& target) {
  {
    FileConnection from(source, SQLITE_OPEN_READWRITE);
    sqlite3_stmt* statement = nullptr;
    // The target is bound as a parameter, so quotes in a path need no escaping in the SQL.
    int rc = sqlite3_prepare_v2(from.Handle(), "VACUUM INTO ?1", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, target.c_str(), -1, SQLITE_TRANSIENT);
      rc = sqlite3_step(statement);
      // A finished step reports SQLITE_DONE; mapping it to SQLITE_OK lets one test below cover
      // both a failed prepare and a failed step.
      rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc != SQLITE_OK) {
      const int failed = rc;
      // Fail throws, so the statement is finalized before it; a connection closed with a live
      // statement stays open inside SQLite.
      sqlite3_finalize(statement);
      std::error_code error;
      std::filesystem::remove(target, error);
      from.Fail(failed);
    }
    sqlite3_finalize(statement);
  }
  FileConnection copy(target, SQLITE_OPEN_READWRITE);
  // WAL mode is recorded in the database file itself, so later connections find it without asking
  // for it.
  copy.Exec("PRAGMA journal_mode=WAL");
}

}  // namespace

void DatabaseMaintenance::RemoveSideFiles(const std::filesystem::path& path) {
  std::error_code ignored;
  // The suffix is appended to the whole name and does not replace the extension: "data.mdb" gives
  // "data.mdb-wal".
  for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path.string() + suffix, ignored);
}

void DatabaseMaintenance::RemoveDatabaseFile(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  RemoveSideFiles(path);
}

void DatabaseMaintenance::CompactDatabase(const std::string& source, const std::string& target) {
  RequireFile(source);
  std::error_code error;
  // VACUUM INTO would accept an existing empty file; this test refuses that as well.
  if (std::filesystem::exists(target, error)) ThrowDaoError(kDaoDatabaseExists);
  VacuumInto(source, target);
}

void DatabaseMaintenance::CompactInPlace(const std::string& path) {
  if (SqliteConnection::IsOpenInProcess(path)) ThrowDaoError(kDaoFileInUse, path);
  RequireFile(path);
  const std::string work = CompactionPathFor(path).string();
  // Held until the copy has replaced the file: a folder opened meanwhile
  // leaves the copy alone, and a second compaction waits.
  CFileLock lock;
  if (lock.Acquire(work, true) != CFileLock::EResult::Acquired) ThrowDaoError(kDaoDiskError, work);
  std::error_code error;
  // VACUUM INTO writes only to a new or empty file. The leftover is cut to zero length, not
  // deleted, because the lock was taken under this name.
  std::filesystem::resize_file(work, 0, error);  // what an interrupted compaction left
  RemoveSideFiles(work);
  // RemoveSideFiles keeps an error code of its own, so `error` still holds the result of the
  // resize.
  if (error) ThrowDaoError(kDaoDiskError, work);
  VacuumInto(path, work);
  // No connection is left on either file, so neither has a log to keep.
  RemoveSideFiles(path);
  RemoveSideFiles(work);
  std::filesystem::rename(work, path, error);
  if (error) ThrowDaoError(kDaoDiskError);
}

// SQLite answers with a single row "ok" or with rows describing problems, so each row other than
// "ok" is collected. If the prepare fails, the loop is skipped and rc, still the error code,
// becomes the one problem. A missing or empty file raises an exception instead of being listed.
bool DatabaseMaintenance::CheckIntegrity(const std::string& path, StringArray& problems) {
  RequireFile(path);
  problems.clear();
  FileConnection db(path, SQLITE_OPEN_READONLY);
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db.Handle(), "PRAGMA integrity_check", -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      if (text && std::string(text) != "ok") problems.push_back(text);
    }
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) {
    // A file damaged beyond the check reports its error as the problem.
    problems.push_back(sqlite3_errstr(rc));
  }
  return problems.empty();
}

bool DatabaseMaintenance::HoldsWholeDatabases(const std::filesystem::path& folder) {
  bool any = false;
  std::error_code error;
  // If the folder cannot be read, `error` is set before the first test, the loop does not run and
  // the answer is false.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!EqualsNoCase(it->path().extension().string(), ".mdb") || !it->is_regular_file(error)) continue;
    StringArray problems;
    try {
      if (!CheckIntegrity(it->path().string(), problems)) return false;
    } catch (const CException&) {
      return false;
    }
    any = true;
  }
  // An error that stops the listing also gives false, since the remaining files were not checked.
  return any && !error;
}

void DatabaseMaintenance::BackupDatabase(const std::string& source, const std::string& target) {
  RequireFile(source);
  const std::string work = target + ".backup";
  RemoveDatabaseFile(work);
  std::error_code error;
  {
    FileConnection from(source, SQLITE_OPEN_READONLY);
    FileConnection to(work, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
    // sqlite3_backup_init leaves its error on the destination connection, so it is read from `to`.
    if (!backup) to.Fail(sqlite3_errcode(to.Handle()));
    // -1 copies all pages in one step, so the copy shows the source at one moment.
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
      std::filesystem::remove(work, error);
      to.Fail(rc);
    }
  }
  // The copy is on disk before it takes the target's name, and the name
  // with it.
  if (!SyncToDisk(work)) {
    RemoveDatabaseFile(work);
    ThrowDaoError(kDaoDiskError);
  }
  RemoveSideFiles(target);
  std::filesystem::rename(work, target, error);
  // The rename is an entry in the folder, so the folder is synced too. A bare name such as
  // "copy.mdb" has an empty parent path, hence the absolute path first.
  if (error || !SyncToDisk(std::filesystem::absolute(target).parent_path())) ThrowDaoError(kDaoDiskError);
}

}  // namespace platform
