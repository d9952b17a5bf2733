/*
 * Takes an exclusive flock and then checks that the name still leads to the locked file. Both ways
 * of acquiring run through Take and differ only in their flags: whether the file may be created
 * and whether to wait.
 */
#include "platform/sys/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Whether the descriptor's file still has the name.
bool IsNamed(int fd, const std::filesystem::path& file) {
  // Device and inode together identify a file, so a replacement under the same name compares
  // unequal.
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

}  // namespace

CFileLock::~CFileLock() { Release(); }

void CFileLock::Release() {
  if (m_fd >= 0) ::close(m_fd);  // closing the file drops the lock
  m_fd = -1;
}

CFileLock::EResult CFileLock::Acquire(const std::filesystem::path& lockFile, bool wait) {
  return Take(lockFile, O_RDWR | O_CREAT, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
}

CFileLock::EResult CFileLock::AcquireExisting(const std::filesystem::path& file) {
  return Take(file, O_RDONLY, LOCK_EX | LOCK_NB);
}

CFileLock::EResult CFileLock::Take(const std::filesystem::path& file, int openFlags, int lockFlags) {
  if (m_fd >= 0) return EResult::Acquired;
  for (;;) {
    int fd = ::open(file.c_str(), openFlags | O_CLOEXEC, 0644);
    if (fd < 0) return EResult::Failed;
    int result;
    do {
      result = ::flock(fd, lockFlags);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      // Read errno before close, which may overwrite it.
      bool held = (errno == EWOULDBLOCK);
      ::close(fd);
      return held ? EResult::HeldElsewhere : EResult::Failed;
    }
    // A lock on a file that lost its name would not exclude those who open the name now, so drop
    // it and open afresh.
    if (IsNamed(fd, file)) {
      m_fd = fd;
      return EResult::Acquired;
    }
    ::close(fd);
    if (!(openFlags & O_CREAT)) return EResult::Failed;
  }
}

}  // namespace platform
