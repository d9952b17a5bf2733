/*
 * Loads the registered rules of one season from an INI file into memory and answers queries from
 * that copy. A load fixes the path, gives the installed selector a chance to supply a missing
 * file, then rebuilds the list in GetRulesCollection and marks the object initialized. The getters
 * search that list by exact name, while the setters change the list and write the same value to
 * the file. CompareRuleFile and GetOriginalTemplateName go back to the files on disk.
 */
#include "engine/database/rules/Rules.h"

#include <fstream>
#include <system_error>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;

namespace {

constexpr char kRulesSection[] = "RULES";
// A stored -1 cannot be told from a missing key, so a rule set to -1 also gives the caller's
// default.
constexpr int kAbsent = -1;
// What CompareRuleFile reads for a key the other file lacks.
constexpr int kAbsentInOther = -2;

// "Fall 2024\" and "Fall 2024/" name the season "Fall 2024".
std::string WithoutTrailingSeparator(std::string season) {
  if (!season.empty() && (season.back() == '\\' || season.back() == '/')) season.pop_back();
  return season;
}

}  // namespace

void CTavrixRules::SetRulesFileSelector(RulesFileSelector selector) {
  m_selectRulesFile = std::move(selector);
}

void CTavrixRules::LoadRules(const std::string& season) {
  LoadRulesCollection(GTavrixNameGenerator::GetRulesIniSeasonPath(WithoutTrailingSeparator(season)),
                      0);
}

void CTavrixRules::LoadRulesCollection(const fs::path& file, int relative) {
  m_rulesFilePath = relative ? GTavrixNameGenerator::GetCommonTavrixAppPath() / file : file;
  // The selector has to run before the read below, so that a file it puts at the path is loaded by
  // this same call. An empty path never reaches it.
  if (!m_rulesFilePath.empty() && !IsValidFile(m_rulesFilePath)) GetRulesFile();
  GetRulesCollection();
  // Set even when no file was found, so that RulesClient does not load, and ask, again on each
  // query.
  m_bInitialized = 1;
}

int CTavrixRules::GetIntRule(const std::string& name, int defaultValue) const {
  const int index = FindRuleInCollection(name);
  if (index < 0 || m_aRules[index].m_nValue == kAbsent) return defaultValue;
  return m_aRules[index].m_nValue;
}

int CTavrixRules::GetBoolRule(const std::string& name, int defaultValue) const {
  const int index = FindRuleInCollection(name);
  if (index < 0 || m_aRules[index].m_nValue == kAbsent) return defaultValue;
  // Only 1 counts as true: a stored 2 gives 0, not the default.
  return m_aRules[index].m_nValue == 1 ? 1 : 0;
}

int CTavrixRules::SetIntRule(const std::string& name, int value) {
  const int index = FindRuleInCollection(name);
  if (index < 0) return 0;
  m_aRules[index].m_nValue = value;
  platform::IniFile file(m_rulesFilePath);
  return file.WriteString(kRulesSection, name, platform::Format("%d", value)) ? 1 : 0;
}

int CTavrixRules::SetBoolRule(const std::string& name, int value) { return SetIntRule(name, value); }

SRulesType CTavrixRules::GetIndexRule(int index) const {
  if (index < 0 || index >= GetRuleSize()) return {};
  return m_aRules[index];
}

std::string CTavrixRules::GetOriginalTemplateName() const {
  // Binary mode leaves line ends untranslated, so the carriage return of a CRLF file is stripped
  // by hand below.
  std::ifstream file(m_rulesFilePath, std::ios::binary);
  std::string line;
  if (!std::getline(file, line) || !std::getline(file, line)) return {};
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return platform::EnsureUtf8(line);
}

int CTavrixRules::CompareRuleFile(const fs::path& folder, const std::string& fileName) const {
  const fs::path path = folder.empty() ? fs::path(fileName) : folder / fileName;
  if (!IsValidFile(path)) return 0;
  std::error_code error;
  const fs::path fullPath = fs::absolute(path, error);
  if (error) return 0;

  const platform::IniFile other(fullPath);
  for (const SRulesType& rule : m_aRules) {
    // With 45 loaded, a 40 in the other file ends the comparison, while a missing key reads -2 and
    // is skipped. A rule the loaded file lacks is held as -1, so a 0 for it in the other file
    // differs too.
    const int value = other.GetInt(kRulesSection, rule.m_sName, kAbsentInOther);
    if (value != kAbsentInOther && value != rule.m_nValue) return 0;
  }
  CTavrixRules otherRules;
  otherRules.LoadRulesCollection(fullPath, 0);
  return otherRules.GetOriginalTemplateName() == GetOriginalTemplateName() ? 1 : 0;
}

int CTavrixRules::GetSeasonBoolRule(const std::string& season, const std::string& name,
                                    int defaultValue) {
  CTavrixRules rules;
  rules.LoadRules(season);
  return rules.GetBoolRule(name, defaultValue);
}

int CTavrixRules::FindRuleInCollection(const std::string& name) const {
  for (size_t i = 0; i < m_aRules.size(); ++i)
    if (m_aRules[i].m_sName == name) return static_cast<int>(i);
  return -1;
}

void CTavrixRules::GetRulesCollection() {
  platform::StringArray names;
  GTavrixNameGenerator::LoadRuleStrings(names);
  const platform::IniFile file(m_rulesFilePath);
  m_aRules.clear();
  // Each registered name gets an entry, in the order received, even when the file lacks it;
  // lookups and index access rely on this.
  for (const std::string& name : names)
    m_aRules.push_back({name, file.GetInt(kRulesSection, name, kAbsent)});
}

void CTavrixRules::GetRulesFile() {
  if (m_selectRulesFile) m_selectRulesFile(m_rulesFilePath);
}

int CTavrixRules::IsValidFile(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error) ? 1 : 0;
}
