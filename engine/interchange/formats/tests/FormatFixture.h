// An open season for the roster formats: definition files written into the
// program folder (the current folder), roster files into the data root, the
// scripted Resolve chooser installed.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/testing/RosterDefinitions.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/text/Text.h"

namespace formats_testing {

using roster_definitions::kFixedDefinition;
using roster_definitions::kSeparatedDefinition;

class FormatTest : public teams_testing::TeamsTest {
 protected:
  FormatTest() {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    m_prompt->Clear();
  }

  // A file of the program folder, where the factory looks for definitions.
  static std::string WriteDefinition(const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::current_path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  std::string WriteRoster(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = m_root.Path() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Imports the roster bytes through the definition.
  int Import(const std::string& definition, const std::string& bytes, const std::string& fileName = "hawks.csv") {
    CTavrixFF format(WriteDefinition("roster.ffr", definition));
    format.SetImpPath(WriteRoster(fileName, bytes));
    return format.ImportRosterFile();
  }

  // The team's players as "NUMBER|FIRSTNAME|LASTNAME|POSITION|YEAR", by name.
  std::vector<std::string> Players(uint32_t team) const {
    return Rows(SeasonFile(kSeason), "SELECT NUMBER, FIRSTNAME, LASTNAME, POSITION, YEAR FROM ROSTERS WHERE TMID = " +
                                         std::to_string(team) + " AND LASTNAME <> 'TEAM' ORDER BY LASTNAME, FIRSTNAME");
  }
  // A record of the fixed-width definition.
  static std::string FixedRecord(const std::string& number, const std::string& name, const std::string& position,
                                 const std::string& year, const std::string& town) {
    return platform::FitToWidth(number, 3, true) + "-" + platform::FitToWidth(name, 24, true) +
           platform::FitToWidth(position, 2, true) + platform::FitToWidth(year, 2, true) +
           platform::FitToWidth(town, 20, true);
  }
  std::vector<std::string> Snapshot() const {
    std::vector<std::string> rows;
    for (const char* table : {"TEAMS", "ROSTERS"})
      for (const std::string& row : Rows(SeasonFile(kSeason), std::string("SELECT * FROM ") + table))
        rows.push_back(std::string(table) + ": " + row);
    return rows;
  }

  CTavrixScriptedImportChooser m_chooser;
};

}  // namespace formats_testing
