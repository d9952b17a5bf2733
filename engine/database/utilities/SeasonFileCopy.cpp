#include "engine/database/utilities/SeasonFileCopy.h"

#include <algorithm>
#include <vector>

#include "engine/foundation/files/FileManager.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesOf(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool CTavrixSeasonFileCopy::IsDatabase(const fs::path& file) {
  return platform::EqualsNoCase(file.extension().string(), ".mdb");
}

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
    platform::ShowMessage("Backup Error!  Unable To Copy File: " + file.filename().string() + "\n");
    return 0;
  }
}

int CTavrixSeasonFileCopy::CopyFolder(const fs::path& source, const fs::path& target) {
  CTavrixFileManager files;
  if (!files.QelCopyDirectory(source, target)) return 0;
  // The plain copy of a database that is being written may be torn, and its
  // journal side files belong to the source: the online copy replaces both.
  for (const fs::path& file : FilesOf(source)) {
    if (IsDatabase(file) && !CopyDatabase(file, target)) return 0;
    if (IsSideFile(file)) {
      std::error_code error;
      fs::remove(target / file.filename(), error);
    }
  }
  return 1;
}

int CTavrixSeasonFileCopy::CopyByPattern(const fs::path& source, const fs::path& target,
                                         const std::string& extension) {
  for (const fs::path& file : FilesOf(source)) {
    if (!platform::EqualsNoCase(file.extension().string(), extension)) continue;
    if (IsDatabase(file)) {
      if (!CopyDatabase(file, target)) return 0;
    } else {
      std::error_code error;
      fs::copy_file(file, target / file.filename(), fs::copy_options::overwrite_existing, error);
    }
  }
  return 1;
}

void CTavrixSeasonFileCopy::ClearAttributes(const fs::path& folder) {
  for (const fs::path& file : FilesOf(folder)) {
    std::error_code error;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
  }
}
