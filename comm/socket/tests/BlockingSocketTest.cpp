/*
 * Drives CVxCommBlockingSocket over loopback: connecting, timed reads, long writes, resets,
 * datagrams, look-ups and the text of the errors raised. ConnectedPair gives the stream tests a
 * client and its accepted server end; the other tests make their own sockets. Raised turns an
 * exception into its message, so a test compares exact text and a call that raises nothing fails
 * the comparison too. Blocking calls that need a second party run through std::async.
 */
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "comm/socket/BlockingSocket.h"
#include "comm/testing/UdpPeers.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The test's TCP listener on a free loopback port.
class Listener {
 public:
  Listener() {
    m_socket.Create(SOCK_STREAM, 0, 1);
    CSockAddr any("127.0.0.1", 0);
    m_socket.Bind(&any);
    m_socket.Listen();
    // Port 0 let the system choose, so the real port is known only after Bind and is read back
    // here for clients to connect to.
    m_socket.GetSockAddr(&m_address);
  }
  const CSockAddr& Address() const { return m_address; }
  CVxCommBlockingSocket& Socket() { return m_socket; }

 private:
  CVxCommBlockingSocket m_socket;
  CSockAddr m_address;
};

std::string MessageOf(const CVxCommBlockSockException& error) {
  char text[200];
  error.GetErrorMessage(text, sizeof text);
  return text;
}

// The message of what `step` raises.
template <class Step>
std::string Raised(Step step) {
  try {
    step();
  } catch (const CVxCommBlockSockException& error) {
    return MessageOf(error);
  }
  return "nothing raised";
}

class ConnectedPair : public ::testing::Test {
 protected:
  void SetUp() override {
    m_client.Create(SOCK_STREAM);
    // Connect can finish before Accept is called, because the system completes the handshake for a
    // listening socket; one thread can therefore do both in turn.
    m_client.Connect(&m_listener.Address());
    ASSERT_EQ(m_listener.Socket().Accept(m_server, nullptr), 1);
  }
  Listener m_listener;
  CVxCommBlockingSocket m_client;
  CVxCommBlockingSocket m_server;
};

TEST_F(ConnectedPair, ReceiveAfterThePeerClosedIdleTimeoutAndTheQuietFlag) {
  char buffer[16];
  // The same 50 ms of silence raises in Receive but is a plain 0 from ReceiveSegment when its last
  // argument is 0.
  EXPECT_EQ(Raised([&] { m_server.Receive(buffer, sizeof buffer, 50); }), "Receive timeout error");
  EXPECT_EQ(m_server.ReceiveSegment(buffer, sizeof buffer, 50, 0), 0);
  m_client.Close();
  const auto before = Clock::now();
  // A closed peer also reads as 0, and at once: the check below allows 1 s of the 5 s timeout,
  // which tells the close from a timeout.
  EXPECT_EQ(m_server.Receive(buffer, sizeof buffer, 5000), 0);
  EXPECT_LT(Clock::now() - before, 1s);
  EXPECT_EQ(m_client.IsValid(), 0);
  EXPECT_EQ(Raised([&] { m_client.Receive(buffer, 1, 10); }), "m_hSocket error #10038");
}

TEST_F(ConnectedPair, WriteDeliversEveryByteToASlowReader) {
  const std::string block(8 * 1024 * 1024, 'w');
  std::future<size_t> read = std::async(std::launch::async, [&] {
    // A reader slower than the writer: it takes the bytes in small pieces.
    std::vector<char> buffer(4096);
    size_t total = 0;
    // 8 MiB in reads of at most 4096 bytes takes at least 2048 rounds; a close or an error ends
    // the loop early and shows as a short total.
    while (total < block.size()) {
      const int count = m_server.Receive(buffer.data(), static_cast<int>(buffer.size()), 5000);
      if (count <= 0) break;
      total += static_cast<size_t>(count);
    }
    return total;
  });
  EXPECT_EQ(m_client.Write(block.data(), static_cast<int>(block.size()), 5000),
            static_cast<int>(block.size()));
  EXPECT_EQ(read.get(), block.size());
}

