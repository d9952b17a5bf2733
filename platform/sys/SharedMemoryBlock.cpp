/*
 * Maps a named shared memory object and keeps the mapping until Close. Create tries to make the
 * name exclusively and falls back to OpenExisting when it is taken; both end in Map, and m_bMade
 * remembers which way it went, so that Close unlinks only a name made here.
 */
#include "platform/sys/SharedMemoryBlock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

CSharedMemoryBlock::CSharedMemoryBlock(std::string name, size_t size)
    : m_name(std::move(name)), m_size(size) {}

CSharedMemoryBlock::~CSharedMemoryBlock() { Close(); }

bool CSharedMemoryBlock::Create() {
  if (IsMapped() && !m_bReadOnly) return true;
  Close();
  int fd = shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    // Made here: sized before anyone may use it, removed again if that fails.
    if (ftruncate(fd, static_cast<off_t>(m_size)) != 0 || !Map(fd, false)) {
      close(fd);
      shm_unlink(m_name.c_str());
      return false;
    }
    close(fd);
    m_bMade = true;
    return true;
  }
  if (errno != EEXIST) return false;
  return OpenExisting(false);
}

bool CSharedMemoryBlock::OpenExisting(bool readOnly) {
  Close();
  const int fd = shm_open(m_name.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOFOLLOW, 0);
  if (fd < 0) return false;
  struct stat info {};
  // Mode 0640 & 077 is 040, so a block its group may read is refused. The size check matters
  // because touching pages past the object's end raises SIGBUS; a block its maker has not sized
  // yet has length 0 and is too small as well.
  const bool usable = fstat(fd, &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 077) == 0 &&
                      info.st_size >= static_cast<off_t>(m_size);
  const bool mapped = usable && Map(fd, readOnly);
  // The mapping stays valid without the descriptor.
  close(fd);
  return mapped;
}

bool CSharedMemoryBlock::Map(int fd, bool readOnly) {
  void* view = mmap(nullptr, m_size, readOnly ? PROT_READ : PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (view == MAP_FAILED) return false;
  m_pView = view;
  m_bReadOnly = readOnly;
  return true;
}

void CSharedMemoryBlock::Close() {
  if (m_pView) munmap(m_pView, m_size);
  if (m_bMade) shm_unlink(m_name.c_str());
  m_pView = nullptr;
  m_bReadOnly = m_bMade = false;
}

}  // namespace platform
