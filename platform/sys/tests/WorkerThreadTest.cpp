/*
 * Tests the life of worker threads: starting, suspending, priority, ending on request or by force,
 * and waiting while a message pump runs. The worker routines return different exit codes, so a
 * test can tell which way a thread ended. A worker's message queue exists only once the worker has
 * asked for it, so tests that post first call WaitForQueue. Worker objects live on the test's
 * stack and are used by the thread, which therefore has to be finished before the test returns.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/sys/Event.h"
#include "platform/sys/MessagePump.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"
#include "platform/sys/tests/ThreadTestSupport.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// What a worker shares with the test; the test keeps it alive past the worker.
struct Worker {
  // Manual-reset, so the stop request stays visible however often it is waited on.
  Handle stop = CreateEvent(true, false);
  Handle never = CreateEvent(true, false);
  // Takes a single value, so one Worker can serve only one run of Stubborn.
  std::promise<uint32_t> lastWait;
};

// Ends on WM_QUIT or on the stop event.
uint32_t Obedient(void* argument) {
  auto* worker = static_cast<Worker*>(argument);
  // Creates this thread's queue; until then posts to it fail.
  ThreadMessageQueue& queue = ThreadMessageQueue::Current();
  for (;;) {
    ThreadMessage message;
    // Looks before waiting, so a quit message that is already queued counts. Other messages, such
    // as the WM_NULL of WaitForQueue, are removed and the loop goes round again.
    if (queue.Peek(message, true) && message.message == WM_QUIT) return 7;
    // Queued input returns WAIT_OBJECT_0 + 1 and leads back to Peek; only the stop event ends the
    // routine here.
    if (MsgWaitForMultipleObjects({worker->stop}, INFINITE) == WAIT_OBJECT_0) return 8;
  }
}

// Waits on an event nobody sets, ignoring messages and the stop event.
uint32_t Stubborn(void* argument) {
  auto* worker = static_cast<Worker*>(argument);
  worker->lastWait.set_value(WaitForSingleObject(worker->never, INFINITE));
  return 9;
}

uint32_t ReturnsArgument(void* argument) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(argument));
}

// Waits until the worker's queue exists, so that a post reaches it.
void WaitForQueue(uint32_t threadId) {
  const auto end = Clock::now() + milliseconds(kGenerousMs);
  // WM_NULL carries no request, so repeating it does no harm. After kGenerousMs the loop gives up
  // without reporting it, and the test's later checks have to fail instead.
  while (!PostThreadMessage(threadId, WM_NULL, 0, 0) && Clock::now() < end) {
    std::this_thread::yield();
  }
}

TEST(WorkerThreadTest, StartsTheRoutineAndStoresItsId) {
  uint32_t threadId = 0;
  const Handle thread =
      BeginWorkerThread(&ReturnsArgument, reinterpret_cast<void*>(uintptr_t{42}), &threadId, 0, 0);
  ASSERT_TRUE(thread);
  EXPECT_NE(threadId, 0u);
  EXPECT_NE(threadId, GetCurrentThreadId());
  ASSERT_EQ(WaitForSingleObject(thread, kGenerousMs), WAIT_OBJECT_0);
  uint32_t exitCode = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, exitCode));
  EXPECT_EQ(exitCode, 42u);
}

TEST(WorkerThreadTest, SuspendedThreadRunsOnlyAfterResume) {
  // With a null argument the routine would return 0 at once, so the time-out below shows that it
  // has not started.
  const Handle thread = BeginWorkerThread(&ReturnsArgument, nullptr, nullptr, CREATE_SUSPENDED, 0);
  ASSERT_TRUE(thread);
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
  EXPECT_EQ(ExitCode(thread), STILL_ACTIVE);
  ASSERT_TRUE(ResumeThread(thread));
  EXPECT_EQ(WaitForSingleObject(thread, kGenerousMs), WAIT_OBJECT_0);
}

TEST(WorkerThreadTest, EndWorkerThreadStopsAThreadThatEndsInTime) {
  struct Case {
    const char* name;
    bool postQuit;
    bool setStop;
    uint32_t exitCode;
  };
  for (const Case& c : {Case{"quit message", true, false, 7}, Case{"stop event", false, true, 8}}) {
    SCOPED_TRACE(c.name);
    Worker worker;
    uint32_t threadId = 0;
    const Handle thread = BeginWorkerThread(&Obedient, &worker, &threadId, 0, 0);
    ASSERT_TRUE(thread);
    WaitForQueue(threadId);
    // Each case offers one way to stop: a null event means none is set, and thread id 0 means no
    // quit message is posted.
    EXPECT_EQ(EndWorkerThread(thread, c.setStop ? worker.stop : nullptr,
                              c.postQuit ? threadId : 0, kGenerousMs),
              S_OK);
    // The Handle keeps the thread object alive after the close, so its exit code can still be
    // read.
    EXPECT_EQ(ExitCode(thread), c.exitCode);
    EXPECT_FALSE(IsValidHandle(thread)) << "the handle is closed";
  }
}

TEST(WorkerThreadTest, EndWorkerThreadEndsAStubbornThreadByForceAfterTheTimeOut) {
  constexpr uint32_t kTimeoutMs = 60;
  Worker worker;
  std::future<uint32_t> lastWait = worker.lastWait.get_future();
  uint32_t threadId = 0;
  const Handle thread = BeginWorkerThread(&Stubborn, &worker, &threadId, 0, 0);
  ASSERT_TRUE(thread);

  const auto start = Clock::now();
  // The result 1 instead of S_OK reports the forced end. The stop event and the quit message are
  // both used here, but Stubborn heeds neither, so the full 60 ms must pass first.
  EXPECT_EQ(EndWorkerThread(thread, worker.stop, threadId, kTimeoutMs), 1);
  EXPECT_GE(Clock::now() - start, milliseconds(kTimeoutMs));
  // This is the code of the forced end, not Stubborn's own 9.
  EXPECT_EQ(ExitCode(thread), 1u);
  EXPECT_FALSE(IsValidHandle(thread));
  // The forced end makes the worker's wait fail, so it really stops.
  ASSERT_EQ(lastWait.wait_for(milliseconds(kGenerousMs)), std::future_status::ready);
  EXPECT_EQ(lastWait.get(), WAIT_FAILED);
}

TEST(WorkerThreadTest, EndWorkerThreadWithoutAHandlePostsNothing) {
  Worker worker;
  uint32_t threadId = 0;
  const Handle thread = BeginWorkerThread(&Obedient, &worker, &threadId, 0, 0);
  ASSERT_TRUE(thread);
  WaitForQueue(threadId);
  // Without a thread to end, the call must leave the event and the queue alone, which the next two
  // waits check.
  EXPECT_EQ(EndWorkerThread(nullptr, worker.stop, threadId, 0), static_cast<HRESULT>(0x80070006));
  EXPECT_EQ(WaitForSingleObject(worker.stop, 0), WAIT_TIMEOUT);
  // Obedient would have returned 7 on a quit message and so signalled the handle.
  EXPECT_EQ(WaitForSingleObject(thread, 30), WAIT_TIMEOUT) << "no quit message arrived";
  // The worker is still running and has to end before the Worker on this stack goes away.
  EXPECT_EQ(EndWorkerThread(thread, worker.stop, 0, kGenerousMs), S_OK);
}

// Installs a pump for the test's thread and removes it at the end.
class ScopedPump {
 public:
  explicit ScopedPump(std::function<bool()> pump) { SetMessagePump(std::move(pump)); }
  // The pumps refer to local variables of their test; one left installed would touch them after
  // they are gone and would run in later tests.
  ~ScopedPump() { SetMessagePump({}); }
};

TEST(WorkerThreadTest, WaitWithMessageLoopOnASignalledHandleNeitherPumpsNorTakesMessages) {
  int pumped = 0;
  ScopedPump pump([&] { return ++pumped > 0; });
  ThreadMessageQueue::Current();
  ASSERT_TRUE(PostThreadMessage(GetCurrentThreadId(), 0x400, 0, 0));
  // The event is signalled from the start. The result is 1 when the handle was signalled and 0
  // when the time ran out.
  EXPECT_EQ(WaitWithMessageLoop(CreateEvent(true, true), kGenerousMs), 1);
  EXPECT_EQ(pumped, 0);
  ThreadMessage message;
  EXPECT_TRUE(ThreadMessageQueue::Current().Peek(message, true));
  EXPECT_EQ(message.message, 0x400u);
}

TEST(WorkerThreadTest, WaitWithMessageLoopRunsThePumpWhileWaiting) {
  const Handle event = CreateEvent(true, false);
  int pumped = 0;
  ScopedPump pump([&] {
    if (++pumped == 3) SetEvent(event);  // a message handler that ends the wait
    return true;
  });
  EXPECT_EQ(WaitWithMessageLoop(event, kGenerousMs), 1);
  // Exactly 3: the wait notices the event set by the third call before pumping again.
  EXPECT_EQ(pumped, 3);
}

TEST(WorkerThreadTest, WaitWithMessageLoopTimesOut) {
  const Handle never = CreateEvent(true, false);
  // No pump is installed yet, so this covers the plain wait; the second one runs a pump that
  // returns false.
  EXPECT_EQ(WaitWithMessageLoop(never, 20), 0);
  int pumped = 0;
  ScopedPump pump([&] { ++pumped; return false; });
  EXPECT_EQ(WaitWithMessageLoop(never, 30), 0);
  EXPECT_GT(pumped, 0);
  // A null handle gives 0 as well, so the result does not tell it from a time-out.
  EXPECT_EQ(WaitWithMessageLoop(nullptr, 30), 0);
}

TEST(WorkerThreadTest, PumpRunsOnlyOnTheThreadThatInstalledIt) {
  // Atomic because the count would be changed from the other thread if the rule were broken.
  std::atomic<int> pumped{0};
  ScopedPump pump([&] { return ++pumped > 0; });
  std::thread other([&] {
    EXPECT_FALSE(HasMessagePump());
    EXPECT_EQ(WaitWithMessageLoop(CreateEvent(true, false), 20), 0);
  });
  other.join();
  EXPECT_EQ(pumped, 0);
}

TEST(WorkerThreadTest, PriorityBecomesTheThreadsNiceValue) {
  Worker worker;
  uint32_t threadId = 0;
  const Handle thread = BeginWorkerThread(&Obedient, &worker, &threadId, 0, 0);
  ASSERT_TRUE(thread);
  EXPECT_TRUE(SetThreadPriority(thread, THREAD_PRIORITY_LOWEST));
  // Linux keeps a nice value for each thread, so getpriority accepts the thread id;
  // THREAD_PRIORITY_LOWEST maps to 10.
  EXPECT_EQ(getpriority(PRIO_PROCESS, threadId), 10);
  EXPECT_FALSE(SetThreadPriority(thread, 7)) << "not a priority";
  EXPECT_EQ(EndWorkerThread(thread, worker.stop, 0, kGenerousMs), S_OK);
  EXPECT_FALSE(SetThreadPriority(thread, THREAD_PRIORITY_NORMAL)) << "ended and closed";
}

TEST(WorkerThreadTest, PostFailsForAThreadWithoutAQueue) {
  uint32_t threadId = 0;
  // Suspended, so Obedient does not run: no queue comes into being, and the null argument, which
  // it would dereference, is not touched.
  const Handle thread = BeginWorkerThread(&Obedient, nullptr, &threadId, CREATE_SUSPENDED, 0);
  ASSERT_TRUE(thread);
  EXPECT_FALSE(PostThreadMessage(threadId, WM_QUIT, 0, 0));
  EXPECT_TRUE(ForceEndThread(thread, 1));
  // The forced end signals the handle but does not close it, so it can still be waited on.
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
}

}  // namespace
}  // namespace platform
