#include "platform/net/FtpListing.h"

#include <cctype>
#include <sstream>

namespace platform {

namespace {

// The text after the first `fields` blank-separated fields, its own blanks
// kept; false when the line has fewer fields or nothing after them.
bool RestAfterFields(const std::string& line, int fields, std::vector<std::string>& words, std::string& rest) {
  size_t at = 0;
  words.clear();
  for (int field = 0; field < fields; ++field) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) return false;
    const size_t end = line.find(' ', at);
    if (end == std::string::npos) return false;
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  at = line.find_first_not_of(' ', at);
  if (at == std::string::npos) return false;
  rest = line.substr(at);
  return true;
}

bool IsWindowsDate(const std::string& word) {
  return word.size() >= 8 && std::isdigit(static_cast<unsigned char>(word[0])) && word[2] == '-';
}

}  // namespace

std::vector<SFtpEntry> ParseFtpListing(const std::string& listing) {
  std::vector<SFtpEntry> entries;
  std::istringstream lines(listing);
  std::string line;
  std::vector<std::string> words;
  std::string name;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (IsWindowsDate(line)) {
      // date, time, "<DIR>" or the size, then the name
      if (RestAfterFields(line, 3, words, name)) entries.push_back({name, words[2] == "<DIR>"});
    } else if ((line[0] == 'd' || line[0] == '-') && RestAfterFields(line, 8, words, name)) {
      // mode, links, owner, group, size, month, day, time or year, then the name
      entries.push_back({name, line[0] == 'd'});
    }
  }
  return entries;
}

bool IsPlainFtpName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace platform
