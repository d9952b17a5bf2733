/*
 * Keeps the conferences of a season as sections of an ini file and edits one of them in memory.
 * Set fixes the season and the id, then either loads the section or picks a free number; changes
 * to names and teams stay in the object until ConferenceSet writes them. The number is part of the
 * section name, so listing conferences and finding a free number need only the section names. A
 * new number is not reserved before the save: two new conferences set up before either is saved
 * get the same one.
 */
#include "engine/database/conferences/Conference.h"

#include <algorithm>
#include <cstdlib>

#include "engine/database/conferences/ContainsValue.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/IniFileCache.h"

namespace {

constexpr char kDefaultSection[] = "Default";
constexpr char kDefaultKey[] = "ConfId";

// "%lu" as written; a text that is no number gives 0.
uint32_t TeamIdOf(const std::string& value) {
  // A minus sign wraps around: "-1" gives 4294967295, the same id that GetTeamIdArrayAsString
  // writes as -1.
  return static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
}

}  // namespace

CTavrixConference::CTavrixConference(uint32_t id, const std::string& season)
    : m_nId(id), m_sSeason(season) {
  if (m_nId)
    ConferenceGet();
  else
    Reset();
}

int CTavrixConference::Set(uint32_t id, const std::string& season) {
  m_nId = id;
  if (!season.empty()) m_sSeason = season;
  if (m_sSeason.empty()) return 0;
  if (m_nId) {
    ConferenceGet();
    return 1;
  }
  m_sName.clear();
  m_sPrintName.clear();
  m_aTeamIds.clear();
  // Needs m_sSeason, which is set above, because the free number is looked up in that season's
  // file.
  m_nId = GetNextAvailNumber();
  return 1;
}

void CTavrixConference::Reset() {
  m_nId = 0;
  m_sName.clear();
  m_sPrintName.clear();
  m_aTeamIds.clear();
  m_sSeason.clear();
}

int CTavrixConference::AddTeam(uint32_t teamId) {
  if (teamId == 0 || ContainsValue(teamId, m_aTeamIds)) return 0;
  // New teams go to the end, and this order becomes Tm0, Tm1 and so on in the file.
  m_aTeamIds.push_back(teamId);
  return 1;
}

int CTavrixConference::RemoveTeam(uint32_t teamId) {
  const int position = teamId ? ContainsValue(teamId, m_aTeamIds) : 0;
  if (!position) return 0;
  // The position counts from 1, the iterator from 0: removing 7 from 12, 7, 30 finds position 2
  // and erases begin() + 1.
  m_aTeamIds.erase(m_aTeamIds.begin() + (position - 1));
  return 1;
}

int CTavrixConference::IsConferenceTeam(uint32_t teamId) const {
  return ContainsValue(teamId, m_aTeamIds) ? 1 : 0;
}

void CTavrixConference::SetTeamIdArray(const uint32_t* teamIds, uint16_t count) {
  m_aTeamIds.clear();
  for (uint16_t i = 0; i < count; ++i)
    if (teamIds[i]) m_aTeamIds.push_back(teamIds[i]);
}

std::string CTavrixConference::GetTeamIdArrayAsString() const {
  platform::StringArray ids;
  for (uint32_t id : m_aTeamIds) ids.push_back(platform::Format("%d", static_cast<int32_t>(id)));
  return platform::Join(ids, ",");
}

int CTavrixConference::Equals(const CTavrixConference& other, int sameIdAndSeason) const {
  if (sameIdAndSeason && (m_nId != other.m_nId || m_sSeason != other.m_sSeason)) return 0;
  // Equal sizes make the one-way search below sufficient, provided that no id is repeated within a
  // conference. Names are compared with regard to case.
  if (m_sName != other.m_sName || m_sPrintName != other.m_sPrintName ||
      m_aTeamIds.size() != other.m_aTeamIds.size())
    return 0;
  for (uint32_t id : m_aTeamIds)
    if (id == 0 || !ContainsValue(id, other.m_aTeamIds)) return 0;
  return 1;
}

int CTavrixConference::ConferenceGet() {
  m_sName = " ";
  m_sPrintName = " ";
  IdArray teamIds;
  const platform::IniFile file(GetConfIniFileName(m_sSeason));
  for (const auto& [key, value] : file.GetSection(GetRegistryKeyNameOnly())) {
    // Only the start of a key is compared. The digits after "Tm" are not read, so the teams take
    // the order in which the section's entries are listed.
    if (platform::StartsWith(key, "Unq"))
      m_sName = value;
    else if (platform::StartsWith(key, "Prn"))
      m_sPrintName = value;
    else if (platform::StartsWith(key, "Tm"))
      teamIds.push_back(TeamIdOf(value));
  }
  m_aTeamIds = std::move(teamIds);
  return 1;
}

