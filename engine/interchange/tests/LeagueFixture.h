// A season for the league imports and the code check: the program's settings
// in a profile file of the test's own, the engine's records, and the
// season's league list when a test writes one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/schools/SchoolsDatabase.h"
#include "engine/interchange/tests/ImportFixture.h"
#include "platform/db/SqlQuote.h"
#include "platform/settings/AppProfile.h"

namespace import_testing {

class LeagueTest : public ImportTest {
 protected:
  LeagueTest() { platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini"); }
  ~LeagueTest() override { platform::AppProfile::SetIniPath({}); }

  // The season's league list, its schools given as (college id, team code).
  static void WriteSchools(const std::vector<std::pair<int, std::string>>& schools) {
    const std::filesystem::path path = CTavrixSchoolsDatabase::GetPath();
    CTavrixSchoolsDatabase::EnsureExists(path);
    for (const auto& [id, code] : schools)
      RunSql(path, "INSERT INTO LeagueSchools (College_ID, TEAMCODE) VALUES (" + std::to_string(id) + ", " +
                       platform::QuoteSqlText(code) + ")");
  }

  CTavrixDBEngineRecordFactory m_factory;
};

}  // namespace import_testing
