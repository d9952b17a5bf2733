/*
 * Tests the HTTP socket over real loopback connections: reading lines and bodies of exact length,
 * the bound on a line, a peer that closes early, and the head PostRequest writes. The receiving
 * tests have a raw client send fixed bytes to an accepted socket. The last one turns the roles
 * round and lets a test server record what the socket sends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "comm/http/HttpBlockingSocket.h"
#include "comm/testing/TcpPeers.h"
#include "platform/net/testing/IsapiTestServer.h"

namespace {

using namespace std::chrono_literals;
using testing_comm::RawClient;

// Accepts into `connection` a raw client of a listener on 127.0.0.1.
std::unique_ptr<RawClient> AcceptRawClient(CVxCommBlockingSocket& listener, CVxCommHttpBlockingSocket& connection) {
  // Port 0 lets the system choose a free one, so test runs don't collide; GetSockAddr then tells
  // which it was.
  const CSockAddr address("127.0.0.1", 0);
  listener.Create(SOCK_STREAM, 0, 1);
  listener.Bind(&address);
  listener.Listen();
  CSockAddr bound;
  listener.GetSockAddr(&bound);
  // The client can connect before Accept is called, because the listening socket queues the
  // connection. That is why one thread is enough.
  auto client = std::make_unique<RawClient>(bound.PortNumber());
  EXPECT_EQ(listener.Accept(connection, nullptr), 1);
  return client;
}

// Gives each test a fresh connected pair, with m_client as the sending end.
class HttpBlockingSocketTest : public ::testing::Test {
 protected:
  void SetUp() override { m_client = AcceptRawClient(m_listener, m_socket); }

  CVxCommBlockingSocket m_listener;
  CVxCommHttpBlockingSocket m_socket;
  std::unique_ptr<RawClient> m_client;
};

TEST_F(HttpBlockingSocketTest, LinesKeepTheirLineEnds) {
  ASSERT_TRUE(m_client->Send("GET / HTTP/1.0\r\nHost: x\r\n\r\nrest"));
  std::string line;
  ASSERT_EQ(m_socket.ReceiveLine(line, 1000), 1);
  EXPECT_EQ(line, "GET / HTTP/1.0\r\n");
  ASSERT_EQ(m_socket.ReceiveLine(line, 1000), 1);
  EXPECT_EQ(line, "Host: x\r\n");
  ASSERT_EQ(m_socket.ReceiveLine(line, 1000), 1);
  EXPECT_EQ(line, "\r\n");
  char body[4] = {};
  // Asking for 0 bytes succeeds and takes nothing, as the next call still gets all of "rest". That
  // call also shows that bytes received along with the head aren't lost.
  EXPECT_EQ(m_socket.ReceiveExact(body, 0, 1000), 1);
  EXPECT_EQ(m_socket.ReceiveExact(body, 4, 1000), 1);
  EXPECT_EQ(std::string(body, 4), "rest");
}

// The closed connection must end the wait: the call fails within 1 second although its time-out is
// 10.
TEST_F(HttpBlockingSocketTest, ClosedPeerWithoutAWholeLineFailsBeforeTheTimeout) {
  ASSERT_TRUE(m_client->Send("GET / HTT"));
  m_client.reset();
  const auto start = std::chrono::steady_clock::now();
  std::string line;
  EXPECT_EQ(m_socket.ReceiveLine(line, 10000), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(HttpBlockingSocketTest, LongLinesAreRefusedAndRingSizedBodiesPass) {
  ASSERT_TRUE(m_client->Send(std::string(200, 'a') + "\r\n"));
  std::string line;
  // 200 characters against a bound of 100: the call fails, and LineTooLong tells this from a
  // time-out.
  EXPECT_EQ(m_socket.ReceiveLine(line, 1000, 100), 0);
  EXPECT_TRUE(m_socket.LineTooLong());

  // A new connection, because the refused line may still be partly unread on the first.
  CVxCommBlockingSocket listener;
  CVxCommHttpBlockingSocket connection;
  const std::unique_ptr<RawClient> client = AcceptRawClient(listener, connection);
  std::string body(CVxCommHttpBlockingSocket::kRingCapacity, 'b');
  // Different first and last bytes make a body shifted by one byte show up in the comparison.
  body.front() = '<';
  body.back() = '>';
  ASSERT_TRUE(client->Send("POST / HTTP/1.0\r\n\r\n" + body));
  ASSERT_EQ(connection.ReceiveLine(line, 2000), 1);
  ASSERT_EQ(connection.ReceiveLine(line, 2000), 1);
  std::string received(body.size(), '\0');
  ASSERT_EQ(connection.ReceiveExact(received.data(), static_cast<int>(received.size()), 2000), 1);
  EXPECT_EQ(received, body);
}

TEST(HttpBlockingSocketPostTest, PostRequestWritesTheHead) {
  isapi_testing::CIsapiTestServer server;
  CVxCommHttpBlockingSocket socket;
  socket.Create(SOCK_STREAM, 0, 0);
  const CSockAddr address("127.0.0.1", server.Port());
  socket.Connect(&address);
  const std::string host = "127.0.0.1:" + std::to_string(server.Port());
  EXPECT_EQ(socket.PostRequest("/scores", "a=1", 3, 2000, host.c_str()), 1);
  std::string reply;
  // Waiting for the reply first makes sure the server has recorded the request before it is looked
  // at.
  ASSERT_EQ(socket.ReceiveLine(reply, 5000), 1);
  ASSERT_EQ(server.RequestCount(), 1u);
  const isapi_testing::SRecordedRequest request = server.Requests().front();
  EXPECT_EQ(request.m_method, "POST");
  // The server records the host in front of the path.
  EXPECT_EQ(request.m_path, host + "/scores");
  EXPECT_EQ(request.Header("user-agent"), "CVxCommHttpBlockingSocket");
  EXPECT_EQ(request.Header("host"), host);
  EXPECT_EQ(request.Header("content-length"), "3");
  EXPECT_EQ(request.Header("pragma"), "No-Cache");
  EXPECT_EQ(request.m_body, "a=1");
}

}  // namespace
