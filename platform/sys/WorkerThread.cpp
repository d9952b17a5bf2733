/*
 * Starts workers through ThreadObject and ends them in steps: ask, wait, force, close. The wait is
 * cut into short slices so that the caller's message pump can run between them, and
 * EndWorkerThread relies on it to keep that pump going while a worker finishes.
 */
#include "platform/sys/WorkerThread.h"

#include <algorithm>

#include "platform/sys/Event.h"
#include "platform/sys/MessagePump.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"

namespace platform {
namespace {

// How often a wait with a message pump lets the pump run.
constexpr uint32_t kPumpIntervalMs = 10;

}  // namespace

Handle BeginWorkerThread(ThreadRoutine routine, void* argument, uint32_t* threadId,
                         uint32_t creationFlags, size_t stackSize) {
  if (routine == nullptr) return nullptr;
  return BeginWorkerThread([routine, argument] { return routine(argument); }, threadId,
                           creationFlags, stackSize);
}

Handle BeginWorkerThread(ThreadFunction routine, uint32_t* threadId, uint32_t creationFlags,
                         size_t stackSize) {
  return ThreadObject::Start(std::move(routine), threadId, creationFlags, stackSize);
}

HRESULT EndWorkerThread(const Handle& thread, const Handle& stopEvent, uint32_t threadId,
                        uint32_t timeoutMs) {
  if (!thread) return E_HANDLE;
  // Both requests go out before the wait, so a worker may listen for either one.
  if (threadId != 0) PostThreadMessage(threadId, WM_QUIT, 0, 0);
  if (stopEvent) SetEvent(stopEvent);
  HRESULT result = S_OK;
  if (!WaitWithMessageLoop(thread, timeoutMs)) {
    ForceEndThread(thread, 1);
    result = S_FALSE;
  }
  CloseHandle(thread);
  return result;
}

int WaitWithMessageLoop(const Handle& handle, uint32_t timeoutMs) {
  uint32_t result = WaitForSingleObject(handle, 0);
  if (result != WAIT_TIMEOUT) return result == WAIT_OBJECT_0 ? 1 : 0;
  if (!HasMessagePump()) return WaitForSingleObject(handle, timeoutMs) == WAIT_OBJECT_0 ? 1 : 0;

  Deadline deadline(timeoutMs);
  for (;;) {
    // The slice is the shorter of 10 ms and the time left, so with 4 ms left it waits 4 and does
    // not overrun.
    result = WaitForSingleObject(handle, std::min(kPumpIntervalMs, deadline.RemainingMs()));
    if (result != WAIT_TIMEOUT) return result == WAIT_OBJECT_0 ? 1 : 0;
    if (RunMessagePump()) {
      // With a time-out of 100 ms, a message handled after 90 ms moves the end to about 190 ms.
      // Expiry is tested only when the pump had nothing to do.
      deadline.Restart();
    } else if (deadline.Expired()) {
      return 0;
    }
  }
}

}  // namespace platform
