// The least one play can cost on a disk: one atomic rewrite of a file of a
// play-by-play file's size (temporary file, fsync, rename, folder fsync) and
// one commit of one row in WAL mode with synchronous=FULL on a database of
// its own, each the median of its samples, taken in the given folder. The
// samples can be spread over a run, so that they see the disk as the work
// they are compared with does.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bench_support {

class DiskFloor {
 public:
  explicit DiskFloor(const std::filesystem::path& folder, size_t fileBytes = 20 * 1024);
  ~DiskFloor();
  DiskFloor(const DiskFloor&) = delete;
  DiskFloor& operator=(const DiskFloor&) = delete;

  // Times `count` more rewrites and `count` more commits.
  void Sample(int count);
  double SaveMs();    // median of one atomic file rewrite
  double CommitMs();  // median of one durable one-row commit
  double TotalMs() { return SaveMs() + CommitMs(); }

 private:
  void Run(const char* sql);

  std::filesystem::path m_file;
  std::filesystem::path m_database;
  std::vector<uint8_t> m_content;
  sqlite3* m_db = nullptr;
  std::vector<double> m_saves;
  std::vector<double> m_commits;
};

}  // namespace bench_support
