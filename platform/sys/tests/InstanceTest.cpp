/*
 * Checks a lock, named by a file path, that admits one holder at a time. The tests compete for it
 * with a second object in the same process and with a forked child, and try a path whose folder
 * does not exist.
 */
#include "platform/sys/Instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempFolder.h"

namespace {

using platform::CInstanceLock;
using EResult = CInstanceLock::EResult;

TEST(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstEnds) {
  testing_support::TempFolder folder;
  auto first = std::make_unique<CInstanceLock>();
  EXPECT_EQ(first->Acquire(folder / "Tavrix Soccer.lock"), EResult::Acquired);
  EXPECT_TRUE(first->IsHeld());
  // Asking again through the object that already holds the lock succeeds.
  EXPECT_EQ(first->Acquire(folder / "Tavrix Soccer.lock"), EResult::Acquired);

  CInstanceLock second;
  EXPECT_EQ(second.Acquire(folder / "Tavrix Soccer.lock"), EResult::HeldElsewhere);
  EXPECT_FALSE(second.IsHeld());

  CInstanceLock other;
  EXPECT_EQ(other.Acquire(folder / "Tavrix Basketball.lock"), EResult::Acquired);

  // Destroying the holder is what frees the lock; the same second object can then take it.
  first.reset();
  EXPECT_EQ(second.Acquire(folder / "Tavrix Soccer.lock"), EResult::Acquired);
}

TEST(InstanceLockTest, AnotherProcessIsRefusedWhileHeld) {
  testing_support::TempFolder folder;
  CInstanceLock lock;
  ASSERT_EQ(lock.Acquire(folder / "app.lock"), EResult::Acquired);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CInstanceLock inChild;
    // The child reports through its exit status, since a failed expectation there would not reach
    // the parent. _exit also skips the destructors and the rest of the test run.
    _exit(inChild.Acquire(folder / "app.lock") == EResult::HeldElsewhere ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(InstanceLockTest, MissingFolderFails) {
  testing_support::TempFolder folder;
  CInstanceLock lock;
  EXPECT_EQ(lock.Acquire(folder / "missing" / "app.lock"), EResult::Failed);
  EXPECT_FALSE(lock.IsHeld());
}

}  // namespace
