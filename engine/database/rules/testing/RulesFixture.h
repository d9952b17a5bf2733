// A data root with the soccer program's names and rule names, and helpers
// that lay down a season's rules file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/database/rules/Rules.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "tests/support/TempFolder.h"

class RulesFixture : public ::testing::Test {
 protected:
  RulesFixture() {
    GTavrixNameGenerator::SetAppName("Tavrix Soccer");
    GTavrixNameGenerator::SetSportCode("SO");
    GTavrixNameGenerator::SetRuleStrings(
        {"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
  }
  ~RulesFixture() override { CTavrixRules::SetRulesFileSelector(nullptr); }

  // Writes the season's "Rules.ini": a comment, the template name and the rules.
  static std::filesystem::path WriteRules(const std::string& season, const std::string& rules,
                                          const std::string& templateName = "; College Soccer") {
    std::filesystem::path path = GTavrixNameGenerator::GetRulesIniSeasonPath(season);
    std::filesystem::create_directories(path.parent_path());
    testing_support::WriteFile(path, "; Rules file\r\n" + templateName + "\r\n[RULES]\r\n" + rules);
    return path;
  }

  testing_support::ScopedDataRoot m_root;
};
