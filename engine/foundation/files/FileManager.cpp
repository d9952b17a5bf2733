/*
 * Finds rules files and carries out copies, deletes and small file queries for the engine.
 * Functions return 1 or 0 instead of throwing; a failed copy leaves its cause in errno, from which
 * QelGetLastError makes the text. Single-file forms pass a list of one to the list forms, and
 * deletes end in CTavrixTrash. Folder listings are sorted, so results do not depend on the order
 * in which the file system returns entries.
 */
#include "engine/foundation/files/FileManager.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/foundation/files/FileManagerClient.h"
#include "engine/foundation/files/Trash.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/sys/FileSearch.h"
#include "platform/sys/SystemError.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

// The entries of a folder, sorted by name without regard to case; none for a
// folder that cannot be read.
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code ec;
  // The error-code forms keep an unreadable folder from throwing; when reading fails midway, the
  // entries found so far are returned.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    entries.push_back(*it);
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return platform::CompareNoCase(a.path().filename().string(), b.path().filename().string()) < 0;
  });
  return entries;
}

bool IsFolder(const fs::directory_entry& entry) {
  std::error_code ec;
  // A link to a folder counts as a folder, and an entry that cannot be examined does not.
  return entry.is_directory(ec);
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

// A crash leaves the old file or the whole copy, which is on disk when this
// answers true.
bool CopyOne(const fs::path& from, const fs::path& to) {
  try {
    platform::ReplaceFileWithCopy(from, to);
    return true;
  } catch (const platform::CFileException& error) {
    // Carries the cause over to errno, where QelGetLastError and ShowCopyError look for it.
    errno = error.m_lOsError;
    return false;
  }
}

}  // namespace

CTavrixFileManager::CTavrixFileManager() : m_registration(TInstalled<CTavrixFileManager>::Install(this)) {}

CTavrixFileManager::~CTavrixFileManager() = default;

int CTavrixFileManager::FindRulesFiles(std::vector<CTavrixRulesFileStruc>& files,
                                       int currentFolderOnly) const {
  // The list is replaced, not extended: files of the working directory come first, then those of
  // the seasons by name.
  files.clear();
  int added = 0;
  for (const fs::path& file : platform::FindFiles(GetCurrentWorkingDirectory(), "*.ini")) {
    added += AddRulesFile(file, files, 0);
  }
  if (currentFolderOnly) return added;

  // Season folders: names without an extension that hold their database.
  for (const fs::directory_entry& entry :
       SortedEntries(GTavrixNameGenerator::GetCommonTavrixAppPath())) {
    const std::string season = entry.path().filename().string();
    // A dot marks a name as something other than a season: "2024 Boys" is looked into, "old.2024"
    // is not.
    if (!IsFolder(entry) || season.find('.') != std::string::npos) continue;
    const fs::path rules = GTavrixNameGenerator::GetRulesIniSeasonPath(season);
    if (Exists(GTavrixNameGenerator::GetSeasonDBPath(season)) && Exists(rules)) {
      // The 1 marks the entry as coming from a season folder; files of the working directory get
      // 0.
      added += AddRulesFile(rules, files, 1);
    }
  }
  return added;
}

int CTavrixFileManager::AddRulesFile(const fs::path& file,
                                     std::vector<CTavrixRulesFileStruc>& files,
                                     int fromSeasonFolder) const {
  const std::string name = file.filename().string();
  if (!platform::ContainsNoCase(name, "RULES")) return 0;
  // Folder and name are stored apart, and files already in the list are not compared, so adding a
  // file twice lists it twice.
  files.emplace_back(file.parent_path(), name, fromSeasonFolder);
  return 1;
}

int CTavrixFileManager::CheckPbpFileExists(const fs::path& folder, uint32_t compId) const {
  return Exists(folder / GTavrixNameGenerator::GetPbpFileName(compId)) ? 1 : 0;
}

