/*
 * Keeps a timer's state as plain fields worked out from the monotonic clock, with a timerfd that
 * serves to wake pollers. No thread runs the timer: TryAcquire, Set and Cancel first bring the
 * state up to date through UpdateLocked, and ArmDescriptorLocked then makes the descriptor match.
 * The descriptor is never read; setting it again is what clears its readiness. The mutex covers
 * the state and the arming together.
 */
#include "platform/sys/WaitableTimer.h"

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

constexpr int64_t kNsPer100Ns = 100;
constexpr int64_t kNsPerMs = 1000000;
constexpr int64_t kNsPerSecond = 1000000000;
// 100-nanosecond intervals from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochIn100Ns = 116444736000000000LL;
// About a century: far enough that a later due time never matters.
constexpr int64_t kMaxDelay100Ns = 100LL * 365 * 24 * 3600 * 10000000;

int64_t Now(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return now.tv_sec * kNsPerSecond + now.tv_nsec;
}

WaitableTimer* AsTimer(const Handle& handle) {
  return IsValidHandle(handle) ? dynamic_cast<WaitableTimer*>(handle.get()) : nullptr;
}

}  // namespace

WaitableTimer::WaitableTimer(bool manualReset)
    : m_manualReset(manualReset),
      m_fd(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {}

WaitableTimer::~WaitableTimer() {
  if (m_fd >= 0) close(m_fd);
}

bool WaitableTimer::TryAcquire() {
  std::lock_guard<std::mutex> lock(m_mutex);
  UpdateLocked();
  if (!m_signalled) return false;
  // An auto-reset signal is used up by the one caller that gets it, and arming again makes the
  // descriptor quiet until the next due time.
  if (!m_manualReset) {
    m_signalled = false;
    ArmDescriptorLocked();
  }
  return true;
}

bool WaitableTimer::Set(int64_t dueTime, int32_t periodMs) {
  if (periodMs < 0) return false;
  const int64_t now = Now(CLOCK_MONOTONIC);
  // The delay in 100-nanosecond units, kept within what the clock can count.
  const int64_t realNow100Ns = Now(CLOCK_REALTIME) / kNsPer100Ns + kUnixEpochIn100Ns;
  int64_t delay = 0;
  if (dueTime < 0) {
    // INT64_MIN has no positive counterpart, so it becomes the largest delay. A due time of
    // -10000000 gives 10000000 units, one second.
    delay = dueTime == INT64_MIN ? INT64_MAX : -dueTime;
  } else if (dueTime > realNow100Ns) {
    delay = dueTime - realNow100Ns;
  }
  // Must precede the multiplication by 100 below, which would overflow for a large delay.
  delay = std::min(delay, kMaxDelay100Ns);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_signalled = false;
  m_active = true;
  // An absolute due time has become a delay by now, so later changes of the system clock do not
  // move it.
  m_nextDue = now + delay * kNsPer100Ns;
  m_period = periodMs * kNsPerMs;
  UpdateLocked();
  ArmDescriptorLocked();
  return true;
}

bool WaitableTimer::Cancel() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A due time that passed before the cancel still counts and leaves the timer signalled.
  UpdateLocked();
  m_active = false;
  ArmDescriptorLocked();
  return true;
}

void WaitableTimer::UpdateLocked() {
  const int64_t now = Now(CLOCK_MONOTONIC);
  if (!m_active || now < m_nextDue) return;
  m_signalled = true;
  if (m_period > 0) {
    // Skips missed periods and keeps the rhythm: due at 100 with period 30 and now 175, it adds
    // (75 / 30 + 1) * 30 = 90, giving 190. The missed ones merge into one signal.
    m_nextDue += ((now - m_nextDue) / m_period + 1) * m_period;
  } else {
    m_active = false;
  }
  ArmDescriptorLocked();
}

void WaitableTimer::ArmDescriptorLocked() {
  itimerspec spec{};
  if (m_signalled) {
    spec.it_value.tv_nsec = 1;  // long past: readable at once
  } else if (m_active) {
    spec.it_value.tv_sec = m_nextDue / kNsPerSecond;
    spec.it_value.tv_nsec = m_nextDue % kNsPerSecond;
  }
  // A timer neither signalled nor active leaves the value zero, which disarms the descriptor. That
  // is why the signalled case uses 1 and not 0.
  timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &spec, nullptr);
}

Handle CreateWaitableTimer(bool manualReset) {
  auto timer = std::make_shared<WaitableTimer>(manualReset);
  return timer->WakeFd() >= 0 ? timer : nullptr;
}

bool SetWaitableTimer(const Handle& timer, int64_t dueTime, int32_t periodMs) {
  WaitableTimer* target = AsTimer(timer);
  return target && target->Set(dueTime, periodMs);
}

bool CancelWaitableTimer(const Handle& timer) {
  WaitableTimer* target = AsTimer(timer);
  return target && target->Cancel();
}

}  // namespace platform
