/*
 * Sends oversized, malformed and broken-off requests to a CVxCommHttpServer and checks that it
 * goes on serving. The fixture starts a server on a free port over a folder with one page. Each
 * test does its damage on connections of its own, then calls ExpectStillServing, which fetches the
 * page over a new one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "comm/http/HttpServer.h"
#include "comm/testing/TcpPeers.h"
#include "tests/support/Mutations.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testing_comm::RawClient;

const char kPage[] = "<html>home</html>";

// A server with small bounds, and the check that it still answers.
class HttpServerHostileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WriteFile(m_root / "Default.htm", kPage);
    m_server.SetWebsitePath(m_root.Path().string());
    // Kept short so that a request which never completes is given up within the time the tests
    // wait for the connection to close.
    m_server.SetTimeout(1000);
    ASSERT_EQ(m_server.Start(m_port), 1);
  }
  // What the server sends before it closes the connection.
  std::string Answer(const std::string& request) {
    RawClient client(m_port);
    client.Send(request);
    std::string reply;
    EXPECT_TRUE(client.ReceiveUntilClosed(reply, 5s));
    return reply;
  }
  void ExpectStillServing() {
    RawClient client(m_port);
    ASSERT_TRUE(client.Send("GET / HTTP/1.0\r\n\r\n"));
    std::string reply;
    // "x" only gets the loop into its first pass. It ends once the page is found or a read brings
    // nothing.
    for (std::string more = "x"; reply.find(kPage) == std::string::npos && !more.empty(); reply += more) {
      more = client.ReceiveAtLeast(1, 5s);
    }
    EXPECT_NE(reply.find(kPage), std::string::npos);
  }

  testing_support::TempFolder m_root;
  uint16_t m_port = testing_comm::FreeTcpPort();
  CVxCommHttpServer m_server;
};

TEST_F(HttpServerHostileTest, OversizedHeadsEndTheConnectionWithoutAReply) {
  std::string manyLines = "GET / HTTP/1.0\r\n";
  for (int i = 0; i < 1000; ++i) manyLines += "X-Filler: " + std::to_string(i) + "\r\n";
  // Two ways to be too large: one request line of over 100 KB, and a thousand short lines that
  // come to only about 15 KB together.
  for (const std::string& request : {"GET /" + std::string(100 * 1024, 'a') + " HTTP/1.0\r\n\r\n", manyLines + "\r\n"}) {
    EXPECT_EQ(Answer(request), "");
    ExpectStillServing();
  }
  EXPECT_EQ(m_server.GetDrops().m_nBoundedRequests, 2u);
}

TEST_F(HttpServerHostileTest, BodyLengthsOutOfRangeOrCutShortGetServerError) {
  // A negative length, one that is too large, and one of twenty digits that does not fit in 64
  // bits.
  for (const char* length : {"-1", "300000", "99999999999999999999"}) {
    SCOPED_TRACE(length);
    const std::string reply = Answer(std::string("POST / HTTP/1.0\r\nContent-Length: ") + length + "\r\n\r\nbody");
    EXPECT_EQ(reply.substr(0, 30), "HTTP/1.0 500 Server Error\r\nSer");
  }
  // Announces 100 bytes, sends 9 and keeps the connection open, so the server has to stop waiting
  // by itself.
  RawClient shortBody(m_port);
  ASSERT_TRUE(shortBody.Send("POST / HTTP/1.0\r\nContent-Length: 100\r\n\r\nonly this"));
  std::string reply;
  EXPECT_TRUE(shortBody.ReceiveUntilClosed(reply, 10s));
  EXPECT_EQ(reply.substr(0, 27), "HTTP/1.0 500 Server Error\r\n");
  ExpectStillServing();
}

TEST_F(HttpServerHostileTest, EarlyResetsAndDamagedRequestsLeaveTheServerServing) {
  for (int i = 0; i < 20; ++i) {
    RawClient client(m_port);
    // Both requests are unfinished when the reset comes: the GET lacks its empty line, the POST
    // has 3 of its 50 body bytes.
    client.Send(i % 2 ? "GET / HTTP/1.0\r\n" : "POST / HTTP/1.0\r\nContent-Length: 50\r\n\r\nabc");
    client.Reset();
  }
  ExpectStillServing();
  const std::string recorded[] = {
      "GET /Default.htm HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n",
      "POST /QLComm/WriteHttp HTTP/1.1\r\nContent-Length: 5\r\nUser-Agent: x\r\n\r\nhello",
      "HEAD /debug HTTP/1.0\r\n\r\n",
  };
  // The fixed seed repeats the same random sequence in each run, though the number of rounds that
  // fit into three seconds varies.
  std::mt19937 random(64);
  const auto end = std::chrono::steady_clock::now() + 3s;
  for (int round = 0; std::chrono::steady_clock::now() < end; ++round) {
    RawClient client(m_port);
    client.Send(testing_support::Damage(recorded[round % 3], random));
    // What comes back is not checked, since a damaged request may or may not earn a reply. The
    // short wait gives the server time to act on it before the client goes.
    client.ReceiveAtLeast(1, 50ms);
    if (round % 2) client.Reset();
  }
  ExpectStillServing();
}

}  // namespace
