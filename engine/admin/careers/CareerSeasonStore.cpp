/*
 * Moves print order and print name between map entries and one configuration file per season.
 * Reading and writing both go through CareerIni, which turns the season name into a file or into
 * nothing. Listing builds a fresh map by reading each season in turn, while the two updates share
 * UpdateEntry, which writes the file first and the map afterwards.
 */
#include "engine/admin/careers/CareerSeasonStore.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/database/lists/ListEntries.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"

namespace {

constexpr char kSection[] = "CAREER";
constexpr char kPrintOrder[] = "PrintOrder";
constexpr char kPrintName[] = "PrintName";
// The print name's buffer of 255 characters holds 254 and the terminator.
constexpr size_t kPrintNameMax = 254;

// The entry's configuration file, after trimming its season name; none for
// an empty or refused name.
std::optional<platform::IniFile> CareerIni(tagCareerSeasonMap& entry) {
  // The trimmed name stays in the caller's entry, even when no file results: "Old  " comes back as
  // "Old".
  entry.m_sSeasonName = platform::TrimRight(entry.m_sSeasonName);
  if (entry.m_sSeasonName.empty()) return std::nullopt;
  const std::filesystem::path path = GTavrixNameGenerator::GetConfigIniSeasonPath(entry.m_sSeasonName);
  if (path.empty()) return std::nullopt;
  return platform::IniFile(path);
}

// Returns 1 for a matching entry and 0 without one. The change is made on a copy, so an exception
// during the write leaves the map as it was. Both keys are written, so changing the name also
// writes back the order held in the map.
template <typename Change>
int UpdateEntry(const std::string& season, CareerSeasonMap& map, Change change) {
  auto entry = std::find_if(map.begin(), map.end(),
                            [&](const tagCareerSeasonMap& candidate) { return candidate.m_sSeasonName == season; });
  if (entry == map.end()) return 0;
  tagCareerSeasonMap changed = *entry;
  change(changed);
  WriteCareerSettings(changed);
  *entry = changed;
  return 1;
}

}  // namespace

void ReadCareerSettings(tagCareerSeasonMap& entry) {
  std::optional<platform::IniFile> ini = CareerIni(entry);
  // Without a file to ask, order and print name keep what the caller put in them.
  if (!ini) return;
  entry.m_nPrintOrder = ini->GetInt(kSection, kPrintOrder, 0);
  entry.m_sPrintName = ini->GetString(kSection, kPrintName, {}, kPrintNameMax);
}

void WriteCareerSettings(tagCareerSeasonMap& entry) {
  std::optional<platform::IniFile> ini = CareerIni(entry);
  if (!ini) return;
  ini->WriteString(kSection, kPrintOrder, platform::Format("%d", entry.m_nPrintOrder));
  ini->WriteString(kSection, kPrintName, entry.m_sPrintName);
}

int CTavrixCareerSeasonStore::GetArrayCarSeaMap(CareerSeasonMap& map) {
  map.clear();
  platform::StringArray seasons;
  ListSeasonDBs(seasons);
  for (const std::string& season : seasons) {
    tagCareerSeasonMap entry;
    entry.m_sSeasonName = season;
    ReadCareerSettings(entry);
    map.push_back(entry);
  }
  return 1;
}

int CTavrixCareerSeasonStore::UpdateSavePrintName(const std::string& season, CareerSeasonMap& map,
                                                  const std::string& name) {
  return UpdateEntry(season, map, [&](tagCareerSeasonMap& entry) { entry.m_sPrintName = name; });
}

int CTavrixCareerSeasonStore::UpdateSavePrintOrder(const std::string& season, CareerSeasonMap& map, int order) {
  return UpdateEntry(season, map, [&](tagCareerSeasonMap& entry) { entry.m_nPrintOrder = order; });
}
