#include "engine/database/utilities/DBUtilities.h"

#include <sys/stat.h>

#include <functional>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/seasondb/SystemDBClient.h"
#include "engine/database/utilities/SeasonFileCopy.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/files/FolderSwap.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/sys/FileSearch.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

constexpr char kSystemFolder[] = "System";
constexpr char kSafetyFolder[] = "QelTemp";
constexpr char kRestoreQuestion[] = "\nRestoring From Backup May Cause Problems?  Continue?";

void EnsureFolder(const fs::path& folder) { CTavrixFileManager().CreateDirectoryA(folder); }

void ShowCompactError(const std::string& reason) {
  platform::ShowMessage(platform::Format("Unable to Compact Database:\n %s", platform::FirstBytes(reason, 255).c_str()),
                        {}, platform::MB_OK | platform::MB_ICONERROR);
}

// Both copies run; 1 when both succeeded, or with `either` when one did.
int CopyDataFiles(const fs::path& source, const fs::path& target, bool either) {
  const int databases = CTavrixSeasonFileCopy::CopyByPattern(source, target, ".mdb");
  const int settings = CTavrixSeasonFileCopy::CopyByPattern(source, target, ".ini");
  return either ? (databases || settings) : (databases && settings);
}

// Replaces the folder at once by a new one that `fill` writes beside it; the
// folder stays as it was when anything fails, which is shown.
int ReplaceFolder(const fs::path& folder, const std::function<int(const fs::path&)>& fill) {
  CTavrixFolderSwap swap(folder);
  if (swap.Ready() && fill(swap.NewFolder())) {
    CTavrixSeasonFileCopy::ClearAttributes(swap.NewFolder());
    if (swap.Commit()) return 1;
  } else if (swap.Ready()) {
    return 0;  // the copy said why
  }
  CTavrixFileManager().ShowCopyError(folder.filename().string());
  return 0;
}

}  // namespace

CTavrixDBUtilities::~CTavrixDBUtilities() {
  try {
    GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
  } catch (const platform::CException&) {
    // The open game reopens its season on its next use.
  }
}

bool CTavrixDBUtilities::IsSystemData(const std::string& season) {
  return season == GTavrixNameGenerator::kSystemDataSeason;
}

fs::path CTavrixDBUtilities::DefaultRoot() { return GTavrixNameGenerator::GetCommonTavrixAppPath() / "Backup"; }

fs::path CTavrixDBUtilities::BackupFolder(const std::string& season, const std::string& target) {
  const fs::path root = target.empty() ? DefaultRoot() : fs::path(target);
  return root / (IsSystemData(season) ? std::string(kSystemFolder) : season);
}

fs::path CTavrixDBUtilities::BackupDatabase(const std::string& season, const std::string& target) {
  const fs::path folder = BackupFolder(season, target);
  if (IsSystemData(season)) return folder / CTavrixDatabaseTemplates::GetSystemDatabasePath().filename();
  return folder / (season + ".mdb");
}

fs::path CTavrixDBUtilities::LiveFolder(const std::string& season) {
  if (IsSystemData(season)) return CTavrixFileManager().GetCurrentWorkingDirectory();
  return GTavrixNameGenerator::GetSeasonPath(season);
}

bool CTavrixDBUtilities::CloseIfOpen(const std::string& season) {
  if (IsSystemData(season)) {
    GTavrixSystemDBClient::CloseSystem();
    return true;
  }
  if (!platform::EqualsNoCase(GTavrixSeasonDBClient::GetOpenSeasonName(), season) ||
      !GTavrixSeasonDBClient::IsSeasonOpen())
    return false;
  GTavrixSeasonDBClient::CloseSeason();
  return true;
}

void CTavrixDBUtilities::Reopen(const std::string& season) {
  if (IsSystemData(season))
    GTavrixSystemDBClient::OpenSystem({});
  else
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
}

int CTavrixDBUtilities::CopyLiveFiles(const std::string& season, const fs::path& target, bool whole) {
  if (IsSystemData(season)) return CopyDataFiles(LiveFolder(season), target, !whole);
  return CTavrixSeasonFileCopy::CopyFolder(LiveFolder(season), target);
}

