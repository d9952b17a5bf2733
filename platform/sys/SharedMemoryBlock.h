// A named block of POSIX shared memory of a fixed size, through which another
// program of the same user reads what this one writes (as a named file
// mapping). The block is made with mode 0600 on first use and removed with
// the object.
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

  // Clears the block and writes the text at its start (without a terminating
  // zero when it fills the block). False, leaving the block as it was, when
  // the text is longer than the block or the block cannot be made: one of
  // another user, or one others may read or write, is refused.
  bool WriteText(const std::string& text);

 private:
  bool Open();

  std::string m_name;
  size_t m_size;
  void* m_pView = nullptr;
};

}  // namespace platform
