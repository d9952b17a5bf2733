// A season-to-date import log (an INI file) as a table: a column per section,
// a row per key in first-seen order, and the colours that point at problems.
// A refresh first writes each team section's number of games in the season.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "platform/settings/IniFile.h"

struct SImportLogCell {
  size_t m_nRow;
  size_t m_nSection;
  uint32_t m_rgb;  // 0xRRGGBB background
};

struct SImportLogTable {
  platform::StringArray m_sections;
  platform::StringArray m_keys;
  std::vector<platform::StringArray> m_values;  // per key, per section; " " when absent
  std::vector<SImportLogCell> m_colours;
};

class CTavrixImportLog {
 public:
  static constexpr uint32_t kRed = 0xFF0000;
  static constexpr uint32_t kYellow = 0xFFFF00;
  static constexpr uint32_t kLightYellow = 0xFFFF80;
  static constexpr const char* kGamesInFile = "Number Games In Data File";
  static constexpr const char* kGamesInDatabase = "Number Games In Database";
  static constexpr const char* kGamesAdded = "Games Added On Last Import";

  // Reads the log, refreshing its game counts first when asked.
  static SImportLogTable Read(const std::filesystem::path& file, int refresh);
  // The season a log's own file name names: the text after its first "_"
  // (not at its start), less ".txt"; "" when none.
  static std::string SeasonOfLog(const std::filesystem::path& file);
  // Opens the log's season and writes the game counts of its team sections;
  // a season that does not open is shown as a caught database error and
  // refreshes nothing. 1 when written.
  static int Refresh(const std::filesystem::path& file);
  // Writes each team section's number of the open season's games.
  static void UpdateMDBGamesPlayed(platform::IniFile& log);

 private:
  static void Colour(SImportLogTable& table);
};
