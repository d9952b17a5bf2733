// A named block of POSIX shared memory of a fixed size, through which another
// program of the same user reads what this one writes (as a named file
// mapping). A block this object made has mode 0600 and is removed with the
// object; one it found is left to its maker. A block of another user, one
// others may read or write, or one smaller than the size asked for is refused.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

class CSharedMemoryBlock {
 public:
  // name: "/NAME", as shm_open takes it.
  CSharedMemoryBlock(std::string name, size_t size);
  ~CSharedMemoryBlock();
  CSharedMemoryBlock(const CSharedMemoryBlock&) = delete;
  CSharedMemoryBlock& operator=(const CSharedMemoryBlock&) = delete;

  // Maps the block for reading and writing, making it (all zeros) when there
  // is none; an existing block keeps its content. True when mapped.
  bool Create();
  // Maps an existing block, read-only or not; false when there is none or it
  // is refused.
  bool OpenExisting(bool readOnly);
  // Unmaps; removes the block when this object made it.
  void Close();

  bool IsMapped() const { return m_pView != nullptr; }
  bool IsReadOnly() const { return m_bReadOnly; }
  size_t GetSize() const { return m_size; }
  // The view; null when nothing is mapped.
  char* View() const { return static_cast<char*>(m_pView); }

 private:
  bool Map(int fd, bool readOnly);

  std::string m_name;
  size_t m_size;
  void* m_pView = nullptr;
  bool m_bReadOnly = false;
  bool m_bMade = false;
};

}  // namespace platform
