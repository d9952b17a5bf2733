// The database files an installer leaves in the program folder (the working
// directory): the season template "Season.mdb", from which every season
// database is made and updated, and the system database. Both are written
// from the schema scripts when missing; the template also when it was written
// from another version of the season schema.
#pragma once

#include <filesystem>

class CTavrixDatabaseTemplates {
 public:
  static std::filesystem::path GetSeasonTemplatePath();
  // The sport's system database ("VXSOC.mdb" for soccer).
  static std::filesystem::path GetSystemDatabasePath();

  // Raise CDaoException when the file cannot be written.
  static void EnsureSeasonTemplate();
  // Never replaces an existing system database: it holds the user's rows.
  static void EnsureSystemDatabase();

  // A new season database at the path, copied from the template; raises
  // CFileException (with the system's error number) when the file exists or
  // cannot be written.
  static void CreateSeasonDatabase(const std::filesystem::path& target);
  // Copies the league list "Schools.mdb" of the program folder into the
  // season folder, writable, unless the folder has one; 1 when copied.
  static int CopyLeagueList(const std::filesystem::path& seasonFolder);
};
