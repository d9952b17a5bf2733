// An open season for the native imports: teams and players made through
// their records, native files written from sections, the scripted chooser
// installed, and a snapshot of every table an import writes.
#pragma once

#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"

namespace import_testing {

// One section of a native file: its header (name and columns) and its
// records, each with its values joined by TAB; no records writes "[]".
inline std::string Section(const std::string& header, const std::vector<std::string>& records) {
  std::string text = "{" + header + "}\r\n";
  if (records.empty()) text += "[]\r\n";
  for (const std::string& record : records) text += "[" + record + "]\r\n";
  return text;
}

inline std::string Header(const std::string& kind = "COMPETITIONS", const std::string& version = "5.10.0.0",
                          const std::string& sport = "VXSOC") {
  return "<" + sport + "\t" + version + "\tWritten by a test\t" + kind + ">\r\n";
}

class ImportTest : public teams_testing::TeamsTest {
 protected:
  ImportTest() { GTavrixNameGenerator::SetSportAbbrev("VXSOC"); }

  static CTavrixDBTeamRec AddTeam(const std::string& location, const std::string& nickname, const std::string& abbrev) {
    CTavrixDBTeamRec team;
    team.m_sLocation = location;
    team.m_sNickname = nickname;
    team.m_sAbbrev = abbrev;
    EXPECT_EQ(team.AddRecord(), 1);
    return team;
  }

  // Writes the text as a file of the data root and imports it.
  int ImportText(const std::string& text, const std::string& name = "game.txt") {
    const std::string path = WriteFile(text, name);
    CTavrixImportExportFile file;
    return file.ImportCompetitionFile(path);
  }
  std::string WriteFile(const std::string& text, const std::string& name) const {
    const std::filesystem::path path = m_root.Path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }

  // Every row of the tables an import writes, table by table.
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> rows;
    for (const char* table : {"TEAMS", "ROSTERS", "COMPETITIONS", "PERIODS", "PERIODTOTALS", "SEASON", "CARDS",
                              "GOALS", "SHOOTOUT"}) {
      for (const std::string& row : Rows(SeasonFile(kSeason), std::string("SELECT * FROM ") + table)) {
        rows.push_back(std::string(table) + ": " + row);
      }
    }
    return rows;
  }

  CTavrixScriptedImportChooser m_chooser;
};

}  // namespace import_testing
