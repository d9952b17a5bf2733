#include "bench/support/DiskFloor.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/Timing.h"
#include "platform/archive/AtomicFile.h"

namespace bench_support {

namespace {

namespace fs = std::filesystem;

double MedianSaveMs(const fs::path& file, int repeats, size_t bytes) {
  std::vector<uint8_t> content(bytes);
  std::vector<double> millis;
  for (int i = 0; i < repeats; ++i) {
    content[static_cast<size_t>(i) % bytes] = static_cast<uint8_t>(i);
    const auto start = std::chrono::steady_clock::now();
    platform::ReplaceFileBytes(file, content);
    millis.push_back(MillisSince(start));
  }
  fs::remove(file);
  return Median(millis);
}

void Run(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "SQLite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

double MedianCommitMs(const fs::path& file, int repeats) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + file.string());
  }
  std::vector<double> millis;
  try {
    Run(db, "PRAGMA journal_mode=WAL");
    Run(db, "PRAGMA synchronous=FULL");
    Run(db, "CREATE TABLE ROWS (ID INTEGER PRIMARY KEY, VALUE INTEGER)");
    for (int i = 0; i < repeats; ++i) {
      const std::string insert = "INSERT INTO ROWS (VALUE) VALUES (" + std::to_string(i) + ")";
      const auto start = std::chrono::steady_clock::now();
      Run(db, "BEGIN");
      Run(db, insert.c_str());
      Run(db, "COMMIT");
      millis.push_back(MillisSince(start));
    }
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  sqlite3_close(db);
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
  return Median(millis);
}

}  // namespace

SDiskFloor MeasureDiskFloor(const fs::path& folder, int repeats, size_t fileBytes) {
  SDiskFloor floor;
  floor.m_saveMs = MedianSaveMs(folder / "floor.pbp", repeats, fileBytes);
  floor.m_commitMs = MedianCommitMs(folder / "floor.db", repeats);
  return floor;
}

}  // namespace bench_support
