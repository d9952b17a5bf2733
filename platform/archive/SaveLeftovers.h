// The work files of interrupted saves: their names, and their removal when a
// folder is next opened. An atomic replace writes ".<name>.tmp<pid>-<n>"
// beside the file (pid: the writing process); a compaction writes
// "<name>.compact" and holds a CFileLock on it while it works.
#pragma once

#include <filesystem>

namespace platform {

// A temporary name beside `file` that no other writer uses at the same time
// (this process's id and a number of its own).
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);
// The work copy that a compaction of `file` writes.
std::filesystem::path CompactionPathFor(const std::filesystem::path& file);

// Removes from the folder (not from its subfolders) the temporary files of
// atomic replaces whose process is no longer alive and the compaction copies
// that no process holds locked. Nothing else is touched, and a file that
// cannot be removed stays.
void RemoveSaveLeftovers(const std::filesystem::path& folder);

}  // namespace platform
