// Threads as kernel objects: the handle is signalled when the thread ends.
// Threads run detached; nothing joins them.
//
// A thread cannot be killed safely. Ending one by force marks it ended at
// once, with the exit code given, and makes every wait of that thread fail
// from then on (a wait it is in returns at once), so a worker that waits on
// anything stops at its next wait; one that never waits runs on detached.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/sys/Handle.h"
#include "platform/sys/SignalFd.h"

namespace platform {

inline constexpr uint32_t CREATE_SUSPENDED = 0x4;
inline constexpr uint32_t STILL_ACTIVE = 259;

// Thread priorities, with the Windows numbers.
enum ThreadPriority : int {
  THREAD_PRIORITY_IDLE = -15,
  THREAD_PRIORITY_LOWEST = -2,
  THREAD_PRIORITY_BELOW_NORMAL = -1,
  THREAD_PRIORITY_NORMAL = 0,
  THREAD_PRIORITY_ABOVE_NORMAL = 1,
  THREAD_PRIORITY_HIGHEST = 2,
  THREAD_PRIORITY_TIME_CRITICAL = 15,
};

using ThreadRoutine = uint32_t (*)(void* argument);
// What a thread runs; its exit code is the result. The routine and what it
// holds are released when the thread ends, even one that never ran.
using ThreadFunction = std::function<uint32_t()>;

class ThreadObject : public WaitObject {
 public:
  // Starts the routine on a new thread and stores its id; with
  // CREATE_SUSPENDED the routine waits for Resume. Null when the system
  // refuses. A stack size of 0 takes the default.
  static Handle Start(ThreadFunction routine, uint32_t* threadId, uint32_t creationFlags,
                      size_t stackSize);
  // The calling thread's object; null for a thread not started by Start.
  static ThreadObject* Current();

  int WakeFd() const override { return m_ended.Fd(); }
  bool TryAcquire() override { return m_ended.IsSet(); }

  uint32_t GetId() const { return m_threadId; }
  // STILL_ACTIVE while the thread runs.
  uint32_t GetExitCode() const { return m_exitCode; }
  bool Resume();
  // Ends the thread as described above; returns once the thread has really
  // finished or a short grace time has passed. False when it had ended already.
  bool ForceEnd(uint32_t exitCode);
  bool IsForcedEnd() const { return m_forced.IsSet(); }
  // Readable once the thread has been ended by force.
  int ForcedEndFd() const { return m_forced.Fd(); }

 private:
  explicit ThreadObject(bool suspended);
  static void* Run(void* start);
  // Records the exit code unless the thread was ended by force first.
  bool Finish(uint32_t exitCode);

  SignalFd m_ended;
  SignalFd m_finished;
  SignalFd m_resumed;
  SignalFd m_forced;
  std::atomic<uint32_t> m_exitCode{STILL_ACTIVE};
  std::atomic<uint32_t> m_threadId{0};
};

// The kernel's id of the calling thread (as in /proc/self/task).
uint32_t GetCurrentThreadId();
// False for a handle that is not a valid thread.
bool GetExitCodeThread(const Handle& thread, uint32_t& exitCode);
bool ResumeThread(const Handle& thread);
bool ForceEndThread(const Handle& thread, uint32_t exitCode);
// Maps the priority to the thread's nice value; false for an unknown
// priority, an ended thread, or when the system refuses (raising a
// priority needs the right to).
bool SetThreadPriority(const Handle& thread, int priority);

}  // namespace platform
