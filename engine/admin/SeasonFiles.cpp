/*
 * Creates, fills, renames and deletes a season's folder on disk, changes the gender of the teams
 * in the open season database, and starts the separate baseball program. Callers pass a season
 * title and the name generator turns it into paths. A new season needs its folder first, as the
 * database and rules file are put in it by later calls. The file methods turn error codes and
 * caught exceptions into a message and a 0, while the gender update lets database exceptions pass
 * to its caller.
 */
#include "engine/admin/SeasonFiles.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/db/SqliteConnection.h"
#include "platform/error/Exception.h"
#include "platform/sys/Spawn.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

constexpr char kDirectoryNotCreated[] = "The directory was not created";

void ShowError(const std::string& text) { platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONERROR); }

// Adds read and write for the owner and leaves the other permission bits alone. A failure is
// ignored, so callers carry on either way.
void MakeWritable(const fs::path& file) {
  std::error_code ignored;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

// Makes one folder level; false when it exists already (when `mustBeNew`) or
// cannot be made.
bool MakeFolder(const fs::path& folder, bool mustBeNew) {
  std::error_code error;
  if (!mustBeNew && fs::is_directory(folder, error)) return true;
  // For a folder that already exists this gives false without setting an error, which is how a
  // second season of the same name is refused.
  return fs::create_directory(folder, error);
}

}  // namespace

std::string CTavrixSeasonFiles::CopyErrorText(int error) {
  switch (error) {
    case EROFS:
    case EACCES:
      return "Access is Denied! Make Sure Disk Is Not Full Or Write Protected.";
    case ENOSPC:
      return "The Disk Is Full!";
    case ENOTDIR:
    case ENOENT:
      return "The Directory Does Not Exist!";
    case ENAMETOOLONG:
      return "The Specified Path Name Is Invalid!";
    default:
      return "The File Was Not Created!";
  }
}

int CTavrixSeasonFiles::CreateSeasonFolder(const std::string& title) {
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  const fs::path season = GTavrixNameGenerator::GetSeasonPath(title);
  // Each call makes a single level, so parents must come before children, and the first failure
  // skips the rest. With a common path ending in a separator, such as data/common/, parent_path()
  // drops just the separator, so the calls make data, then data/common, then the season folder.
  if (title.empty() || season.empty() || !MakeFolder(common.parent_path().parent_path(), false) ||
      !MakeFolder(common.parent_path(), false) || !MakeFolder(season, true)) {
    ShowError(kDirectoryNotCreated);
    return 0;
  }
  return 1;
}

int CTavrixSeasonFiles::CreateSeasonDatabase(const std::string& title) {
  const fs::path database = GTavrixNameGenerator::GetSeasonDBPath(title);
  try {
    CTavrixDatabaseTemplates::CreateSeasonDatabase(database);
  } catch (const platform::CFileException& error) {
    ShowError(CopyErrorText(error.m_lOsError));
    return 0;
  } catch (const platform::CException&) {
    // No system error number is at hand here; 0 matches no case and selects the general text.
    ShowError(CopyErrorText(0));
    return 0;
  }
  MakeWritable(database);
  return 1;
}

int CTavrixSeasonFiles::CopyINIFile(const std::string& title, const std::string& rulesFile) {
  const fs::path target = GTavrixNameGenerator::GetRulesIniSeasonPath(title);
  std::error_code error;
  fs::copy_file(fs::current_path(error) / rulesFile, target, fs::copy_options::overwrite_existing, error);
  if (error) {
    ShowError("Unable to Copy INI rules file");
    return 0;
  }
  // A copy can inherit the read-only state of its source, which would block later changes to the
  // season's rules.
  MakeWritable(target);
  return 1;
}

