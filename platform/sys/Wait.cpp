/*
 * Runs the three public waits through one loop that tests the objects, then sleeps in ppoll until
 * a descriptor stirs or time runs out. A ready descriptor is just a hint: TryAcquire decides,
 * because another thread may have taken the object first, and then the loop sleeps again.
 */
#include "platform/sys/Wait.h"

#include <poll.h>

#include <cerrno>

#include "platform/sys/Thread.h"
#include "platform/sys/ThreadMessageQueue.h"

namespace platform {
namespace {

uint32_t Wait(const std::vector<Handle>& handles, uint32_t timeoutMs, bool withMessages) {
  // The message queue counts as one object: 63 handles with messages pass, 64 with messages fail.
  if (handles.size() + (withMessages ? 1 : 0) > MAXIMUM_WAIT_OBJECTS) return WAIT_FAILED;
  ThreadObject* self = ThreadObject::Current();
  ThreadMessageQueue* queue = withMessages ? &ThreadMessageQueue::Current() : nullptr;

  std::vector<pollfd> descriptors;
  for (const Handle& handle : handles) {
    if (!IsValidHandle(handle)) return WAIT_FAILED;
    // Descriptor i belongs to handle i; the queue and the forced-end signal must follow the
    // handles, as the error check below relies on it.
    descriptors.push_back({handle->WakeFd(), handle->WakeEvents(), 0});
  }
  if (queue) descriptors.push_back({queue->WakeFd(), POLLIN, 0});
  if (self) descriptors.push_back({self->ForcedEndFd(), POLLIN, 0});

  const Deadline deadline(timeoutMs);
  for (;;) {
    // Tested ahead of the handles, so a forced end wins over an object that is signalled too.
    if (self && self->IsForcedEnd()) return WAIT_FAILED;
    for (size_t i = 0; i < handles.size(); ++i) {
      if (handles[i]->IsClosed()) return WAIT_FAILED;
      // Acquiring may reset the object, so the loop stops at the first success and leaves later
      // handles untouched.
      if (handles[i]->TryAcquire()) return WAIT_OBJECT_0 + static_cast<uint32_t>(i);
    }
    if (queue && queue->HasMessages()) return WAIT_OBJECT_0 + static_cast<uint32_t>(handles.size());
    // Comes after the tests, so a deadline that has already passed still gives each object one
    // try.
    if (deadline.Expired()) return WAIT_TIMEOUT;

    timespec slice{};
    // No value means no limit, and ppoll then gets a null timeout. Otherwise 1500000000 ns becomes
    // 1 s and 500000000 ns; the rest is worked out anew on each pass, so interruptions do not
    // lengthen the wait.
    const auto remaining = deadline.Remaining();
    if (remaining) {
      slice.tv_sec = static_cast<time_t>(remaining->count() / 1000000000);
      slice.tv_nsec = static_cast<decltype(slice.tv_nsec)>(remaining->count() % 1000000000);
    }
    const int ready = ppoll(descriptors.data(), descriptors.size(), remaining ? &slice : nullptr,
                            nullptr);
    if (ready < 0 && errno != EINTR) return WAIT_FAILED;
    for (size_t i = 0; i < descriptors.size(); ++i) {
      if (descriptors[i].revents & POLLNVAL) return WAIT_FAILED;
      // An error counts as readiness for an object that says so (a socket's
      // watch); for the others it fails the wait.
      if (descriptors[i].revents & POLLERR) {
        if (i < handles.size() && handles[i]->TryAcquire()) {
          return WAIT_OBJECT_0 + static_cast<uint32_t>(i);
        }
        return WAIT_FAILED;
      }
    }
  }
}

}  // namespace

uint32_t WaitForSingleObject(const Handle& handle, uint32_t timeoutMs) {
  return Wait({handle}, timeoutMs, false);
}

uint32_t WaitForMultipleObjects(const std::vector<Handle>& handles, uint32_t timeoutMs) {
  return Wait(handles, timeoutMs, false);
}

uint32_t MsgWaitForMultipleObjects(const std::vector<Handle>& handles, uint32_t timeoutMs) {
  return Wait(handles, timeoutMs, true);
}

}  // namespace platform
