// Thread messages: each thread gets its own queue the first time it looks at
// it, and other threads post to it by thread id. A post to a thread without a
// queue fails, as it does before the thread has created its queue.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/sys/SignalFd.h"

namespace platform {

inline constexpr uint32_t WM_NULL = 0x0000;
inline constexpr uint32_t WM_QUIT = 0x0012;

struct ThreadMessage {
  uint32_t message = WM_NULL;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

class ThreadMessageQueue {
 public:
  ThreadMessageQueue() = default;
  ThreadMessageQueue(const ThreadMessageQueue&) = delete;
  ThreadMessageQueue& operator=(const ThreadMessageQueue&) = delete;

  // The calling thread's queue, created on first use.
  static ThreadMessageQueue& Current();
  // Drops the calling thread's queue; later posts to the thread fail.
  static void ReleaseCurrent();
  // False when the thread has no queue.
  static bool Post(uint32_t threadId, const ThreadMessage& message);

  void Push(const ThreadMessage& message);
  // Takes (or with remove false only reads) the oldest message; false when empty.
  bool Peek(ThreadMessage& message, bool remove);
  bool HasMessages() const { return m_pending.IsSet(); }
  // Readable while messages are waiting.
  int WakeFd() const { return m_pending.Fd(); }

 private:
  std::mutex m_mutex;
  std::deque<ThreadMessage> m_messages;
  SignalFd m_pending;
};

bool PostThreadMessage(uint32_t threadId, uint32_t message, uintptr_t wParam, intptr_t lParam);

}  // namespace platform
