#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/TcpPeers.h"
#include "comm/testing/UdpPeers.h"
#include "tests/support/ChildProcess.h"
#include "tools/commprobe/CommProbePort.h"

namespace {

// The probe as a child process with its input and output on pipes.
class ProbeProcess : public testing_support::ChildProcess {
 public:
  explicit ProbeProcess(std::vector<std::string> arguments) : ChildProcess(COMMPROBE_PATH, std::move(arguments)) {}
  void Type(const std::string& line) { ASSERT_TRUE(ChildProcess::Type(line)); }
};

TEST(CommProbeTest, PrintsWhatArrivesAndSendsWhatIsTyped) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  ProbeProcess probe({std::to_string(number), "127.0.0.2"});
  ASSERT_TRUE(probe.WaitForOutput("status: UDP Port " + std::to_string(number))) << probe.Text();
  testing_comm::SendingPeer peer(number);
  ASSERT_TRUE(peer.Send("hello"));
  EXPECT_TRUE(probe.WaitForOutput("127.0.0.2 5 bytes: 68656C6C6F")) << probe.Text();
  probe.Type("typed line\n");
  const auto got = capture.WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].m_bytes, "typed line");
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, AsAProtocolPortItPrintsHandlerCallsAndSendsRtdData) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  ProbeProcess probe({"--ertd", std::to_string(number), "127.0.0.2"});
  ASSERT_TRUE(probe.WaitForOutput("status: UDP Port " + std::to_string(number))) << probe.Text();
  testing_comm::SendingPeer peer(number);
  ASSERT_TRUE(peer.Send(testing_comm::ErtdPacket(4, "0" "1" "00007" "\x02" "AB")));
  EXPECT_TRUE(probe.WaitForOutput("HandleERtdData 0 0 1 7 2 4142")) << probe.Text();
  probe.Type("hi\n");
  const auto got = capture.WaitFor(1);
  ASSERT_EQ(got.size(), 1u);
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
  ProbeProcess probe({"--http", std::to_string(number), "127.0.0.1"});
  ASSERT_TRUE(probe.WaitForOutput("status: HTTP Port " + std::to_string(number))) << probe.Text();
  probe.Type("to myself\n");
  EXPECT_TRUE(probe.WaitForOutput(" 9 bytes: 746F206D7973656C66")) << probe.Text();
  EXPECT_EQ(probe.Finish(), 0);
}

TEST(CommProbeTest, BlockLineShowsSourceLengthAndHex) {
  EXPECT_EQ(CCommProbePort::BlockLine("10.0.0.9", "\x01\xFF", 2), "10.0.0.9 2 bytes: 01FF");
}

}  // namespace
