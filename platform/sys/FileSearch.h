// A folder search as the Windows file-find functions make it: the regular
// files whose names match a pattern with "*" and "?", letter case ignored.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

bool MatchesWildcardNoCase(std::string_view name, std::string_view pattern);

// The matching regular files of the folder, sorted by name without case (the
// order a Windows search gives); none when the folder cannot be read.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder,
                                             std::string_view pattern);

}  // namespace platform
