// Manual-reset and auto-reset events.
#pragma once

#include "platform/sys/Handle.h"
#include "platform/sys/SignalFd.h"

namespace platform {

class Event : public WaitObject {
 public:
  Event(bool manualReset, bool initialState);

  int WakeFd() const override { return m_signal.Fd(); }
  bool TryAcquire() override;
  void Set() { m_signal.Set(); }
  void Reset() { m_signal.Reset(); }

 private:
  const bool m_manualReset;
  SignalFd m_signal;
};

// Null when the system has no descriptor left.
Handle CreateEvent(bool manualReset, bool initialState);
// False for a handle that is not a valid event.
bool SetEvent(const Handle& event);
bool ResetEvent(const Handle& event);

}  // namespace platform
