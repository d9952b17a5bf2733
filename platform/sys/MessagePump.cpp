/*
 * Keeps one pump for the whole process, together with the thread that installed it; a mutex guards
 * both, and other threads are told there is none.
 */
#include "platform/sys/MessagePump.h"

#include <cstdint>
#include <mutex>

#include "platform/sys/Thread.h"

namespace platform {
namespace {

struct Pump {
  std::mutex mutex;
  std::function<bool()> function;
  uint32_t threadId = 0;
};

Pump& ThePump() {
  static Pump pump;
  return pump;
}

}  // namespace

std::function<bool()> SetMessagePump(std::function<bool()> pump) {
  Pump& current = ThePump();
  std::lock_guard<std::mutex> lock(current.mutex);
  // After the swap the parameter holds the previous pump, which is returned.
  std::swap(current.function, pump);
  current.threadId = GetCurrentThreadId();
  return pump;
}

bool HasMessagePump() {
  Pump& current = ThePump();
  std::lock_guard<std::mutex> lock(current.mutex);
  return current.function && current.threadId == GetCurrentThreadId();
}

bool RunMessagePump() {
  std::function<bool()> pump;
  {
    Pump& current = ThePump();
    std::lock_guard<std::mutex> lock(current.mutex);
    if (current.threadId != GetCurrentThreadId()) return false;
    // Run a copy after the lock is released: a pump that calls SetMessagePump would otherwise
    // block on the mutex its own thread holds.
    pump = current.function;
  }
  return pump && pump();
}

}  // namespace platform