TEST_F(ConnectedPair, SendAfterAResetRaisesWithoutASignal) {
  // A reset: the peer closes with unread data and a zero linger.
  const linger abort{1, 0};
  setsockopt(m_server, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  // Closing with a zero linger sends a reset instead of the orderly end of stream.
  m_server.Close();
  // Sends until the reset has reached the client's side and a send raises.
  std::string message;
  EXPECT_TRUE(testing_support::WaitUntil([&] {
    try {
      m_client.Send("data", 4, 1000);
    } catch (const CVxCommBlockSockException& error) {
      message = error.GetText();
    }
    return !message.empty();
  }));
  // GetText gives the operation alone, without the error number GetErrorMessage adds, so the test
  // holds whichever error the reset causes.
  EXPECT_EQ(message, "Send");
}

TEST(BlockingSocketTest, AcceptEndedByAnotherThreadsClose) {
  Listener listener;
  std::future<int> accepted = std::async(std::launch::async, [&] {
    CVxCommBlockingSocket connection;
    return listener.Socket().Accept(connection, nullptr);
  });
  // Still waiting after 50 ms, so the Close below meets an Accept under way, which must return 0
  // rather than raise.
  ASSERT_EQ(accepted.wait_for(50ms), std::future_status::timeout);
  listener.Socket().Close();
  ASSERT_EQ(accepted.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(accepted.get(), 0);
  EXPECT_EQ(listener.Socket().IsValid(), 0);
}

TEST(BlockingSocketTest, ConnectRefusedReadsAsTheWinsockCode) {
  CSockAddr nobody;
  {
    // Binding first and then closing yields a port number that was free a moment ago.
    Listener closed;  // a port nothing listens on once this goes
    nobody = closed.Address();
  }
  CVxCommBlockingSocket client;
  client.Create(SOCK_STREAM);
  EXPECT_EQ(Raised([&] { client.Connect(&nobody); }), "Connect error #10061");
}

TEST(BlockingSocketTest, DatagramsOfAtMost512BytesAndTheLargestMessage) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer peer(number);
  CVxCommBlockingSocket sender;
  EXPECT_EQ(sender.GetMaxRecvBufferSize(), 512u);
  sender.Create(SOCK_DGRAM, 1, 1);
  // 65507 is the largest UDP payload over IPv4: 65535 less 20 bytes of IP header and 8 of UDP
  // header.
  EXPECT_EQ(sender.GetMaxRecvBufferSize(), 65507u);
  const CSockAddr target("127.0.0.2", number);
  const std::string block(1200, 'd');
  // 1200 bytes leave as datagrams of 512, 512 and 176, while the result counts the whole block.
  EXPECT_EQ(sender.SendDatagram(block.data(), 1200, 1000, &target), 1200);
  const auto got = peer.WaitFor(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].m_bytes.size(), 512u);
  EXPECT_EQ(got[2].m_bytes.size(), 176u);
  EXPECT_EQ(Raised([&] { sender.SendDatagram("x", 1, 10, nullptr); }), "psa error");
  char buffer[8];
  // Nothing was sent to this socket, so the 20 ms run out and the quiet form gives 0.
  EXPECT_EQ(sender.ReceiveDatagram(buffer, sizeof buffer, 20, nullptr, 0), 0);
}

TEST(BlockingSocketTest, ErrorMessagesAddressesAndLookUps) {
  const CVxCommBlockSockException refused("Connect", 10061);
  char small[10];
  refused.GetErrorMessage(small, sizeof small);
  // Ten bytes hold nine characters and the terminating zero.
  EXPECT_STREQ(small, "Connect e");
  // An error code of 0 leaves out the number.
  EXPECT_EQ(MessageOf(CVxCommBlockSockException("Receive timeout", 0)), "Receive timeout error");

  const CSockAddr parsed("10.1.2.3", 80);
  EXPECT_EQ(parsed.AddressText(), "10.1.2.3");
  EXPECT_EQ(parsed.PortNumber(), 80);
  EXPECT_EQ(parsed.sin_family, AF_INET);
  EXPECT_EQ(CSockAddr("not an address", 1).AddressText(), "255.255.255.255");
  EXPECT_EQ(CSockAddr(0x7F000001u, 9).AddressText(), "127.0.0.1");

  const testing_comm::LoopbackResolver resolver;
  EXPECT_EQ(CVxCommBlockingSocket::GetHostByName("localhost", 7).AddressText(), "127.0.0.1");
  EXPECT_EQ(Raised([] { CVxCommBlockingSocket::GetHostByName("bad.name"); }), "GetHostByName error #11001");
  const CSockAddr loopback(0x7F000001u, 0);
  EXPECT_EQ(CVxCommBlockingSocket::GetHostByAddr(&loopback), "localhost");

  CVxCommBlockingSocket none;
  EXPECT_EQ(Raised([&] { none.Bind(&loopback); }), "m_hSocket error #10038");
  none.Create(SOCK_DGRAM);
  // The socket is valid by now, so the null address is what raises.
  EXPECT_EQ(Raised([&] { none.Bind(nullptr); }), "psa error");
  // The no-delay option belongs to TCP; on a datagram socket the call reports 0 and does not
  // raise.
  EXPECT_EQ(none.TCPSetNoDelay(), 0);
}

}  // namespace