// Empty names give 0 without a message; the failures after that check are shown.
int CTavrixSeasonFiles::RenameSeason(const std::string& oldName, const std::string& title) {
  const fs::path oldFolder = GTavrixNameGenerator::GetSeasonPath(oldName);
  const fs::path newFolder = GTavrixNameGenerator::GetSeasonPath(title);
  if (oldName.empty() || title.empty() || oldFolder.empty() || newFolder.empty()) return 0;
  const fs::path oldFile = oldFolder / GTavrixNameGenerator::GetSeasonDB(oldName).filename();
  const fs::path renamedFile = oldFolder / GTavrixNameGenerator::GetSeasonDB(title).filename();
  std::error_code error;
  if (platform::SqliteConnection::IsOpenInProcess(oldFile)) {
    // The busy state is put into the same error code as a failed rename, so both end in the one
    // message below.
    error = std::make_error_code(std::errc::device_or_resource_busy);
  } else {
    fs::rename(oldFile, renamedFile, error);
    if (!error) {
      fs::rename(oldFolder, newFolder, error);
      std::error_code ignored;
      // The undo has its own error code, so the message still gives the reason the folder could
      // not be renamed.
      if (error) fs::rename(renamedFile, oldFile, ignored);
    }
  }
  if (error) {
    ShowError(platform::Format("The file could not be renamed. OS Error number %d", error.value()));
    return 0;
  }
  return 1;
}

int CTavrixSeasonFiles::DeleteSeasonFolder(const std::string& season) {
  // The empty name would stand for the common data folder.
  const fs::path folder = GTavrixNameGenerator::GetSeasonPath(season);
  if (season.empty() || folder.empty()) return 0;
  std::error_code error;
  std::vector<fs::path> entries;
  // The paths are collected before anything is removed, because deleting while iterating leaves it
  // unspecified what the iterator still returns.
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
    entries.push_back(entry->path());
  for (const fs::path& entry : entries) {
    MakeWritable(entry);
    std::error_code removed;
    // This removes files and empty folders only. A subfolder with content is named here and then
    // also keeps the season folder from going.
    if (!fs::remove(entry, removed)) ShowError("The file could not be removed: " + entry.filename().string());
  }
  // A season folder that does not exist ends here too: remove gives false without an error, so the
  // message shows code 0.
  if (!fs::remove(folder, error)) {
    ShowError(platform::Format("The Directory could not be removed!\nError Code: %d", error.value()));
    return 0;
  }
  return 1;
}

void CTavrixSeasonFiles::UpdateDefaultGenderSettings(int male) {
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
  const char* gender = male ? "Yes" : "No";
  const char* opposite = male ? "No" : "Yes";
  // This must run before the second statement, which makes all teams alike and erases the
  // difference it selects on. With male = 1, rows with GENDER Yes get LEAGUEID 0, then every row
  // is set to No.
  database.Execute(platform::Format("UPDATE %s SET %s = 0 WHERE GENDER = %s", "TEAMS", "LEAGUEID", gender),
                   platform::dbFailOnError);
  database.Execute(platform::Format("UPDATE %s SET %s = %s", "TEAMS", "GENDER", opposite), platform::dbFailOnError);
}

fs::path CTavrixSeasonFiles::GetStonebyProgram() {
  std::error_code error;
  // The base is the working directory, not the location of the executable: started in /apps/main,
  // the search goes to /apps.
  return fs::current_path(error).parent_path() / "Stoneby Baseball" / "StonebyBaseball.exe";
}

int CTavrixSeasonFiles::ExecuteStonebyProcess(const std::string& title) {
  const fs::path program = GetStonebyProgram();
  // The program runs in its own folder. A result of 1 means only that it was started, not that it
  // opened the season.
  if (platform::SpawnDetached(program, program.parent_path(), "/DB:" + title)) return 1;
  ShowError("ERROR: Could not start Stoneby");
  return 0;
}

bool CTavrixSeasonFiles::IsStonebyRulesFile(const std::string& rulesFile) {
  // The search is case-sensitive and starts at the second character: "xMLB.ini" matches, "MLB.ini"
  // and an empty name do not.
  return rulesFile.find("MLB", 1) != std::string::npos;
}
