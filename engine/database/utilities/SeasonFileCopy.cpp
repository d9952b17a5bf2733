/*
 * Copies season files for backup, restore and the safety copy, sending databases through the
 * online backup and other files through the file manager. CopyFolder and CopyMissing both use
 * CopyFile, which picks the route by extension. CTavrixDBUtilities fills a new folder with
 * CopyFolder first and CopyMissing second, so fresh files win and older ones only fill gaps.
 * Results are 1 or 0, and no state is kept between calls.
 */
#include "engine/database/utilities/SeasonFileCopy.h"

#include <unistd.h>

#include <cerrno>

#include "engine/foundation/files/FileManager.h"
#include "platform/archive/AtomicFile.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/error/Exception.h"
#include "platform/sys/FileSearch.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

bool CTavrixSeasonFileCopy::IsDatabase(const fs::path& file) {
  return platform::EqualsNoCase(file.extension().string(), ".mdb");
}

// "2012.mdb-wal" has the extension ".mdb-wal", so IsDatabase is false for it; without this test it
// would be copied as a plain file.
bool CTavrixSeasonFileCopy::IsSideFile(const fs::path& file) {
  const std::string name = file.filename().string();
  return platform::EndsWithNoCase(name, ".mdb-wal") || platform::EndsWithNoCase(name, ".mdb-shm") ||
         platform::EndsWithNoCase(name, ".mdb-journal");
}

int CTavrixSeasonFileCopy::CopyDatabase(const fs::path& file, const fs::path& target) {
  try {
    platform::DatabaseMaintenance::BackupDatabase(file.string(), (target / file.filename()).string());
    return 1;
  } catch (const platform::CException&) {
    // IsMissing in CTavrixDBUtilities shows the same text, so change both together.
    platform::ShowMessage("Backup Error!  Unable To Copy File: " + file.filename().string() + "\n");
    return 0;
  }
}

int CTavrixSeasonFileCopy::CopyFile(const fs::path& file, const fs::path& target) {
  if (IsDatabase(file)) return CopyDatabase(file, target);
  const CTavrixFileManager files;
  if (files.QelCopyFile(file, target / file.filename())) return 1;
  files.ShowCopyError(file.filename().string());
  return 0;
}

int CTavrixSeasonFileCopy::CopyFolder(const fs::path& source, const fs::path& target) {
  // A plain copy of a database that is being written may be torn, and its
  // journal side files belong to the source: databases take the online copy,
  // side files none.
  for (const fs::path& file : platform::FindFiles(source, "*")) {
    if (!IsSideFile(file) && !CopyFile(file, target)) return 0;
  }
  return 1;
}

int CTavrixSeasonFileCopy::CopyMissing(const fs::path& source, const fs::path& target) {
  std::error_code error;
  // A first backup has no previous folder to take files from, which counts as success.
  if (!fs::exists(source, error)) return 1;
  fs::directory_iterator it(source, error);
  for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
    const fs::path& from = it->path();
    const fs::path to = target / from.filename();
    // symlink_status does not follow links, so even a dangling link in the target counts as
    // present and is left alone.
    if (IsSideFile(from) || fs::exists(fs::symlink_status(to, error))) continue;
    if (it->is_directory(error)) {
      if (!fs::create_directory(to, error)) break;
      if (!CopyMissing(from, to)) return 0;
      if (!platform::SyncToDisk(to)) error.assign(errno, std::generic_category());
    } else if (::link(from.c_str(), to.c_str()) != 0 && !CopyFile(from, target)) {
      return 0;
    }
  }
  if (!error) return 1;
  // ShowCopyError is handed only a name, so the error code goes into errno beforehand.
  errno = error.value();
  CTavrixFileManager().ShowCopyError(source.filename().string());
  return 0;
}

int CTavrixSeasonFileCopy::CopyByPattern(const fs::path& source, const fs::path& target,
                                         const std::string& extension) {
  for (const fs::path& file : platform::FindFiles(source, "*" + extension)) {
    if (IsDatabase(file)) {
      if (!CopyDatabase(file, target)) return 0;
    } else {
      CTavrixFileManager().QelCopyFile(file, target / file.filename());
    }
  }
  return 1;
}

// The write bit is added to the existing permissions; a file that refuses it is passed over and
// the rest still get theirs.
void CTavrixSeasonFileCopy::ClearAttributes(const fs::path& folder) {
  for (const fs::path& file : platform::FindFiles(folder, "*")) {
    std::error_code error;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
  }
}
