// A data root and a program folder of their own for each test: the season
// template is written into the program folder (the working directory), the
// trash lies under the data root, and no season is open before or after.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace dbcore_testing {

namespace fs = std::filesystem;

class SeasonFixture : public ::testing::Test {
 protected:
  SeasonFixture() : m_previousFolder(fs::current_path()) {
    fs::current_path(m_program.Path());
    setenv("XDG_DATA_HOME", (m_root.Path() / "xdg").c_str(), 1);
    GTavrixNameGenerator::SetSystemDBName("VXSOC");
    GTavrixNameGenerator::SetCommonTavrixAppPath();
  }
  ~SeasonFixture() override {
    GTavrixSeasonDBClient::CloseSeason();
    unsetenv("XDG_DATA_HOME");
    fs::current_path(m_previousFolder);
  }

  static fs::path SeasonFile(const std::string& season) { return GTavrixNameGenerator::GetSeasonDBPath(season); }

  // A season database made from the template.
  static fs::path MakeSeason(const std::string& season) {
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(SeasonFile(season));
    return SeasonFile(season);
  }

  // A season database made of the given SQLite script alone.
  static fs::path MakeSeasonFromSql(const std::string& season, const std::string& sql) {
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
    RunSql(SeasonFile(season), sql);
    return SeasonFile(season);
  }

  static void OpenSeason(const std::string& season) {
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  }

  // Runs SQLite SQL on a file (created when missing) outside the engine.
  static void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, ("PRAGMA journal_mode=WAL;" + sql).c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }

  // The rows of a query, their columns joined by "|" ("NULL" for null); a
  // file that does not open or a query that does not compile fails the test.
  static std::vector<std::string> Rows(const fs::path& file, const std::string& sql) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql << " on " << file;
    } else {
      while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
          const unsigned char* text = sqlite3_column_text(statement, column);
          row += (column ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(row);
      }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }
  // The values of a one-column query.
  static std::vector<std::string> Column(const fs::path& file, const std::string& sql) { return Rows(file, sql); }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_program;
  platform::ScopedPromptRecorder m_prompt;

 private:
  fs::path m_previousFolder;
};

}  // namespace dbcore_testing
