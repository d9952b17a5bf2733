/*
 * Exercises a thread class that waits on handles, timers and messages and calls member functions
 * of an owner object. The handlers run on the worker, note what happened in Owner and signal an
 * event; the test thread waits on that event before it looks at the notes. The handle returned by
 * StartThread shows when the worker has ended and with which exit code. Subclasses replace the
 * loop or its start to make it throw, refuse, ignore requests or stay busy, which tests the forced
 * end and the lifetime of the object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/sys/QLThread.h"
#include "platform/sys/tests/ThreadTestSupport.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The owner whose member functions the thread calls; handlers run on the worker.
class Owner {
 public:
  bool OnEvent() {
    ++eventCalls;
    SetEvent(eventSeen);
    // Returning false ends the loop: with stopAfterEvents at 2, the first call returns true and
    // the second false.
    return eventCalls < stopAfterEvents;
  }
  bool OnOther() {
    SetEvent(otherSeen);
    return true;
  }
  bool OnTimer() {
    std::lock_guard<std::mutex> lock(mutex);
    // Only the time of the first call is kept, since later periods would overwrite the value the
    // timer test compares.
    if (timerCalls++ == 0) firstTimerCall = Clock::now();
    SetEvent(timerSeen);
    return true;
  }
  // True for the first and second time-out, false for the third.
  bool OnTimeout() { return ++timeouts < 3; }
  int32_t OnMessage(uint32_t message, uintptr_t, intptr_t) {
    std::lock_guard<std::mutex> lock(mutex);
    messages.push_back(message);
    // Posting both from inside the handler ensures that 0x403 is already queued when the call for
    // 0x402 returns 0.
    if (message == 0x401 && thread) {  // queue two more from inside the loop
      thread->PostThreadMessage(0x402, 0, 0);
      thread->PostThreadMessage(0x403, 0, 0);
    }
    SetEvent(messageSeen);
    return message == 0x402 ? 0 : 1;
  }
  void Async(int32_t value, uint32_t data) {
    asyncValue = value;
    asyncData = data;
    SetEvent(asyncSeen);
    // Thrown after the values are stored and the event is set, so the test can check both the call
    // and the fate of the exception.
    throw std::runtime_error("swallowed");
  }

  // Guards timerCalls, firstTimerCall and messages, which are not atomic and are written on the
  // worker.
  std::mutex mutex;
  std::atomic<int> eventCalls{0};
  int stopAfterEvents = 1000;
  int timerCalls = 0;
  Clock::time_point firstTimerCall;
  std::atomic<int> timeouts{0};
  std::vector<uint32_t> messages;
  CQLThread<Owner>* thread = nullptr;
  std::atomic<int32_t> asyncValue{0};
  std::atomic<uint32_t> asyncData{0};
  // These events reset themselves when a wait succeeds, so a later wait needs another signal from
  // a handler.
  Handle eventSeen = CreateEvent(false, false);
  Handle otherSeen = CreateEvent(false, false);
  Handle timerSeen = CreateEvent(false, false);
  Handle messageSeen = CreateEvent(false, false);
  Handle asyncSeen = CreateEvent(false, false);
};

TEST(QLThreadTest, CallsTheHandlerOfEachFiredHandleUntilOneReturnsFalse) {
  Owner owner;
  owner.stopAfterEvents = 2;
  CQLThread<Owner> thread;
  const Handle event = thread.AddEvent(&owner, &Owner::OnEvent, true, nullptr, false, false);
  ASSERT_TRUE(event);
  const Handle running = thread.StartThread();
  ASSERT_TRUE(running);
  EXPECT_TRUE(thread.IsStarted());
  EXPECT_TRUE(thread.IsThreadRunning());

  SetEvent(event);
  ASSERT_EQ(WaitForSingleObject(owner.eventSeen, kGenerousMs), WAIT_OBJECT_0);
  // The first call returned true, so the loop must still be waiting for the second signal.
  EXPECT_TRUE(thread.IsThreadRunning());
  SetEvent(event);
  ASSERT_EQ(WaitForSingleObject(running, kGenerousMs), WAIT_OBJECT_0);
  EXPECT_EQ(owner.eventCalls, 2);
  EXPECT_EQ(ExitCode(running), 0u);
  EXPECT_FALSE(thread.IsThreadRunning());
  EXPECT_FALSE(thread.IsStarted());
}

TEST(QLThreadTest, RefusesEntriesWithoutOwnerHandlerOrValidHandle) {
  Owner owner;
  CQLThread<Owner> thread;
  // A closed handle is not null, so it tests the validity check apart from the null check.
  const Handle closed = CreateEvent(true, false);
  CloseHandle(closed);
  EXPECT_FALSE(thread.AddHandle(nullptr, &Owner::OnEvent, CreateEvent(true, false), false));
  EXPECT_FALSE(thread.AddHandle(&owner, nullptr, CreateEvent(true, false), false));
  EXPECT_FALSE(thread.AddHandle(&owner, &Owner::OnEvent, nullptr, false));
  EXPECT_FALSE(thread.AddHandle(&owner, &Owner::OnEvent, closed, false));
}

TEST(QLThreadTest, TakesAHandleAddedWhileRunningAfterRefresh) {
  Owner owner;
  CQLThread<Owner> thread;
  ASSERT_TRUE(thread.StartThread());
  // Nothing here sets this event: it is created signalled, and the handler can run as soon as the
  // loop takes the entry up.
  const Handle event = thread.AddEvent(&owner, &Owner::OnEvent, true, nullptr, true, false);
  EXPECT_EQ(thread.RefreshHandles(), S_OK);
  EXPECT_EQ(WaitForSingleObject(owner.eventSeen, kGenerousMs), WAIT_OBJECT_0);
  // Without a stop event the request to end has to reach the loop as its quit message. Afterwards
  // the thread id is 0 and calls that need a thread return E_HANDLE.
  EXPECT_EQ(thread.StopThread(nullptr, kGenerousMs), S_OK);
  EXPECT_EQ(thread.GetThreadId(), 0u);
  EXPECT_EQ(thread.RefreshHandles(), E_HANDLE);
  EXPECT_EQ(thread.PostThreadMessage(0x401, 0, 0), E_HANDLE);
}

TEST(QLThreadTest, RemoveHandleDropsEveryEntryOfTheHandle) {
  Owner owner;
  CQLThread<Owner> thread;
  const Handle twice = CreateEvent(true, false);
  const Handle closing = CreateEvent(true, false);
  // The last argument decides who closes the handle: with true, removing the entry closes it; with
  // false it stays open for the caller.
  thread.AddHandle(&owner, &Owner::OnEvent, twice, false);
  thread.AddHandle(&owner, &Owner::OnEvent, twice, false);
  thread.AddHandle(&owner, &Owner::OnEvent, closing, true);
  const Handle other = thread.AddEvent(&owner, &Owner::OnOther, true, nullptr, false, true);

  EXPECT_EQ(thread.RemoveHandle(twice), S_OK);
  EXPECT_TRUE(IsValidHandle(twice)) << "not auto-close";
  EXPECT_EQ(thread.RemoveHandle(closing), S_OK);
  EXPECT_FALSE(IsValidHandle(closing)) << "auto-close";

  SetEvent(twice);  // a remaining entry would come first and fire at once
  ASSERT_TRUE(thread.StartThread());
  SetEvent(other);
  ASSERT_EQ(WaitForSingleObject(owner.otherSeen, kGenerousMs), WAIT_OBJECT_0);
  // The other handler has run by now, which proves that the loop served its handles; the zero
  // therefore means that no entry for the removed handle was left.
  EXPECT_EQ(owner.eventCalls, 0);
}

TEST(QLThreadTest, HandsEveryMessageToTheMessageHandler) {
  Owner owner;
  CQLThread<Owner> thread;
  // Set before the thread starts, so the handler on the worker finds the pointer in place.
  owner.thread = &thread;
  thread.SetMessageHandler(&owner, &Owner::OnMessage);
  const Handle running = thread.StartThread();
  ASSERT_TRUE(running);
  ASSERT_EQ(thread.PostThreadMessage(0x401, 0, 0), S_OK);
  // 0x402 makes the handler return 0; 0x403 is still handed over on the way out.
  ASSERT_EQ(WaitForSingleObject(running, kGenerousMs), WAIT_OBJECT_0);
  std::lock_guard<std::mutex> lock(owner.mutex);
  // The list starts with WM_NULL, which this test does not post: the loop hands it over before the
  // first posted message.
  EXPECT_EQ(owner.messages, (std::vector<uint32_t>{WM_NULL, 0x401, 0x402, 0x403}));
}

TEST(QLThreadTest, NamesItsThreadVisiblyInProc) {
  Owner owner;
  CQLThread<Owner> thread;
  thread.SetMessageHandler(&owner, &Owner::OnMessage);
  EXPECT_EQ(thread.SetThreadName(nullptr), E_POINTER);
  // One string is null and the other has 261 characters; both are refused before the thread
  // exists.
  EXPECT_EQ(thread.SetThreadName(std::string(261, 'x').c_str()), E_INVALIDARG);
  ASSERT_EQ(thread.SetThreadName("Cast Loop"), S_OK);
  ASSERT_TRUE(thread.StartThread());
  // The loop names the thread before it takes its first message.
  ASSERT_EQ(WaitForSingleObject(owner.messageSeen, kGenerousMs), WAIT_OBJECT_0);
  EXPECT_EQ(KernelName(thread.GetThreadId()), "Cast Loop");
  ASSERT_EQ(thread.SetThreadName("Webcast Upload Worker"), S_OK);
  // Linux keeps 15 bytes of a thread name. "Webcast Upload " is exactly 15 with its trailing
  // space, so "Worker" is cut off.
  EXPECT_EQ(KernelName(thread.GetThreadId()), "Webcast Upload ");
}

// Throws once told to go.
class ThrowingThread : public CQLThread<Owner> {
 public:
  Handle go = CreateEvent(true, false);

 protected:
  uint32_t ThreadProc() override {
    // Holds the exception back until the test has the thread's handle from StartThread.
    WaitForSingleObject(go, kGenerousMs);
    throw std::runtime_error("disk full");
  }
};

TEST(QLThreadTest, AThrowingLoopEndsWith1000AndTellsTheUser) {
  for (const bool show : {true, false}) {
    SCOPED_TRACE(show);
    // A new recorder for each round, so that the box of the first round is not counted in the
    // second.
    ScopedPromptRecorder prompt;
    ThrowingThread thread;
    thread.SetThreadName("Webcast Publisher Thread");
    thread.SetShowExceptionMessages(show);
    const Handle running = thread.StartThread();
    ASSERT_TRUE(running);
    SetEvent(thread.go);
    // The box is checked only after the thread has ended, so it must be recorded before the handle
    // is signalled.
    ASSERT_EQ(WaitForSingleObject(running, kGenerousMs), WAIT_OBJECT_0);
    EXPECT_EQ(ExitCode(running), 1000u);
    EXPECT_FALSE(thread.IsStarted());
    if (show) {
      ASSERT_EQ(prompt->m_boxes.size(), 1u);
      EXPECT_EQ(prompt->m_boxes[0].text,
                "Webcast Publisher Thread : Exception occured\n\n"
                "     std::runtime_error: disk full\n\n     Thread terminating.\n\n");
      EXPECT_EQ(prompt->m_boxes[0].caption, "CQLThread Exception");
      EXPECT_EQ(prompt->m_boxes[0].buttons, MB_OK | MB_ICONERROR);
    } else {
      EXPECT_TRUE(prompt->m_boxes.empty());
    }
  }
}

class RefusingThread : public CQLThread<Owner> {
 protected:
  bool PreThreadProc() override { return false; }
};

TEST(QLThreadTest, AThreadThatRefusesToStartIsForgotten) {
  RefusingThread thread;
  // PreThreadProc returned false, so the caller gets a null handle and the object looks as if no
  // thread had been started.
  EXPECT_FALSE(thread.StartThread());
  EXPECT_EQ(thread.GetThreadId(), 0u);
  EXPECT_FALSE(thread.IsThreadRunning());
  EXPECT_FALSE(thread.IsStarted());
}

// Ignores its quit message and the stop event.
class StubbornThread : public CQLThread<Owner> {
 public:
  std::promise<uint32_t> lastWait;

 protected:
  uint32_t ThreadProc() override {
    // Nobody sets this event, so the wait can end only through the forced end. The promise carries
    // its result to the test.
    lastWait.set_value(WaitForSingleObject(m_never, INFINITE));
    return 0;
  }

 private:
  Handle m_never = CreateEvent(true, false);
};

TEST(QLThreadTest, StopThreadEndsAStubbornThreadByForceAfterTheTimeOut) {
  constexpr uint32_t kTimeoutMs = 60;
  StubbornThread thread;
  std::future<uint32_t> lastWait = thread.lastWait.get_future();
  const Handle running = thread.StartThread();
  ASSERT_TRUE(running);
  const auto start = Clock::now();
  // The thread ignores the stop event, so the full 60 ms pass and the result is 1, for an end by
  // force.
  EXPECT_EQ(thread.StopThread(CreateEvent(true, false), kTimeoutMs), 1);
  EXPECT_GE(Clock::now() - start, milliseconds(kTimeoutMs));
  EXPECT_EQ(ExitCode(running), 1u);
  EXPECT_EQ(thread.GetThreadId(), 0u);
  EXPECT_FALSE(thread.IsThreadRunning());
  // A forced end makes the thread's platform wait fail and lets its code run on. Waiting for the
  // promise keeps the object alive until the worker has written to it.
  ASSERT_EQ(lastWait.wait_for(milliseconds(kGenerousMs)), std::future_status::ready);
  EXPECT_EQ(lastWait.get(), WAIT_FAILED);
  EXPECT_EQ(thread.StopThread(nullptr, 0), E_HANDLE);
}

// Busy outside any platform wait until released; counts its PostThreadProc
// calls in a member, which is freed memory once the object has gone.
class BusyThread : public CQLThread<Owner> {
 public:
  explicit BusyThread(std::shared_ptr<std::atomic<bool>> release) : m_release(std::move(release)) {}
  // Called here and not left to the base destructor, because by then this class's members would be
  // gone and its PostThreadProc could no longer be reached.
  ~BusyThread() override { ShutDownThread(kShutDownMs); }

  static constexpr uint32_t kShutDownMs = 50;
  std::promise<void> busy;
  int postCalls = 0;

 protected:
  uint32_t ThreadProc() override {
    // The copy on the worker's own stack keeps the flag alive when the object is freed during the
    // wait below.
    const std::shared_ptr<std::atomic<bool>> release = m_release;
    busy.set_value();
    // Returns at once if the flag is already true, so a release that comes before this line is not
    // lost.
    release->wait(false);
    return 0;
  }
  bool PostThreadProc() override { return ++postCalls > 0; }

 private:
  std::shared_ptr<std::atomic<bool>> m_release;
};

bool TaskExists(uint32_t threadId) {
  // Linux lists each live thread of the process in this folder, so a missing entry means that the
  // thread has really finished.
  return std::filesystem::exists("/proc/self/task/" + std::to_string(threadId));
}

TEST(QLThreadTest, PostThreadProcRunsWhileTheObjectLivesAndNeverAfterItWent) {
  // The first round lets the thread finish before the object goes; the second frees the object
  // while the thread is still busy.
  for (const bool releaseFirst : {true, false}) {
    SCOPED_TRACE(releaseFirst);
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto thread = std::make_unique<BusyThread>(release);
    std::future<void> busy = thread->busy.get_future();
    const Handle running = thread->StartThread();
    ASSERT_TRUE(running);
    const uint32_t threadId = thread->GetThreadId();
    ASSERT_EQ(busy.wait_for(milliseconds(kGenerousMs)), std::future_status::ready);
    if (releaseFirst) {
      release->store(true);
      release->notify_all();
      ASSERT_EQ(WaitForSingleObject(running, kGenerousMs), WAIT_OBJECT_0);
      EXPECT_EQ(thread->postCalls, 1);
      thread.reset();
    } else {
      // Ended by force while busy: it goes on after the object is freed.
      thread.reset();
      // The handle already reports exit code 1 although the thread itself is still held in
      // ThreadProc.
      EXPECT_EQ(ExitCode(running), 1u);
      // From here the worker leaves ThreadProc with its object gone; calling PostThreadProc now
      // would write to freed memory.
      release->store(true);
      release->notify_all();
    }
    // Waiting for the real end keeps whatever the worker still does inside this test.
    EXPECT_TRUE(testing_support::WaitUntil([&] { return !TaskExists(threadId); }, milliseconds(kGenerousMs)))
        << "the thread has finished";
  }
}

// An owner whose handler stays busy outside any platform wait until released.
class BusyOwner {
 public:
  bool OnEvent() {
    // A promise takes a value only once, so this handler is made for a single call.
    busy.set_value();
    release.wait(false);
    return true;
  }
  std::promise<void> busy;
  std::atomic<bool> release{false};
};

class BusyOwnersThread : public CQLThread<BusyOwner> {
 public:
  ~BusyOwnersThread() override { ShutDownThread(BusyThread::kShutDownMs); }
};

TEST(QLThreadTest, ALoopWhoseHandlerIsBusyWhenTheObjectGoesEndsWithoutTouchingIt) {
  BusyOwner owner;
  std::future<void> busy = owner.busy.get_future();
  auto thread = std::make_unique<BusyOwnersThread>();
  // The event is created signalled, so the handler becomes busy without a SetEvent from the test.
  const Handle event = thread->AddEvent(&owner, &BusyOwner::OnEvent, false, nullptr, true, false);
  ASSERT_TRUE(thread->StartThread());
  const uint32_t threadId = thread->GetThreadId();
  ASSERT_EQ(busy.wait_for(milliseconds(kGenerousMs)), std::future_status::ready);
  thread.reset();  // ended by force while the handler is busy
  owner.release = true;
  owner.release.notify_all();
  // The owner lives on this stack and the handler is still using it, so the test must not return
  // before the thread has finished.
  EXPECT_TRUE(testing_support::WaitUntil([&] { return !TaskExists(threadId); }, milliseconds(kGenerousMs)))
      << "the thread has finished";
}

TEST(QLThreadTest, StartTimerDropsTheImmediateSignalUnlessFiringAtOnce) {
  for (const bool fireAtOnce : {false, true}) {
    SCOPED_TRACE(fireAtOnce);
    const Handle timer = CreateWaitableTimer(false);
    ASSERT_TRUE(CQLThread<Owner>::StartTimer(timer, 1000, 0, fireAtOnce));
    // The timer's period is 1000 ms, so a signal found right after the start can only be the
    // immediate one.
    EXPECT_EQ(WaitForSingleObject(timer, 0), fireAtOnce ? WAIT_OBJECT_0 : WAIT_TIMEOUT);
    ASSERT_TRUE(CQLThread<Owner>::StopTimer(timer));
    EXPECT_EQ(WaitForSingleObject(timer, 0), WAIT_TIMEOUT);
  }
  EXPECT_FALSE(CQLThread<Owner>::StartTimer(nullptr, 1000, 0, true));
  // An event is a valid handle but not a timer, so it is refused like the null handle above.
  EXPECT_FALSE(CQLThread<Owner>::StopTimer(CreateEvent(true, true)));
}

TEST(QLThreadTest, TimerEntryFirstCallsAfterOnePeriodUnlessFiringAtOnce) {
  struct Case {
    bool fireAtOnce;
    int32_t periodMs;
  };
  // A 150 ms period is short enough to wait for. With 60000 ms, a call that comes earlier can only
  // be the immediate one.
  for (const Case& c : {Case{false, 150}, Case{true, 60000}}) {
    SCOPED_TRACE(c.fireAtOnce);
    Owner owner;
    CQLThread<Owner> thread;
    ASSERT_TRUE(thread.StartThread());
    // Taken before the timer is added, so the measured time cannot come out shorter than the real
    // delay.
    const auto start = Clock::now();
    ASSERT_TRUE(thread.AddTimer(&owner, &Owner::OnTimer, c.periodMs, 0, c.fireAtOnce, true, false));
    thread.RefreshHandles();
    ASSERT_EQ(WaitForSingleObject(owner.timerSeen, kGenerousMs), WAIT_OBJECT_0);
    // The 150 ms timer may fire again while the test reads the time.
    std::lock_guard<std::mutex> lock(owner.mutex);
    if (c.fireAtOnce) {
      EXPECT_LT(owner.firstTimerCall - start, milliseconds(c.periodMs));
    } else {
      EXPECT_GE(owner.firstTimerCall - start, milliseconds(c.periodMs));
    }
  }
}

TEST(QLThreadTest, WaitTimeOutCallsTheTimeoutHandlerOrEndsTheLoop) {
  Owner owner;
  CQLThread<Owner> withHandler;
  withHandler.SetTimeoutHandler(&owner, &Owner::OnTimeout);
  // Time-outs long enough that the loop cannot end before StartThread returns.
  const Handle first = withHandler.StartThread(200);
  ASSERT_TRUE(first);
  ASSERT_EQ(WaitForSingleObject(first, kGenerousMs), WAIT_OBJECT_0);
  // Two time-outs were answered with true and the third with false, so the loop ran for about 600
  // ms.
  EXPECT_EQ(owner.timeouts, 3);

  CQLThread<Owner> withoutHandler;
  const Handle second = withoutHandler.StartThread(200);
  ASSERT_TRUE(second);
  // With no handler set, the first time-out ends the loop.
  EXPECT_EQ(WaitForSingleObject(second, kGenerousMs), WAIT_OBJECT_0);
}

TEST(QLThreadTest, FolderChangesCallTheHandlerEachTime) {
  testing_support::TempFolder folder;
  Owner owner;
  CQLThread<Owner> thread;
  // Neither the path nor the folder that would hold it exists, so there is nothing to watch.
  EXPECT_FALSE(thread.AddDirNotify(&owner, &Owner::OnEvent, folder / "no" / "where", 0, 0, true));
  // A path that is not a folder watches the folder that holds it.
  ASSERT_TRUE(thread.AddDirNotify(&owner, &Owner::OnEvent, folder / "game.pbp", 0, 0, true));
  ASSERT_TRUE(thread.StartThread());
  // A change made while the handler runs may be folded into the call that is
  // running, so each round writes until its call is seen.
  int file = 0;
  for (int change = 1; change <= 2; ++change) {
    uint32_t waited = WAIT_TIMEOUT;
    // Each round makes up to 50 attempts of 100 ms, about 5 seconds, and each attempt writes a
    // file with a new number.
    for (int attempt = 0; attempt < 50 && waited != WAIT_OBJECT_0; ++attempt) {
      testing_support::WriteFile(folder / ("game" + std::to_string(++file) + ".pbp"), "x");
      waited = WaitForSingleObject(owner.eventSeen, 100);
    }
    ASSERT_EQ(waited, WAIT_OBJECT_0) << change;
  }
}

TEST(QLThreadTest, ExecuteAsyncCallsTheOwnerOnceAndSwallowsItsException) {
  Owner owner;
  const Handle thread = CQLThread<Owner>::ExecuteAsync(&owner, &Owner::Async, -5, 77);
  ASSERT_TRUE(thread);
  ASSERT_EQ(WaitForSingleObject(thread, kGenerousMs), WAIT_OBJECT_0);
  EXPECT_EQ(owner.asyncValue, -5);
  EXPECT_EQ(owner.asyncData, 77u);
  // The exception stays inside the worker and does not change its exit code.
  EXPECT_EQ(ExitCode(thread), 0u);
}

TEST(QLThreadTest, CloseEntryChecksItsArguments) {
  Owner owner;
  CQLThread<Owner> thread;
  thread.AddEvent(&owner, &Owner::OnEvent, false, nullptr, false, true);
  // There is one entry, so 0 is the only valid index; 1 and -1 are just outside on either side.
  EXPECT_EQ(thread.CloseEntry(1), E_INVALIDARG);
  EXPECT_EQ(thread.CloseEntry(-1), E_INVALIDARG);
  EXPECT_EQ(thread.CloseEntry(0), S_OK);
  EXPECT_EQ(CQLThread<Owner>::CloseEntry(nullptr), E_POINTER);
}

}  // namespace
}  // namespace platform
