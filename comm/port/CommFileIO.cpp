// A file side's settings and record, and its local channel: the watch of the
// input file, whole-file reads, and writes that replace the output file at once.
#include "comm/port/CommFileIO.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "comm/port/CommFileTemp.h"
#include "comm/port/ThreadGate.h"
#include "platform/archive/Archive.h"
#include "platform/net/FtpConnection.h"
#include "platform/net/ProtectedSecret.h"
#include "platform/sys/Event.h"
#include "platform/sys/FolderNotification.h"
#include "platform/sys/Wait.h"
#include "platform/text/Text.h"

VX_IMPLEMENT_SERIAL(CVxCommFileIO, platform::CObject, platform::VERSIONABLE_SCHEMA | 2);

// Raised by both constructors, so copies and the temporary in Serialize count too.
std::atomic<uint32_t> CVxCommFileIO::s_nConstructed{0};

namespace {

using Clock = std::chrono::steady_clock;

// Four tries have three pauses between them, so a file that stays unavailable costs about 750 ms.
constexpr int kAttempts = 4;
constexpr uint32_t kOpenPauseMs = 250;
constexpr uint32_t kWatchStartMs = 100;
// A file written without being closed is read once it has been quiet this long.
constexpr auto kQuietTime = std::chrono::milliseconds(50);
constexpr size_t kLogLineBytes = 1023;
constexpr uint32_t kPollEndMs = 10000;

// Turns a deadline into a wait time. Clock's maximum stands for no deadline; a real one is held
// below INFINITE so that it cannot be mistaken for that, and one already past gives 0.
uint32_t MsUntil(Clock::time_point when) {
  if (when == Clock::time_point::max()) return platform::INFINITE;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
  return static_cast<uint32_t>(std::clamp<int64_t>(left, 0, platform::INFINITE - 1));
}

// Writes the whole block; false on any failure.
bool WriteAll(int fd, const char* bytes, size_t length) {
  // write may take only part of the block: of 10 bytes it may accept 6, and the next round sends
  // the other 4. A result of 0 counts as failure, which keeps the loop from running forever.
  while (length > 0) {
    const ssize_t put = write(fd, bytes, length);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    length -= static_cast<size_t>(put);
  }
  return true;
}

// The file's content replaced at once: a temporary file beside it renamed
// over it, so no reader sees two blocks mixed. A FIFO or device is written in place.
bool ReplaceFile(const std::filesystem::path& target, const char* bytes, size_t length, int extraFlags) {
  struct stat info {};
  const bool exists = stat(target.c_str(), &info) == 0;
  // Renaming over a FIFO or device would put a plain file in its place. O_NONBLOCK makes the open
  // of a FIFO without a reader fail instead of hanging.
  if (exists && !S_ISREG(info.st_mode)) {
    const int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | extraFlags);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, bytes, length);
    close(fd);
    return written;
  }
  std::error_code error;
  std::filesystem::path resolved = target;
  // A link is resolved first, so the file it points to gets the new content and the link itself
  // survives. With O_NOFOLLOW the rename replaces the link.
  if (!(extraFlags & O_NOFOLLOW) && std::filesystem::is_symlink(target, error)) {
    resolved = std::filesystem::weakly_canonical(target, error);
  }
  // The temporary file has to be in the target's own folder, because rename does not work across
  // file systems. For /data/out.txt the pattern is /data/.out.txt.XXXXXX, and mkostemp fills in
  // the X's.
  std::string aside = (resolved.parent_path() / ("." + resolved.filename().string() + ".XXXXXX")).string();
  const int fd = mkostemp(aside.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp creates the file for its owner only, so the old file's permission bits are put back,
  // or 0644 for a new file. The mask drops the file type bits from st_mode.
  const bool written = WriteAll(fd, bytes, length) && fchmod(fd, exists ? info.st_mode & 07777 : 0644) == 0;
  // close stands first so that it runs even after a failed write, and its own result counts
  // because a write error may show up only there. On failure the old content stays as it was.
  if (close(fd) != 0 || !written || rename(aside.c_str(), resolved.c_str()) != 0) {
    unlink(aside.c_str());
    return false;
  }
  return true;
}

}  // namespace

// What tells one content of the watched file from another.
struct CVxCommFileIO::Stamp {
  bool m_bExists = false;
  int64_t m_nModified = 0;
  int64_t m_nSize = 0;
  uint64_t m_nInode = 0;
  bool operator==(const Stamp&) const = default;

