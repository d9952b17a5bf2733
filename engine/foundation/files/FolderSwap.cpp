#include "engine/foundation/files/FolderSwap.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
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

// The name of the folder that an entry ".<name>.new<pid>" or
// ".<name>.old<pid>" stands beside, when the process of that number has
// ended; empty otherwise. `aside` tells which of the two it is.
std::string EndedLeftoverOf(const std::string& entry, bool* aside = nullptr) {
  for (const char* mark : {kAsideMark, kNewMark}) {
    const size_t at = entry.rfind(mark);
    if (entry.size() < 2 || entry[0] != '.' || at == std::string::npos || at < 2) continue;
    const std::string digits = entry.substr(at + sizeof kAsideMark - 1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    if (ProcessLives(static_cast<pid_t>(std::atoi(digits.c_str())))) return {};
    if (aside) *aside = mark == kAsideMark;
    return entry.substr(1, at - 1);
  }
  return {};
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

void CTavrixFolderSwap::RecoverInterrupted(const fs::path& target, const WholeCheck& whole) {
  const fs::path folder = WithoutSeparator(target);
  if (folder.empty()) return;
  const std::string name = folder.filename().string();
  std::vector<fs::path> asides, news;
  std::error_code error;
  for (fs::directory_iterator it(ParentOf(folder), error), end; !error && it != end; it.increment(error)) {
    bool aside = false;
    if (EndedLeftoverOf(it->path().filename().string(), &aside) != name || !it->is_directory(error)) continue;
    (aside ? asides : news).push_back(it->path());
  }
  if (!fs::exists(fs::symlink_status(folder, error)) && !asides.empty()) {
    if (!Rename(asides.back(), folder)) return;
    platform::SyncToDisk(ParentOf(folder));
    asides.pop_back();
  }
  // Leftovers go only while a whole copy stands under the folder's name:
  // a new folder never taken in, an old one whose replacement is in place.
  if (asides.empty() && news.empty()) return;
  if (!whole || !fs::is_directory(fs::symlink_status(folder, error)) || !whole(folder)) return;
  for (const fs::path& leftover : asides) RemoveAll(leftover);
  for (const fs::path& leftover : news) RemoveAll(leftover);
  platform::SyncToDisk(ParentOf(folder));
}

void CTavrixFolderSwap::RecoverInterruptedIn(const fs::path& parent, const WholeCheck& whole) {
  const fs::path folder = WithoutSeparator(parent);
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = EndedLeftoverOf(it->path().filename().string());
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  }
  for (const std::string& name : names) RecoverInterrupted(folder / name, whole);
}
