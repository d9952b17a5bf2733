// The files of a season: creating its folder, database, rules file and league
// list, renaming and deleting it, its teams' gender defaults, and the
// baseball game-day program started for it. Every failure is told to the user
// (platform/ui) and gives 0.
#pragma once

#include <filesystem>
#include <string>

class CTavrixSeasonFiles {
 public:
  // The message for a season database that could not be copied (errno).
  static std::string CopyErrorText(int error);

  // The data root, the common data folder and the new season's folder;
  // "The directory was not created" when one cannot be made, and for a
  // season folder that exists. Folders made before a failure stay.
  static int CreateSeasonFolder(const std::string& title);
  // The season database from the template, never over an existing file.
  static int CreateSeasonDatabase(const std::string& title);
  // Puts a writable copy of the program folder's rules file as the season's
  // "Rules.ini", over the one it has.
  static int CopyINIFile(const std::string& title, const std::string& rulesFile);

  // Renames the database file, then the folder; when the folder cannot be
  // renamed the file takes its old name back. A database the process still
  // has open is not renamed (its journal would stay behind).
  static int RenameSeason(const std::string& oldName, const std::string& title);
  // Deletes every entry of the season folder, then the folder: each entry
  // that cannot be deleted is named and the others still go.
  static int DeleteSeasonFolder(const std::string& season);

  // Every team of the open season takes the gender (men's when `male`); the
  // teams of the other gender lose their league id first.
  static void UpdateDefaultGenderSettings(int male);

  // "StonebyBaseball.exe" in "Stoneby Baseball" beside the program folder.
  static std::filesystem::path GetStonebyProgram();
  // Starts it for the season ("/DB:" + title), not waiting for it.
  static int ExecuteStonebyProcess(const std::string& title);
  // True when the rules file is a baseball league's: "MLB" after its first
  // character.
  static bool IsStonebyRulesFile(const std::string& rulesFile);
};
