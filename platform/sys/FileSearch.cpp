/*
 * Lists the regular files of one folder whose names fit a wildcard pattern, then sorts them
 * without regard to case.
 */
#include "platform/sys/FileSearch.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "platform/text/Text.h"

namespace fs = std::filesystem;

namespace platform {

bool MatchesWildcardNoCase(std::string_view name, std::string_view pattern) {
  // star is the place of the last "*" and resume the end of the text it covers; a mismatch lets
  // that star take one more character. For "aXbc" against "a*c", resume starts at 1, grows to 2
  // and 3 as "c" fails on "X" and "b", and "c" then matches.
  size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
  auto same = [](char a, char b) { return EqualsNoCase(std::string_view(&a, 1), std::string_view(&b, 1)); };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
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
  // Trailing stars match nothing, so only other leftover pattern characters make the match fail.
  return p == pattern.size();
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view pattern) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && MatchesWildcardNoCase(it->path().filename().string(), pattern))
      found.push_back(it->path());
  }
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    return CompareNoCase(a.filename().string(), b.filename().string()) < 0;
  });
  return found;
}

}  // namespace platform
