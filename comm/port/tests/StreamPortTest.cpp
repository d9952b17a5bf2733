/*
 * Checks TCP and HTTP ports with live peers: status texts, data in both directions, failed opens
 * and the count of socket references. The probe port is its own callback, so bytes come in through
 * OnReceiveData under a mutex and wake the test thread waiting in WaitForReceived. The shared
 * reference count is expected to be zero again after a close and after a failed open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "comm/port/CommPort.h"
#include "comm/testing/TcpPeers.h"

namespace {

using namespace std::chrono_literals;
using testing_comm::RawClient;

// Keeps every received byte and every monitored send.
class StreamProbePort : public CVxCommPort, public IVxCommPortCallback {
 public:
  StreamProbePort() { SetCallback(this); }
  // Closes while the mutex and the strings still exist, because a callback arriving later would
  // use destroyed members.
  ~StreamProbePort() override { Close(); }
  void OnReceiveData(const char* bytes, int length) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.append(bytes, static_cast<size_t>(length));
    m_changed.notify_all();
  }
  int ShowTx(const char* bytes, int length, const char*) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.append(bytes, static_cast<size_t>(length));
    m_changed.notify_all();
    return 1;
  }
  std::string WaitForReceived(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate also covers bytes that came before the wait. After 5 s whatever has arrived is
    // returned, so lost data shows as a failed comparison and not as a hang.
    m_changed.wait_for(lock, 5s, [&] { return m_received.size() >= count; });
    return m_received;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::string m_received;
  std::string m_sent;
};

TEST(StreamPortTest, TcpPortReceivesAndSendsThroughItsPeers) {
  const uint16_t number = testing_comm::FreeTcpPort();
  StreamProbePort port;
  port.SetupPort(CVxCommPort::kTcp, number, 9600, "N", 8);
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.GetPortStatus(), "TCP Port " + std::to_string(number));
  RawClient peer(number);
  ASSERT_TRUE(peer.Send("abc"));
  EXPECT_EQ(port.WaitForReceived(3), "abc");
  // The read thread of a stream port has ended at once, leaving the status.
  EXPECT_EQ(port.GetPortStatus(), "TCP Port " + std::to_string(number));
  ASSERT_EQ(port.Write("xyz", 3), 1);
  EXPECT_EQ(peer.ReceiveAtLeast(3), "xyz");
  EXPECT_EQ(port.Close(), 1);
  EXPECT_EQ(port.IsOpen(), 0);
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
  EXPECT_FALSE(RawClient(number).Connected());
}

TEST(StreamPortTest, PortNumberInUseFailsTheOpen) {
  const uint16_t number = testing_comm::FreeTcpPort();
  // Holds the number for the whole test, so both port types find it in use.
  testing_comm::RawListener taken(number);
  for (const int type : {CVxCommPort::kTcp, CVxCommPort::kHttp}) {
    StreamProbePort port;
    port.SetupPort(type, number, 9600, "N", 8);
    EXPECT_EQ(port.Open(), 0);
    EXPECT_EQ(port.GetPortStatus(), std::string("Error: ") + (type == CVxCommPort::kTcp ? "TCP" : "HTTP") +
                                        " Port " + std::to_string(number) + " failed to open");
  }
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
}

TEST(StreamPortTest, HttpPortListingItselfReceivesWhatItWrites) {
  const uint16_t number = testing_comm::FreeTcpPort();
  StreamProbePort port;
  port.SetupPort(CVxCommPort::kHttp, number, 9600, "N", 8);
  // The port's own host is the destination, so the written block comes back in through its
  // callback.
  port.SetOutputAddrList("127.0.0.1");
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.GetPortStatus(), "HTTP Port " + std::to_string(number));
  ASSERT_EQ(port.Write("over http", 9), 1);
  EXPECT_EQ(port.WaitForReceived(9), "over http");
  EXPECT_EQ(port.GetDropCounts().m_nDroppedBlocks, 0u);
}

}  // namespace
