/*
 * Lets a port thread sleep without its gate, so that a closer can take the gate meanwhile.
 */
#include "comm/port/ThreadGate.h"

#include "platform/sys/Wait.h"

namespace {
constexpr uint32_t kErrorPauseMs = 10;
}  // namespace

uint32_t WaitWithoutGate(CVxCommThreadGate& gate, const std::vector<platform::Handle>& handles, uint32_t ms) {
  gate.Unlock();
  uint32_t woke = platform::WaitForMultipleObjects(handles, ms);
  if (woke == platform::WAIT_FAILED) {
    // Anything but a time-out here, a second failure included, counts as the stop.
    woke = platform::WaitForSingleObject(handles.front(), kErrorPauseMs) == platform::WAIT_TIMEOUT
               ? platform::WAIT_TIMEOUT
               : platform::WAIT_OBJECT_0;
  }
  gate.Lock();
  return woke;
}
