#include "engine/database/schools/SchoolsDatabase.h"

#include <system_error>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/DaoError.h"
#include "platform/db/Database.h"
#include "platform/db/SqlQuote.h"

namespace fs = std::filesystem;

namespace {

// Text sizes chosen wide enough for what the central service sends, so that
// its values are stored whole and compare equal when read back.
constexpr const char* kCreateTable =
    "CREATE TABLE LeagueSchools (College_ID LONG, TEAMCODE TEXT(20), College_name TEXT(100), "
    "College_short_Name TEXT(20), City TEXT(50), State TEXT(30), Mascot TEXT(50), LEAGUE TEXT(50))";
constexpr const char* kCreateLeagueIndex = "CREATE INDEX LEAGUE ON LeagueSchools (LEAGUE)";
constexpr const char* kCreateTeamCodeIndex = "CREATE INDEX TEAMCODE ON LeagueSchools (TEAMCODE)";

}  // namespace

fs::path CTavrixSchoolsDatabase::GetPath() {
  return GTavrixNameGenerator::GetSeasonPath(GTavrixSeasonDBClient::GetOpenSeasonName()) / kFileName;
}

std::string CTavrixSchoolsDatabase::GetTableSource() {
  return platform::JetExternalTable(GetPath().string(), kTableName);
}

void CTavrixSchoolsDatabase::EnsureExists(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path, error)) return;
  // Built under another name and renamed, so that an interrupted creation
  // never leaves a file without its table.
  fs::path building = path;
  building += ".new";
  fs::remove(building, error);
  {
    platform::CDatabase database;
    database.Create(building.string());
    database.Execute(kCreateTable);
    database.Execute(kCreateLeagueIndex);
    database.Execute(kCreateTeamCodeIndex);
  }
  fs::rename(building, path, error);
  if (error) platform::ThrowDaoError(platform::kDaoDiskError, path.string());
}
