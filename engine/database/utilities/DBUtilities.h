// File-level maintenance of a season: backup of its folder, restore from a
// backup, repair and compaction of its database, the date of the last backup
// and deletion of a backup folder. The database utilities dialog makes one
// object per button press. The pseudo-season "Teams\Rosters" stands for the
// system data: the "*.mdb" and "*.ini" files of the working folder, backed up
// in the folder "System".
//
// Backups live under the common data folder's "Backup" folder (or under the
// target a caller gives), one folder per season named after it. A backup, the
// safety copy and a restored season are each written into a new folder beside
// their place and take it at once (CTavrixFolderSwap), so a crash leaves the
// previous folder or the new one, whole. The empty season name is refused
// everywhere: it would name the common data folder; so are "System" (the
// system data's backup folder) and a season whose folder is the backups'
// root. Backup needs the season's database, Restore the backup's.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>

class CTavrixDBUtilities {
 public:
  CTavrixDBUtilities() = default;
  CTavrixDBUtilities(const CTavrixDBUtilities&) = delete;
  CTavrixDBUtilities& operator=(const CTavrixDBUtilities&) = delete;
  // Reopens the open game's season database when another one is open.
  virtual ~CTavrixDBUtilities();

  // Copies the season's files into root/season (root/System for the system
  // data); the root is the target, or the default root when it is empty.
  // 1 when copied.
  virtual int Backup(const std::string& season, const std::string& target);
  // Refused while the open game is in this season. The database is closed
  // when open, checked, compacted through a copy beside it that replaces it,
  // and reopened. 1 when compacted.
  virtual int RepairCompact(const std::string& season);
  // Moves the files of base/season (the default backup folder without a
  // base) to the trash with the flags and removes the folder; 1 when deleted.
  virtual int DeleteSeasonFolder(const std::string& season, uint16_t flags, const std::string& base);
  // "Sept 05, 2012 3:07 PM": the last change of the backup database, "" when
  // there is none.
  virtual std::string GetBackupDate(const std::string& season, const std::string& target);
  // After the user agreed and a safety copy of the current files was made in
  // the default root's "QelTemp" folder, copies the backup over the season's
  // files; the season's other files stay. A failed restore leaves the
  // season's files as they were. 1 when restored.
  virtual int Restore(const std::string& season, const std::string& target);

  // The last-backup text of a local time.
  static std::string FormatBackupDate(const std::tm& time);

 private:
  static bool IsSystemData(const std::string& season);
  static std::filesystem::path DefaultRoot();
  // root/season, or root/System for the system data.
  static std::filesystem::path BackupFolder(const std::string& season, const std::string& target);
  // The backup's database: the season's, or the system database.
  static std::filesystem::path BackupDatabase(const std::string& season, const std::string& target);
  // Closes the season's (or the system) database when it is open; true when
  // it did.
  static bool CloseIfOpen(const std::string& season);
  static void Reopen(const std::string& season);
  // The season's folder, or the working folder for the system data.
  static std::filesystem::path LiveFolder(const std::string& season);
  // Copies the live files of the season into the folder; for the system
  // data unless `whole`, databases or settings are enough.
  static int CopyLiveFiles(const std::string& season, const std::filesystem::path& target, bool whole);
  // True for a name that stands for no season, or for one whose folders
  // are the backups' own (said why unless `quiet`).
  static bool NamesNoSeason(const std::string& season, bool quiet = false);
  // True, after saying so, when the database to copy is not there: the
  // season or its backup does not exist.
  static bool IsMissing(const std::filesystem::path& database);
  // Puts back the season's, its backup's and the safety copy's folders when
  // an ended process left them aside.
  static void RecoverFolders(const std::string& season, const std::string& target);
  static std::filesystem::path SafetyFolder();
  static int MakeSafetyCopy(const std::string& season);
  static int RestoreSeason(const std::string& season, const std::string& target);
  static int RestoreSystemData(const std::string& season, const std::string& target);
};
