// The scripted game through the frame's change hub and its real ports: in
// port mode the interface program's peer receives, in the hub's order, the
// open game's "<Updates>", one for each change the game posted and the
// "<802/>" the peer asks for, each as one enhanced-RTD data packet; the
// datagrams are compared byte for byte with a capture checked by hand. In
// message mode nothing goes on the wire and each change is broadcast on the
// bus in the same order.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "engine/database/records/DBBase.h"
#include "engine/shell/frame/core/FrameCore.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "platform/com/ComCreate.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"
#include "webcast/component/WebCastComponent.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "tests/scenarios/LiveGame.h"

namespace scenario_testing {
namespace {

using Name = CTavrixFrameMessages::EName;

// One datagram a line, its bytes in hexadecimal.
std::string HexLines(const std::vector<testing_comm::Datagram>& datagrams) {
  std::string text;
  for (const testing_comm::Datagram& datagram : datagrams) {
    for (const unsigned char byte : datagram.m_bytes) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", byte);
      text += hex;
    }
    text += '\n';
  }
  return text;
}

class LiveGameWireTest : public LiveGameTest {
 protected:
  LiveGameWireTest() {
    EXPECT_TRUE(m_otherProgram.Join());
    m_profile.Store("Preferences", "Main Port", std::to_string(m_mainPort));
    m_profile.Store("Preferences", "Clock Port", std::to_string(testing_comm::FreeUdpPort()));
    m_profile.Store("Preferences", "Chart Generator Port", std::to_string(testing_comm::FreeUdpPort()));
    m_profile.Store("Preferences", "Auto Start Webcast", "0");
  }

  // Opens the game in a frame core of the mode, enters the script and hands
  // every change the game posted to the hub, then the interface program's
  // request for the quick-display configuration. Gives the change codes.
  std::vector<uint32_t> PlayThroughTheHub(int messageMode) {
    OpenInFrame(messageMode);
    m_prompt->m_posted.clear();
    EnterGame();
    std::vector<uint32_t> codes = {4096};
    for (const platform::PromptRecorder::Posted& posted : std::vector(m_prompt->m_posted)) {
      if (posted.message != ITavrixDBBase::kChangeMessage) continue;
      codes.push_back(static_cast<uint32_t>(posted.wParam));
      EXPECT_EQ(m_core->PreTranslateMessage({posted.message, posted.wParam, posted.lParam}), 1);
    }
    const CTavrixFrameMessages ids;
    EXPECT_EQ(m_core->PreTranslateMessage({CTavrixFrameMessages::kChangeMessage, ids[Name::k802], 0}), 1);
    return codes;
  }

  // A frame core of the mode over the real ports, the game opened in it.
  void OpenInFrame(int messageMode) {
    m_profile.Store("Preferences", "VXTI Message Mode", std::to_string(messageMode));
    m_profile.Store("Preferences", "VXTI Silent Mode", "0");
    m_ports = std::make_unique<CTavrixFramePorts>();
    m_ports->GetMainPort().SetBroadcast(0);
    m_ports->GetMainPort().SetOutputAddrList("127.0.0.2");
    m_core = std::make_unique<CTavrixFrameCore>(m_window, m_ports.get());
    m_window.m_pCore = m_core.get();
    EXPECT_EQ(m_core->OpenCompetition(0), 1);
  }

