/*
 * Turns inotify events into a wait object that stays signalled while events are unread. Watch
 * registers the folder, and its sub-folders when asked, in a map from watch descriptor to path;
 * Next empties the queue, translates the events and uses the map to find and watch new
 * sub-folders. Watch and Next hold the mutex around the map, and the private helpers rely on their
 * caller holding it.
 */
#include "platform/sys/FolderNotification.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace platform {
namespace {

constexpr uint32_t kNameEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;

// Several filters may share an event: size and last write together (0x18) give IN_MODIFY |
// IN_CLOSE_WRITE. A filter with no known bit gives 0, which Watch refuses.
uint32_t MaskForFilter(uint32_t filter) {
  uint32_t mask = 0;
  if (filter & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME)) mask |= kNameEvents;
  if (filter & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY)) mask |= IN_ATTRIB;
  if (filter & FILE_NOTIFY_CHANGE_SIZE) mask |= IN_MODIFY;
  if (filter & FILE_NOTIFY_CHANGE_LAST_WRITE) mask |= IN_MODIFY | IN_CLOSE_WRITE;
  if (filter & FILE_NOTIFY_CHANGE_LAST_ACCESS) mask |= IN_ACCESS;
  if (filter & FILE_NOTIFY_CHANGE_CREATION) mask |= IN_CREATE;
  return mask;
}

// A rename inside a watched folder arrives as two events, kRemoved with the old name and kMovedIn
// with the new one. IN_ACCESS has no kind, so a mere read is reported with kinds 0.
uint32_t KindsOf(uint32_t mask) {
  uint32_t kinds = 0;
  if (mask & IN_MODIFY) kinds |= FolderChange::kWritten;
  if (mask & IN_CLOSE_WRITE) kinds |= FolderChange::kClosed;
  if (mask & IN_MOVED_TO) kinds |= FolderChange::kMovedIn;
  if (mask & IN_CREATE) kinds |= FolderChange::kCreated;
  if (mask & (IN_DELETE | IN_MOVED_FROM)) kinds |= FolderChange::kRemoved;
  if (mask & IN_ATTRIB) kinds |= FolderChange::kAttributes;
  return kinds;
}

}  // namespace

FolderNotification::FolderNotification(bool watchSubtree, uint32_t filter)
    : m_watchSubtree(watchSubtree),
      m_mask(MaskForFilter(filter)),
      m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

FolderNotification::~FolderNotification() {
  if (m_fd >= 0) close(m_fd);
}

bool FolderNotification::Watch(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_fd >= 0 && m_mask != 0 && WatchTree(folder);
}

bool FolderNotification::TryAcquire() {
  // Only looks at the queue and reads nothing, so repeated waits succeed until Next drains it.
  pollfd fd{m_fd, POLLIN, 0};
  return poll(&fd, 1, 0) == 1 && (fd.revents & POLLIN);
}

bool FolderNotification::Next() {
  std::vector<FolderChange> ignored;
  return Next(ignored);
}

bool FolderNotification::Next(std::vector<FolderChange>& changes) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // One read can return several events of varying length; the alignment allows the cast to
  // inotify_event below.
  alignas(inotify_event) char buffer[4096];
  std::vector<std::filesystem::path> created;
  for (;;) {
    const ssize_t got = read(m_fd, buffer, sizeof buffer);
    // The descriptor does not block, so an empty queue ends the loop here as the normal,
    // successful exit.
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    for (ssize_t offset = 0; offset < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      // len counts the name with its null padding: a 16-byte header with a 16-byte name field
      // moves the offset by 32.
      offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      const auto folder = m_watched.find(event->wd);
      // Events about the watched folder itself carry no name and are not listed.
      if (event->len > 0) changes.push_back({event->name, KindsOf(event->mask)});
      // IN_IGNORED says the kernel has dropped the watch, for instance because the folder was
      // deleted, so its path must go from the map.
      if ((event->mask & IN_IGNORED) && folder != m_watched.end()) m_watched.erase(folder);
      const bool newFolder = (event->mask & IN_ISDIR) && (event->mask & (IN_CREATE | IN_MOVED_TO));
      if (m_watchSubtree && newFolder && event->len > 0 && folder != m_watched.end()) {
        created.push_back(folder->second / event->name);
      }
    }
    // A new folder may already hold others, hence the whole tree; one that has vanished since is
    // skipped, as the result is ignored.
    for (const auto& path : created) WatchTree(path);
    created.clear();
  }
}

bool FolderNotification::WatchTree(const std::filesystem::path& folder) {
  // Only the top folder decides success; sub-folders that cannot be watched are passed over.
  if (!WatchOne(folder)) return false;
  if (!m_watchSubtree) return true;
  std::error_code error;
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  for (std::filesystem::recursive_directory_iterator it(folder, options, error), end;
       !error && it != end; it.increment(error)) {
    // is_directory follows links, so the second test keeps linked folders outside the tree from
    // being watched.
    if (it->is_directory(error) && !it->is_symlink(error)) WatchOne(it->path());
  }
  return true;
}

bool FolderNotification::WatchOne(const std::filesystem::path& folder) {
  // IN_ONLYDIR refuses anything but a folder. Adding a folder already watched returns its existing
  // descriptor, so the map entry is replaced, not doubled.
  const int wd = inotify_add_watch(m_fd, folder.c_str(), m_mask | IN_ONLYDIR);
  if (wd < 0) return false;
  m_watched[wd] = folder;
  return true;
}

// For "conf/app.ini" the answer is "conf" if that is a folder; a bare "app.ini" has no parent part
// and gives an empty path.
std::filesystem::path FolderToWatch(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return path;
  const std::filesystem::path parent = path.parent_path();
  if (!parent.empty() && std::filesystem::is_directory(parent, error)) return parent;
  return {};
}

Handle FindFirstChangeNotification(const std::filesystem::path& folder, bool watchSubtree,
                                   uint32_t filter) {
  auto notification = std::make_shared<FolderNotification>(watchSubtree, filter);
  return notification->Watch(folder) ? notification : nullptr;
}

bool FindNextChangeNotification(const Handle& notification) {
  auto* target =
      IsValidHandle(notification) ? dynamic_cast<FolderNotification*>(notification.get()) : nullptr;
  return target && target->Next();
}

}  // namespace platform
