#include "engine/database/utilities/DBUtilities.h"

#include <sys/stat.h>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/seasondb/SystemDBClient.h"
#include "engine/database/utilities/SeasonFileCopy.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/error/Exception.h"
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

int CTavrixDBUtilities::CopyLiveFiles(const std::string& season, const fs::path& target) {
  if (IsSystemData(season)) return CopyDataFiles(LiveFolder(season), target, true);
  return CTavrixSeasonFileCopy::CopyFolder(LiveFolder(season), target);
}

int CTavrixDBUtilities::Backup(const std::string& season, const std::string& target) {
  if (!IsSystemData(season) && LiveFolder(season).empty()) return 0;
  if (target.empty()) EnsureFolder(DefaultRoot());
  const fs::path destination = BackupFolder(season, target);
  EnsureFolder(destination);
  CTavrixSeasonFileCopy::ClearAttributes(destination);
  // The database stays open: its online copy is consistent all the same.
  return CopyLiveFiles(season, destination);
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
  if (!IsSystemData(season) && LiveFolder(season).empty()) return 0;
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
  if (!IsSystemData(season) && LiveFolder(season).empty()) return {};
  struct stat status {};
  if (stat(BackupDatabase(season, target).c_str(), &status) != 0) return {};
  std::tm local{};
  localtime_r(&status.st_mtime, &local);
  return FormatBackupDate(local);
}

int CTavrixDBUtilities::MakeSafetyCopy(const std::string& season) {
  const fs::path safety = DefaultRoot() / kSafetyFolder;
  EnsureFolder(DefaultRoot());
  EnsureFolder(safety);
  CTavrixFileManager files;
  if (!files.QelDeleteDirectoryFiles(safety, CTavrixFileManager::FOF_NOCONFIRMATION, 1)) return 0;
  CTavrixSeasonFileCopy::ClearAttributes(safety);
  if (IsSystemData(season)) return CopyDataFiles(LiveFolder(season), safety, false);
  return CopyLiveFiles(season, safety);
}

int CTavrixDBUtilities::Restore(const std::string& season, const std::string& target) {
  if (!IsSystemData(season) && LiveFolder(season).empty()) return 0;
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
                          (DefaultRoot() / kSafetyFolder).string() + "\".\nThe backup was not restored.");
  } else if (IsSystemData(season)) {
    const fs::path working = LiveFolder(season);
    CTavrixSeasonFileCopy::ClearAttributes(working);
    result = CopyDataFiles(BackupFolder(season, target), working, false);
  } else {
    const fs::path folder = LiveFolder(season);
    EnsureFolder(folder);
    CTavrixSeasonFileCopy::ClearAttributes(folder);
    result = CTavrixSeasonFileCopy::CopyFolder(BackupFolder(season, target), folder);
  }
  if (reopen) Reopen(season);
  return result;
}
