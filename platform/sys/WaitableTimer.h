// Waitable timers: signalled when the due time arrives and then once every
// period. An auto-reset timer is reset by the wait that sees it; a
// manual-reset timer stays signalled until it is set again.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/sys/Handle.h"

namespace platform {

class WaitableTimer : public WaitObject {
 public:
  explicit WaitableTimer(bool manualReset);
  ~WaitableTimer() override;

  int WakeFd() const override { return m_fd; }
  bool TryAcquire() override;

  // dueTime in 100-nanosecond units: negative counts from now, positive is an
  // absolute time since 1601-01-01 UTC (a time already past is due at once);
  // then every periodMs milliseconds (0: once). Resets the signalled state.
  bool Set(int64_t dueTime, int32_t periodMs);
  // Stops the timer; its signalled state stays as it is.
  bool Cancel();

 private:
  using Nanoseconds = int64_t;
  // Marks the timer signalled when its due time has passed and moves the due
  // time on by whole periods.
  void UpdateLocked();
  // Keeps the descriptor readable while signalled, armed for the next due time.
  void ArmDescriptorLocked();

  const bool m_manualReset;
  const int m_fd;
  std::mutex m_mutex;
  bool m_signalled = false;
  bool m_active = false;
  Nanoseconds m_nextDue = 0;
  Nanoseconds m_period = 0;
};

// Null when the system has no descriptor left.
Handle CreateWaitableTimer(bool manualReset);
// False for a handle that is not a valid timer, or a negative period.
bool SetWaitableTimer(const Handle& timer, int64_t dueTime, int32_t periodMs);
bool CancelWaitableTimer(const Handle& timer);

}  // namespace platform
