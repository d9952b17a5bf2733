/*
 * Runs the probe as a child process, once for each kind of port, and checks both directions: what
 * a peer sends must appear as a printed line, and what is typed must reach the peer. Each test
 * first waits for the status line, which the probe prints after opening its port, and only then
 * sends. Finish must give exit code 0, the probe's result once its input has ended. The last test
 * calls the line formatting directly.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/TcpPeers.h"
#include "comm/testing/UdpPeers.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "tools/commprobe/CommProbePort.h"

namespace {

using namespace std::chrono_literals;

// The probe as a child process with its input and output on pipes.
class ProbeProcess : public testing_support::ChildProcess {
 public:
  explicit ProbeProcess(std::vector<std::string> arguments) : ChildProcess(COMMPROBE_PATH, std::move(arguments)) {}
  // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
  // and fails at its next wait.
  void Type(const std::string& line) { ASSERT_TRUE(ChildProcess::Type(line)); }
};

TEST(CommProbeTest, PrintsWhatArrivesAndSendsWhatIsTyped) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  ProbeProcess probe({std::to_string(number), "127.0.0.2"});
  // A datagram sent before the port is open would be lost, so the status line has to come first.
  ASSERT_TRUE(probe.WaitForOutput("status: UDP Port " + std::to_string(number))) << probe.Text();
  testing_comm::SendingPeer peer(number);
  ASSERT_TRUE(peer.Send("hello"));
  EXPECT_TRUE(probe.WaitForOutput("127.0.0.2 5 bytes: 68656C6C6F")) << probe.Text();
  probe.Type("typed line\n");
  const auto got = capture.WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  // The newline only ends the typed line; std::getline removes it, so 10 bytes are sent.
  EXPECT_EQ(got[0].m_bytes, "typed line");
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, AsAProtocolPortItPrintsHandlerCallsAndSendsRtdData) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  ProbeProcess probe({"--ertd", std::to_string(number), "127.0.0.2"});
  ASSERT_TRUE(probe.WaitForOutput("status: UDP Port " + std::to_string(number))) << probe.Text();
  testing_comm::SendingPeer peer(number);
  // The literals are split on purpose: in "\x02AB" the letters A and B would be read as further
  // digits of the hexadecimal escape.
  ASSERT_TRUE(peer.Send(testing_comm::ErtdPacket(4, "0" "1" "00007" "\x02" "AB")));
  EXPECT_TRUE(probe.WaitForOutput("HandleERtdData 0 0 1 7 2 4142")) << probe.Text();
  probe.Type("hi\n");
  const auto got = capture.WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  // The probe passes zeros for the other arguments of ERTDSendData, which gives the fields 0, 0
  // and 00000 before the typed text.
  EXPECT_EQ(got[0].m_bytes, testing_comm::ErtdPacket(4, "0" "0" "00000" "\x02" "hi"));
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, AsATcpPortItTalksWithItsPeers) {
  const uint16_t number = testing_comm::FreeTcpPort();
  ProbeProcess probe({"--tcp", std::to_string(number)});
  ASSERT_TRUE(probe.WaitForOutput("status: TCP Port " + std::to_string(number))) << probe.Text();
  testing_comm::RawClient peer(number);
  ASSERT_TRUE(peer.Send("hello"));
  EXPECT_TRUE(probe.WaitForOutput("127.0.0.1 5 bytes: 68656C6C6F")) << probe.Text();
  probe.Type("typed line\n");
  EXPECT_EQ(peer.ReceiveAtLeast(10), "typed line");
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, AsAnHttpPortItReportsItsStatus) {
  const uint16_t number = testing_comm::FreeTcpPort();
  // The destination is this machine and the port number is the probe's own, so its server receives
  // what it posts.
  ProbeProcess probe({"--http", std::to_string(number), "127.0.0.1"});
  ASSERT_TRUE(probe.WaitForOutput("status: HTTP Port " + std::to_string(number))) << probe.Text();
  probe.Type("to myself\n");
  // Starts with a space because the source before the length is left open; "to myself" is 9 bytes.
  EXPECT_TRUE(probe.WaitForOutput(" 9 bytes: 746F206D7973656C66")) << probe.Text();
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, AsASerialPortItTalksOverTheLineTheProfileNames) {
  int master = -1, slave = -1;
  char name[128] = {};
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  testing_support::TempFolder folder;
  // Maps COM4 to the slave end of the pseudo-terminal; the test plays the device on the master
  // end.
  testing_support::WriteFile(folder / "probe.ini", std::string("[QLComm Serial Lines]\nCOM4=") + name + "\n");
  ProbeProcess probe({"--com", "--profile", (folder / "probe.ini").string(), "4", "19200"});
  ASSERT_TRUE(probe.WaitForOutput("status: COM4,19200,8,N")) << probe.Text();
  ASSERT_EQ(write(master, "hi", 2), 2);
  EXPECT_TRUE(probe.WaitForOutput("COM4 2 bytes: 6869")) << probe.Text();
  probe.Type("typed\n");
  std::string got;
  // The bytes may come in several pieces, so they are gathered until they make up the whole word.
  // The poll of 10 ms keeps read from blocking past the time limit.
  EXPECT_TRUE(testing_support::WaitUntil([&] {
    char buffer[16];
    pollfd descriptor{master, POLLIN, 0};
    if (poll(&descriptor, 1, 10) == 1) {
      const ssize_t count = read(master, buffer, sizeof buffer);
      if (count > 0) got.append(buffer, static_cast<size_t>(count));
    }
    return got == "typed";
  }, 5000ms));
  EXPECT_EQ(probe.Finish(), 0);
  close(master);
  close(slave);
}

TEST(CommProbeTest, AsAFilePortItReadsOneFileAndWritesTheOther) {
  testing_support::TempFolder folder;
  testing_support::WriteFile(folder / "in.txt", "in");
  ProbeProcess probe({"--file", (folder / "in.txt").string(), (folder / "out.txt").string()});
  ASSERT_TRUE(probe.WaitForOutput("status: In ")) << probe.Text();
  EXPECT_TRUE(probe.WaitForOutput(" 2 bytes: 696E")) << probe.Text();
  probe.Type("out\n");
  EXPECT_TRUE(testing_support::WaitUntil([&] {
    // The file can exist before its content is written, so the content is compared as well.
    return std::filesystem::exists(folder / "out.txt") && testing_support::ReadFile(folder / "out.txt") == "out";
  }));
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, BlockLineShowsSourceLengthAndHex) {
  // 0xFF is negative where char is signed; it must still print as FF, with no sign extension.
  EXPECT_EQ(CCommProbePort::BlockLine("10.0.0.9", "\x01\xFF", 2), "10.0.0.9 2 bytes: 01FF");
}

}  // namespace
