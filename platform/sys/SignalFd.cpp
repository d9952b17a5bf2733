/*
 * Mirrors a bool in an eventfd counter: both change under m_mutex, and since Set writes only when
 * the flag goes from clear to set, one read empties the counter again. Wait polls without holding
 * the lock and leaves the flag set, so one Set can release several waiters.
 */
#include "platform/sys/SignalFd.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {

SignalFd::SignalFd(bool initial) : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (initial) Set();
}

SignalFd::~SignalFd() {
  if (m_fd >= 0) close(m_fd);
}

void SignalFd::Set() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_set) return;
  m_set = true;
  const uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(m_fd, &one, sizeof one);
}

void SignalFd::Reset() { TestAndReset(); }

bool SignalFd::IsSet() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_set;
}

bool SignalFd::TestAndReset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_set) return false;
  m_set = false;
  uint64_t count = 0;
  [[maybe_unused]] ssize_t got = read(m_fd, &count, sizeof count);
  return true;
}

bool SignalFd::Wait(int timeoutMs) const {
  pollfd fd{m_fd, POLLIN, 0};
  while (!IsSet()) {
    const int ready = poll(&fd, 1, timeoutMs);
    // A Set may arrive just as poll gives up, so the flag has the last word.
    if (ready == 0) return IsSet();
    if (ready < 0 && errno != EINTR) return false;
  }
  return true;
}

}  // namespace platform
