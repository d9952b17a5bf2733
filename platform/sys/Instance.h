// A lock that only one process at a time can hold: an exclusive flock on a
// named file. It stands in for a named mutex that marks a running program;
// the system drops the lock when the holding process ends, however it ends.
#pragma once

#include <filesystem>

namespace platform {

class CInstanceLock {
 public:
  enum class EResult { Acquired, HeldElsewhere, Failed };

  CInstanceLock() = default;
  ~CInstanceLock();
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;

  // Creates the file when missing and takes the lock without waiting.
  // HeldElsewhere when another holder has it; Failed when the file cannot be
  // opened or locked for another reason. Acquiring again while held is Acquired.
  EResult Acquire(const std::filesystem::path& lockFile);
  bool IsHeld() const { return m_fd >= 0; }

 private:
  int m_fd = -1;
};

}  // namespace platform
