#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/sys/FileLock.h"
#include "platform/text/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using platform::CFileLock;
using EResult = CFileLock::EResult;

TEST(FileLockTest, SecondHolderIsRefusedUntilTheFirstEnds) {
  testing_support::TempFolder folder;
  auto first = std::make_unique<CFileLock>();
  EXPECT_EQ(first->Acquire(folder / "Tavrix Soccer.lock"), EResult::Acquired);
  EXPECT_TRUE(first->IsHeld());
  EXPECT_EQ(first->Acquire(folder / "Tavrix Soccer.lock"), EResult::Acquired);

  CFileLock second;
  EXPECT_EQ(second.Acquire(folder / "Tavrix Soccer.lock"), EResult::HeldElsewhere);
  EXPECT_FALSE(second.IsHeld());

  CFileLock other;
  EXPECT_EQ(other.Acquire(folder / "Tavrix Basketball.lock"), EResult::Acquired);

  first.reset();
  EXPECT_EQ(second.Acquire(folder / "Tavrix Soccer.lock"), EResult::Acquired);
}

TEST(FileLockTest, AnotherProcessIsRefusedWhileHeld) {
  testing_support::TempFolder folder;
  CFileLock lock;
  ASSERT_EQ(lock.Acquire(folder / "app.lock"), EResult::Acquired);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CFileLock inChild;
    _exit(inChild.Acquire(folder / "app.lock") == EResult::HeldElsewhere ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileLockTest, MissingFolderFails) {
  testing_support::TempFolder folder;
  CFileLock lock;
  EXPECT_EQ(lock.Acquire(folder / "missing" / "app.lock"), EResult::Failed);
  EXPECT_FALSE(lock.IsHeld());
}

// A process waits for the lock on "work" that this process holds, and gets
// it once this process has run `beforeRelease` and let go; the exit status of
// `inWaiter`, run when the waiter holds the lock.
int WaiterStatus(const std::filesystem::path& folder, const std::function<void()>& beforeRelease,
                 const std::function<bool()>& inWaiter) {
  CFileLock holder;
  if (holder.Acquire(folder / "work") != EResult::Acquired) return -1;
  pid_t child = fork();
  if (child == 0) {
    holder.Release();  // a copy shares the lock, which would outlive the parent's release
    alarm(10);         // a lock that is never let go ends the child, not the test run
    CFileLock waiting;
    _exit(waiting.Acquire(folder / "work", true) == EResult::Acquired && inWaiter() ? 0 : 1);
  }
  // The kernel lists a process blocked on a lock with "->" before its entry.
  const std::string blocked = " " + std::to_string(child) + " ";
  EXPECT_TRUE(testing_support::WaitUntil([&] {
    for (const std::string& line : platform::Split(testing_support::ReadFile("/proc/locks"), '\n'))
      if (line.find("->") != std::string::npos && line.find(blocked) != std::string::npos) return true;
    return false;
  })) << "the other process waits for the lock";
  beforeRelease();
  testing_support::WriteFile(folder / "released", "");
  holder.Release();
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FileLockTest, AWaitingProcessGetsTheLockWhenTheHolderLetsGo) {
  testing_support::TempFolder folder;
  EXPECT_EQ(WaiterStatus(folder.Path(), [] {}, [&] { return std::filesystem::exists(folder / "released"); }), 0);
}

// A work file locked by its writer and then renamed into place: who waited on
// the name gets a new file of that name, not the renamed one.
TEST(FileLockTest, ARenamedFileLeavesItsNameToANewOne) {
  testing_support::TempFolder folder;
  const int status = WaiterStatus(
      folder.Path(), [&] { std::filesystem::rename(folder / "work", folder / "done"); },
      [&] {
        CFileLock probe;  // refused while this process holds the renamed file
        return probe.AcquireExisting(folder / "done") == EResult::Acquired;
      });
  EXPECT_EQ(status, 0);
}

TEST(FileLockTest, AnExistingFileIsLockedOnlyWhenNobodyHoldsIt) {
  testing_support::TempFolder folder;
  CFileLock holder;
  ASSERT_EQ(holder.Acquire(folder / "a.compact"), EResult::Acquired);
  CFileLock other;
  EXPECT_EQ(other.AcquireExisting(folder / "a.compact"), EResult::HeldElsewhere);
  EXPECT_EQ(other.AcquireExisting(folder / "missing"), EResult::Failed);
  EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
  holder.Release();
  EXPECT_EQ(other.AcquireExisting(folder / "a.compact"), EResult::Acquired);
}

}  // namespace