bool CTavrixDBUtilities::NamesNoSeason(const std::string& season, bool quiet) {
  // The empty name would be the common data folder itself.
  if (season.empty() || (!IsSystemData(season) && LiveFolder(season).empty())) return true;
  if (IsSystemData(season)) return false;
  // A season whose folder is the backups' own, or whose backup would be the
  // system data's, would overwrite backups.
  if (season == kSystemFolder || LiveFolder(season) == DefaultRoot()) {
    if (!quiet)
      platform::ShowMessage("The season \"" + season + "\" can not be backed up or restored: the backups use its name.");
    return true;
  }
  return false;
}

bool CTavrixDBUtilities::IsMissing(const fs::path& database) {
  std::error_code error;
  if (fs::is_regular_file(database, error)) return false;
  // As the copy of a missing database would say.
  platform::ShowMessage("Backup Error!  Unable To Copy File: " + database.filename().string() + "\n");
  return true;
}

void CTavrixDBUtilities::RecoverFolders(const std::string& season, const std::string& target) {
  const auto whole = &platform::DatabaseMaintenance::HoldsWholeDatabases;
  if (!IsSystemData(season)) CTavrixFolderSwap::RecoverInterrupted(LiveFolder(season), whole);
  CTavrixFolderSwap::RecoverInterrupted(BackupFolder(season, target), whole);
  CTavrixFolderSwap::RecoverInterrupted(SafetyFolder(), whole);
}

int CTavrixDBUtilities::Backup(const std::string& season, const std::string& target) {
  if (NamesNoSeason(season)) return 0;
  if (!IsSystemData(season) && IsMissing(GTavrixNameGenerator::GetSeasonDBPath(season))) return 0;
  if (target.empty()) EnsureFolder(DefaultRoot());
  RecoverFolders(season, target);
  const fs::path destination = BackupFolder(season, target);
  // What stands where the folder belongs is not replaced: the copy into it
  // fails and says why.
  std::error_code error;
  if (fs::exists(fs::symlink_status(destination, error)) && !fs::is_directory(fs::symlink_status(destination, error)))
    return CopyLiveFiles(season, destination, false);
  return ReplaceFolder(destination, [&](const fs::path& copy) {
    // The database stays open: its online copy is consistent all the same.
    // Files of the previous backup that the season no longer has stay in it.
    return CopyLiveFiles(season, copy, false) && CTavrixSeasonFileCopy::CopyMissing(destination, copy);
  });
}

int CTavrixDBUtilities::RepairCompact(const std::string& season) {
  if (GTavrixActiveCompClient::IsCompOpen() &&
      platform::EqualsNoCase(GTavrixActiveCompClient::GetOpenSeason(), season)) {
    platform::ShowMessage(
        "Can not Repair/Compact database while a game is currently open.  Please close the game then try again.");
    return 0;
  }
  const bool reopen = CloseIfOpen(season);
  const std::string file = GTavrixNameGenerator::GetSeasonDBPath(season).string();
  int result = 1;
  try {
    platform::StringArray problems;
    if (!platform::DatabaseMaintenance::CheckIntegrity(file, problems)) {
      ShowCompactError(platform::Join(problems, "\n"));
      result = 0;
    } else {
      platform::DatabaseMaintenance::CompactInPlace(file);
    }
  } catch (const platform::CException& error) {
    ShowCompactError(error.GetErrorMessage());
    result = 0;
  }
  if (reopen) Reopen(season);
  return result;
}

int CTavrixDBUtilities::DeleteSeasonFolder(const std::string& season, uint16_t flags, const std::string& base) {
  if (NamesNoSeason(season)) return 0;
  const fs::path folder = BackupFolder(season, base);
  if (!CTavrixFileManager().QelDeleteDirectoryFiles(folder, flags, 1)) return 0;
  std::error_code error;
  fs::remove(folder, error);
  return 1;
}

std::string CTavrixDBUtilities::FormatBackupDate(const std::tm& time) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "June",
                                        "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
  std::string text = std::string(kMonths[time.tm_mon % 12]) +
                     platform::Format(" %02d, %04d ", time.tm_mday, time.tm_year + 1900);
  if (time.tm_hour >= 12) {
    text += time.tm_hour == 12 ? std::string("12:") : platform::Format("%d:", time.tm_hour - 12);
    return text + platform::Format("%02d PM", time.tm_min);
  }
  return text + platform::Format("%02d:%02d AM", time.tm_hour, time.tm_min);
}

