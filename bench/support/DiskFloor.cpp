/*
 * Measures file rewrites and one-row commits in turn and keeps every timing, so Sample can be
 * called repeatedly before the medians are read.
 */
#include "bench/support/DiskFloor.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "bench/support/Timing.h"
#include "platform/archive/AtomicFile.h"

namespace bench_support {

namespace fs = std::filesystem;

DiskFloor::DiskFloor(const fs::path& folder, size_t fileBytes)
    : m_file(folder / "floor.pbp"), m_database(folder / "floor.db"), m_content(fileBytes) {
  if (sqlite3_open(m_database.c_str(), &m_db) != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails, and the destructor does not run after
    // a throwing constructor.
    sqlite3_close(m_db);
    throw std::runtime_error("cannot open " + m_database.string());
  }
  // This connection's own settings, whatever the program's connections use.
  Run("PRAGMA journal_mode=WAL");
  Run("PRAGMA synchronous=FULL");
  // Fails if the table is already there, so a folder takes one DiskFloor at a time.
  Run("CREATE TABLE ROWS (ID INTEGER PRIMARY KEY, VALUE INTEGER)");
}

DiskFloor::~DiskFloor() {
  sqlite3_close(m_db);
  std::error_code ignored;
  fs::remove(m_file, ignored);
  // The files go after the connection is closed; errors are ignored so that the destructor does
  // not throw.
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(m_database.string() + suffix, ignored);
}

void DiskFloor::Run(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "SQLite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

void DiskFloor::Sample(int count) {
  for (int i = 0; i < count; ++i) {
    const size_t sample = m_saves.size();
    // Marks one byte before the clock starts, going round the buffer: sample 300 sets byte 300 to
    // 44.
    m_content[sample % m_content.size()] = static_cast<uint8_t>(sample);
    auto start = std::chrono::steady_clock::now();
    platform::ReplaceFileBytes(m_file, m_content);
    m_saves.push_back(MillisSince(start));

    const std::string insert = "INSERT INTO ROWS (VALUE) VALUES (" + std::to_string(sample) + ")";
    start = std::chrono::steady_clock::now();
    Run("BEGIN");
    Run(insert.c_str());
    Run("COMMIT");
    m_commits.push_back(MillisSince(start));
  }
}

// Needs at least one sample. The median reorders the timings, which does no harm, as Sample uses
// only their number.
double DiskFloor::SaveMs() { return Median(m_saves); }

double DiskFloor::CommitMs() { return Median(m_commits); }

}  // namespace bench_support
