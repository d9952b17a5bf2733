// An exclusive advisory lock (flock) on a named file, held until Release or
// the end of the object. It keeps processes from working on the same files at
// once: one running program, one writer of a settings file, one compaction.
// The system drops the lock when the holding process ends, however it ends.
#pragma once

#include <filesystem>

namespace platform {

class CFileLock {
 public:
  enum class EResult { Acquired, HeldElsewhere, Failed };

  CFileLock() = default;
  ~CFileLock();
  CFileLock(const CFileLock&) = delete;
  CFileLock& operator=(const CFileLock&) = delete;

  // Creates the file when missing and takes the lock, waiting for the other
  // holder when `wait`, else answering HeldElsewhere. Failed when the file
  // cannot be opened or locked for another reason. The lock is always on the
  // file that has the name when it is taken: a holder that renamed or removed
  // its file meanwhile leaves the name to a new one. Acquiring again while
  // held is Acquired.
  EResult Acquire(const std::filesystem::path& lockFile, bool wait = false);
  // Takes the lock without waiting on a file that exists, never creating it;
  // Failed when the file is missing or went while the lock was taken.
  EResult AcquireExisting(const std::filesystem::path& file);
  void Release();
  bool IsHeld() const { return m_fd >= 0; }

 private:
  EResult Take(const std::filesystem::path& file, int openFlags, int lockFlags);

  int m_fd = -1;
};

}  // namespace platform
