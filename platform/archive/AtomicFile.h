// Whole-file reading, and replacing a file so that a crash or a failed write
// never leaves it half-written: the bytes go to a temporary file in the same
// folder (TemporaryPathFor), which is flushed to disk (WritesWaitForDisk)
// and then renamed over the old file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// Raises CFileException when the file cannot be read.
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file);
// Raises CFileException when the file cannot be written; the old file is then
// unchanged and no temporary file is left behind.
void ReplaceFileBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
// Replaces `file` the same way with a copy of `source`.
void ReplaceFileWithCopy(const std::filesystem::path& source, const std::filesystem::path& file);
// True when the file cannot be examined or its mode has no owner-write bit:
// the read-only attribute of this system. Decided on the mode alone, since
// a replace renames over any file and root may open any file for writing.
bool IsReadOnlyFile(const std::filesystem::path& file);
// Flushes a file's contents, or a folder's entries, to disk; false, with
// errno, when the path cannot be opened or flushed.
bool SyncToDisk(const std::filesystem::path& path);

}  // namespace platform
