// A flag whose descriptor is readable exactly while the flag is set, so that
// poll() can wait for it among other descriptors.
#pragma once

#include <mutex>

namespace platform {

class SignalFd {
 public:
  explicit SignalFd(bool initial = false);
  ~SignalFd();
  SignalFd(const SignalFd&) = delete;
  SignalFd& operator=(const SignalFd&) = delete;

  // -1 when the system had no descriptor to give.
  int Fd() const { return m_fd; }
  void Set();
  void Reset();
  bool IsSet() const;
  // Clears the flag; true when it was set.
  bool TestAndReset();
  // Waits until the flag is set or the time-out (-1: none) passes; true when set.
  bool Wait(int timeoutMs) const;

 private:
  mutable std::mutex m_mutex;
  bool m_set = false;
  int m_fd;
};

}  // namespace platform
