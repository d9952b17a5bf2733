/*
 * Translates between the program's codes and the association's page: team code, sport and gender
 * become the request address, and the page's tabbed lines become record lines. The functions share
 * no state, but RosterColumns and BuildRecords must agree: BuildRecords writes the first three
 * columns itself and takes the others from the page's fields in order.
 */
#include <cstdlib>

#include "engine/interchange/SdhsaaRoster.h"

long long sdhsaa::SchoolId(const std::string& teamCode) {
  // "ABC123" gives 123; a code of three characters or fewer, or one without a number after them,
  // gives 0.
  return teamCode.size() > 3 ? std::strtoll(teamCode.c_str() + 3, nullptr, 10) : 0;
}

std::string sdhsaa::SportParameter(const std::string& sportCode, int gender) {
  if (sportCode == "BB") return gender == 1 ? "GBB" : "BBB";
  if (sportCode == "FB") return "FB";
  if (sportCode == "SO") return gender == 1 ? "GSOC" : "BSOC";
  if (sportCode == "VB") return "VB";
  return {};
}

platform::StringArray sdhsaa::RosterColumns(const std::string& sportCode) {
  platform::StringArray columns{"PLRID", "TMID", "PLRACTIVE", "NUMBER", "MISCLINE4", "FIRSTNAME", "LASTNAME",
                                "POSITION"};
  if (sportCode != "SO") columns.push_back("HEIGHT");
  if (sportCode == "FB") columns.push_back("WEIGHT");
  columns.push_back("YEAR");
  return columns;
}

std::string sdhsaa::RosterPageAddress(const std::string& serverAddress, const std::string& sport,
                                      long long schoolId) {
  std::string address = serverAddress;
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address + kRosterPagePath + platform::Format("?Sp=%s&SID=%lld", sport.c_str(), schoolId);
}

std::string sdhsaa::FieldText(size_t index, const std::string& field) {
  if (index == 0) {
    std::string jersey = platform::Trim(field);
    // Four or more characters are cut to two and a single one is padded on the left: "1234"
    // becomes "12" and "7" becomes " 7", while "123" stays.
    if (platform::CharacterCount(jersey) > 3) jersey = platform::FirstCharacters(jersey, 2);
    while (platform::CharacterCount(jersey) < 2) jersey.insert(0, 1, ' ');
    return jersey;
  }
  if (index == 1) return "Alternate Jersey: " + field;
  return field.empty() ? " " : field;
}

std::string sdhsaa::BuildRecords(const std::string& data, unsigned long teamId,
                                 std::string (*valueText)(const std::string&)) {
  static constexpr char kLineEnd[] = "<br>";
  std::string records;
  size_t start = 0;
  for (int line = 0;; ++line) {
    const size_t end = data.find(kLineEnd, start);
    if (end == std::string::npos || end == start) break;
    const std::string text = data.substr(start, end - start);
    start = end + sizeof(kLineEnd) - 1;
    if (line == 0 || text.find('\t') == std::string::npos) continue;
    // These are PLRID, TMID and PLRACTIVE; the page's first field then lands in NUMBER.
    records += platform::Format("[%d\t%lu\t1", line, teamId);
    const platform::StringArray fields = platform::Split(text, '\t');
    for (size_t index = 0; index < fields.size(); ++index) records += "\t" + valueText(FieldText(index, fields[index]));
    records += "]\r\n";
  }
  return records;
}
