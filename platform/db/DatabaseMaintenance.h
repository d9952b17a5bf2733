// File-level work on database files for the database utilities: compaction,
// the integrity check, the online backup and removing a file with its logs.
#pragma once

#include <filesystem>
#include <string>

#include "platform/text/Text.h"

namespace platform {

class DatabaseMaintenance {
 public:
  // Writes a compacted copy of `source` to `target`, which must not exist
  // (3204); `source` stays as it was.
  static void CompactDatabase(const std::string& source, const std::string& target);
  // Compacts the file in place: a compacted copy, written beside it as
  // CompactionPathFor names it and locked meanwhile, replaces it at once; a
  // second compaction of the file waits. The file must not be open in this
  // process (3045).
  static void CompactInPlace(const std::string& path);
  // True when the file passes the integrity check; otherwise `problems`
  // holds what the check found.
  static bool CheckIntegrity(const std::string& path, StringArray& problems);
  // True when the folder holds at least one database file (".mdb") and
  // every one opens and passes the integrity check.
  static bool HoldsWholeDatabases(const std::filesystem::path& folder);
  // Copies the database, also while others have it open and write to it,
  // to `target`, which is replaced as a whole; the copy is on disk when this
  // returns.
  static void BackupDatabase(const std::string& source, const std::string& target);
  // Removes the SQLite side files ("-wal", "-shm", "-journal") beside `path`,
  // so that no log is replayed into a file that takes its name later.
  // Failures are ignored: a file that cannot be removed stays.
  static void RemoveSideFiles(const std::filesystem::path& path);
  // Removes the database file and its side files, ignoring failures.
  static void RemoveDatabaseFile(const std::filesystem::path& path);
};

}  // namespace platform
