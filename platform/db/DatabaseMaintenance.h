// File-level work on database files for the database utilities: compaction,
// the integrity check and the online backup.
#pragma once

#include <string>

#include "platform/text/Text.h"

namespace platform {

class DatabaseMaintenance {
 public:
  // Writes a compacted copy of `source` to `target`, which must not exist
  // (3204); `source` stays as it was.
  static void CompactDatabase(const std::string& source, const std::string& target);
  // Compacts the file in place: a compacted copy replaces it at once. The
  // file must not be open in this process (3045).
  static void CompactInPlace(const std::string& path);
  // True when the file passes the integrity check; otherwise `problems`
  // holds what the check found.
  static bool CheckIntegrity(const std::string& path, StringArray& problems);
  // Copies the database, also while others have it open and write to it,
  // to `target`, which is replaced as a whole.
  static void BackupDatabase(const std::string& source, const std::string& target);
};

}  // namespace platform
