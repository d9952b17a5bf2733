// Whole-file reading, and replacing a file so that a crash or a failed write
// never leaves it half-written: the bytes go to a temporary file in the same
// folder (TemporaryPathFor), which is flushed to disk and then renamed over
// the old file.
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

}  // namespace platform
