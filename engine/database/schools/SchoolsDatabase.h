// The season's schools database "Schools.mdb": one table, LeagueSchools, of
// the schools of the leagues the central service knows. The file is made,
// with its empty table, on first use in a season.
#pragma once

#include <filesystem>
#include <string>

class CTavrixSchoolsDatabase {
 public:
  static constexpr const char* kFileName = "Schools.mdb";
  static constexpr const char* kTableName = "LeagueSchools";

  // The file in the open season's folder (in the common data folder when no
  // season is open).
  static std::filesystem::path GetPath();
  // "[; database=path].LeagueSchools": the table as the season database's
  // SQL names it.
  static std::string GetTableSource();
  // Makes the file with its table when it does not exist yet; raises
  // CDaoException when it cannot be written.
  static void EnsureExists(const std::filesystem::path& path);
};
