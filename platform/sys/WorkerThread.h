// Starting and stopping worker threads, and the wait that keeps the calling
// thread's window messages flowing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/sys/HResult.h"
#include "platform/sys/Thread.h"

namespace platform {

// Starts routine(argument); stores the thread id when threadId is given.
// Null on failure.
Handle BeginWorkerThread(ThreadRoutine routine, void* argument, uint32_t* threadId,
                         uint32_t creationFlags, size_t stackSize);
Handle BeginWorkerThread(ThreadFunction routine, uint32_t* threadId, uint32_t creationFlags,
                         size_t stackSize);

// Posts WM_QUIT to the thread id (when not 0), sets the stop event (when
// given) and waits for the thread with WaitWithMessageLoop. A thread that has
// not ended within the time-out is ended by force (exit code 1). Closes the
// thread handle. Returns 0 when the thread ended in time, 1 when it was ended
// by force, E_HANDLE for a null handle.
HRESULT EndWorkerThread(const Handle& thread, const Handle& stopEvent, uint32_t threadId,
                        uint32_t timeoutMs);

// Waits for the handle while the calling thread's message pump runs; the
// time-out counts again from the last time the pump handled anything.
// 1 when the handle was signalled, 0 on time-out or failure. Thread messages
// have no window here, so they stay queued for the thread's own loop.
int WaitWithMessageLoop(const Handle& handle, uint32_t timeoutMs);

}  // namespace platform
