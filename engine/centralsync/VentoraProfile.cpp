/*
 * Keeps synchronisation profiles as sections of one INI file, each named "Profile" plus its id,
 * and the id used last in a settings section. Set fills an object from its section, Save writes
 * the fields back, and GetArray finds the sections by name and loads each through Set. An id of 0
 * means no profile, so Set and Save refuse it. Changed fields reach the file only through Save.
 */
#include "engine/centralsync/VentoraProfile.h"

#include <algorithm>
#include <cctype>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/IniFileCache.h"
#include "platform/text/Text.h"

namespace {

constexpr const char kProfileFile[] = "QelSync.ini";
constexpr const char kSectionPrefix[] = "Profile";
constexpr const char kSettingsSection[] = "Settings";
constexpr const char kLastProfileKey[] = "LastProfileId";

constexpr const char kUrlKey[] = "URL";
constexpr const char kSeasonKey[] = "Season";
constexpr const char kTeamKey[] = "TeamId";
constexpr const char kEmailKey[] = "Email";
constexpr const char kOrgKey[] = "OrgId";
constexpr const char kTournKey[] = "TournId";
constexpr const char kOrgNameKey[] = "OrgName";
constexpr const char kTypeKey[] = "Type";

std::string SectionName(uint32_t profileId) { return platform::Format("%s%u", kSectionPrefix, profileId); }

// The id of a section "Profile<digits>"; 0 for any other section.
uint32_t SectionProfileId(const std::string& section) {
  const size_t prefix = sizeof(kSectionPrefix) - 1;
  // Ten digits are enough for 4294967295, the largest id, and keep the sum below from overflowing
  // 64 bits. With the seven letters of the prefix, names of 8 to 17 characters pass.
  if (section.size() <= prefix || section.size() > prefix + 10 ||
      !platform::StartsWithNoCase(section, kSectionPrefix)) {
    return 0;
  }
  uint64_t id = 0;
  for (size_t i = prefix; i < section.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(section[i]))) return 0;
    id = id * 10 + static_cast<uint64_t>(section[i] - '0');
  }
  // "Profile4294967296" has ten digits but is one too large, so it gives 0 like a name that does
  // not match.
  return id <= 0xFFFFFFFFu ? static_cast<uint32_t>(id) : 0;
}

// A missing key reads as 0, which for the profile used last means none.
uint32_t ReadNumber(const platform::IniFile& file, const std::string& section, const char* key) {
  return static_cast<uint32_t>(file.GetInt(section, key, 0));
}

}  // namespace

CTavrixVentoraProfile::CTavrixVentoraProfile(uint32_t profileId) : m_dwProfileId(profileId) {}

int CTavrixVentoraProfile::IsValid() const { return m_dwProfileId != 0 ? 1 : 0; }

void CTavrixVentoraProfile::Reset() { *this = CTavrixVentoraProfile(); }

int CTavrixVentoraProfile::Set(uint32_t profileId) {
  // Done before the checks, so a failed Set leaves an invalid, blank profile rather than the
  // fields of the previous one.
  Reset();
  const platform::IniFile file(GetProfileFilePath());
  const std::string section = SectionName(profileId);
  if (profileId == 0 || file.GetSection(section).empty()) return 0;
  m_dwProfileId = profileId;
  m_strURL = file.GetString(section, kUrlKey);
  m_strSeason = file.GetString(section, kSeasonKey);
  m_dwTeamId = ReadNumber(file, section, kTeamKey);
  m_strEmail = file.GetString(section, kEmailKey);
  m_dwOrgId = ReadNumber(file, section, kOrgKey);
  m_dwTournId = ReadNumber(file, section, kTournKey);
  // A section without a type counts as a full synchronisation.
  m_nType = file.GetInt(section, kTypeKey, TYPE_FULL);
  return 1;
}

int CTavrixVentoraProfile::Save() const {
  if (!IsValid()) return 0;
  const std::string section = SectionName(m_dwProfileId);
  // All the values are set within one Update call, so the profile is handed over as a whole.
  return platform::IniFileCache::Update(GetProfileFilePath(),
                                        [&](platform::IniDocument& document) {
                                          document.Set(section, kUrlKey, m_strURL);
                                          document.Set(section, kSeasonKey, m_strSeason);
                                          document.Set(section, kTeamKey, std::to_string(m_dwTeamId));
                                          document.Set(section, kEmailKey, m_strEmail);
                                          document.Set(section, kOrgKey, std::to_string(m_dwOrgId));
                                          document.Set(section, kTournKey, std::to_string(m_dwTournId));
                                          document.Set(section, kTypeKey, std::to_string(m_nType));
                                          return true;
                                        })
             ? 1
             : 0;
}

// The name is not a field of the object: it is read from the file on each call, and Save does not
// write it.
std::string CTavrixVentoraProfile::GetOrgName() const {
  if (!IsValid()) return {};
  return platform::IniFile(GetProfileFilePath()).GetString(SectionName(m_dwProfileId), kOrgNameKey);
}

// Season "Spring" with the full type and id 7 gives "Spring - Full Sync (7)"; for an unknown type
// the middle part is empty.
std::string CTavrixVentoraProfile::GetString() const {
  return platform::Format("%s - %s (%u)", m_strSeason.c_str(), GetTypeString().c_str(), m_dwProfileId);
}

std::string CTavrixVentoraProfile::GetTypeString() const { return GetTypeString(m_nType); }

std::string CTavrixVentoraProfile::GetTypeString(int32_t type) {
  switch (type) {
    case TYPE_FULL:
      return "Full Sync";
    case TYPE_RETRIEVE:
      return "Retrieve Sync";
    case TYPE_SINGLE:
      return "Sync Single";
    case TYPE_TOURNEY:
      return "Sync Tourney";
    default:
      return "";
  }
}

int CTavrixVentoraProfile::GetArray(std::vector<CTavrixVentoraProfile>& profiles) {
  profiles.clear();
  std::vector<uint32_t> ids;
  for (const std::string& section : platform::IniFile(GetProfileFilePath()).GetSectionNames()) {
    const uint32_t id = SectionProfileId(section);
    // "Profile7" and "Profile007" both give id 7, so the check keeps one profile from being listed
    // twice.
    if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  // Sorted as numbers, so 9 comes before 10, whatever the order of the sections in the file.
  std::sort(ids.begin(), ids.end());
  for (const uint32_t id : ids) {
    CTavrixVentoraProfile profile;
    // Set looks for the name without leading zeros. If the file has only "Profile007", there is no
    // section "Profile7" and the id is skipped.
    if (profile.Set(id)) profiles.push_back(profile);
  }
  return static_cast<int>(profiles.size());
}

uint32_t CTavrixVentoraProfile::GetLastSyncProfileId() {
  return ReadNumber(platform::IniFile(GetProfileFilePath()), kSettingsSection, kLastProfileKey);
}

// The id is written without checking that such a profile exists, so a reader should be ready for
// one that Set refuses.
int CTavrixVentoraProfile::SetLastSyncProfileId(uint32_t profileId) {
  return platform::IniFile(GetProfileFilePath())
                 .WriteString(kSettingsSection, kLastProfileKey, std::to_string(profileId))
             ? 1
             : 0;
}

std::filesystem::path CTavrixVentoraProfile::GetProfileFilePath() {
  return GTavrixNameGenerator::GetCommonTavrixAppPath() / kProfileFile;
}