  static Stamp Of(const std::filesystem::path& path) {
    struct stat info {};
    Stamp stamp;
    // A missing file keeps the default stamp, so two looks at a missing file compare equal.
    if (stat(path.c_str(), &info) != 0) return stamp;
    stamp.m_bExists = true;
    // Kept in nanoseconds, so two writes within one second can still differ.
    stamp.m_nModified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.m_nSize = info.st_size;
    // Tells apart a file that was replaced by another of the same size and time.
    stamp.m_nInode = info.st_ino;
    return stamp;
  }
};

CVxCommFileIO::CVxCommFileIO() { ++s_nConstructed; }

CVxCommFileIO::CVxCommFileIO(const CVxCommFileIO& other) : platform::CObject() {
  ++s_nConstructed;
  *this = other;
}

// The poll thread works on this object, so it is stopped before the members go.
CVxCommFileIO::~CVxCommFileIO() { Close(); }

// m_sTempSubFolder is not copied, compared or stored; a copy has to be given its own.
CVxCommFileIO& CVxCommFileIO::operator=(const CVxCommFileIO& other) {
  m_sPath = other.m_sPath;
  m_sUserName = other.m_sUserName;
  m_sPassword = other.m_sPassword;
  m_dwPollInterval = other.m_dwPollInterval;
  m_dwDirection = other.m_dwDirection;
  return *this;
}

bool CVxCommFileIO::operator==(const CVxCommFileIO& other) const {
  return platform::EqualsNoCase(m_sPath, other.m_sPath) && m_sUserName == other.m_sUserName &&
         m_sPassword == other.m_sPassword && m_dwPollInterval == other.m_dwPollInterval &&
         m_dwDirection == other.m_dwDirection;
}

void CVxCommFileIO::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring()) {
    // A password is only ever written sealed; one that cannot be sealed is left out.
    const std::string sealed = m_sPassword.empty() ? std::string() : platform::ProtectSecret(m_sPassword);
    // The zero holds the place of a field that loading reads into reserved and drops, so it must
    // stay in the sequence.
    archive << kRecordVersion << m_dwPollInterval << m_sPath << m_sUserName << sealed
            << uint32_t{0} << m_dwDirection;
    return;
  }
  uint32_t version = 0;
  archive >> version;
  if (version < 1 || version > kRecordVersion) return;
  CVxCommFileIO loaded;
  // A version 1 record has no interval, which then stays 0.
  if (version >= 2) archive >> loaded.m_dwPollInterval;
  std::string password;
  uint32_t reserved = 0;
  archive >> loaded.m_sPath >> loaded.m_sUserName >> password >> reserved >> loaded.m_dwDirection;
  if (version < 3) {
    loaded.m_sPassword = password;  // older records kept it in the clear
  } else if (!platform::UnprotectSecret(password, loaded.m_sPassword)) {
    loaded.m_sPassword.clear();  // sealed under another key, or damaged: no password
  }
  *this = loaded;
}

std::filesystem::path CVxCommFileIO::TempFolder() {
  std::string sub = m_sTempSubFolder;
  // The name must remain a single folder below kTempFolderName: "a/b" becomes "a_b", while an
  // empty name, "." and ".." give way to the counter, for instance "_io007" at a count of 7.
  std::replace(sub.begin(), sub.end(), '/', '_');
  if (sub.empty() || sub == "." || sub == "..") sub = platform::Format("_io%03u", s_nConstructed.load());
  return comm::PrivateFolder(kTempFolderName, sub);
}

void CVxCommFileIO::Log(const std::string& line) {
  std::lock_guard<std::mutex> hold(m_logLock);
  if (m_nLog < 0) return;
  // Longer lines are cut at the limit. A failed log write is ignored, so it does not disturb the
  // transfer being logged.
  WriteAll(m_nLog, line.data(), std::min(line.size(), kLogLineBytes));
}

