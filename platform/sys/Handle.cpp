#include "platform/sys/Handle.h"

namespace platform {

bool IsValidHandle(const Handle& handle) { return handle && !handle->IsClosed(); }

bool CloseHandle(const Handle& handle) {
  if (!IsValidHandle(handle)) return false;
  handle->Close();
  return true;
}

}  // namespace platform
