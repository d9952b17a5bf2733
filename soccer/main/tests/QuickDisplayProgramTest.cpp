// The soccer program, started in this process, and a UDP socket of the test
// on 127.0.0.2 standing for the interface program: the messaging command
// switches to network messages, the quick display and its toolbar send their
// requests to the peer, and the freeze holds the updates back until released.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <algorithm>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/mman.h>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/InterfaceLink.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "engine/liveoutputs/QuickDisplayItem.h"
#include "engine/liveoutputs/ui/QuickDisplayToolbar.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"

namespace {

using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

// The data of the enhanced-RTD packet that carries a short text.
std::string Packet(const std::string& text) { return testing_comm::ErtdPacket(4, "000" "0000" "\x02" + text); }

std::string Updates(int code) {
  return Packet(platform::Format("<Updates>\n\t<Sport>VXSOC</Sport>\n\t<UpdateDB>Y</UpdateDB>\n\t<UpdateType>%d"
                                 "</UpdateType>\n\t<LastPlayString></LastPlayString>\n</Updates>",
                                 code));
}

class QuickDisplayProgramTest : public program_testing::StartedProgramTest {
 protected:
  QuickDisplayProgramTest() {
    CTavrixMainPortEx::SetBlockNameSuffix("-qdp-" + std::to_string(getpid()));
    // The program's own profile, where it will read the port numbers.
    GTavrixNameGenerator::SetCommonTavrixAppPath();
    platform::AppProfile::SetIniPath(GTavrixNameGenerator::GetCommonTavrixAppPath() / "Tavrix Soccer.ini");
    uint32_t main = m_mainNumber, clock = testing_comm::FreeUdpPort(), chart = testing_comm::FreeUdpPort();
    CVxRegistry().SetVxtiPort(&main);
    CVxRegistry().SetClockPort(&clock);
    CVxRegistry().SetChartGeneratorPort(&chart);
    m_bus.Join();
  }
  ~QuickDisplayProgramTest() override {
    ITavrixDBBase::SetPausedFlag(0);
    shm_unlink(CTavrixMainPortEx::Block801Name().c_str());
    shm_unlink(CTavrixMainPortEx::Block802Name().c_str());
    CTavrixMainPortEx::SetBlockNameSuffix("");
  }

