/*
 * Gives wait objects their default poll event and makes the null-or-closed test that CloseHandle
 * relies on.
 */
#include "platform/sys/Handle.h"

#include <poll.h>

namespace platform {

short WaitObject::WakeEvents() const { return POLLIN; }

bool IsValidHandle(const Handle& handle) { return handle && !handle->IsClosed(); }

bool CloseHandle(const Handle& handle) {
  if (!IsValidHandle(handle)) return false;
  handle->Close();
  return true;
}

}  // namespace platform
