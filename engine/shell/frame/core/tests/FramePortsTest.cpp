/*
 * Runs the frame's main, clock and chart UDP ports against real sockets. The fixture picks port
 * numbers and stores them in the profile first, because the ports take their numbers from there
 * when they are created. The tests then look in the kernel's socket table for what is bound, or
 * exchange datagrams with a peer and check what reaches the bar or the wire.
 */
#include "engine/shell/frame/core/FramePorts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/WaitUntil.h"

namespace {

// True when the kernel's socket table has a UDP socket bound on the port.
bool IsUdpPortBound(uint16_t port) {
  // Four capital hex digits, as the table writes them: port 32222 gives ":7DDE", six bytes with
  // the ending zero.
  char wanted[8];
  std::snprintf(wanted, sizeof wanted, ":%04X", port);
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);  // the heading
  while (std::getline(table, line)) {
    std::string local;
    // A row starts with its number, a colon and a blank, so the local address begins two
    // characters after the first colon. It has eight hex digits, a colon and four for the port, 13
    // in all; from character 8 on that leaves ":7DDE", which matches whatever address the socket
    // is bound on.
    if (line.size() > 20) local = line.substr(line.find(':') + 2, 13);  // "0100007F:7DDE"
    if (local.size() == 13 && local.substr(8) == wanted) return true;
  }
  return false;
}

class FramePortsTest : public frame_testing::FrameCoreFixture {
 protected:
  FramePortsTest() {
    m_profile.Store("Preferences", "Main Port", std::to_string(m_main));
    m_profile.Store("Preferences", "Clock Port", std::to_string(m_clock));
    m_profile.Store("Preferences", "Chart Generator Port", std::to_string(m_chart));
  }
  std::vector<bool> Bound() const { return {IsUdpPortBound(m_main), IsUdpPortBound(m_clock), IsUdpPortBound(m_chart)}; }

  const uint16_t m_main = testing_comm::FreeUdpPort();
  const uint16_t m_clock = testing_comm::FreeUdpPort();
  const uint16_t m_chart = testing_comm::FreeUdpPort();
  platform::ScopedPromptRecorder m_prompt;
  CRecordingEntryBar m_bar;
};

TEST_F(FramePortsTest, AFreshProfileGetsTheThreePortNumbers) {
  // The fixture's constructor has already stored numbers, so they must go before the ports are
  // created and write their defaults.
  for (const char* key : {"Main Port", "Clock Port", "Chart Generator Port"})
    platform::IniFile(m_root.Path() / "Tavrix Soccer.ini").DeleteKey("Preferences", key);
  ASSERT_EQ(m_profile.Stored("Preferences", "Main Port"), "<absent>");
  CTavrixFramePorts ports;
  EXPECT_EQ(m_profile.Stored("Preferences", "Main Port"), "32222.000000");
  EXPECT_EQ(m_profile.Stored("Preferences", "Clock Port"), "32221.000000");
  EXPECT_EQ(m_profile.Stored("Preferences", "Chart Generator Port"), "32223.000000");
}

TEST_F(FramePortsTest, CreationBindsTheChartAndClockPortsAndTheMainPortOnlyInPortMode) {
  CTavrixFramePorts ports;
  EXPECT_EQ(Bound(), (std::vector<bool>{false, false, true})) << "the chart port opens with the ports";
  m_profile.Store("Preferences", "VXTI Message Mode", "1");
  {
    CTavrixFrameCore core(m_window, &ports);
    EXPECT_EQ(Bound(), (std::vector<bool>{false, true, true}));
    core.GetLink().SetSameMachineMessageMode(0, 0);
    EXPECT_EQ(Bound(), (std::vector<bool>{true, true, true}));
    core.GetLink().SetSameMachineMessageMode(1, 0);
    EXPECT_EQ(Bound(), (std::vector<bool>{false, false, true})) << "message mode frees both";
  }
  CTavrixFramePorts other;  // the numbers are free again with the ports gone
}

TEST_F(FramePortsTest, TheInterfaceProgramsClockReachesTheBarThroughTheHub) {
  CTavrixFramePorts ports;
  m_profile.Store("Preferences", "VXTI Message Mode", "1");
  const auto core = std::make_unique<CTavrixFrameCore>(m_window, &ports);
  testing_comm::SendingPeer peer(m_clock);
  // The time 12:34 is 12 * 60 + 34 = 754, the number the bar logs. The literal is split because a
  // hex escape takes in every hex digit after it, so the "12" would otherwise become part of the
  // \x02.
  ASSERT_TRUE(peer.Send(testing_comm::ErtdPacket(4, "0100005\x02" "12:34")));
  // The datagram arrives in its own time and is posted to the main window; no event loop runs
  // here, so the test hands the posted message to the core itself.
  ASSERT_TRUE(testing_support::WaitUntil([&] { return !m_prompt->PostedSoFar().empty(); }));
  const platform::PromptRecorder::Posted posted = m_prompt->PostedSoFar()[0];
  EXPECT_EQ(core->PreTranslateMessage({posted.message, posted.wParam, posted.lParam}), 1);
  EXPECT_EQ(m_bar.m_log, std::vector<std::string>{"clock 754"});
}

TEST_F(FramePortsTest, TheMainPortSendsItsTextsAsOneDataPacket) {
  testing_comm::CapturePeer capture(m_main);
  CTavrixFramePorts ports;
  CTavrixMainPortEx& main = ports.GetMainPort();
  main.SetBroadcast(0);
  main.SetOutputAddrList("127.0.0.2");
  ports.OpenAtCreation(true);
  ports.SendToMainPort("<Updates>");
  const auto received = capture.WaitFor(1);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].m_bytes, testing_comm::ErtdPacket(4, "000" "0000" "\x02" "<Updates>"));
}

}  // namespace
