// Two seasons, "Fall" with its own rules and "Spring" whose rules file holds
// none, and a program folder without rules files, so the rules files found
// are just these two.
#pragma once

#include <filesystem>
#include <string>

#include "engine/database/rules/testing/RulesFixture.h"
#include "tests/support/TempFolder.h"

class RulesFilesFixture : public RulesFixture {
 protected:
  RulesFilesFixture() : m_savedFolder(std::filesystem::current_path()) {
    m_fall = AddSeason("Fall", "NumberOfPeriods=3\r\nCountUpOrDown=1\r\n");
    m_spring = AddSeason("Spring", "");
    std::filesystem::current_path(m_program.Path());
  }
  ~RulesFilesFixture() override { std::filesystem::current_path(m_savedFolder); }

  static std::filesystem::path AddSeason(const std::string& season, const std::string& rules) {
    const std::filesystem::path path = WriteRules(season, rules);
    testing_support::WriteFile(GTavrixNameGenerator::GetSeasonDBPath(season), "");
    return path;
  }
  // Takes every write bit away; the settings decide on the mode bits alone,
  // so this holds also when the tests run as root.
  static void MakeReadOnly(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  static void MakeWritable(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  }

  testing_support::TempFolder m_program;
  std::filesystem::path m_savedFolder;
  std::filesystem::path m_fall;
  std::filesystem::path m_spring;
};
