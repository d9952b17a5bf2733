/*
 * Runs CVxCommHttpPortIO over loopback sockets, with a RecordingStreamPort noting what the IO
 * reports as sent and received. The tests open the IO on such a port, then write blocks or send
 * raw requests from a client. Blocks travel after Write has returned, so a test first waits on the
 * recorder, the drop counter or the peer, and then checks the details. The recorder and any peer
 * server are declared before the IO, so they outlive it when the test ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "comm/http/HttpPortIO.h"
#include "comm/testing/RecordingStreamPort.h"
#include "comm/testing/TcpPeers.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using isapi_testing::CIsapiTestServer;
using testing_comm::RawClient;
using testing_comm::RecordingStreamPort;

// The port's destination is its own address and number, so each post comes back through the IO's
// own server. The wait for 11 bytes is the 5 of "first" plus the 6 of "second".
TEST(HttpPortIOTest, PortListingItsOwnHostGetsItsBlocksBack) {
  const uint16_t number = testing_comm::FreeTcpPort();
  RecordingStreamPort port(number, 1, 1, "127.0.0.1");
  CVxCommHttpPortIO io;
  ASSERT_EQ(io.Open(&port), 1);
  io.Write("first", 5);
  io.Write("", 0);  // posts nothing
  io.Write("second", 6);
  ASSERT_EQ(port.WaitForSent(2).size(), 2u);
  const auto received = port.WaitForReceivedBytes(11);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].m_bytes, "first");
  EXPECT_EQ(received[1].m_bytes, "second");
  // A received block carries an empty source here, while a sent one names the destination it went
  // to.
  EXPECT_EQ(received[0].m_source, "");
  for (const auto& sent : port.Sent()) EXPECT_EQ(sent.m_source, "127.0.0.1");
  EXPECT_EQ(port.Sent().size(), 2u);
}

TEST(HttpPortIOTest, PostsTheBlockAsItsBodyAndCountsFailedStatuses) {
  CIsapiTestServer server;
  RecordingStreamPort port(server.Port(), 1, 0, "127.0.0.1");
  CVxCommHttpPortIO io;
  ASSERT_EQ(io.Open(&port), 1);
  // The explicit length keeps the zero byte inside the block: 1 + 5 + 1 + 4 = 11 bytes. Built from
  // the literal alone, the string would end after "score".
  const std::string block("\x01score\x00 2-1", 11);
  io.Write(block.data(), static_cast<int>(block.size()));
  ASSERT_EQ(port.WaitForSent(1).size(), 1u);
  const isapi_testing::SRecordedRequest request = server.Requests().front();
  EXPECT_EQ(request.m_method, "POST");
  EXPECT_EQ(request.m_path, "http://127.0.0.1/QLComm/WriteHttp");
  EXPECT_EQ(request.Header("user-agent"), "CVxCommHttpPortIO");
  EXPECT_EQ(request.m_body, block);
  EXPECT_EQ(request.Header("expect"), "");
  EXPECT_EQ(request.Header("content-type"), "");

  // A server error fails each attempt: the block is dropped, not shown.
  for (int i = 0; i < 4; ++i) server.AddReply("", 500);
  io.Write("lost", 4);
  EXPECT_TRUE(testing_support::WaitUntil([&] { return io.GetDrops().m_nDroppedBlocks == 1; }));
  // One request for the first block and four attempts at "lost" make five. The four failures count
  // as one dropped block, and Sent stays at the single block that got through.
  EXPECT_EQ(server.RequestCount(), 5u);
  EXPECT_EQ(port.Sent().size(), 1u);
}

TEST(HttpPortIOTest, DestinationThatIsDownDelaysNoOther) {
  CIsapiTestServer server;
  // The address expected to fail is listed first, so working through the list one after the other
  // would hold up the second one and miss the time bound.
  RecordingStreamPort port(server.Port(), 1, 0, "127.0.0.2;127.0.0.1");
  CVxCommHttpPortIO io;
  ASSERT_EQ(io.Open(&port), 1);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) io.Write("b", 1);
  ASSERT_EQ(port.WaitForSent(3).size(), 3u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  EXPECT_TRUE(testing_support::WaitUntil([&] { return io.GetDrops().m_nDroppedBlocks == 3; }));
  for (const auto& sent : port.Sent()) EXPECT_EQ(sent.m_source, "127.0.0.1");
}

TEST(HttpPortIOTest, CloseWhileADestinationNeverAnswersIsQuick) {
  const uint16_t number = testing_comm::FreeTcpPort();
  testing_comm::RawListener silent(number);
  RecordingStreamPort port(number, 1, 0, "127.0.0.1");
  CVxCommHttpPortIO io;
  ASSERT_EQ(io.Open(&port), 1);
  io.Write("waits", 5);
  // Close must come while the request is under way. Without this wait it could run before the
  // connection exists, and the test would prove nothing about a silent peer.
  ASSERT_TRUE(silent.WaitForConnections(1));
  const auto start = std::chrono::steady_clock::now();
  io.Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(HttpPortIOTest, ItsServerDeliversPostsAndServesFiles) {
  testing_support::TempFolder site;
  testing_support::WriteFile(site / "scores.htm", "2-1");
  const uint16_t number = testing_comm::FreeTcpPort();
  RecordingStreamPort port(number, 0, 1, "");
  CVxCommHttpPortIO io;
  // Set before Open, so the folder is in place before the first request can arrive.
  io.GetServer().SetWebsitePath(site.Path().string());
  ASSERT_EQ(io.Open(&port), 1);
  struct Case {
    std::string request;
    std::string delivered;
    std::string replyStart;
  };
  const Case cases[] = {
      {"POST /anywhere HTTP/1.0\r\nContent-Length: 4\r\n\r\ngoal", "goal", "HTTP/1.0 200 OK\r\n"},
      {"POST / HTTP/1.0\r\n\r\n", "", "HTTP/1.0 200 OK\r\n"},
      {"GET /scores.htm HTTP/1.0\r\n\r\n", "", "HTTP/1.0 200 OK\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    RawClient client(number);
    ASSERT_TRUE(client.Send(c.request));
    std::string reply = client.ReceiveAtLeast(100);
    // The file's text may arrive after the head, so a GET reads on until "2-1" appears or nothing
    // more comes.
    while (c.request.rfind("GET", 0) == 0 && reply.find("2-1") == std::string::npos) {
      const std::string more = client.ReceiveAtLeast(1);
      if (more.empty()) break;
      reply += more;
    }
    EXPECT_EQ(reply.substr(0, c.replyStart.size()), c.replyStart);
    if (!c.delivered.empty()) {
      EXPECT_EQ(RecordingStreamPort::Joined(port.WaitForReceivedBytes(c.delivered.size())), c.delivered);
    }
    if (c.request.rfind("GET", 0) == 0) {
      EXPECT_EQ(reply.substr(reply.size() - 3), "2-1");
    }
  }
  // Three requests leave one received block: the POST without a length is answered with 200 but
  // delivers nothing, and neither does the GET.
  EXPECT_EQ(port.Received().size(), 1u);
}

}  // namespace