std::string CTavrixDBUtilities::GetBackupDate(const std::string& season, const std::string& target) {
  if (NamesNoSeason(season, true)) return {};
  RecoverFolders(season, target);
  struct stat status {};
  if (stat(BackupDatabase(season, target).c_str(), &status) != 0) return {};
  std::tm local{};
  localtime_r(&status.st_mtime, &local);
  return FormatBackupDate(local);
}

fs::path CTavrixDBUtilities::SafetyFolder() { return DefaultRoot() / kSafetyFolder; }

int CTavrixDBUtilities::MakeSafetyCopy(const std::string& season) {
  EnsureFolder(DefaultRoot());
  return ReplaceFolder(SafetyFolder(), [&](const fs::path& copy) { return CopyLiveFiles(season, copy, true); });
}

int CTavrixDBUtilities::RestoreSeason(const std::string& season, const std::string& target) {
  // The backup's files with the season's files that the backup lacks.
  const fs::path folder = LiveFolder(season);
  if (ReplaceFolder(folder, [&](const fs::path& copy) {
        return CTavrixSeasonFileCopy::CopyFolder(BackupFolder(season, target), copy) &&
               CTavrixSeasonFileCopy::CopyMissing(folder, copy);
      }))
    return 1;
  // A season folder that could not be put back is made again from the
  // safety copy.
  std::error_code error;
  if (!fs::exists(folder, error)) {
    ReplaceFolder(folder, [](const fs::path& copy) { return CTavrixSeasonFileCopy::CopyFolder(SafetyFolder(), copy); });
  }
  return 0;
}

int CTavrixDBUtilities::RestoreSystemData(const std::string& season, const std::string& target) {
  // The working folder holds the program itself, so it is not replaced as a
  // whole: the backup's files are copied into a folder inside it, then each
  // is renamed over its working file.
  const fs::path working = LiveFolder(season);
  CTavrixSeasonFileCopy::ClearAttributes(working);
  const CTavrixFolderSwap staging(working / kSystemFolder);
  if (!staging.Ready() ||
      !CopyDataFiles(BackupFolder(season, target), staging.NewFolder(), false))
    return 0;
  for (const fs::path& file : platform::FindFiles(staging.NewFolder(), "*")) {
    const fs::path place = working / file.filename();
    // A log left beside the old file would be replayed into the new one.
    platform::DatabaseMaintenance::RemoveSideFiles(place);
    std::error_code error;
    fs::rename(file, place, error);
    if (error) {
      errno = error.value();
      CTavrixFileManager().ShowCopyError(file.filename().string());
      // The files renamed before it come back from the safety copy.
      CopyDataFiles(SafetyFolder(), working, false);
      return 0;
    }
  }
  platform::SyncToDisk(working);
  return 1;
}

int CTavrixDBUtilities::Restore(const std::string& season, const std::string& target) {
  if (NamesNoSeason(season)) return 0;
  RecoverFolders(season, target);
  if (!IsSystemData(season) && IsMissing(BackupDatabase(season, target))) return 0;
  const bool open = IsSystemData(season) || platform::EqualsNoCase(GTavrixSeasonDBClient::GetOpenSeasonName(), season);
  const std::string question = open ? std::string("The Database is Currently Open!") + kRestoreQuestion
                                    : "The Last Backup Occurred On " + GetBackupDate(season, target) + kRestoreQuestion;
  if (platform::ShowMessage(question, {}, platform::MB_YESNO | platform::MB_DEFBUTTON2) !=
      platform::IDYES) return 0;

  const bool reopen = CloseIfOpen(season);
  int result = 0;
  // Without a copy of the current files a failed restore could lose them.
  if (!MakeSafetyCopy(season)) {
    platform::ShowMessage("Unable to save a copy of the current files in the folder \"" +
                          SafetyFolder().string() + "\".\nThe backup was not restored.");
  } else {
    result = IsSystemData(season) ? RestoreSystemData(season, target) : RestoreSeason(season, target);
  }
  if (reopen) Reopen(season);
  return result;
}