  // The port sends to the peer alone; the address is taken when it opens.
  static void AimAtPeer(CVxCommPort& port) {
    port.SetBroadcast(0);
    port.SetOutputAddrList("127.0.0.2");
  }
  // Hands the messages posted to the main window since the last call to the
  // frame, as the program's prompt would (the test's prompt keeps them).
  void DeliverPosted(CMainFrame& frame) {
    const auto posted = m_prompt->PostedSoFar();
    for (; m_nDelivered < posted.size(); ++m_nDelivered)
      frame.PreTranslateMessage(
          {posted[m_nDelivered].message, posted[m_nDelivered].wParam, posted[m_nDelivered].lParam});
  }
  // Every datagram the peer has, once `count` have come.
  std::vector<std::string> Received(size_t count) {
    std::vector<std::string> bytes;
    for (const auto& datagram : m_peer.WaitFor(count)) bytes.push_back(datagram.m_bytes);
    return bytes;
  }
  // Asks the frame for the configuration: the peer's "<802/>" marks that
  // every text the frame sent before it has come.
  std::vector<std::string> Settle(CMainFrame& frame, size_t count) {
    frame.PreTranslateMessage(
        {ITavrixDBBase::kChangeMessage, platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_802"), 0});
    return Received(count);
  }
  // Runs the command and acts on the dialog it opens.
  static void RunDialog(CMainFrame& frame, uint32_t command, const std::function<void(QWidget*)>& action) {
    bool done = false;
    OnNextModal([&](QWidget* dialog) {
      action(dialog);
      done = true;
    });
    frame.FindCommand(command)->trigger();
    EXPECT_TRUE(ProcessEventsUntil([&] { return done; }));
  }

  const uint16_t m_mainNumber = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer m_peer{m_mainNumber};
  platform::CRecordingBusMember m_bus;
  size_t m_nDelivered = 0;
};

TEST_F(QuickDisplayProgramTest, TheQuickDisplayAndItsToolbarSendToTheInterfaceProgram) {
  CTavrixQuickDisplayItem item;
  item.SetId(1);
  item.m_strName = "Score";
  item.m_strLibrary = "LIB";
  item.m_strFormat = "Plain";
  item.m_strPort = "P1";
  item.m_bShowOnToolbar = 1;
  ASSERT_EQ(item.ItemSave(), 1);
  CMainFrame* frame = StartProgram(1200, 700);
  ASSERT_NE(frame, nullptr);
  auto* toolbar = frame->findChild<CTavrixQuickDisplayToolbar*>("5142");
  ASSERT_NE(toolbar, nullptr);
  ASSERT_EQ(toolbar->GetButtons().size(), 1u);
  AimAtPeer(frame->GetPorts().GetMainPort());

  // Configure > Messaging: OK without a change tells nobody; network
  // messages open the main port and are told to the other programs.
  const uint32_t messaging = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_MESSAGING");
  const auto toldOf = [&](const std::vector<platform::SWindowMessage>& told) {
    return std::count(told.begin(), told.end(), platform::SWindowMessage{messaging, 0, 5});
  };
  RunDialog(*frame, CMainFrame::ID_CONFIGURE_MESSAGING, [](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  EXPECT_EQ(toldOf(m_bus.Settle()), 0);
  EXPECT_FALSE(frame->GetPorts().GetMainPort().IsOpen());
  RunDialog(*frame, CMainFrame::ID_CONFIGURE_MESSAGING, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Tavrix/VXTI Messaging");
    EXPECT_TRUE(dialog->findChild<QRadioButton*>("6422")->isChecked());
    QTest::mouseClick(dialog->findChild<QRadioButton*>("6423"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  int mode = -1;
  CVxRegistry().GetVXTIMessageMode(&mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(toldOf(m_bus.Settle()), 1);
  ASSERT_TRUE(frame->GetPorts().GetMainPort().IsOpen());

  // The toolbar's button: the configuration is asked for, then the request goes.
  toolbar->GetButtons()[0]->trigger();
  DeliverPosted(*frame);
  ASSERT_TRUE(ProcessEventsUntil([&] { return m_peer.Received().size() >= 2; }));
  EXPECT_EQ(Received(2), (std::vector<std::string>{Packet("<802/>"), Packet(CTavrixQuickDisplayItem(1).GetRequest())}));

  // With a game open, Configure > Quick Display asks for the configuration too.
  const uint32_t comp = AddGame(CS_INCOMPLETE, EM_BOX_GAME_TOTALS).GetAutoNumber();
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, comp, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  const size_t before = m_peer.Received().size();
  RunDialog(*frame, CMainFrame::ID_CONFIGURE_QUICK_DISPLAY, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Quick Display");
    testing_support::SaveScreenshot(*dialog, "QuickDisplayProgramTest.QuickDisplay");
    QTest::mouseClick(dialog->findChild<QPushButton*>("2"), Qt::LeftButton);
  });
  DeliverPosted(*frame);
  const auto asked = [&] {
    const auto received = m_peer.Received();
    return std::any_of(received.begin() + static_cast<std::ptrdiff_t>(before), received.end(),
                       [](const auto& datagram) { return datagram.m_bytes == Packet("<802/>"); });
  };
  EXPECT_TRUE(ProcessEventsUntil(asked));
  m_app->ExitInstance();
}

TEST_F(QuickDisplayProgramTest, TheFreezeHoldsTheUpdatesBackUntilReleased) {
  int network = 0;
  CVxRegistry().SetVXTIMessageMode(&network);
  CMainFrame* frame = StartProgram(1200, 700);
  ASSERT_NE(frame, nullptr);
  CTavrixMainPortEx& port = frame->GetPorts().GetMainPort();
  port.Close();
  AimAtPeer(port);
  ASSERT_EQ(port.Open(), 1);
  QAction* freeze = frame->FindCommand(46011);
  ASSERT_NE(freeze, nullptr);
  DeliverPosted(*frame);
  size_t count = Settle(*frame, 1).size();

  freeze->trigger();
  ASSERT_EQ(ITavrixDBBase::GetPausedFlag(), 1);
  CTavrixDBTeamRec team(m_home);
  ASSERT_EQ(team.GetRecord(), 1);
  team.m_sNickname = "Changed";
  ASSERT_EQ(team.SetRecord(), 1);
  DeliverPosted(*frame);
  std::vector<std::string> received = Settle(*frame, count + 1);
  ASSERT_EQ(received.size(), count + 1);
  EXPECT_EQ(received.back(), Packet("<802/>")) << "nothing came while frozen";

  freeze->trigger();
  EXPECT_EQ(ITavrixDBBase::GetPausedFlag(), 0);
  DeliverPosted(*frame);
  ASSERT_TRUE(ProcessEventsUntil([&] { return m_peer.Received().size() >= count + 3; }));
  received = Received(count + 3);
  EXPECT_EQ(received[count + 1], Updates(32));
  EXPECT_EQ(received[count + 2], Updates(1));

  // Opening a game releases a freeze.
  freeze->trigger();
  ASSERT_EQ(ITavrixDBBase::GetPausedFlag(), 1);
  const uint32_t comp = AddGame(CS_INCOMPLETE, EM_BOX_GAME_TOTALS).GetAutoNumber();
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, comp, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  EXPECT_EQ(ITavrixDBBase::GetPausedFlag(), 0);
  m_app->ExitInstance();
}

}  // namespace
