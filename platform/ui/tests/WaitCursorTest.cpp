/*
 * Checks that a wait cursor scope calls End on the same cursor it called Begin on, even if another
 * is installed meanwhile.
 */
#include "platform/ui/WaitCursor.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RecordingCursor : public platform::IWaitCursor {
 public:
  void Begin() override { m_calls += "+"; }
  void End() override { m_calls += "-"; }
  std::string m_calls;
};

TEST(WaitCursorTest, EachScopeEndsTheCursorItBegan) {
  RecordingCursor first;
  RecordingCursor second;
  platform::IWaitCursor* previous = platform::InstallWaitCursor(&first);
  {
    const platform::CWaitCursor outer;
    platform::InstallWaitCursor(&second);
    const platform::CWaitCursor inner;
  }
  // The outer scope ended while the second cursor was installed, yet its "-" belongs to the first.
  EXPECT_EQ(first.m_calls, "+-");
  EXPECT_EQ(second.m_calls, "+-");
  platform::InstallWaitCursor(nullptr);
  { const platform::CWaitCursor none; }  // nothing installed: nothing shown
  EXPECT_EQ(platform::InstallWaitCursor(previous), nullptr);
}

}  // namespace
