/*
 * Checks that a file descriptor can be waited on like an event, alone or in a list with one. Each
 * test gets a connected pair of stream sockets: the first end is wrapped in a wait handle, and the
 * second is written to or shut down to change its state.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/sys/DescriptorWait.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"

namespace platform {
namespace {

class DescriptorWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, m_pair), 0); }
  void TearDown() override {
    close(m_pair[0]);
    close(m_pair[1]);
  }
  int m_pair[2] = {-1, -1};
};

TEST_F(DescriptorWaitTest, ReadableOnlyOnceDataWaitsAndWakesAWaitTogetherWithAnEvent) {
  const Handle readable = CreateDescriptorWait(m_pair[0], DescriptorWait::Readiness::Readable);
  const Handle stop = CreateEvent(true, false);
  EXPECT_EQ(WaitForMultipleObjects({stop, readable}, 0), WAIT_TIMEOUT);

  std::thread writer([this] {
    // A test of time itself: the byte comes after the wait has begun.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(write(m_pair[1], "x", 1), 1);
  });
  // The result counts from the handle's place in the list, so + 1 means the socket ended the wait
  // and not the stop event.
  EXPECT_EQ(WaitForMultipleObjects({stop, readable}, 2000), WAIT_OBJECT_0 + 1);
  writer.join();
  // Still readable until the byte is taken; the stop event comes first.
  SetEvent(stop);
  EXPECT_EQ(WaitForMultipleObjects({stop, readable}, 0), WAIT_OBJECT_0);
}

TEST_F(DescriptorWaitTest, WritableAndHangUpCountAsReady) {
  const Handle writable = CreateDescriptorWait(m_pair[0], DescriptorWait::Readiness::Writable);
  // Nothing has been sent yet, so the send buffer has room and the wait succeeds at once.
  EXPECT_EQ(WaitForSingleObject(writable, 0), WAIT_OBJECT_0);
  const Handle readable = CreateDescriptorWait(m_pair[0], DescriptorWait::Readiness::Readable);
  // After the shutdown a read would report end of file without blocking, which counts as readable
  // although no byte was written.
  shutdown(m_pair[1], SHUT_RDWR);
  EXPECT_EQ(WaitForSingleObject(readable, 1000), WAIT_OBJECT_0);
  EXPECT_EQ(CreateDescriptorWait(-1, DescriptorWait::Readiness::Readable), nullptr);
}

}  // namespace
}  // namespace platform
