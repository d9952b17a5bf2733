/*
 * Turns an import log into a table of sections and keys with coloured cells. Read may first call
 * Refresh, which takes the season from the file name, opens it and writes each team section's game
 * count into the log. Read then opens the file anew, so the table includes those counts. Colour
 * runs last because it compares the finished values.
 */
#include "engine/ui/gridmodels/ImportLog.h"

#include <algorithm>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/error/Exception.h"

namespace {

constexpr size_t kValueCharacters = 256;

size_t RowOf(const platform::StringArray& keys, const std::string& key) {
  const auto found = std::find_if(keys.begin(), keys.end(), [&](const std::string& k) { return platform::EqualsNoCase(k, key); });
  // A missing key counts as the first row.
  return found == keys.end() ? 0 : static_cast<size_t>(found - keys.begin());
}

}  // namespace

std::string CTavrixImportLog::SeasonOfLog(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // Only the file name is searched, so an underscore in a folder does not count. The first
  // underscore splits it: "Import_Fall_24.txt" gives "Fall_24".
  const size_t separator = name.find('_');
  if (separator == std::string::npos || separator == 0) return {};
  std::string season = name.substr(separator + 1);
  if (platform::EndsWith(season, ".txt")) season.resize(season.size() - 4);
  return season;
}

int CTavrixImportLog::Refresh(const std::filesystem::path& file) {
  const std::string season = SeasonOfLog(file);
  if (season.empty()) return 0;
  try {
    // The season opens before the log does, so a season that fails to open leaves the log as it
    // was. The competitions counted below are those of the season opened here.
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
    platform::IniFile log(file);
    UpdateMDBGamesPlayed(log);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
  return 1;
}

void CTavrixImportLog::UpdateMDBGamesPlayed(platform::IniFile& log) {
  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec::GetArray(competitions);
  for (const std::string& section : log.GetSectionNames()) {
    // The team id follows the last underscore: "Team_7" gives 7. Sections such as "Summary" have
    // none and get no count.
    const size_t separator = section.rfind('_');
    if (separator == std::string::npos) continue;
    const auto team = static_cast<uint32_t>(platform::AtoI(section.substr(separator + 1)));
    const auto games = std::count_if(competitions.begin(), competitions.end(), [team](const CTavrixDBCompRec& game) {
      return game.GetVisitorTMID() == team || game.GetHomeTMID() == team;
    });
    log.WriteString(section, kGamesInDatabase, platform::Format("%d", static_cast<int>(games)));
  }
}

SImportLogTable CTavrixImportLog::Read(const std::filesystem::path& file, int refresh) {
  // The result is ignored on purpose of the flow: after a failed refresh the log is still shown
  // with the counts it already holds.
  if (refresh) Refresh(file);
  const platform::IniFile log(file);
  SImportLogTable table;
  table.m_sections = log.GetSectionNames();
  // Runs parallel to m_sections, so the position of an entry here is also its column in the table.
  std::vector<platform::IniDocument::Entries> sections;
  for (const std::string& section : table.m_sections) {
    sections.push_back(log.GetSection(section));
    for (const auto& entry : sections.back()) {
      // Keys are matched without regard to case, and the spelling seen first becomes the row's
      // name.
      const bool known = std::any_of(table.m_keys.begin(), table.m_keys.end(),
                                     [&](const std::string& key) { return platform::EqualsNoCase(key, entry.first); });
      if (!known) table.m_keys.push_back(entry.first);
    }
  }
  for (const std::string& key : table.m_keys) {
    platform::StringArray values;
    for (const auto& entries : sections) {
      const auto found = std::find_if(entries.begin(), entries.end(),
                                      [&](const auto& entry) { return platform::EqualsNoCase(entry.first, key); });
      values.push_back(found == entries.end() ? " " : platform::FirstCharacters(found->second, kValueCharacters));
    }
    table.m_values.push_back(values);
  }
  Colour(table);
  return table;
}

void CTavrixImportLog::Colour(SImportLogTable& table) {
  // RowOf answers 0 for a missing key, which is a valid index only while there is at least one
  // row.
  if (table.m_keys.empty()) return;
  const size_t inFile = RowOf(table.m_keys, kGamesInFile);
  const size_t inDatabase = RowOf(table.m_keys, kGamesInDatabase);
  const size_t added = RowOf(table.m_keys, kGamesAdded);
  for (size_t section = 0; section < table.m_sections.size(); ++section) {
    const int fileGames = platform::AtoI(table.m_values[inFile][section]);
    const int databaseGames = platform::AtoI(table.m_values[inDatabase][section]);
    if (fileGames != databaseGames) {
      // Each differing section colours both of its count cells: 10 in the file against 12 in the
      // database is red, 14 against 12 is yellow.
      const uint32_t colour = fileGames < databaseGames ? kRed : kYellow;
      table.m_colours.push_back({inFile, section, colour});
      table.m_colours.push_back({inDatabase, section, colour});
    }
    // Compared as text, so a section without this key, holding " ", is not coloured as if it had
    // added no games.
    if (table.m_values[added][section] == "0") table.m_colours.push_back({added, section, kLightYellow});
  }
}