  const uint16_t m_mainPort = testing_comm::FreeUdpPort();
  frame_testing::ScopedProfile m_profile{m_root.Path()};
  platform::ScopedMessageFolder m_messageFolder;
  platform::CRecordingBusMember m_otherProgram;
  frame_testing::CRecordingFrameWindow m_window;
  std::unique_ptr<CTavrixFramePorts> m_ports;
  std::unique_ptr<CTavrixFrameCore> m_core;
};

TEST_F(LiveGameWireTest, PortModeSendsEachUpdateAsTheGoldenCaptureHasIt) {
  testing_comm::CapturePeer peer(m_mainPort);
  const std::vector<uint32_t> codes = PlayThroughTheHub(0);
  ASSERT_GT(codes.size(), 2u);
  const std::vector<testing_comm::Datagram> received = peer.WaitFor(codes.size() + 1);
  ASSERT_EQ(received.size(), codes.size() + 1);
  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(received[i].m_bytes,
              testing_comm::ErtdPacket(4, std::string("0000000\x02") +
                                              "<Updates>\n\t<Sport>VXSOC</Sport>\n\t<UpdateDB>Y</UpdateDB>\n\t"
                                              "<UpdateType>" + std::to_string(codes[i]) +
                                              "</UpdateType>\n\t<LastPlayString></LastPlayString>\n</Updates>"));
  }
  EXPECT_EQ(received.back().m_bytes, testing_comm::ErtdPacket(4, std::string("0000000\x02") + "<802/>"));

  std::ifstream golden(VX_LIVE_GAME_CAPTURE);
  std::stringstream expected;
  expected << golden.rdbuf();
  const std::string actual = HexLines(received);
  EXPECT_EQ(actual, expected.str());
  EXPECT_TRUE(m_otherProgram.Settle().empty()) << "port mode broadcasts nothing";
}

TEST_F(LiveGameWireTest, MessageModeBroadcastsEachUpdateInOrderAndSendsNothing) {
  testing_comm::CapturePeer peer(m_mainPort);
  const std::vector<uint32_t> codes = PlayThroughTheHub(1);
  const uint32_t update = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_UPDATE_MESSAGE");
  const uint32_t ask802 = CTavrixFrameMessages()[Name::k802];
  std::vector<platform::SWindowMessage> expected;
  for (const uint32_t code : codes) expected.push_back({update, code, 5});
  expected.push_back({ask802, 0, 5});
  EXPECT_EQ(m_otherProgram.Await(expected.size()), expected);
  EXPECT_TRUE(peer.Received().empty()) << "message mode sends nothing on the wire";
}

// Closing while the real component publishes: the user is asked, and Yes
// waits for the pass to end with the webcast still running.
TEST_F(LiveGameWireTest, ClosingDuringAPublishingPassWaitsForItsEnd) {
  platform::CoRegisterClass(CTavrixWebCastComponent::kProgId, []() -> platform::IUnknown* {
    return static_cast<ITavrixWebCast*>(new CTavrixWebCastComponent);
  });
  testing_support::TempFolder upload;
  {
    CTavrixWebCastClients clients;
    OpenInFrame(1);
    CTavrixWebCast* client = GTavrixWebCast::GetWebCast();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->SetUploadURL(upload.Path().string()), 1);
    ASSERT_EQ(client->Start(), 1);
    // A long game page, so that a pass lasts long enough to close during it.
    for (uint32_t line = 1; line <= 2000; ++line)
      client->PbpAdd(ITavrixWebCastPbpClient::kRootParent, ITavrixWebCastPbpClient::kAppended, line, 0,
                     "Line " + std::to_string(line), "");
    std::thread pass([client] { client->FinalUpload(); });
    const auto processing = [client] {
      std::string process;
      client->GetOption("Process", process);
      return process == "TRUE";
    };
    ASSERT_TRUE(testing_support::WaitUntil(processing));
    m_prompt->Clear();
    m_prompt->Answer(platform::IDYES);
    m_core->GetWebCast().ShouldDoFinalWebcastUpload();
    EXPECT_FALSE(processing()) << "returned only after the pass";
    EXPECT_EQ(m_prompt->Texts().size(), 1u);
    EXPECT_EQ(client->IsRunning(), 1) << "waited, not stopped";
    pass.join();
    client->Stop();
  }
  platform::CoRegisterClass(CTavrixWebCastComponent::kProgId, nullptr);
}

}  // namespace
}  // namespace scenario_testing
