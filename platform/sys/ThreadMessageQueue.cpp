/*
 * Maps kernel thread ids to message queues for the whole process, while a thread-local holder ties
 * each queue to the life of its thread. A post finds the queue under the registry's lock and
 * pushes under the queue's own lock, after the first is released. The pending signal changes under
 * the same lock as the messages, so a waiter on the descriptor sees the two agree.
 */
#include "platform/sys/ThreadMessageQueue.h"

#include <memory>
#include <unordered_map>

#include "platform/sys/Thread.h"

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<uint32_t, std::shared_ptr<ThreadMessageQueue>> queues;
};

// Never destroyed: detached threads may still post while the process exits.
Registry& Queues() {
  static Registry* registry = new Registry;
  return *registry;
}

// The calling thread's queue; removed from the registry when the thread ends.
struct CurrentQueue {
  std::shared_ptr<ThreadMessageQueue> queue;
  ~CurrentQueue() { Release(); }
  void Release() {
    // Makes a second release harmless, as when ReleaseCurrent ran before the thread ended.
    if (!queue) return;
    Registry& registry = Queues();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // Uses the caller's id, so this must run on the owning thread. A stale entry would take posts
    // meant for a later thread given the same id.
    registry.queues.erase(GetCurrentThreadId());
    queue.reset();
  }
};

thread_local CurrentQueue t_current;

}  // namespace

ThreadMessageQueue& ThreadMessageQueue::Current() {
  if (!t_current.queue) {
    auto queue = std::make_shared<ThreadMessageQueue>();
    Registry& registry = Queues();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.queues[GetCurrentThreadId()] = queue;
    t_current.queue = queue;
  }
  return *t_current.queue;
}

void ThreadMessageQueue::ReleaseCurrent() { t_current.Release(); }

bool ThreadMessageQueue::Post(uint32_t threadId, const ThreadMessage& message) {
  std::shared_ptr<ThreadMessageQueue> queue;
  {
    Registry& registry = Queues();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.queues.find(threadId);
    if (found == registry.queues.end()) return false;
    // The shared pointer keeps the queue alive for the push even if its thread releases it
    // meanwhile.
    queue = found->second;
  }
  queue->Push(message);
  return true;
}

void ThreadMessageQueue::Push(const ThreadMessage& message) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_messages.push_back(message);
  m_pending.Set();
}

bool ThreadMessageQueue::Peek(ThreadMessage& message, bool remove) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_messages.empty()) return false;
  message = m_messages.front();
  if (remove) {
    m_messages.pop_front();
    // With two messages waiting, the first removal leaves the signal set and the second clears it.
    if (m_messages.empty()) m_pending.Reset();
  }
  return true;
}

bool PostThreadMessage(uint32_t threadId, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return ThreadMessageQueue::Post(threadId, ThreadMessage{message, wParam, lParam});
}

}  // namespace platform
