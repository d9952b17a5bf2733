/*
 * Checks what opening and closing do to a UDP port's threads, queue and status, with and without
 * traffic. Blocks to send are queued and leave at a fixed pace, and received ones reach a callback
 * outside the test thread. Close has to stop both directions, so the tests time it: nearly at once
 * in the normal case, ten seconds when a callback does not return. The shared socket count must be
 * back at zero after repeated cycles.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "comm/port/CommPort.h"
#include "comm/testing/UdpPeers.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class PortLifeTest : public ::testing::Test {
 protected:
  void SetUp() override { m_number = testing_comm::FreeUdpPort(); }
  void Setup(CVxCommPort& port) {
    port.SetupPort(CVxCommPort::kUdp, m_number, 9600, "N", 8);
    port.SetBroadcast(0);
    port.SetOutputAddrList("127.0.0.2");
  }
  uint16_t m_number = 0;
};

TEST_F(PortLifeTest, TheLastThreadToEndLeavesItsStatus) {
  struct Case {
    int tx;
    const char* status;
  };
  // With sending enabled the write thread ends last and its text remains. With sending disabled
  // only the read thread's text is left.
  for (const Case c : {Case{1, "Error: Write thread ended"}, Case{0, "Error: Read thread ended"}}) {
    CVxCommPort port;
    Setup(port);
    port.SetEnableTx(c.tx);
    ASSERT_EQ(port.Open(), 1);
    if (!c.tx) {
      // The port is open, yet a block is refused because sending is off.
      EXPECT_EQ(port.Write("x", 1), 0);
    }
    EXPECT_EQ(port.Close(), 1);
    EXPECT_EQ(port.GetPortStatus(), c.status);
    EXPECT_EQ(port.Write("x", 1), 0);
  }
}

TEST_F(PortLifeTest, CloseEndsTheWaitingLoopAtOnceAndFreesQueuedBlocks) {
  testing_comm::CapturePeer peer(m_number);
  CVxCommPort port;
  Setup(port);
  ASSERT_EQ(port.Open(), 1);
  // Each block takes its 10 ms pause, so most of these are still queued.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(port.Write("queued", 6), 1);
  const auto before = Clock::now();
  EXPECT_EQ(port.Close(), 1);
  // Sending all 200 blocks at 10 ms each would take about 2 s, so a close within 50 ms must have
  // dropped the rest.
  EXPECT_LT(Clock::now() - before, 50ms);
  EXPECT_LT(peer.Received().size(), 200u);
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
}

TEST_F(PortLifeTest, WritersAndAFloodingPeerThroughManyOpensAndCloses) {
  testing_comm::CapturePeer capture(m_number);
  testing_comm::SendingPeer flood(m_number);
  std::atomic<bool> stop{false};
  std::thread flooder([&] {
    while (!stop) flood.Send(std::string(300, 'f'));
  });
  CVxCommPort port;
  Setup(port);
  std::atomic<int> received{0};
  class Counting : public IVxCommPortCallback {
   public:
    explicit Counting(std::atomic<int>& count) : m_count(count) {}
    void OnReceiveData(const char*, int) override { ++m_count; }

   private:
    std::atomic<int>& m_count;
  } counting(received);
  // The callback is destroyed before the port, which is harmless only because every cycle ends
  // with the port closed.
  port.SetCallback(&counting);
  std::vector<std::thread> writers;
  for (int w = 0; w < 4; ++w) {
    // The result is ignored because a write that falls between two cycles is refused. The writers
    // run across each open and close.
    writers.emplace_back([&] {
      while (!stop) port.Write("w", 1);
    });
  }
  for (int cycle = 0; cycle < 50; ++cycle) {
    ASSERT_EQ(port.Open(), 1) << cycle;
    ASSERT_EQ(port.Close(), 1) << cycle;
  }
  stop = true;
  // The writers use the port, so they must be joined before it goes out of scope.
  for (std::thread& writer : writers) writer.join();
  flooder.join();
  EXPECT_GT(received.load(), 0);
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
}

// Blocks in the callback until told to go on, in a wait that nothing of the
// port can end.
class BlockingCallback : public IVxCommPortCallback {
 public:
  void OnReceiveData(const char*, int) override {
    platform::SetEvent(m_entered);
    // Longer than the ten seconds Close is willing to wait, yet bounded, so a failing test still
    // ends. The future can be taken only once, so this callback serves a single block.
    m_release.get_future().wait_for(20s);
    m_returned = true;
  }
  platform::Handle m_entered = platform::CreateEvent(true, false);
  std::promise<void> m_release;
  std::atomic<bool> m_returned{false};
};

TEST_F(PortLifeTest, ACallbackThatNeverReturnsCostsCloseTenSecondsAndNothingAfter) {
  BlockingCallback callback;
  // Held by pointer so that the port can be destroyed while its callback is still blocked. The
  // callback is declared first and outlives it.
  auto port = std::make_unique<CVxCommPort>();
  Setup(*port);
  port->SetCallback(&callback);
  ASSERT_EQ(port->Open(), 1);
  testing_comm::SendingPeer peer(m_number);
  ASSERT_TRUE(peer.Send("stuck"));
  ASSERT_EQ(platform::WaitForSingleObject(callback.m_entered, 5000), platform::WAIT_OBJECT_0);
  const auto before = Clock::now();
  EXPECT_EQ(port->Close(), 1);
  const auto took = Clock::now() - before;
  // The lower bound shows that Close gives the thread its full time; the upper one shows that it
  // then gives up and still returns 1.
  EXPECT_GE(took, 10s);
  EXPECT_LT(took, 12500ms);
  port.reset();
  // The callback returns into a thread whose port is gone.
  callback.m_release.set_value();
  EXPECT_TRUE(testing_support::WaitUntil([&callback] { return callback.m_returned.load(); }, 5s));
  // A test of time itself: the abandoned thread is given time to leave, and a
  // fault would show here under the sanitizer.
  std::this_thread::sleep_for(100ms);
}

}  // namespace
