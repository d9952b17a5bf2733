/*
 * Sets up the state an import starts from and supplies small helpers for lookups, column formulas
 * and period numbers. The constructor goes through Reset, so a new object and a reused one begin
 * with the same import fields. Period numbering depends on the regulation count, which a sport's
 * class can override.
 */
#include "engine/interchange/ImportExportFile.h"

#include <algorithm>

namespace {

constexpr char kFormulaOperators[] = "()*/+-";

}  // namespace

CTavrixImportExportFile::CTavrixImportExportFile() { Reset(); }

void CTavrixImportExportFile::Reset() {
  m_aImportTeams.clear();
  // Two entries exist from the start, so indexes 0 and 1 are valid before any TEAMS row has been
  // read.
  m_aImportTeams.push_back(std::make_unique<CTavrixImportTeam>());
  m_aImportTeams.push_back(std::make_unique<CTavrixImportTeam>());
  m_chSeparator = '\t';
  m_sSeparator = "\t";
  m_nTeamId = 0;
  m_nConferenceId = 0;
  m_nImportTeamId = 0;
  m_nCompsImported = 0;
  m_nVisitorTeamRow = -1;
  m_nHomeTeamRow = -1;
  m_aCompIds.clear();
  m_aHeaderTeamIds.clear();
  m_sections.Reset();
  m_sVersion.clear();
  m_bGenderAsked = 0;
}

int CTavrixImportExportFile::ContainsValue(const uint32_t& value, const std::vector<uint32_t>& values) {
  const auto found = std::find(values.begin(), values.end(), value);
  // The added 1 lets callers use the result as a condition; the index is the result less 1.
  return found == values.end() ? 0 : static_cast<int>(found - values.begin()) + 1;
}

int CTavrixImportExportFile::ContainsValue(const std::string& value, const platform::StringArray& values,
                                           int caseSensitive) {
  for (size_t i = 0; i < values.size(); ++i)
    if (caseSensitive ? values[i] == value : platform::EqualsNoCase(values[i], value))
      return static_cast<int>(i) + 1;
  return 0;
}

int CTavrixImportExportFile::GetPlayerId(int team, const std::string& name) {
  std::map<std::string, int32_t>& players = team == 1 ? m_mapVisitorPlayers : m_mapHomePlayers;
  // try_emplace leaves an id already stored untouched. Any team other than 1 uses the home map.
  return players.try_emplace(name, 0).first->second;
}

// Each token keeps the operator that follows it: "a+b*c" gives "a+", "b*" and "c", while "(a+b)*c"
// gives "(a+b)*" and "c".
int CTavrixImportExportFile::ParseFields(const std::string& formula, platform::StringArray& out) {
  out.clear();
  std::string rest;
  for (char c : formula)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') rest += c;
  for (size_t p = rest.find_first_of(kFormulaOperators); p != std::string::npos;
       p = rest.find_first_of(kFormulaOperators)) {
    switch (rest[p]) {
      case '(': {
        // The bracketed group ends where the count of open brackets, taken
        // from the first character on, comes back to 0.
        int open = 0;
        size_t end = std::string::npos;
        for (size_t i = 0; i < rest.size(); ++i) {
          open += rest[i] == '(' ? 1 : rest[i] == ')' ? -1 : 0;
          if (open == 0) {
            end = i;
            break;
          }
        }
        // Tokens split off before the unclosed bracket remain in out, so check the result before
        // using them.
        if (end == std::string::npos) return 0;
        p += end;
        if (end + 2 < rest.size()) {
          out.push_back(rest.substr(0, p + 2));
          // The operator after the group went into its token, so the erase below must remove it
          // too.
          ++p;
        } else {
          out.push_back(rest);
        }
        break;
      }
      case ')':
        break;
      default:
        out.push_back(rest.substr(0, p + 1));
        break;
    }
    // At least the operator found is removed on every pass, which is what ends the loop.
    rest.erase(0, std::min(rest.size(), p + 1));
  }
  if (!rest.empty()) out.push_back(rest);
  return 1;
}

int CTavrixImportExportFile::GetPeriod(int index) {
  const int regulation = GetPeriodsForRegulation();
  // With 2 regulation periods, indexes 0 and 1 give 1 and 2, and index 2 gives 2 - 2 + 5 = 5. With
  // 4 or more, index + 1 already continues into overtime.
  return regulation > 3 || index < regulation ? index + 1 : index - regulation + 5;
}

int CTavrixImportExportFile::GetPeriod(const std::string& period) {
  // The text counts from 1, so "3" becomes index 2, which is period 5 in a two-period sport.
  return GetPeriod(platform::AtoI(period) - 1);
}
