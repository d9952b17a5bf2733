/*
 * Tries for an exclusive flock without blocking and keeps the descriptor open, because closing it
 * would end the lock.
 */
#include "platform/sys/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

CInstanceLock::~CInstanceLock() {
  if (m_fd >= 0) close(m_fd);  // closing the file drops the lock
}

CInstanceLock::EResult CInstanceLock::Acquire(const std::filesystem::path& lockFile) {
  if (m_fd >= 0) return EResult::Acquired;
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the lock
  // on.
  int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return EResult::Failed;
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    bool held = (errno == EWOULDBLOCK);
    close(fd);
    return held ? EResult::HeldElsewhere : EResult::Failed;
  }
  m_fd = fd;
  return EResult::Acquired;
}

}  // namespace platform
