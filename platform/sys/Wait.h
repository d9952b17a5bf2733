// Waiting on kernel objects, alone or together with the thread's message queue.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sys/Deadline.h"
#include "platform/sys/Handle.h"

namespace platform {

inline constexpr uint32_t WAIT_OBJECT_0 = 0;
inline constexpr uint32_t WAIT_TIMEOUT = 258;
inline constexpr uint32_t WAIT_FAILED = 0xFFFFFFFF;
// At most this many handles, and one fewer with the message queue, so that
// no result can be mistaken for another.
inline constexpr size_t MAXIMUM_WAIT_OBJECTS = 64;

// Each wait returns WAIT_OBJECT_0 + the index of the first signalled handle,
// WAIT_TIMEOUT, or WAIT_FAILED for a null or closed handle, too many handles,
// or a thread that has been ended by force.
uint32_t WaitForSingleObject(const Handle& handle, uint32_t timeoutMs);
uint32_t WaitForMultipleObjects(const std::vector<Handle>& handles, uint32_t timeoutMs);
// Also returns WAIT_OBJECT_0 + handles.size() while a message waits in the
// calling thread's queue.
uint32_t MsgWaitForMultipleObjects(const std::vector<Handle>& handles, uint32_t timeoutMs);

}  // namespace platform