int CTavrixFileManager::QelCopyDirectory(const fs::path& source, const fs::path& target) const {
  for (const fs::path& file : platform::FindFiles(source, "*")) {
    const std::string name = file.filename().string();
    if (!CopyOne(file, target / name)) {
      // Must follow the failed copy directly, since other calls could change errno. Files copied
      // before the failure stay in the target.
      ShowCopyError(name);
      return 0;
    }
  }
  return 1;
}

int CTavrixFileManager::QelCopyFile(const fs::path& file, const fs::path& target) const {
  return QelCopyFile(std::vector<fs::path>{file}, target);
}

int CTavrixFileManager::QelCopyFile(const std::vector<fs::path>& files,
                                    const fs::path& target) const {
  std::error_code ec;
  // One file with the target "a/b.ini" is copied under that name unless "b.ini" is an existing
  // folder. With two files the same target is taken as a folder.
  const bool intoFolder = fs::is_directory(target, ec) || files.size() > 1;
  // Missing folders on the way are made without asking.
  const fs::path folder = intoFolder ? target : target.parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    errno = ec.value();
    return 0;
  }
  for (const fs::path& file : files) {
    // Into a folder the files keep their names, so of two sources with equal names the later one
    // replaces the earlier.
    if (!CopyOne(file, intoFolder ? target / file.filename() : target)) return 0;
  }
  return 1;
}

int CTavrixFileManager::QelDeleteFile(const fs::path& file, uint16_t flags) const {
  return QelDeleteFile(std::vector<fs::path>{file}, flags);
}

// The flags have no effect here. The first failure ends the loop, and files moved before it remain
// in the trash.
int CTavrixFileManager::QelDeleteFile(const std::vector<fs::path>& files, uint16_t) const {
  for (const fs::path& file : files) {
    if (!CTavrixTrash::MoveToTrash(file)) return 0;
  }
  return 1;
}

int CTavrixFileManager::QelDeleteDirectoryFiles(const fs::path& folder, uint16_t flags,
                                                int withSubFolders) const {
  // The names are collected before anything is moved, so the folder does not change while it is
  // being read. The folder itself stays, and an empty or missing one gives 1.
  std::vector<fs::path> doomed;
  for (const fs::directory_entry& entry : SortedEntries(folder)) {
    if (IsFolder(entry) && !withSubFolders) continue;
    // Applies to the entry itself; the contents of a sub-folder keep their permissions.
    MakeFileNotReadOnly(entry.path());
    doomed.push_back(entry.path());
  }
  return QelDeleteFile(doomed, flags);
}

std::string CTavrixFileManager::QelGetLastError() const {
  // Meaningful only right after a failure, as later system calls may overwrite errno.
  return platform::GetSystemErrorText(errno);
}

void CTavrixFileManager::ShowCopyError(const std::string& name) const {
  platform::ShowMessage("Unable to Copy File: " + name + ".\n" + QelGetLastError(), {},
                        platform::MB_OK | platform::MB_ICONERROR);
}

int CTavrixFileManager::CreateDirectoryA(const fs::path& path) const {
  std::error_code ec;
  // The status of the link itself is asked, so a link that points nowhere also counts as existing.
  // Errors are dropped: with a missing parent folder nothing is created and the result is still 1.
  if (!fs::exists(fs::symlink_status(path, ec))) fs::create_directory(path, ec);
  return 1;
}

fs::path CTavrixFileManager::GetCurrentWorkingDirectory() const {
  std::error_code ec;
  // Gives an empty path when the working directory cannot be determined.
  return fs::current_path(ec);
}

int CTavrixFileManager::IsFileReadOnly(const fs::path& path) const {
  return platform::IsReadOnlyFile(path) ? 1 : 0;
}

// A folder counts as valid too, since just existence is tested.
int CTavrixFileManager::IsValidFile(const fs::path& path) const { return Exists(path) ? 1 : 0; }

void CTavrixFileManager::MakeFileNotReadOnly(const fs::path& path) const {
  std::error_code ec;
  // Adds the owner's write permission and leaves the other bits as they are; a failure is not
  // reported.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
}
