#include "engine/foundation/files/FolderSwap.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/archive/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

constexpr char kNewMark[] = ".new";
constexpr char kAsideMark[] = ".old";

// The folder's own path without a trailing separator.
fs::path WithoutSeparator(fs::path folder) {
  if (folder.has_parent_path() && folder.filename().empty()) folder = folder.parent_path();
  return folder;
}

fs::path ParentOf(const fs::path& folder) {
  return folder.parent_path().empty() ? fs::path(".") : folder.parent_path();
}

fs::path Beside(const fs::path& target, const char* mark) {
  const fs::path folder = WithoutSeparator(target);
  return folder.parent_path() / ("." + folder.filename().string() + mark + std::to_string(::getpid()));
}

bool Rename(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) errno = error.value();
  return !error;
}

void RemoveAll(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

bool ProcessLives(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// The name of the folder that an entry ".<name>.old<pid>" holds aside, when
// the process of that number has ended; empty otherwise.
std::string EndedAsideOf(const std::string& entry) {
  const size_t mark = entry.rfind(kAsideMark);
  if (entry.size() < 2 || entry[0] != '.' || mark == std::string::npos || mark < 2) return {};
  const std::string digits = entry.substr(mark + sizeof kAsideMark - 1);
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return {};
  if (ProcessLives(static_cast<pid_t>(std::atoi(digits.c_str())))) return {};
  return entry.substr(1, mark - 1);
}

}  // namespace

CTavrixFolderSwap::CTavrixFolderSwap(fs::path target)
    : m_target(WithoutSeparator(std::move(target))), m_new(NewFolderPath(m_target)) {
  // A new folder of this process that an earlier failure left is no one's.
  RemoveAll(m_new);
  std::error_code error;
  fs::create_directories(ParentOf(m_target), error);
  if (!error) fs::create_directory(m_new, error);
  if (error) errno = error.value();
  m_ready = !error;
}

CTavrixFolderSwap::~CTavrixFolderSwap() {
  if (!m_committed) RemoveAll(m_new);
}

fs::path CTavrixFolderSwap::NewFolderPath(const fs::path& target) { return Beside(target, kNewMark); }

fs::path CTavrixFolderSwap::AsideFolderPath(const fs::path& target) { return Beside(target, kAsideMark); }

bool CTavrixFolderSwap::Commit() {
  if (!m_ready || !platform::SyncToDisk(m_new)) return false;
  const fs::path aside = AsideFolderPath(m_target);
  std::error_code error;
  // A folder that an earlier failure of this process left aside comes back
  // before anything else is done.
  if (!fs::exists(fs::symlink_status(m_target, error)) && fs::is_directory(fs::symlink_status(aside, error)))
    Rename(aside, m_target);
  const fs::file_status status = fs::symlink_status(m_target, error);
  const bool hadTarget = fs::exists(status);
  if (hadTarget && !fs::is_directory(status)) {
    errno = ENOTDIR;
    return false;
  }
  RemoveAll(aside);
  if (hadTarget && !Rename(m_target, aside)) return false;
  if (!Rename(m_new, m_target)) {
    const int failure = errno;
    if (hadTarget) Rename(aside, m_target);
    errno = failure;
    return false;
  }
  m_committed = true;
  // The old folder goes only once the new name is on disk.
  if (platform::SyncToDisk(ParentOf(m_target))) RemoveAll(aside);
  return true;
}

void CTavrixFolderSwap::RecoverInterrupted(const fs::path& target) {
  const fs::path folder = WithoutSeparator(target);
  std::error_code error;
  if (folder.empty() || fs::exists(fs::symlink_status(folder, error))) return;
  const std::string name = folder.filename().string();
  for (fs::directory_iterator it(ParentOf(folder), error), end; !error && it != end; it.increment(error)) {
    if (EndedAsideOf(it->path().filename().string()) != name || !it->is_directory(error)) continue;
    if (Rename(it->path(), folder)) platform::SyncToDisk(ParentOf(folder));
    return;
  }
}

void CTavrixFolderSwap::RecoverInterruptedIn(const fs::path& parent) {
  const fs::path folder = WithoutSeparator(parent);
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = EndedAsideOf(it->path().filename().string());
    if (!name.empty()) names.push_back(std::move(name));
  }
  for (const std::string& name : names) RecoverInterrupted(folder / name);
}
