#include "soccer/sport/formats/SocFFFactory.h"

#include <filesystem>

#include "platform/sys/FileSearch.h"

namespace {

namespace fs = std::filesystem;

// The full paths of the current folder's files that match the pattern.
std::vector<fs::path> MatchingFiles(const std::string& pattern) {
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  if (error) return {};
  return platform::FindFiles(folder, pattern);
}

}  // namespace

int CVXSocFFFactory::AllNewFileFormats(FormatList& formats, const std::string& pattern) {
  formats.clear();
  if (pattern == "*.ffc") {
    for (const char* key : {"txt", "xml", "txt2", "pack"})
      formats.push_back(std::make_unique<CVXSocFF>(key));
  } else {
    formats.push_back(std::make_unique<CVXSocFF>(""));
  }
  for (const fs::path& file : MatchingFiles(pattern))
    formats.push_back(std::make_unique<CVXSocFF>(file.string()));
  return static_cast<int>(formats.size());
}
