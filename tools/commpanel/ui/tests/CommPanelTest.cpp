/*
 * Drives the real panel with simulated mouse clicks and key presses and checks both its widgets
 * and the port behind them. One test takes a port from a missing file through configuring,
 * opening, monitoring and adding a transaction, then builds a second panel on the same file. The
 * other starts from a damaged record. Prompts are recorded, so the tests can check what the user
 * was told.
 */
#include "tools/commpanel/ui/CommPanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <fstream>

#include "comm/dialogs/PortConfigIds.h"
#include "comm/testing/UdpPeers.h"
#include "comm/ui/DlgMonitor.h"
#include "comm/ui/MonitorPaneView.h"
#include "comm/ui/QtMonitor.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace port_config_ids;
using testing_support::FindControl;

void Press(QWidget& panel, const char* name) {
  QTest::mouseClick(FindControl<QPushButton>(panel, name), Qt::LeftButton);
}

class CommPanelTest : public ::testing::Test {
 protected:
  // Installing a null maker returns the one in place, which the destructor puts back;
  // InstallQtMonitor then sets the one these tests use.
  CommPanelTest() : m_previous(InstallMonitorWindowMaker(nullptr)) {
    testing_support::TestApplication();
    InstallQtMonitor();
  }
  ~CommPanelTest() override { InstallMonitorWindowMaker(m_previous); }

  platform::ScopedPromptRecorder m_prompt;
  testing_support::TempFolder m_folder;
  MonitorWindowMaker m_previous;
};

// A new user: a missing file, a UDP port configured and opened, its monitor
// showing a peer's datagram, a transaction added; started again, both back.
TEST_F(CommPanelTest, APortConfiguredMonitoredAndGivenATransactionIsThereAfterARestart) {
  const std::filesystem::path record = m_folder / "scoreboard.port";
  const uint16_t number = testing_comm::FreeUdpPort();
  {
    CCommPanel panel(record);
    panel.show();
    // Registered before the click, because Configure does not return until its dialog is closed.
    testing_support::OnNextModal([&](QWidget* dialog) {
      testing_support::ChooseComboEntry(dialog->findChild<QComboBox*>(QString::number(kPortType)), "UDP/IP");
      auto* udp = dialog->findChild<QComboBox*>(QString::number(kUdpPort));
      // Selecting the old text makes the typed digits replace it instead of joining it.
      udp->lineEdit()->selectAll();
      QTest::keyClicks(udp->lineEdit(), QString::number(number));
      auto* name = dialog->findChild<QLineEdit*>(QString::number(kName));
      QTest::keyClicks(name, "Scoreboard");
      // This button confirms the dialog: Configure saves only on OK, which the check for the
      // record file relies on.
      QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    });
    Press(panel, "Configure");
    EXPECT_TRUE(std::filesystem::exists(record));
    Press(panel, "Open");
    EXPECT_EQ(FindControl<QLabel>(panel, "Status")->text().toStdString(), "UDP Port " + std::to_string(number));
    Press(panel, "Monitor");
    CVxCommDlgMonitor* monitor = nullptr;
    // The monitor is a window of its own, so it is searched for among the application's top-level
    // widgets and not under the panel.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* shown = dynamic_cast<CVxCommDlgMonitor*>(widget); shown && shown->isVisible()) monitor = shown;
    }
    ASSERT_NE(monitor, nullptr);
    testing_comm::SendingPeer peer(number);
    peer.Send("hello");
    auto* received = monitor->findChild<CVxCommMonitorPaneView*>(QString::number(CVxCommDlgMonitor::kRxPane));
    // The datagram arrives some time after Send, so events are processed until its text appears.
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return received->Text() == "hello"; }));
    testing_support::SaveScreenshot(*monitor, "CommPanelTest.APortConfiguredMonitoredAndGivenATransactionIsThereAfterARestartMonitor");

    testing_support::OnNextModal([&](QWidget* sheet) {
      QTest::mouseClick(sheet->findChild<QPushButton*>("1"), Qt::LeftButton);
    });
    Press(panel, "Add");
    EXPECT_EQ(FindControl<QListWidget>(panel, "Transactions")->count(), 1);
    // The port was open before the transaction was added, so this shows that WhileClosed opened it
    // again.
    EXPECT_EQ(panel.GetPort().IsOpen(), 1);
    testing_support::SaveScreenshot(panel, "CommPanelTest.APortConfiguredMonitoredAndGivenATransactionIsThereAfterARestart");
  }
  // The first panel is gone by now and its destructor has closed the port, so what this one shows
  // comes from the file.
  CCommPanel again(record);
  EXPECT_EQ(again.GetPort().GetType(), CVxCommPort::kUdp);
  EXPECT_EQ(again.GetPort().GetPort(), number);
  EXPECT_EQ(again.GetPort().GetName(), "Scoreboard");
  EXPECT_EQ(FindControl<QListWidget>(again, "Transactions")->count(), 1);
  // No prompt in the whole run also means that the missing file at the start was not reported as
  // an error.
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(CommPanelTest, ACutRecordIsSaidAndLeavesANewPort) {
  const std::filesystem::path record = m_folder / "broken.port";
  // The length is given because the literal holds zero bytes; without it the string would end
  // after the first byte.
  std::ofstream(record) << std::string("\x05\0\0\0\x03", 5);  // schema 5, then cut
  CCommPanel panel(record);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the reason after it open.
  EXPECT_EQ(m_prompt->Texts()[0].rfind("The port record could not be read: ", 0), 0u);
  EXPECT_EQ(panel.GetPort().GetType(), CVxCommPort::kNone);
}

}  // namespace
