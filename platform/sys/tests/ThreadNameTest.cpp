/*
 * Names a running worker thread from outside and reads the result back from the kernel through
 * /proc. The worker just blocks on an event, so its thread id stays valid until the test sets that
 * event and ends the thread.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/Event.h"
#include "platform/sys/ThreadName.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"
#include "platform/sys/tests/ThreadTestSupport.h"

namespace platform {
namespace {

uint32_t WaitForRelease(void* release) {
  WaitForSingleObject(*static_cast<Handle*>(release), kGenerousMs);
  return 0;
}

TEST(ThreadNameTest, NamesAnotherThreadCuttingTheNameForTheKernel) {
  Handle release = CreateEvent(true, false);
  uint32_t threadId = 0;
  const Handle thread = BeginWorkerThread(&WaitForRelease, &release, &threadId, 0, 0);
  ASSERT_TRUE(thread);

  struct Case {
    std::string name;
    HRESULT result;
    std::string shown;
  };
  const std::string longest(kMaxThreadNameCharacters, 'a');
  // The kernel keeps 15 bytes of a name, and a cut may not split a UTF-8 character:
  // "Schiedsrichter" fills 14 bytes and "ü" needs two, so it is dropped whole. The order matters,
  // as the refused last case expects the name set by the one before it.
  const Case cases[] = {
      {"Cast Loop", S_OK, "Cast Loop"},
      {"Webcast Publisher", S_OK, "Webcast Publish"},
      {"Schiedsrichterübersicht", S_OK, "Schiedsrichter"},  // 15 bytes would split "ü"
      {longest, S_OK, std::string(15, 'a')},
      {longest + "b", E_INVALIDARG, std::string(15, 'a')},  // refused: the name stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetDebuggerThreadName(static_cast<int32_t>(threadId), c.name.c_str()), c.result);
    EXPECT_EQ(KernelName(threadId), c.shown);
  }
  EXPECT_EQ(SetDebuggerThreadName(static_cast<int32_t>(threadId), nullptr), E_POINTER);
  // Has to come before EndWorkerThread, which is given neither an event nor a thread id here and
  // so has no means of waking the worker.
  SetEvent(release);
  EXPECT_EQ(EndWorkerThread(thread, nullptr, 0, kGenerousMs), S_OK);
}

}  // namespace
}  // namespace platform
