#include "engine/database/utilities/SeasonFileCopy.h"

#include "engine/foundation/files/FileManager.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/error/Exception.h"
#include "platform/sys/FileSearch.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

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
  const CTavrixFileManager files;
  // A plain copy of a database that is being written may be torn, and its
  // journal side files belong to the source: databases take the online copy,
  // side files none.
  for (const fs::path& file : platform::FindFiles(source, "*")) {
    if (IsSideFile(file)) continue;
    if (IsDatabase(file)) {
      if (!CopyDatabase(file, target)) return 0;
    } else if (!files.QelCopyFile(file, target / file.filename())) {
      // The file manager's words for a failed folder copy.
      platform::ShowMessage("Unable to Copy File: " + file.filename().string() + ".\n" + files.QelGetLastError(), {},
                            platform::MB_OK | platform::MB_ICONERROR);
      return 0;
    }
  }
  return 1;
}

int CTavrixSeasonFileCopy::CopyByPattern(const fs::path& source, const fs::path& target,
                                         const std::string& extension) {
  for (const fs::path& file : platform::FindFiles(source, "*" + extension)) {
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
  for (const fs::path& file : platform::FindFiles(folder, "*")) {
    std::error_code error;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, error);
  }
}
