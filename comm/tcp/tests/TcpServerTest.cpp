/*
 * Runs the server and the port channel over real loopback sockets and checks what arrives on
 * either side. RecordingServer replaces the server's hooks with ones that store data under a
 * mutex, and the raw peers connect, send and receive from outside. The server works on its own
 * threads, so a test starts it, waits for the client count to show a peer, and only then writes or
 * compares. The channel tests do the same through a recording port that supplies the settings.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "comm/tcp/TcpPortIO.h"
#include "comm/tcp/TcpServer.h"
#include "comm/testing/RecordingStreamPort.h"
#include "comm/testing/TcpPeers.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using testing_comm::RawClient;
using testing_comm::RawListener;
using testing_comm::RecordingStreamPort;
using testing_support::WaitUntil;

// Records what the server hands on and counts the removal hook.
class RecordingServer : public CVxCommTcpServer {
 public:
  // Stops here rather than in the base destructor: server threads call the overrides below, and
  // these use the mutex and vectors, which are gone once this destructor has finished.
  ~RecordingServer() override { Stop(); }
  void OnRemoveClient(CTcpClient*) override { ++m_nRemoved; }
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  std::string Sources() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sources;
  }
  size_t Bytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t total = 0;
    for (const std::string& call : m_calls) total += call.size();
    return total;
  }
  // Atomic, as a test reads it while server threads may be counting.
  std::atomic<int> m_nRemoved{0};

 protected:
  void HandleReadData(const char* bytes, unsigned length, const char* address, const char*) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.emplace_back(bytes, length);
    if (m_sources.find(address) == std::string::npos) m_sources += address;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_calls;
  std::string m_sources;
};

// gtest builds a new fixture for each test, so each one picks its own port.
class TcpServerTest : public ::testing::Test {
 protected:
  uint16_t m_port = testing_comm::FreeTcpPort();
};

TEST_F(TcpServerTest, WritesReachEveryPeerAndSegmentsArriveInOrder) {
  RecordingServer server;
  ASSERT_EQ(server.Start(m_port), 1);
  RawClient first(m_port);
  RawClient second(m_port);
  // A connected client isn't yet a listed one: the kernel completes the connection before the
  // server accepts it, and a write before that would miss the peer.
  ASSERT_TRUE(WaitUntil([&] { return server.GetClientCount() == 2; }));

  const std::string block(100, 'b');
  EXPECT_EQ(server.Write(block.data(), 100), 1);
  EXPECT_EQ(first.Segments(1), std::vector<std::string>{block});
  EXPECT_EQ(second.Segments(1), std::vector<std::string>{block});

  std::string stream;
  for (int i = 0; i < 3000; ++i) stream += static_cast<char>('0' + i % 10);
  ASSERT_TRUE(first.Send(stream));
  ASSERT_TRUE(WaitUntil([&] { return server.Bytes() == 3000; }));
  std::string joined;
  // TCP keeps no message boundaries, so only the 1024-byte ceiling and the joined order are
  // checked. The 3000 bytes take at least three calls.
  for (const std::string& call : server.Calls()) {
    EXPECT_LE(call.size(), 1024u);
    joined += call;
  }
  EXPECT_EQ(joined, stream);
  EXPECT_EQ(server.Sources(), "127.0.0.1");

  second.Reset();
  EXPECT_TRUE(WaitUntil([&] { return server.GetClientCount() == 1; }));
  EXPECT_EQ(server.m_nRemoved, 1);
}

TEST_F(TcpServerTest, StopClosesEveryPeerOnceAndStartsAgain) {
  RecordingServer server;
  ASSERT_EQ(server.Start(m_port), 1);
  RawClient first(m_port);
  RawClient second(m_port);
  ASSERT_TRUE(WaitUntil([&] { return server.GetClientCount() == 2; }));
  EXPECT_EQ(server.Stop(), 1);
  EXPECT_EQ(server.GetClientCount(), 0u);
  EXPECT_EQ(server.m_nRemoved, 2);
  EXPECT_EQ(server.GetListeningFlag(), 0);
  std::string rest;
  EXPECT_TRUE(first.ReceiveUntilClosed(rest));
  EXPECT_TRUE(second.ReceiveUntilClosed(rest));
  // With the listener gone the connection is refused; the same port must then be free for the
  // second Start.
  EXPECT_FALSE(RawClient(m_port).Connected());

  ASSERT_EQ(server.Start(m_port), 1);
  RawClient again(m_port);
  EXPECT_TRUE(WaitUntil([&] { return server.GetClientCount() == 1; }));
}

TEST_F(TcpServerTest, StartOnAnAddressNotOfThisMachineFails) {
  RecordingServer server;
  // An address reserved for documentation, which no local interface should carry, so binding to it
  // fails.
  server.SetServerIP("192.0.2.1");
  EXPECT_EQ(server.Start(m_port), 0);
  EXPECT_EQ(server.GetListeningFlag(), 0);
  EXPECT_FALSE(RawClient(m_port).Connected());
  EXPECT_EQ(server.GetSessionID(nullptr), "");
}

TEST_F(TcpServerTest, PeerThatNeverReadsIsLetGoPastItsBacklog) {
  RecordingServer server;
  ASSERT_EQ(server.Start(m_port), 1);
  RawClient idle(m_port);
  // A small receive buffer, so the sends stall soon.
  const int small = 4096;
  setsockopt(idle.Fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  ASSERT_TRUE(WaitUntil([&] { return server.GetClientCount() == 1; }));
  const std::string block(64 * 1024, 'x');
  // 64 blocks of 64 KiB make the 4 MiB queue limit. The 400 tries, 25 MiB in all, leave ample room
  // for what the kernel buffers take first, and the loop ends early once the peer is gone.
  for (int i = 0; i < 400 && server.GetClientCount() == 1; ++i) server.Write(block.data(), block.size());
  EXPECT_TRUE(WaitUntil([&] { return server.GetClientCount() == 0; }, 10s));
  EXPECT_GE(server.GetDrops().m_nDroppedBlocks, 1u);
  EXPECT_EQ(server.m_nRemoved, 1);
}

class TcpPortIOTest : public TcpServerTest {
 protected:
  // Opens a channel for the stand-in port.
  void Open(CVxCommTcpPortIO& io, RecordingStreamPort& port) { ASSERT_EQ(io.Open(&port), 1); }
};

TEST_F(TcpPortIOTest, OutgoingPeerConnectsWhenItsListenerComesAndAfterARestart) {
  RecordingStreamPort port(m_port, 1, 0, " 127.0.0.1 ");
  // Declared after the port, so destroyed before it: the port outlives the channel that was opened
  // with it.
  CVxCommTcpPortIO io;
  Open(io, port);
  // An outgoing peer counts from the moment it is listed, although nothing listens yet.
  EXPECT_EQ(io.GetServer().GetClientCount(), 1u);
  {
    RawListener listener(m_port);
    ASSERT_TRUE(listener.WaitForConnections(1, 2s));
    io.Write("first", 5);
    EXPECT_EQ(listener.WaitForBytes(5), "first");
    ASSERT_TRUE(listener.Send("back"));
    EXPECT_EQ(RecordingStreamPort::Joined(port.WaitForReceivedBytes(4)), "back");
    EXPECT_EQ(port.Received().front().m_source, "127.0.0.1");
    // The recording port stores "(null)" for a null source, so a sent block is expected to name
    // none, while a received one carries the peer's address.
    EXPECT_EQ(port.WaitForSent(1).front().m_source, "(null)");
  }
  // Leaving the block above closed the first listener and its connection; the same outgoing peer
  // now has two seconds to reach the new one.
  RawListener restarted(m_port);
  ASSERT_TRUE(restarted.WaitForConnections(1, 2s));
  io.Write("next", 4);
  EXPECT_EQ(restarted.WaitForBytes(4), "next");
}

TEST_F(TcpPortIOTest, AddressListEntries) {
  struct Case {
    const char* list;
    int enableTx;
    unsigned peers;
    size_t connections;
  };
  // The empty entry between the two semicolons makes no peer, and an address listed twice makes
  // two.
  const Case cases[] = {
      {"127.0.0.1;;127.0.0.1", 1, 2, 2},
      {"127.0.0.1 , 127.0.0.1", 1, 2, 2},  // each entry trimmed
      {"scoreboard.local", 1, 1, 0},       // no address: a peer that never connects
      {"127.0.0.1", 0, 0, 0},              // sending off: no peer
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const uint16_t number = testing_comm::FreeTcpPort();
    RawListener listener(number);
    RecordingStreamPort port(number, c.enableTx, 0, c.list);
    CVxCommTcpPortIO io;
    Open(io, port);
    EXPECT_EQ(io.GetServer().GetClientCount(), c.peers);
    if (c.connections > 0) {
      EXPECT_TRUE(listener.WaitForConnections(c.connections));
    } else {
      // Absence can only be shown by waiting it out, so the limit is kept short.
      EXPECT_FALSE(listener.WaitForConnections(1, 300ms));
    }
    // The write reports 1 even with no peer, or with one that isn't connected.
    EXPECT_EQ(io.Write("x", 1), 1);
  }
}

// The channel connects to its own listener, so it holds both ends of one connection. A write goes
// out at each end and comes in at the other: 4 bytes sent, 8 received.
TEST_F(TcpPortIOTest, PortListingItselfGetsEachWriteTwice) {
  RecordingStreamPort port(m_port, 1, 1, "127.0.0.1");
  CVxCommTcpPortIO io;
  Open(io, port);
  // The outgoing peer and the one it made by connecting.
  ASSERT_TRUE(WaitUntil([&] { return io.GetServer().GetClientCount() == 2; }));
  io.Write("ping", 4);
  EXPECT_EQ(RecordingStreamPort::Joined(port.WaitForReceivedBytes(8)), "pingping");
}

TEST_F(TcpPortIOTest, CloseWhilePeerStreamsIsQuick) {
  RecordingStreamPort port(m_port, 0, 1, "");
  CVxCommTcpPortIO io;
  std::atomic<bool> stop{false};
  // Keeps connecting and sending up to 20 blocks of 512 bytes, so that Close meets peers at
  // varying stages. While the port is closed the connection fails, Send returns false and the loop
  // tries again.
  std::thread streamer([&] {
    while (!stop) {
      RawClient client(m_port);
      for (int i = 0; i < 20 && client.Send(std::string(512, 's')); ++i) {
      }
    }
  });
  for (int round = 0; round < 100; ++round) {
    ASSERT_EQ(io.Open(&port), 1);
    const auto start = std::chrono::steady_clock::now();
    io.Close();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  }
  stop = true;
  streamer.join();
}

}  // namespace
