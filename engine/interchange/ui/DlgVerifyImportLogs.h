// The season-to-date import logs the log dialog offers: "ImpLog_*.txt" files
// of the common data folder, where the imports write them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder the logs are listed from and opened in.
std::filesystem::path ImportLogFolder();
// The names of the folder's log files (not folders), sorted.
std::vector<std::string> ListImportLogs(const std::filesystem::path& folder);
