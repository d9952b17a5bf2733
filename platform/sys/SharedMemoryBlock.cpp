#include "platform/sys/SharedMemoryBlock.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace platform {

CSharedMemoryBlock::CSharedMemoryBlock(std::string name, size_t size)
    : m_name(std::move(name)), m_size(size) {}

CSharedMemoryBlock::~CSharedMemoryBlock() {
  if (!m_pView) return;
  munmap(m_pView, m_size);
  shm_unlink(m_name.c_str());
}

bool CSharedMemoryBlock::Open() {
  if (m_pView) return true;
  const int fd = shm_open(m_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  struct stat info {};
  const bool usable = fstat(fd, &info) == 0 && info.st_uid == geteuid() && (info.st_mode & 077) == 0 &&
                      ftruncate(fd, static_cast<off_t>(m_size)) == 0;
  void* view = usable ? mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
  close(fd);
  if (view == MAP_FAILED) return false;
  m_pView = view;
  return true;
}

bool CSharedMemoryBlock::WriteText(const std::string& text) {
  if (text.size() > m_size || !Open()) return false;
  std::memset(m_pView, 0, m_size);
  std::memcpy(m_pView, text.data(), text.size());
  return true;
}

}  // namespace platform
