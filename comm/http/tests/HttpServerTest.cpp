/*
 * Checks the replies of CVxCommHttpServer in detail, then its length parser and the file helpers
 * without a server. The fixture builds a small site in a temporary folder and starts a server on a
 * free port for each test. Requests go out as raw text, and ReplyReader cuts the returned stream
 * into heads and bodies by the announced length, so several replies on one connection can be told
 * apart. Expected heads are regular expressions, because the Date line changes from run to run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>

#include "comm/http/HttpFiles.h"
#include "comm/http/HttpServer.h"
#include "comm/testing/TcpPeers.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using testing_comm::RawClient;
namespace fs = std::filesystem;

const char kPage[] = "<html><body>Season</body></html>";
const char kNotImplemented[] =
    "<html><h1><body>HTTP/1.0 501 Not Implemented</h1></body></html>\r\n";
// A pattern, not a date: it stands where the time cannot be known beforehand.
const char kDate[] = "[A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4} \\d{2}:\\d{2}:\\d{2} GMT";

// One reply: its head (with the empty line) and its body.
struct Reply {
  std::string m_head;
  std::string m_body;
  bool m_bClosed = false;  // the server closed the connection instead
};

// Reads the replies of one connection in turn: each head, then as many
// body bytes as it announces.
class ReplyReader {
 public:
  // Keeps a reference, so the client must outlive the reader.
  explicit ReplyReader(RawClient& client) : m_client(client) {}
  // Pass headOnly for a HEAD request: its reply announces the file's length but brings no body,
  // and waiting for those bytes would be in vain.
  Reply Next(bool headOnly = false) {
    Reply reply;
    size_t end = std::string::npos;
    while ((end = m_pending.find("\r\n\r\n")) == std::string::npos) {
      const std::string more = m_client.ReceiveAtLeast(1);
      if (more.empty()) {
        reply.m_bClosed = true;
        // On a closed connection the head holds whatever had arrived, perhaps nothing.
        reply.m_head = m_pending;
        return reply;
      }
      m_pending += more;
    }
    reply.m_head = m_pending.substr(0, end + 4);
    // What follows the head stays in m_pending. One read can bring the body and the start of the
    // next reply, which the next call then finds there.
    m_pending.erase(0, end + 4);
    std::smatch length;
    size_t size = 0;
    // Matches the server's own spelling, with a small "l". Without such a line the size stays 0
    // and the body is empty.
    if (!headOnly && std::regex_search(reply.m_head, length, std::regex("Content-length: (\\d+)\r\n"))) {
      size = std::stoul(length[1]);
    }
    if (m_pending.size() < size) m_pending += m_client.ReceiveAtLeast(size - m_pending.size());
    reply.m_body = m_pending.substr(0, size);
    m_pending.erase(0, size);
    return reply;
  }

 private:
  RawClient& m_client;
  std::string m_pending;
};

// The reader is discarded after one reply together with any bytes it read beyond it, so use one
// ReplyReader throughout when a connection carries several.
Reply ReadReply(RawClient& client, bool headOnly = false) { return ReplyReader(client).Next(headOnly); }

class HttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::WriteFile(m_root / "Default.htm", kPage);
    fs::create_directories(m_root.Path() / "a");
    testing_support::WriteFile(m_root / "a/b.htm", "inner");
    // A plain file whose name merely begins with two dots, to tell it from a step to the parent
    // folder.
    testing_support::WriteFile(m_root / "..a", "dots");
    m_server.SetWebsitePath(m_root.Path().string());
    ASSERT_EQ(m_server.Start(m_port), 1);
  }

  // Sends one request on a new connection and reads its reply.
  Reply Request(const std::string& request, bool headOnly = false) {
    RawClient client(m_port);
    EXPECT_TRUE(client.Send(request));
    return ReadReply(client, headOnly);
  }
  // Gives a regular expression for the whole head, with its lines in fixed order. The modified
  // argument may be an exact date or the kDate pattern.
  std::string HeadFor(const std::string& status, const std::string& type, size_t length,
                      const std::string& modified) {
    return "HTTP/1.0 " + status + "\r\nServer: Corvalen-HttpSvr/1.0\r\nDate: " + kDate +
           "\r\nContent-type: " + type + "\r\nContent-length: " + std::to_string(length) +
           "\r\nLast-Modified: " + modified + "\r\n\r\n";
  }

  testing_support::TempFolder m_root;
  uint16_t m_port = testing_comm::FreeTcpPort();
  CVxCommHttpServer m_server;
};

TEST_F(HttpServerTest, DefaultPageWithItsHead) {
  struct stat info{};
  // The time comes from the file itself, so Last-Modified is compared exactly and not just by its
  // form.
  stat((m_root / "Default.htm").c_str(), &info);
  const std::string modified = comm_http::HttpDate(info.st_mtime);
  const Reply get = Request("GET / HTTP/1.0\r\n\r\n");
  // sizeof counts the literal's closing zero, which is not sent, hence the minus one.
  EXPECT_TRUE(std::regex_match(get.m_head, std::regex(HeadFor("200 OK", "text/html", sizeof kPage - 1, modified))))
      << get.m_head;
  EXPECT_EQ(get.m_body, kPage);
  const Reply head = Request("HEAD /Default.htm HTTP/1.0\r\n\r\n", true);
  EXPECT_TRUE(std::regex_match(head.m_head, std::regex(HeadFor("200 OK", "text/html", sizeof kPage - 1, modified))));
  EXPECT_EQ(head.m_body, "");
}

TEST_F(HttpServerTest, DebugPageInAnyCaseAndItsHomeLink) {
  for (const char* path : {"/debug", "/DEBUG"}) {
    // Uses its own client instead of Request, because the page must show this connection's local
    // port.
    RawClient client(m_port);
    ASSERT_TRUE(client.Send(std::string("GET ") + path + " HTTP/1.0\r\n\r\n"));
    const Reply reply = ReadReply(client);
    EXPECT_NE(reply.m_head.find("HTTP/1.0 200 OK\r\n"), std::string::npos);
    EXPECT_NE(reply.m_body.find("<a href=\"default.htm\">Home</a>"), std::string::npos);
    EXPECT_TRUE(std::regex_search(
        reply.m_body, std::regex("Connection number: \\d+ on IP 127\\.0\\.0\\.1, port " +
                                 std::to_string(client.LocalPort()) + "<h2>")))
        << reply.m_body;
  }
  // The link on the debug page is in lower case while the file is "Default.htm", so the server
  // must find it regardless of case.
  EXPECT_EQ(Request("GET /default.htm HTTP/1.0\r\n\r\n").m_body, kPage);
}

TEST_F(HttpServerTest, QueriesAndPutAreNotImplemented) {
  for (const char* request : {"GET /page.htm?x=1 HTTP/1.0\r\n\r\n", "PUT /x HTTP/1.0\r\n\r\n"}) {
    const Reply reply = Request(request);
    // No file stands behind this reply, so Last-Modified is only checked for its form.
    EXPECT_TRUE(std::regex_match(reply.m_head, std::regex(HeadFor("501 Not Implemented", "text/html",
                                                                  sizeof kNotImplemented - 1, kDate))));
    EXPECT_EQ(reply.m_body, kNotImplemented);
  }
}

TEST_F(HttpServerTest, PathsOutsideTheRootAreRefusedAtOnce) {
  // The link lies in the site but leads out of it. The pipe has no writer, so a plain blocking
  // open for reading would hang there.
  fs::create_symlink("/etc/hostname", m_root / "out.htm");
  ASSERT_EQ(mkfifo((m_root / "pipe.htm").c_str(), 0600), 0);
  // The last literal is split because "\x01b" would be read as the single byte 0x1b.
  for (const char* path : {"/../x", "/a/../../x", "/..", "/a\\..\\b", "/out.htm", "/a", "/pipe.htm", "/a\x01" "b"}) {
    SCOPED_TRACE(path);
    const auto start = std::chrono::steady_clock::now();
    const Reply reply = Request(std::string("GET ") + path + " HTTP/1.0\r\n\r\n");
    EXPECT_EQ(reply.m_head.substr(0, 25), "HTTP/1.0 404 Not Found\r\nS");
    // One second lies below the time a missing file takes with its retries, so these paths must be
    // refused without them.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  }
  // The check for parent steps must not refuse "..a", and a doubled slash at the front still leads
  // to the file.
  EXPECT_EQ(Request("GET /..a HTTP/1.0\r\n\r\n").m_body, "dots");
  EXPECT_EQ(Request("GET //a/b.htm HTTP/1.0\r\n\r\n").m_body, "inner");
}

TEST_F(HttpServerTest, MissingFileIsRefusedAfterItsRetries) {
  const auto start = std::chrono::steady_clock::now();
  const Reply reply = Request("GET /missing.htm HTTP/1.0\r\n\r\n");
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(reply.m_head.substr(0, 24), "HTTP/1.0 404 Not Found\r\n");
  // The lower bound shows that the server did retry, the upper one that it gives up.
  EXPECT_GT(waited, 1500ms);
  EXPECT_LT(waited, 3s);
}

TEST_F(HttpServerTest, KeepAliveAndOtherMethods) {
  RawClient client(m_port);
  // Both requests go out in one send, and the replies must come back in the same order on the one
  // connection. DELETE then ends it without a reply.
  ASSERT_TRUE(client.Send("GET /a/b.htm HTTP/1.0\r\n\r\nGET /..a HTTP/1.0\r\n\r\n"));
  ReplyReader replies(client);
  EXPECT_EQ(replies.Next().m_body, "inner");
  EXPECT_EQ(replies.Next().m_body, "dots");
  ASSERT_TRUE(client.Send("DELETE /a/b.htm HTTP/1.0\r\n\r\n"));
  std::string rest;
  EXPECT_TRUE(client.ReceiveUntilClosed(rest));
  EXPECT_EQ(rest, "");
  // A request line with only its method: no reply either.
  EXPECT_TRUE(Request("GET\r\n\r\n").m_bClosed);
}

TEST(HttpServerParseTest, ContentLength) {
  struct Case {
    const char* line;
    int length;
  };
  // Digits count up to the first other character, so "7x" gives 7. A missing blank after the colon
  // or no digits gives 0. Negative or too large values give -1: 262144 still passes, 300000 does
  // not.
  const Case cases[] = {
      {"Content-Length: 12\r\n", 12},     {"content-length:\t7x\r\n", 7},
      {"Content-Length:5\r\n", 0},        {"Content-Length: abc\r\n", 0},
      {"Content-Length: -1\r\n", -1},     {"Content-Length: 300000\r\n", -1},
      {"Content-Length: 262144\r\n", 262144}, {"Content-Length: 99999999999999999999\r\n", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CVxCommHttpServer::ParseContentLength({"POST / HTTP/1.0\r\n", c.line, "\r\n"}), c.length) << c.line;
  }
  // The first line is taken as the request line, so a length standing there is not read.
  EXPECT_EQ(CVxCommHttpServer::ParseContentLength({"Content-Length: 3\r\n", "\r\n"}), 0);
}

TEST(HttpFilesTest, ContentTypesAndDates) {
  EXPECT_EQ(comm_http::ContentType("Default.HTM"), "text/html");
  // A name that is nothing but an extension still gets its type, and an unknown extension gives an
  // empty string.
  EXPECT_EQ(comm_http::ContentType(".Html"), "text/html");
  EXPECT_EQ(comm_http::ContentType("logo.png"), "image/png");
  EXPECT_EQ(comm_http::ContentType("notes.unknownext"), "");
  EXPECT_EQ(comm_http::HttpDate(0), "Thu, 01 Jan 1970 00:00:00 GMT");
}

}  // namespace
