#include <gtest/gtest.h>

#include <chrono>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "engine/shell/frame/core/FramePorts.h"

namespace {

using namespace std::chrono_literals;

TEST(FramePortsTest, TheMainPortSendsItsTextsAsOneDataPacket) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  {
    CTavrixFramePorts idle;  // type -1: the port does not open, nothing goes out
    idle.OpenAtCreation(true);
    idle.SendToMainPort("<Updates>");
  }
  CTavrixFramePorts ports;
  CTavrixMainPortEx& main = ports.GetMainPort();
  main.SetupPort(CVxCommPort::kUdp, number, 9600, "N", 8);
  main.SetBroadcast(0);
  main.SetOutputAddrList("127.0.0.2");
  ports.OpenAtCreation(true);
  ports.SendToMainPort("<Updates>");
  const auto received = capture.WaitFor(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].m_bytes, testing_comm::ErtdPacket(4, "000" "0000" "\x02" "<Updates>"));
  EXPECT_EQ(capture.WaitFor(2, 200ms).size(), 1u);
}

}  // namespace
