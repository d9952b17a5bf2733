/*
 * Covers waiting on the handle types that share one wait interface: events, waitable timers and
 * folder notifications, plus the message queue of the calling thread. A wait with time-out 0
 * serves as a probe of the present state, and for auto-reset objects the probe itself consumes the
 * signal, so the order of the checks is part of the tests. Waits that depend on another thread or
 * on the file system use kGenerousMs, which costs time only on failure.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/sys/Event.h"
#include "platform/sys/Thread.h"
#include "platform/sys/FolderNotification.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WaitableTimer.h"
#include "platform/sys/tests/ThreadTestSupport.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

TEST(WaitTest, ManualResetEventStaysSignalledAutoResetIsConsumed) {
  const Handle manual = CreateEvent(true, true);
  const Handle automatic = CreateEvent(false, true);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  // The wait before took the signal; the manual event above gave the same answer twice.
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);
  ResetEvent(manual);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
}

TEST(WaitTest, ReportsTheFirstSignalledHandle) {
  const Handle first = CreateEvent(true, false);
  const Handle second = CreateEvent(true, true);
  const Handle third = CreateEvent(true, true);
  // The result is WAIT_OBJECT_0 plus the index in the list. Both 1 and 2 are signalled, and the
  // lower index wins.
  EXPECT_EQ(WaitForMultipleObjects({first, second, third}, 0), WAIT_OBJECT_0 + 1);
}

TEST(WaitTest, FailsOnNullClosedOrTooManyHandles) {
  const Handle event = CreateEvent(true, true);
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  // The repeated event is signalled and open, so the count, one above the limit, is what makes the
  // wait fail.
  EXPECT_EQ(WaitForMultipleObjects(std::vector<Handle>(MAXIMUM_WAIT_OBJECTS + 1, event), 0),
            WAIT_FAILED);
  EXPECT_TRUE(CloseHandle(event));
  // Closing acts on the shared object, not on this variable: the Handle still refers to it, but a
  // second close, a wait and SetEvent all fail from now on.
  EXPECT_FALSE(CloseHandle(event));
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
  EXPECT_FALSE(SetEvent(event));
}

TEST(WaitTest, WakesWhenAnotherThreadSetsTheEvent) {
  const Handle event = CreateEvent(false, false);
  // The event may be set before or after the main thread starts to wait. Both orders must succeed,
  // because an auto-reset event keeps its signal until a wait takes it.
  std::thread setter([&] { SetEvent(event); });
  EXPECT_EQ(WaitForSingleObject(event, kGenerousMs), WAIT_OBJECT_0);
  setter.join();
}

TEST(WaitTest, MessageWaitReportsQueuedInputAfterTheHandles) {
  // Gives this thread its queue first; a post to a thread without one fails.
  ThreadMessageQueue& queue = ThreadMessageQueue::Current();
  const Handle idle = CreateEvent(true, false);
  ASSERT_TRUE(PostThreadMessage(GetCurrentThreadId(), 0x401, 1, 2));
  // Input is reported as the index after the last handle: with one handle, that is 0 + 1.
  EXPECT_EQ(MsgWaitForMultipleObjects({idle}, kGenerousMs), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects({idle}, 0), WAIT_TIMEOUT);  // input only counts when asked for
  ThreadMessage message;
  // Passing true removes the message, which is why the last wait finds no input.
  ASSERT_TRUE(queue.Peek(message, true));
  EXPECT_EQ(message.message, 0x401u);
  EXPECT_EQ(MsgWaitForMultipleObjects({idle}, 0), WAIT_TIMEOUT);
}

TEST(WaitTest, TimerDueAtOnceSignalsImmediately) {
  const Handle automatic = CreateWaitableTimer(false);
  ASSERT_TRUE(SetWaitableTimer(automatic, 0, 0));
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(automatic, 0), WAIT_TIMEOUT);

  const Handle manual = CreateWaitableTimer(true);
  // Positive due times are absolute and negative ones relative to now, both in units of 100 ns.
  ASSERT_TRUE(SetWaitableTimer(manual, 1, 0));  // an absolute time long past
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(CancelWaitableTimer(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0) << "cancel keeps the state";
  // 10,000 units are 1 ms, so this is due in 60 seconds, far beyond the probe that follows.
  ASSERT_TRUE(SetWaitableTimer(manual, -10000LL * 60000, 0));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT) << "setting resets the state";
  // A negative period is refused.
  EXPECT_FALSE(SetWaitableTimer(manual, 0, -1));
}

TEST(WaitTest, PeriodicTimerSignalsAgainAfterOnePeriod) {
  constexpr int32_t kPeriodMs = 50;
  const Handle timer = CreateWaitableTimer(false);
  // Taken before the timer is set, so the measured time cannot come out shorter than the period.
  const auto start = Clock::now();
  ASSERT_TRUE(SetWaitableTimer(timer, 0, kPeriodMs));
  // Due time 0 gives the first signal at once; the second comes one period of 50 ms later.
  EXPECT_EQ(WaitForSingleObject(timer, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(timer, 0), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(timer, kGenerousMs), WAIT_OBJECT_0);
  EXPECT_GE(Clock::now() - start, milliseconds(kPeriodMs));
}

TEST(WaitTest, FolderNotificationSignalsUntilRearmed) {
  testing_support::TempFolder folder;
  std::filesystem::create_directory(folder / "sub");
  const Handle notification = FindFirstChangeNotification(folder.Path(), true, 0x15F);
  ASSERT_TRUE(notification);
  EXPECT_EQ(WaitForSingleObject(notification, 0), WAIT_TIMEOUT);

  testing_support::WriteFile(folder / "sub" / "game.pbp", "x");
  EXPECT_EQ(WaitForSingleObject(notification, kGenerousMs), WAIT_OBJECT_0);
  // Unlike an auto-reset event, the notification stays signalled after a wait;
  // FindNextChangeNotification is what clears it.
  EXPECT_EQ(WaitForSingleObject(notification, 0), WAIT_OBJECT_0);
  ASSERT_TRUE(FindNextChangeNotification(notification));
  // The write was finished before the rearming, so whatever it caused has to be cleared in one go
  // and may not signal again.
  EXPECT_EQ(WaitForSingleObject(notification, 0), WAIT_TIMEOUT);

  // A sub-folder created while watching is watched too.
  std::filesystem::create_directory(folder / "new");
  ASSERT_EQ(WaitForSingleObject(notification, kGenerousMs), WAIT_OBJECT_0);
  // Clears the signal for the new folder itself, so that the last wait can succeed only through
  // the file written inside it.
  ASSERT_TRUE(FindNextChangeNotification(notification));
  testing_support::WriteFile(folder / "new" / "later.pbp", "x");
  EXPECT_EQ(WaitForSingleObject(notification, kGenerousMs), WAIT_OBJECT_0);
}

TEST(WaitTest, FolderNotificationNamesEachChangeAndItsKind) {
  testing_support::TempFolder folder;
  // Created before the watch starts, so the later rename is the first thing the watch sees of it.
  testing_support::WriteFile(folder / "staged", "x");
  // Built directly instead of through FindFirstChangeNotification, because the test needs Next to
  // list the changes.
  const auto notification = std::make_shared<FolderNotification>(
      false, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE);
  ASSERT_TRUE(notification->Watch(folder.Path()));
  testing_support::WriteFile(folder / "written", "x");
  std::filesystem::rename(folder / "staged", folder / "input");
  ASSERT_EQ(WaitForSingleObject(notification, kGenerousMs), WAIT_OBJECT_0);
  std::vector<FolderChange> changes;
  ASSERT_TRUE(notification->Next(changes));
  uint32_t written = 0, input = 0;
  // One file may appear in several entries, so their kinds are merged per name before comparing.
  for (const FolderChange& change : changes) {
    if (change.m_sName == "written") written |= change.m_dwKinds;
    if (change.m_sName == "input") input |= change.m_dwKinds;
  }
  // Masked, since a write may also report kinds other than creating and closing.
  EXPECT_EQ(written & (FolderChange::kCreated | FolderChange::kClosed),
            uint32_t(FolderChange::kCreated | FolderChange::kClosed));
  // Compared without a mask: a file renamed into place must show as moved in and nothing else,
  // which lets a reader tell it from one still being written.
  EXPECT_EQ(input, uint32_t(FolderChange::kMovedIn));
}

TEST(WaitTest, FolderNotificationNeedsAFolder) {
  testing_support::TempFolder folder;
  EXPECT_FALSE(FindFirstChangeNotification(folder / "missing", false, 0x15F));
  testing_support::WriteFile(folder / "file.txt", "x");
  EXPECT_EQ(FolderToWatch(folder / "file.txt"), folder.Path());
  // A file or a missing name yields its parent folder if that exists; for "missing/deeper" the
  // parent is missing too, so the path is empty.
  EXPECT_EQ(FolderToWatch(folder / "missing"), folder.Path());
  EXPECT_TRUE(FolderToWatch(folder / "missing" / "deeper").empty());
}

}  // namespace
}  // namespace platform
