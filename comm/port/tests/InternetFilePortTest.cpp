/*
 * Runs ports whose sides are FTP or HTTP addresses against servers on the same machine. A written
 * block is expected both in a local mirror file and on the server, and a changed remote file comes
 * back through the callback at the next poll. The tests script refusals, wrong logins and a peer
 * that never answers, then read the outcome from the server's records, the port's log, its counts
 * and its status. Test servers are made before the ports, so they are still there when a port is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "comm/port/CommPort.h"
#include "comm/port/tests/RecordingCallback.h"
#include "platform/net/testing/FtpTestServer.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::WaitUntil;
using testing_support::WriteFile;
using Texts = std::vector<std::string>;

// The ports' temporary folder, and a folder for local files and the FTP root.
class InternetFilePortTest : public ::testing::Test {
 protected:
  // The mirror is named after the last part of the address alone: ".../a/b/data.txt" is kept as
  // "data.txt" under the port's name.
  fs::path Mirror(const std::string& name) const { return m_temp.Path() / "qel~tmp" / "Net" / name; }
  std::string Log() const { return ReadFile(m_temp.Path() / "qel~tmp" / "Net" / "~fioevent.log"); }
  // A port named "Net" reading `in` and writing `out`, each side logged in.
  static void Setup(CVxCommPort& port, const std::string& in, const std::string& out, uint32_t interval = 1) {
    port.SetName("Net");
    port.SetupFile(in, interval, out);
    port.SetupFtpIn("coach", "secret");
    port.SetupFtpOut("coach", "secret");
    port.SetWriteFileDelayTime(0);
  }

  testing_support::ScopedFolderVariable m_temp{"XDG_RUNTIME_DIR"};
  testing_support::TempFolder m_files;
};

TEST_F(InternetFilePortTest, AnFtpSideMirrorsItsFileBothWays) {
  fs::create_directory(m_files / "root");
  ftp_testing::CFtpTestServer server(m_files / "root", "coach", "secret");
  const std::string url = server.Address() + "/a/b/data.txt";
  CVxCommPort port;
  testing_port::RecordingCallback received;
  // Input and output are the same remote file, so the port may also receive what it wrote itself.
  // The search for "from the server" therefore looks through all the blocks instead of at a fixed
  // position.
  Setup(port, url, url);
  port.SetCallback(&received);
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.GetPortStatus(), "In " + url + ", Out " + url);
  // Only "root" was made above, so opening the port must have made "a" and "b" on the server.
  EXPECT_TRUE(fs::is_directory(m_files / "root" / "a" / "b"));

  ASSERT_EQ(port.Write("first", 5), 1);
  // Existence is tested first, as the file is not there until the first upload.
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(m_files / "root/a/b/data.txt") &&
                                     ReadFile(m_files / "root/a/b/data.txt") == "first"; }));
  EXPECT_EQ(ReadFile(Mirror("data.txt")), "first");

  WriteFile(m_files / "root/a/b/data.txt", "from the server");
  ASSERT_TRUE(WaitUntil([&] {
    const Texts blocks = received.Get();
    return std::find(blocks.begin(), blocks.end(), "from the server") != blocks.end();
  }));
  // The login password must not appear in what the server recorded, nor in the port's log.
  for (const std::string& command : server.Commands()) EXPECT_EQ(command.find("secret"), std::string::npos);
  EXPECT_EQ(Log().find("secret"), std::string::npos);
}

TEST_F(InternetFilePortTest, AWrongPasswordIsTriedFourTimesASecondApart) {
  fs::create_directory(m_files / "root");
  // The server wants "other" while Setup sends "secret", so each login is refused.
  ftp_testing::CFtpTestServer server(m_files / "root", "coach", "other");
  CVxCommPort port;
  Setup(port, server.Address() + "/data.txt", (m_files / "out.txt").string());
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(port.Open(), 1);  // the local output side opens
  // Four attempts have three pauses of a second between them, about 3 s in all, with 100 ms
  // allowed for jitter. Open blocks for that time.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 2900ms);
  const std::string log = Log();
  for (int attempt = 1; attempt <= 4; ++attempt) {
    EXPECT_NE(log.find("INTERNET : ERROR connecting Internet file. code="), std::string::npos);
    // The line end is part of the search, so "attempt=1" could not be satisfied by a longer number
    // such as "attempt=10".
    EXPECT_NE(log.find("attempt=" + std::to_string(attempt) + "\r\n"), std::string::npos) << attempt;
  }
  EXPECT_EQ(server.Count("PASS"), 4);
  // The side keeps its mirror, so the poll and the writes can connect later.
  EXPECT_EQ(port.GetFileIn().GetLocalPath(), Mirror("data.txt"));
}

TEST_F(InternetFilePortTest, HttpDownloadsKeepTheMirrorUnlessTheyAreGood) {
  isapi_testing::CIsapiTestServer server;
  // Replies are used up in the order they are added, one for each download: a good one, a 404, one
  // that is too large, and a good one again.
  server.AddReply("first");
  server.AddReply("gone", 404);
  isapi_testing::SScriptedReply huge;
  // This is 17 * 1,048,576 = 17,825,792 bytes, made by the server and refused by the port for its
  // size.
  huge.m_nMadeBytes = 17u << 20;
  server.AddReply(huge);
  server.AddReply("second");
  CVxCommPort port;
  testing_port::RecordingCallback received;
  Setup(port, server.Address("/files/data.txt"), (m_files / "out.txt").string());
  port.SetCallback(&received);
  ASSERT_EQ(port.Open(), 1);
  // Polling goes on after the fourth reply, so the test asks for at least two blocks. Four polls a
  // second apart and a large body explain the long limit.
  ASSERT_TRUE(WaitUntil([&] { return received.Get().size() >= 2; }, 15s));
  const Texts blocks = received.Get();
  EXPECT_EQ(blocks[0], "first");
  // As the second block is already "second", neither the "gone" page nor the large body was
  // delivered in between. Those two are the refused downloads counted below.
  EXPECT_EQ(blocks[1], "second");
  EXPECT_EQ(port.GetDropCounts().m_nRefusedDownloads, 2u);
  EXPECT_NE(Log().find("INTERNET : ERROR GetFile code=404 attempt=0"), std::string::npos);
  EXPECT_EQ(server.Requests()[0].m_method, "GET");
  EXPECT_EQ(server.Requests()[0].m_path, "/files/data.txt");
}

TEST_F(InternetFilePortTest, HttpUploadsDeleteThenPutAndARefusalFailsTheAttempt) {
  isapi_testing::CIsapiTestServer server;
  // An attempt takes two replies, one for DELETE and one for PUT. The first pair ends in the 403,
  // the second pair in the 201.
  server.AddReply("", 200);  // DELETE
  server.AddReply("", 403);  // PUT refused
  server.AddReply("", 200);
  server.AddReply("", 201);
  CVxCommPort port;
  // An input that cannot be read would put "Error reading file." in the status and spoil the last
  // check.
  WriteFile(m_files / "in.txt", "");
  Setup(port, (m_files / "in.txt").string(), server.Address("/files/out.txt"));
  ASSERT_EQ(port.Open(), 1);
  ASSERT_EQ(port.Write("block", 5), 1);
  // A single Write leads to four requests, since the retry starts over with DELETE and then sends
  // the same block again.
  ASSERT_TRUE(WaitUntil([&] { return server.RequestCount() == 4; }));
  const auto requests = server.Requests();
  EXPECT_EQ(requests[0].m_method, "DELETE");
  EXPECT_EQ(requests[1].m_method, "PUT");
  EXPECT_EQ(requests[1].m_body, "block");
  EXPECT_EQ(requests[3].m_method, "PUT");
  EXPECT_EQ(requests[3].m_body, "block");
  // The login given through SetupFtpOut is used for HTTP as well, as Basic authorization.
  EXPECT_TRUE(requests[1].Header("authorization").rfind("Basic ", 0) == 0);
  EXPECT_NE(Log().find("INTERNET : ERROR PutFile code=403 attempt=1"), std::string::npos);
  // The server counts the last request before the port has handled its reply, so the return to the
  // normal status has to be waited for.
  EXPECT_TRUE(WaitUntil([&] { return port.GetPortStatus() == "In " + (m_files / "in.txt").string() +
                                            ", Out " + server.Address("/files/out.txt"); }));
}

TEST_F(InternetFilePortTest, CloseAbandonsATransferThatNeverEnds) {
  // A listening socket that never answers.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port number is still 0 here, so the system picks a free one, and getsockname fetches it
  // for the address below.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The system completes connections into the backlog without an accept, so a client gets
  // connected and then waits for a reply that never comes.
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/data.txt";

  CVxCommPort port;
  Setup(port, url, url);
  ASSERT_EQ(port.Open(), 1);
  ASSERT_EQ(port.Write("block", 5), 1);
  // The poll interval is one second, so 1200 ms is just long enough for the first poll to have
  // begun.
  std::this_thread::sleep_for(1200ms);  // the poll's download and the upload are both under way
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(port.Close(), 1);
  // Neither transfer can end by itself, so a quick return means that Close broke them off.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  close(listener);
}

}  // namespace
