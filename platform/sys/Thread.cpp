/*
 * Runs a routine on a detached pthread and represents it by a shared ThreadObject. Start hands a
 * ThreadStart to Run and blocks until Run reports its thread id; Run waits for m_resumed, calls
 * the routine and records the exit code through Finish. ForceEnd may record a code first, from
 * outside. The functions at the end take a Handle and reach the object through AsThread.
 */
#include "platform/sys/Thread.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <memory>

#include "platform/sys/ThreadMessageQueue.h"

namespace platform {
namespace {

// How long a forced end waits for the thread to leave its wait and finish.
constexpr int kForcedEndGraceMs = 1000;

thread_local ThreadObject* t_currentThread = nullptr;

ThreadObject* AsThread(const Handle& handle) {
  // A handle may refer to another kind of object, for which the cast gives null.
  return IsValidHandle(handle) ? dynamic_cast<ThreadObject*>(handle.get()) : nullptr;
}

bool NiceForPriority(int priority, int& nice) {
  switch (priority) {
    case THREAD_PRIORITY_IDLE: nice = 19; return true;
    case THREAD_PRIORITY_LOWEST: nice = 10; return true;
    case THREAD_PRIORITY_BELOW_NORMAL: nice = 5; return true;
    case THREAD_PRIORITY_NORMAL: nice = 0; return true;
    case THREAD_PRIORITY_ABOVE_NORMAL: nice = -5; return true;
    case THREAD_PRIORITY_HIGHEST: nice = -10; return true;
    case THREAD_PRIORITY_TIME_CRITICAL: nice = -20; return true;
    // An unlisted priority is refused and leaves nice unchanged.
    default: return false;
  }
}

struct ThreadStart {
  std::shared_ptr<ThreadObject> thread;
  ThreadFunction routine;
  std::promise<uint32_t> started;
};

}  // namespace

ThreadObject::ThreadObject(bool suspended) : m_resumed(!suspended) {}

Handle ThreadObject::Start(ThreadFunction routine, uint32_t* threadId, uint32_t creationFlags,
                           size_t stackSize) {
  if (!routine) return nullptr;
  std::shared_ptr<ThreadObject> thread(new ThreadObject((creationFlags & CREATE_SUSPENDED) != 0));
  // These flags are waited on through their descriptors, so lacking one is a failure before the
  // thread exists.
  if (thread->m_ended.Fd() < 0 || thread->m_finished.Fd() < 0 || thread->m_resumed.Fd() < 0 ||
      thread->m_forced.Fd() < 0) {
    return nullptr;
  }
  auto start = std::make_unique<ThreadStart>(ThreadStart{thread, std::move(routine), {}});
  std::future<uint32_t> id = start->started.get_future();

  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  if (stackSize > 0) {
    // pthread_attr_setstacksize rejects sizes below the minimum, so a smaller request is raised to
    // it; 0 keeps the default size.
    pthread_attr_setstacksize(&attributes, std::max<size_t>(stackSize, PTHREAD_STACK_MIN));
  }
  pthread_t created;
  const int error = pthread_create(&created, &attributes, &ThreadObject::Run, start.get());
  pthread_attr_destroy(&attributes);
  if (error != 0) return nullptr;
  // Run may already have deleted the object; release only forgets the pointer, which would
  // otherwise be deleted twice.
  start.release();  // the thread owns it now

  const uint32_t tid = id.get();
  if (threadId) *threadId = tid;
  return thread;
}

void* ThreadObject::Run(void* argument) {
  std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
  // This reference keeps the object, and so t_currentThread, alive until Run returns, even if the
  // caller drops its handle.
  const std::shared_ptr<ThreadObject> self = std::move(start->thread);
  t_currentThread = self.get();
  self->m_threadId = GetCurrentThreadId();
  start->started.set_value(self->m_threadId);

  self->m_resumed.Wait(-1);
  // ForceEnd also sets m_resumed, so a thread woken from suspension must check before it runs the
  // routine.
  if (!self->IsForcedEnd()) {
    const uint32_t exitCode = start->routine();
    start->routine = nullptr;  // what it holds goes before the thread is seen as ended
    ThreadMessageQueue::ReleaseCurrent();
    self->Finish(exitCode);
  }
  t_currentThread = nullptr;
  self->m_finished.Set();
  return nullptr;
}

ThreadObject* ThreadObject::Current() { return t_currentThread; }

bool ThreadObject::Finish(uint32_t exitCode) {
  uint32_t running = STILL_ACTIVE;
  // The first code wins: after ForceEnd(5), a routine returning 0 changes nothing. The code is
  // stored before m_ended is set, so a waiter finds it there.
  if (!m_exitCode.compare_exchange_strong(running, exitCode)) return false;
  m_ended.Set();
  return true;
}

// There is no suspend count: one call releases the thread, and a call on a thread already released
// returns false.
bool ThreadObject::Resume() {
  if (m_resumed.IsSet()) return false;
  m_resumed.Set();
  return true;
}

// The thread is not killed, only marked as ended and woken if suspended. m_forced goes first so
// that Run sees it on waking. The wait is skipped on the thread itself, which could not finish
// meanwhile, and its result is ignored, so true may come back while the routine still runs.
bool ThreadObject::ForceEnd(uint32_t exitCode) {
  if (!Finish(exitCode)) return false;
  m_forced.Set();
  m_resumed.Set();
  if (Current() != this) m_finished.Wait(kForcedEndGraceMs);
  return true;
}

// The kernel's thread id rather than a pthread_t, as setpriority needs below.
uint32_t GetCurrentThreadId() { return static_cast<uint32_t>(gettid()); }

bool GetExitCodeThread(const Handle& thread, uint32_t& exitCode) {
  ThreadObject* target = AsThread(thread);
  if (target) exitCode = target->GetExitCode();
  return target != nullptr;
}

bool ResumeThread(const Handle& thread) {
  ThreadObject* target = AsThread(thread);
  return target && target->Resume();
}

bool ForceEndThread(const Handle& thread, uint32_t exitCode) {
  ThreadObject* target = AsThread(thread);
  return target && target->ForceEnd(exitCode);
}

bool SetThreadPriority(const Handle& thread, int priority) {
  ThreadObject* target = AsThread(thread);
  int nice = 0;
  if (!target || !NiceForPriority(priority, nice) || target->TryAcquire()) return false;
  // On Linux a thread id here changes that thread alone. Lowering the nice value takes privilege
  // or a suitable resource limit, so raising a priority can return false.
  return setpriority(PRIO_PROCESS, target->GetId(), nice) == 0;
}

}  // namespace platform
