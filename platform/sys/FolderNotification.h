// Folder-change notifications over inotify: signalled when something in the
// folder (and, when asked, in its sub-folders) changes in a way the filter
// names; it stays signalled until it is re-armed with Next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sys/Handle.h"

namespace platform {

// Change filters, with the Windows numbers. Names of files and of folders
// both follow inotify's name events, which do not tell the two apart.
enum FolderChangeFilter : uint32_t {
  FILE_NOTIFY_CHANGE_FILE_NAME = 0x1,
  FILE_NOTIFY_CHANGE_DIR_NAME = 0x2,
  FILE_NOTIFY_CHANGE_ATTRIBUTES = 0x4,
  FILE_NOTIFY_CHANGE_SIZE = 0x8,
  FILE_NOTIFY_CHANGE_LAST_WRITE = 0x10,
  FILE_NOTIFY_CHANGE_LAST_ACCESS = 0x20,
  FILE_NOTIFY_CHANGE_CREATION = 0x40,
  FILE_NOTIFY_CHANGE_SECURITY = 0x100,
};

// One change in a watched folder: the name of what changed and how.
struct FolderChange {
  enum Kind : uint32_t {
    kWritten = 0x1,    // written to, the writer may go on
    kClosed = 0x2,     // a writer closed it
    kMovedIn = 0x4,    // renamed into the folder
    kCreated = 0x8,
    kRemoved = 0x10,   // removed or renamed away
    kAttributes = 0x20,
  };
  std::string m_sName;
  uint32_t m_dwKinds = 0;
};

class FolderNotification : public WaitObject {
 public:
  FolderNotification(bool watchSubtree, uint32_t filter);
  ~FolderNotification() override;

  // Watches the folder (and its sub-folders); false when it cannot be watched.
  bool Watch(const std::filesystem::path& folder);
  int WakeFd() const override { return m_fd; }
  // Signalled while changes are pending.
  bool TryAcquire() override;
  // Drops the pending changes; sub-folders created meanwhile are watched too.
  bool Next();
  // The same, giving the changes in the watched folders (names relative to
  // the folder that holds them) in the order they came.
  bool Next(std::vector<FolderChange>& changes);

 private:
  bool WatchTree(const std::filesystem::path& folder);
  bool WatchOne(const std::filesystem::path& folder);

  const bool m_watchSubtree;
  const uint32_t m_mask;
  const int m_fd;
  std::mutex m_mutex;
  std::map<int, std::filesystem::path> m_watched;
};

// The path when it is a folder, else its parent when that is one, else empty.
std::filesystem::path FolderToWatch(const std::filesystem::path& path);
// Null when the path is not a folder or cannot be watched.
Handle FindFirstChangeNotification(const std::filesystem::path& folder, bool watchSubtree,
                                   uint32_t filter);
// Re-arms the notification; false for a handle that is not a valid one.
bool FindNextChangeNotification(const Handle& notification);

}  // namespace platform
