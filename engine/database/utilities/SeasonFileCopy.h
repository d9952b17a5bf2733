// Copies the files of a season folder or of the program's working folder;
// every copied file is on disk when the copy answers.
// Database files ("*.mdb") go through the database's online backup, so a
// copy is consistent even while the database is open and written; their
// journal side files are never copied.
#pragma once

#include <filesystem>
#include <string>

class CTavrixSeasonFileCopy {
 public:
  // Every file of the source folder (not its sub-folders) into the target,
  // overwriting, each once. The first failure stops the copy with 0: a plain
  // file with the file manager's message, a database with the backup error.
  static int CopyFolder(const std::filesystem::path& source, const std::filesystem::path& target);
  // The entries of the source folder whose names the target lacks, side
  // files left out: files as hard links (copies where the target's file
  // system has none), sub-folders with their contents. 1 when all are there;
  // a failure shows why and gives 0.
  static int CopyMissing(const std::filesystem::path& source, const std::filesystem::path& target);
  // The files of the source folder whose extension is `extension` (".mdb" or
  // ".ini", any case), overwriting. A plain file that cannot be copied is
  // passed over; a database that cannot be copied stops the copy with the
  // backup error and 0.
  static int CopyByPattern(const std::filesystem::path& source, const std::filesystem::path& target,
                           const std::string& extension);
  // Gives every file of the folder the owner's write permission.
  static void ClearAttributes(const std::filesystem::path& folder);

 private:
  static bool IsDatabase(const std::filesystem::path& file);
  static bool IsSideFile(const std::filesystem::path& file);
  // One file into the target folder, a database by its online copy; shows
  // why when it fails.
  static int CopyFile(const std::filesystem::path& file, const std::filesystem::path& target);
  // The online copy of one database; shows the backup error when it fails.
  static int CopyDatabase(const std::filesystem::path& file, const std::filesystem::path& target);
};