int CTavrixConference::ConferenceSet() {
  const std::string section = GetRegistryKeyNameOnly();
  return platform::IniFileCache::Update(GetConfIniFileName(m_sSeason),
                                        [&](platform::IniDocument& document) {
                                          // Without the removal, old keys would outlive a shorter
                                          // list: going from three teams to one would leave Tm1
                                          // and Tm2 behind, and the next load would bring those
                                          // teams back.
                                          document.RemoveSection(section);
                                          document.Set(section, "Unq", m_sName);
                                          document.Set(section, "Prn", m_sPrintName);
                                          for (size_t i = 0; i < m_aTeamIds.size(); ++i)
                                            document.Set(section, platform::Format("Tm%zu", i),
                                                         platform::Format("%u", m_aTeamIds[i]));
                                          return true;
                                        })
             ? 1
             : 0;
}

// Removes the section only; a default that names this conference keeps its number.
int CTavrixConference::ConferenceDelete() {
  platform::IniFile file(GetConfIniFileName(m_sSeason));
  return file.DeleteSection(GetRegistryKeyNameOnly()) ? 1 : 0;
}

std::string CTavrixConference::GetRegistryKeyNameOnly() const {
  // Pads to at least five digits and cuts nothing: 1 gives "Co00001", 120000 gives "Co120000".
  return platform::Format("%s%5.5d", "Co", static_cast<int32_t>(m_nId));
}

std::filesystem::path CTavrixConference::GetConfIniFileName(const std::string& season) {
  const std::filesystem::path folder = GTavrixNameGenerator::GetSeasonPath(season);
  // An empty folder stays empty; appending the file name would give a relative path into the
  // current directory.
  return folder.empty() ? folder : folder / "Conferences.ini";
}

void CTavrixConference::ConferenceGetAllIDs(platform::StringArray& names,
                                            const std::string& season) {
  platform::StringArray found;
  // The section "Default" does not contain "Co" and so drops out here.
  for (const std::string& name : platform::IniFile(GetConfIniFileName(season)).GetSectionNames())
    if (name.find("Co") != std::string::npos) found.push_back(name);
  // Sorted as text, which matches number order as long as the names have five digits; "Co120000"
  // would come before "Co99999".
  std::sort(found.begin(), found.end());
  names.insert(names.end(), found.begin(), found.end());
}

std::string CTavrixConference::ExtractValue(const std::string& line) {
  const size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

int CTavrixConference::GetArray(std::vector<CTavrixConference>& conferences,
                                const std::string& season) {
  // Cleared before the season is checked, so the caller gets an empty list even when the result is
  // 0.
  conferences.clear();
  if (season.empty()) return 0;
  platform::StringArray names;
  ConferenceGetAllIDs(names, season);
  for (const std::string& name : names) {
    CTavrixConference conference;
    conference.Set(NumberOfSection(name), season);
    conferences.push_back(conference);
  }
  return 1;
}

// Writes 0 through id when no default is stored. The number is not checked against the existing
// sections.
int CTavrixConference::GetDefaultImport(const std::string& season, uint32_t* id) {
  if (season.empty() || !id) return 0;
  *id = static_cast<uint32_t>(
      platform::IniFile(GetConfIniFileName(season)).GetInt(kDefaultSection, kDefaultKey, 0));
  return *id != 0 ? 1 : 0;
}

int CTavrixConference::SetDefaultImport(const std::string& season, uint32_t id) {
  if (season.empty()) return 0;
  platform::IniFile file(GetConfIniFileName(season));
  // An id of 0 is stored like any other, and GetDefaultImport then reports that there is no
  // default.
  return file.WriteString(kDefaultSection, kDefaultKey, platform::Format("%u", id)) ? 1 : 0;
}

uint32_t CTavrixConference::GetNextAvailNumber() const {
  if (m_sSeason.empty()) return 0;
  platform::StringArray names;
  ConferenceGetAllIDs(names, m_sSeason);
  std::vector<uint32_t> numbers;
  for (const std::string& name : names) numbers.push_back(NumberOfSection(name));
  // Takes the lowest unused number: with 1, 2 and 4 in the file the result is 3. The number of a
  // deleted conference is therefore given out again.
  uint32_t next = 1;
  while (ContainsValue(next, numbers)) ++next;
  return next;
}

// The number after the first two characters of a conference section name.
uint32_t CTavrixConference::NumberOfSection(const std::string& name) {
  // The name must have at least two characters or substr throws; the names from
  // ConferenceGetAllIDs contain "Co" and so meet this.
  return static_cast<uint32_t>(platform::AtoI(name.substr(2)));
}