int CVxCommFileIO::Open(bool freshLog) {
  Close();
  if (m_sPath.empty() || !(m_dwDirection & (kDirectionIn | kDirectionOut))) return 0;
  const std::filesystem::path folder = TempFolder();
  if (folder.empty()) return 0;
  // Needed before Connect, which may start the poll thread that takes its own copy of this handle.
  m_hStop = platform::CreateEvent(true, false);
  {
    // Both sides of a port share the log.
    std::lock_guard<std::mutex> hold(m_logLock);
    const int fresh = freshLog ? O_TRUNC : 0;
    m_nLog = open((folder / kLogName).c_str(), O_WRONLY | O_CREAT | fresh | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  if (Connect()) return 1;
  if (IsInternet()) return 0;  // the server comes back to the poll and the writes
  const bool in = m_dwDirection & kDirectionIn, out = m_dwDirection & kDirectionOut;
  // Only a trial open; each read and write opens the path again. An input side gets no O_CREAT, so
  // a missing input file fails here, while an output file is created. O_NONBLOCK keeps a FIFO from
  // blocking the open.
  const int flags = (in && out ? O_RDWR : in ? O_RDONLY : O_WRONLY) | (out ? O_CREAT : 0) | O_CLOEXEC | O_NONBLOCK;
  const int fd = open(m_sPath.c_str(), flags, 0644);
  if (fd < 0) return 0;
  close(fd);
  return 1;
}

void CVxCommFileIO::Abort() {
  // Both signals are needed: transfers look at the flag, pauses wait on the event.
  m_bAbort = true;
  if (m_hStop) platform::SetEvent(m_hStop);
}

void CVxCommFileIO::Close() {
  Abort();
  // The poll thread uses the connection and the mirror path, so it is waited for before they are
  // cleared.
  if (m_hPollThread) {
    platform::WaitForSingleObject(m_hPollThread, kPollEndMs);
    m_hPollThread.reset();
  }
  {
    std::lock_guard<std::recursive_mutex> hold(m_connectLock);
    m_pFtp.reset();
    m_bInternet = m_bFtp = false;
    m_mirror.clear();
  }
  std::lock_guard<std::mutex> hold(m_logLock);
  if (m_nLog >= 0) close(m_nLog);
  m_nLog = -1;
  m_hStop.reset();
  // Cleared last, since a flag still set would make the next Connect give up before its first
  // attempt.
  m_bAbort = false;
}

std::filesystem::path CVxCommFileIO::GetLocalPath() const {
  return m_bInternet ? m_mirror : std::filesystem::path(m_sPath);
}

CVxCommFileIO::DropCounts CVxCommFileIO::GetDropCounts() const {
  return {m_nFailedReads.load(), m_nFailedWrites.load(), m_nRefusedDownloads.load()};
}

// True means the time ran out and the caller may go on; false means the stop event came. Without
// an event it returns true at once, with no wait.
bool CVxCommFileIO::Pause(const platform::Handle& stop, uint32_t ms) {
  return !stop || platform::WaitForSingleObject(stop, ms) == platform::WAIT_TIMEOUT;
}

int CVxCommFileIO::WatchAndRead(IVxCommFilePort& port, CVxCommThreadGate& gate, const platform::Handle& stop) {
  if (!(m_dwDirection & kDirectionIn)) return 0;
  std::error_code error;
  // Made absolute because a bare name such as "in.txt" has no parent folder to watch.
  const std::filesystem::path watched = std::filesystem::absolute(GetLocalPath(), error);
  if (error || watched.native().size() >= PATH_MAX) return 0;
  const std::string name = watched.filename().string();
  auto watch = std::make_shared<platform::FolderNotification>(
      false, platform::FILE_NOTIFY_CHANGE_FILE_NAME | platform::FILE_NOTIFY_CHANGE_LAST_WRITE |
                 platform::FILE_NOTIFY_CHANGE_SIZE);
  // The folder is watched, not the file, so a file replaced by a rename is still noticed. The
  // watch begins before the first read, so a change between the two is not lost.
  if (!watch->Watch(watched.parent_path())) return 0;
  const platform::Handle notification = watch;
  if (WaitWithoutGate(gate, {stop}, kWatchStartMs) != platform::WAIT_TIMEOUT || gate.IsAbandoned()) return 0;
  Stamp stamp = Stamp::Of(watched);
  const auto read = [&] {
    // Taken before the read: a change made during the read then differs from the stamp and leads
    // to another read. Taken afterwards, it would hide that change.
    stamp = Stamp::Of(watched);
    if (ReadFile(port, stop)) return;
    ++m_nFailedReads;
    port.SetFileStatus("Error reading file.");
  };
  const auto readChanged = [&] {
    // One write can bring several notifications; the unchanged stamp keeps the later ones from
    // delivering the same content again.
    if (Stamp::Of(watched) != stamp) read();
  };
  read();
  // For a URL the interval paces the downloads in RunPoll, and the watch on the mirror does the
  // rest.
  const bool ticking = m_dwPollInterval != 0 && !m_bInternet;
  // Widened first, because 5,000,000 seconds in milliseconds would not fit 32 bits.
  const auto interval = std::chrono::milliseconds(uint64_t{m_dwPollInterval} * 1000);
  auto nextTick = ticking ? Clock::now() + interval : Clock::time_point::max();
  auto quietDue = Clock::time_point::max();
  for (;;) {
    const uint32_t woke = WaitWithoutGate(gate, {stop, notification}, MsUntil(std::min(nextTick, quietDue)));
    // The handles count from 0 in list order, so the notification is WAIT_OBJECT_0 + 1; the stop
    // event or a failed wait ends the loop.
    if (gate.IsAbandoned() || (woke != platform::WAIT_TIMEOUT && woke != platform::WAIT_OBJECT_0 + 1)) break;
    if (woke == platform::WAIT_OBJECT_0 + 1) {
      std::vector<platform::FolderChange> changes;
      watch->Next(changes);
      bool settled = false;
      for (const platform::FolderChange& change : changes) {
        if (change.m_sName != name) continue;
        if (change.m_dwKinds & (platform::FolderChange::kClosed | platform::FolderChange::kMovedIn)) {
          settled = true;
        } else if (change.m_dwKinds & (platform::FolderChange::kWritten | platform::FolderChange::kCreated)) {
          // Each further write moves the deadline: writes at 0, 30 and 60 ms lead to one read at
          // about 110 ms.
          quietDue = Clock::now() + kQuietTime;
        }
      }
      if (settled) {
        quietDue = Clock::time_point::max();
        readChanged();
      }
    }
    const auto now = Clock::now();
    if (now >= quietDue) {
      quietDue = Clock::time_point::max();
      readChanged();
    }
    if (now >= nextTick) {
      nextTick = now + interval;
      // A tick reads without comparing stamps, so unchanged content is delivered again at each
      // interval.
      read();
    }
    if (gate.IsAbandoned()) break;
  }
  return 0;
}

int CVxCommFileIO::ReadFile(IVxCommFilePort& port, const platform::Handle& stop) {
  const std::filesystem::path path = GetLocalPath();
  const int noFollow = m_bInternet ? O_NOFOLLOW : 0;  // the mirror is ours alone
  int fd = -1;
  int code = 0;
  for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
    fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noFollow);
    if (fd >= 0) break;
    code = errno;
    // No pause follows the last attempt. A stop during a pause gives up without a log line.
    if (attempt + 1 < kAttempts && !Pause(stop, kOpenPauseMs)) return 0;
  }
  if (fd < 0) {
    Log(platform::Format("HandleReadFile() Open failed code=%d, attempts=%d\r\n", code, kAttempts));
    return 0;
  }
  // Read whole, but never more than the largest file: a bigger one fails.
  std::vector<char> content;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;  // a FIFO with nothing more
    if (got < 0) code = errno;
    // Checked before the buffer is added, so content never grows beyond kMaxFileBytes; a file of
    // exactly 16,777,216 bytes still passes.
    if (got <= 0 || content.size() + static_cast<size_t>(got) > kMaxFileBytes) {
      if (got > 0) code = EFBIG;
      if (got != 0) {
        close(fd);
        Log(platform::Format("HandleReadFile() Error reading file code=%d\r\n", code));
        return 0;
      }
      break;
    }
    content.insert(content.end(), buffer, buffer + got);
  }
  close(fd);
  // An empty file is delivered too, with length 0. The size limit keeps the cast to int exact, and
  // the bytes last only for the duration of this call.
  port.DeliverFileData(content.data(), static_cast<int>(content.size()), path.c_str());
  return 1;
}

int CVxCommFileIO::Write(const char* bytes, int length, const platform::Handle& stop) {
  const std::filesystem::path path = GetLocalPath();
  if (!(m_dwDirection & kDirectionOut) || path.empty() || length < 0) {
    ++m_nFailedWrites;
    return 0;
  }
  const int noFollow = m_bInternet ? O_NOFOLLOW : 0;
  bool written = false;
  for (int attempt = 0; attempt < kAttempts && !written; ++attempt) {
    written = ReplaceFile(path, bytes, static_cast<size_t>(length), noFollow);
    if (!written && attempt + 1 < kAttempts && !Pause(stop, kOpenPauseMs)) break;
  }
  // The local file comes first because an FTP upload sends the mirror. A block for a server counts
  // as written only once it is uploaded, and a lost block counts once however many attempts it
  // had.
  if (written && (!m_bInternet || Upload(bytes, length))) return 1;
  ++m_nFailedWrites;
  return 0;
}
