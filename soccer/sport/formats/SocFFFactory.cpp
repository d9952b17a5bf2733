#include "soccer/sport/formats/SocFFFactory.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "platform/text/Text.h"

namespace {

namespace fs = std::filesystem;

// Matches a file name against a pattern of "*" and "?", without regard to
// case as the folder search of the format files always did.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// The full paths of the current folder's files that match the pattern.
std::vector<fs::path> MatchingFiles(const std::string& pattern) {
  std::vector<fs::path> found;
  std::error_code error;
  const fs::path folder = fs::current_path(error);
  if (error) return found;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && MatchesPattern(it->path().filename().string(), pattern))
      found.push_back(it->path());
  }
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    return platform::CompareNoCase(a.filename().string(), b.filename().string()) < 0;
  });
  return found;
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
