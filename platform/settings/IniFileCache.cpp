#include "platform/settings/IniFileCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/sys/FileLock.h"

namespace platform {

namespace {

// A file whose times are this close to the moment it was read may be changed
// again within the same tick of the file system's clock without any change of
// size or times: such an entry is checked against the file's bytes on every
// read until it is older.
constexpr int64_t kRacyWindowNs = 1'000'000'000;
constexpr size_t kMaxEntries = 64;

int64_t Nanoseconds(const timespec& time) {
  return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified = 0;
  int64_t changed = 0;

  explicit Identity(const struct stat& status)
      : device(status.st_dev),
        inode(status.st_ino),
        size(status.st_size),
        modified(Nanoseconds(status.st_mtim)),
        changed(Nanoseconds(status.st_ctim)) {}
  bool operator==(const Identity&) const = default;
};

struct Entry {
  Identity identity;
  int64_t readAt;
  std::string bytes;
  std::shared_ptr<const IniDocument> document;

  bool IsRacy() const {
    return readAt - std::max(identity.modified, identity.changed) < kRacyWindowNs;
  }
};

enum class Loaded { kOk, kMissing, kFailed };

// Reads the whole file together with the identity of what was read.
Loaded ReadWhole(const std::filesystem::path& file, std::string& bytes, struct stat& status) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Loaded::kMissing : Loaded::kFailed;
  Loaded result = Loaded::kOk;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) result = Loaded::kFailed;
  bytes.clear();
  char buffer[16384];
  while (result == Loaded::kOk) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result = Loaded::kFailed;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return result;
}

std::shared_ptr<const IniDocument> Parse(const std::string& bytes) {
  return std::make_shared<const IniDocument>(IniDocument::Parse(EnsureUtf8(bytes)));
}

const std::shared_ptr<const IniDocument>& EmptyDocument() {
  static const auto empty = std::make_shared<const IniDocument>();
  return empty;
}

// The lock file of an INI file, beside it; it is never removed, since a
// process may be waiting on it.
std::filesystem::path LockPathFor(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".lock");
}

struct Pinned {
  int count = 0;
  std::shared_ptr<const IniDocument> document;
};

std::mutex g_mutex;
std::unordered_map<std::string, Entry> g_entries;
std::unordered_map<std::string, Pinned> g_pinned;

// Read without the pins; the caller holds g_mutex.
std::shared_ptr<const IniDocument> ReadLocked(const std::filesystem::path& file) {
  const std::string& key = file.native();
  auto cached = g_entries.find(key);
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    if (cached != g_entries.end()) g_entries.erase(cached);
    return EmptyDocument();
  }
  if (cached != g_entries.end() && cached->second.identity == Identity(status) &&
      !cached->second.IsRacy())
    return cached->second.document;

  std::string bytes;
  int64_t readAt = Now();
  if (ReadWhole(file, bytes, status) != Loaded::kOk) {
    if (cached != g_entries.end()) g_entries.erase(cached);
    return EmptyDocument();
  }
  std::shared_ptr<const IniDocument> document =
      cached != g_entries.end() && cached->second.bytes == bytes ? cached->second.document
                                                                 : Parse(bytes);
  if (cached != g_entries.end()) {
    cached->second = Entry{Identity(status), readAt, std::move(bytes), document};
  } else {
    if (g_entries.size() >= kMaxEntries) g_entries.clear();
    g_entries.emplace(key, Entry{Identity(status), readAt, std::move(bytes), document});
  }
  return document;
}

}  // namespace

std::shared_ptr<const IniDocument> IniFileCache::Read(const std::filesystem::path& file) {
  std::lock_guard lock(g_mutex);
  auto pinned = g_pinned.find(file.native());
  if (pinned != g_pinned.end()) return pinned->second.document;
  return ReadLocked(file);
}

IniFileCache::Pin::Pin(const std::filesystem::path& file) : m_key(file.native()) {
  std::lock_guard lock(g_mutex);
  Pinned& pinned = g_pinned[m_key];
  if (pinned.count++ == 0) pinned.document = ReadLocked(file);
}

IniFileCache::Pin::~Pin() {
  std::lock_guard lock(g_mutex);
  auto pinned = g_pinned.find(m_key);
  if (pinned != g_pinned.end() && --pinned->second.count == 0) g_pinned.erase(pinned);
}

bool IniFileCache::Update(const std::filesystem::path& file,
                          const std::function<bool(IniDocument&)>& change) {
  // Other processes write the same files (the registry lies in the shared
  // data root): without the lock, two updates at once would both start from
  // the old file and the later rename would drop the other's change.
  CFileLock fileLock;
  if (fileLock.Acquire(LockPathFor(file), true) != CFileLock::EResult::Acquired) return false;
  std::lock_guard lock(g_mutex);
  std::string bytes;
  struct stat status {};
  Loaded loaded = ReadWhole(file, bytes, status);
  if (loaded == Loaded::kFailed) return false;
  // A read-only file is never written, as the replace below would rename
  // over it regardless of its mode.
  if (loaded == Loaded::kOk && IsReadOnlyFile(file)) return false;
  IniDocument document =
      loaded == Loaded::kOk ? IniDocument::Parse(EnsureUtf8(bytes)) : IniDocument();
  if (!change(document)) return true;
  std::string text = document.Render();
  // The next read loads the file again: what is there after the rename may
  // already be another process's write.
  g_entries.erase(file.native());
  try {
    ReplaceFileBytes(file, std::vector<uint8_t>(text.begin(), text.end()));
  } catch (const CFileException&) {
    return false;
  }
  auto pinned = g_pinned.find(file.native());
  if (pinned != g_pinned.end()) pinned->second.document = Parse(text);
  return true;
}

}  // namespace platform
