/*
 * Checks UDP ports over loopback addresses: the splitting and pacing of sent blocks, the choice of
 * destinations and the ways received data is handed on. The fixture takes a port number for each
 * test and prepares ports with broadcast off, so a test that needs another setting changes it
 * between Setup and Open. Received blocks reach a callback, a thread's message queue or, with
 * neither, a list that the test polls. Background threads deliver them, so the tests wait with a
 * limit before they compare.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "comm/port/CommPort.h"
#include "comm/port/tests/RecordingCallback.h"
#include "comm/testing/UdpPeers.h"
#include "platform/archive/Archive.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"

namespace {

using namespace std::chrono_literals;
using testing_comm::CapturePeer;
using testing_comm::Datagram;
using testing_comm::SendingPeer;

using testing_port::RecordingCallback;

// Keeps the source of each received block as well.
class SourcePort : public CVxCommPort {
 public:
  // Returning 0 does not keep the block from the callback: the tests below receive the same blocks
  // there as well.
  int ShowRx(const char*, int, const char* source) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sources.emplace_back(source);
    return 0;
  }
  std::vector<std::string> Sources() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sources;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_sources;
};

class UdpPortTest : public ::testing::Test {
 protected:
  void SetUp() override { m_number = testing_comm::FreeUdpPort(); }

  // A UDP port on N sending to the list (broadcast off).
  void Setup(CVxCommPort& port, const std::string& list) {
    port.SetupPort(CVxCommPort::kUdp, m_number, 9600, "N", 8);
    port.SetBroadcast(0);
    port.SetOutputAddrList(list);
  }
  std::vector<std::string> Addresses(const CVxCommPort& port) {
    std::vector<std::string> texts;
    for (const CSockAddr& address : port.GetDestinationList()) {
      // The list names hosts only; each destination takes the port's own number.
      EXPECT_EQ(address.PortNumber(), m_number);
      texts.push_back(address.AddressText());
    }
    return texts;
  }

  uint16_t m_number = 0;
  testing_comm::LoopbackResolver m_resolver;
};

TEST_F(UdpPortTest, TwoPortsOnOneNumberReachEachOtherThroughTheLoopbackBroadcast) {
  RecordingCallback received;
  SourcePort a;
  SourcePort b;
  // Both ports share one number, and a datagram to the loopback broadcast address is delivered to
  // each socket bound to it, so b hears what a writes.
  Setup(a, "127.255.255.255");
  Setup(b, "127.255.255.255");
  b.SetCallback(&received);
  ASSERT_EQ(a.Open(), 1);
  ASSERT_EQ(b.Open(), 1);
  // The count is shared between ports: two open ones make 2, and the two closes bring it back to
  // 0.
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 2);
  ASSERT_EQ(a.Write("xyz", 3), 1);
  const std::vector<std::string> blocks = received.WaitFor(1);
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0], "xyz");
  ASSERT_FALSE(b.Sources().empty());
  EXPECT_EQ(b.Sources()[0], "127.0.0.1");
  a.Close();
  b.Close();
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
}

TEST_F(UdpPortTest, BlocksLeaveInPiecesOfAtMost512BytesTenMillisecondsApart) {
  CapturePeer peer(m_number);
  CVxCommPort port;
  Setup(port, "127.0.0.2");
  ASSERT_EQ(port.Open(), 1);
  const std::string text600(600, 'a');
  const std::string text1200(1200, 'b');
  ASSERT_EQ(port.Write("hello", 5), 1);
  // A length of -1 takes the text up to its first zero byte, here 14 bytes.
  ASSERT_EQ(port.Write("up to the zero\0not this", -1), 1);
  ASSERT_EQ(port.Write(text600.data(), 600), 1);
  ASSERT_EQ(port.Write(text1200.data(), 1200), 1);
  // An empty block still leaves as one datagram, which makes the eighth.
  ASSERT_EQ(port.Write("", 0), 1);
  const std::vector<Datagram> got = peer.WaitFor(8);
  ASSERT_EQ(got.size(), 8u);
  // 600 bytes leave as 512 + 88, and 1200 bytes as 512 + 512 + 176.
  const std::vector<size_t> sizes = {5, 14, 512, 88, 512, 512, 176, 0};
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].m_bytes.size(), sizes[i]) << i;
    EXPECT_EQ(got[i].m_source, "127.0.0.1");
  }
  // Seven pauses of 10 ms, as the system received them.
  for (size_t i = 1; i < got.size(); ++i) {
    // One millisecond less than the pause leaves room for the granularity of the time stamps.
    EXPECT_GE(got[i].m_received - got[i - 1].m_received, 9ms) << i;
  }
  EXPECT_EQ(got[0].m_bytes, "hello");
  EXPECT_EQ(got[1].m_bytes, "up to the zero");
  EXPECT_EQ(got[4].m_bytes + got[5].m_bytes + got[6].m_bytes, text1200);
}

TEST_F(UdpPortTest, EveryListedDestinationGetsTheBlockInListOrder) {
  CapturePeer second(m_number, "127.0.0.2");
  CapturePeer third(m_number, "127.0.0.3");
  CVxCommPort port;
  // Both separators and the spaces around entries are accepted. The name that does not resolve is
  // left out without failing the open.
  Setup(port, " 127.0.0.2; bad.name , 127.0.0.3 ");
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(Addresses(port), (std::vector<std::string>{"127.0.0.2", "127.0.0.3"}));
  ASSERT_EQ(port.Write("both", 4), 1);
  ASSERT_EQ(second.WaitFor(1).size(), 1u);
  ASSERT_EQ(third.WaitFor(1).size(), 1u);
  // The pause after each datagram separates the two arrivals, so the list order can be read from
  // their times.
  EXPECT_LT(second.Received()[0].m_received, third.Received()[0].m_received);
}

// A port whose socket may not broadcast, so that a send to the loopback
// broadcast address fails at once.
class NoBroadcastPort : public CVxCommPort {
 protected:
  // Linux refuses a datagram to a broadcast address on a socket without SO_BROADCAST, which gives
  // the test a first destination that fails and a second that works.
  int OpenUdp() override { return OpenIpSocket(SOCK_DGRAM, 0); }
};

TEST_F(UdpPortTest, AFailingDestinationDoesNotCostTheOthersTheirBlocks) {
  CapturePeer peer(m_number, "127.0.0.3");
  NoBroadcastPort port;
  Setup(port, "127.255.255.255, 127.0.0.3");
  ASSERT_EQ(port.Open(), 1);
  for (const char* text : {"one", "two", "three"}) ASSERT_EQ(port.Write(text, -1), 1);
  const std::vector<Datagram> got = peer.WaitFor(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2].m_bytes, "three");
  port.Close();
  // Three blocks with one failing destination each make 3.
  EXPECT_EQ(port.GetDropCounts().m_nFailedSends, 3u);
}

TEST_F(UdpPortTest, AddressListsAsTheOpenReadsThem) {
  struct Case {
    const char* list;
    int broadcast;
    std::vector<std::string> destinations;
  };
  // A lone entry that cannot be resolved and a blank list both fall back to the general broadcast
  // address, while the broadcast switch overrides a valid list.
  const Case cases[] = {
      {"127.0.0.300", 0, {"255.255.255.255"}},
      {"localhost", 0, {"127.0.0.1"}},
      {"127.0.0.2", 1, {"255.255.255.255"}},
      {"  ", 0, {"255.255.255.255"}},
  };
  for (const Case& c : cases) {
    CVxCommPort port;
    Setup(port, c.list);
    // Must follow Setup, which has just switched broadcast off.
    port.SetBroadcast(c.broadcast);
    port.SetEnableTx(0);  // nothing is sent anywhere
    ASSERT_EQ(port.Open(), 1) << c.list;
    EXPECT_EQ(Addresses(port), c.destinations) << c.list;
    port.Close();
    EXPECT_TRUE(port.GetDestinationList().empty());
  }
}

TEST_F(UdpPortTest, AnEmptyListSwitchesBroadcastOnAndItIsSavedSo) {
  CVxCommPort port;
  Setup(port, "");
  port.SetEnableTx(0);
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.IsBroadcast(), 1);
  port.Close();
  platform::CArchive archive;
  port.Serialize(archive);
  CVxCommPort loaded;
  // Starts from the opposite value, so the 1 expected below can only come from the archive.
  loaded.SetBroadcast(0);
  platform::CArchive reader(archive.GetBytes());
  loaded.Serialize(reader);
  EXPECT_EQ(loaded.IsBroadcast(), 1);
}

TEST_F(UdpPortTest, DatagramsArriveWholeWithTheirSourceAndEmptyOnesAreDropped) {
  RecordingCallback received;
  SourcePort port;
  Setup(port, "127.0.0.2");
  port.SetCallback(&received);
  port.SetEnableTx(0);
  ASSERT_EQ(port.Open(), 1);
  SendingPeer peer(m_number);
  // 65507 bytes is the most an IPv4 datagram carries: 65535 less 20 bytes of IP header and 8 of
  // UDP header.
  const std::string largest(CVxCommBlockingSocket::kMaxDatagramSize, 'L');
  ASSERT_TRUE(peer.Send(""));
  ASSERT_TRUE(peer.Send(largest));
  // Sent last, so an empty block that got through would already stand before it and upset the
  // comparison.
  ASSERT_TRUE(peer.Send("end"));
  const std::vector<std::string> blocks = received.WaitFor(2);
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0], largest);
  EXPECT_EQ(blocks[1], "end");
  // Two sources for three datagrams: the empty one does not reach ShowRx either. Checking straight
  // after the wait relies on ShowRx running before the callback.
  EXPECT_EQ(port.Sources(), (std::vector<std::string>{"127.0.0.2", "127.0.0.2"}));
  char byte = 0;
  EXPECT_EQ(port.ReadChar(byte), 0) << "the callback took everything";
}

TEST_F(UdpPortTest, WithoutAReceiverTheListKeepsTheOldestBytesForPolling) {
  CVxCommPort port;
  Setup(port, "127.0.0.2");
  port.SetEnableTx(0);
  ASSERT_EQ(port.Open(), 1);
  SendingPeer peer(m_number);
  std::string sent(7000, '\0');
  // The period of 251 is prime, so bytes displaced by a power of two would not match the pattern.
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>(i % 251);
  ASSERT_TRUE(peer.Send(sent));
  std::string kept(6144, '\0');
  ASSERT_EQ(port.ReadBufTimed(kept.data(), 6144, 2000), 6144);
  EXPECT_EQ(kept, sent.substr(0, 6144));
  // The list holds 6144 bytes, so the last 856 of the 7000 are dropped and counted.
  EXPECT_EQ(port.GetDropCounts().m_nReceiveOverflow, 7000u - 6144u);

  char byte = 0;
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(port.ReadCharTimed(byte, 100), 0);
  const auto waited = std::chrono::steady_clock::now() - before;
  EXPECT_GE(waited, 95ms);
  EXPECT_LT(waited, 400ms);
  const auto quick = std::chrono::steady_clock::now();
  EXPECT_EQ(port.ReadCharTimed(byte, 5), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - quick, 5ms) << "no retry";
}

TEST_F(UdpPortTest, AReadMessagingThreadGetsEachBlockAsAMessage) {
  CVxCommPort port;
  Setup(port, "127.0.0.2");
  port.SetEnableTx(0);
  std::promise<uint32_t> receiverId;
  std::promise<std::pair<platform::ThreadMessage, std::string>> got;
  std::thread receiver([&] {
    // The queue is fetched before the thread id is published, so it is in place by the time the
    // port learns where to post.
    platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
    receiverId.set_value(platform::GetCurrentThreadId());
    platform::ThreadMessage message;
    while (!queue.Peek(message, true)) platform::MsgWaitForMultipleObjects({}, 5000);
    const std::string bytes(reinterpret_cast<const char*>(message.lParam), message.wParam);
    // The message hands the block's memory to the receiver, which copies the bytes first and then
    // frees it.
    CVxCommPort::FreeMessageBlock(message.lParam);
    got.set_value({message, bytes});
    platform::ThreadMessageQueue::ReleaseCurrent();
  });
  // Blocks until the receiver has published its id; messaging is set up before the port opens.
  port.SetupReadMessaging(receiverId.get_future().get());
  ASSERT_EQ(port.Open(), 1);
  SendingPeer peer(m_number);
  ASSERT_TRUE(peer.Send("tick"));
  auto future = got.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  const auto [message, bytes] = future.get();
  receiver.join();
  EXPECT_EQ(message.message, CVxCommPort::WM_COMM_RECEIVED);
  EXPECT_EQ(message.message, 1324u);
  EXPECT_EQ(message.wParam, 4u);
  EXPECT_EQ(bytes, "tick");
  char byte = 0;
  EXPECT_EQ(port.ReadChar(byte), 0);
}

}  // namespace
