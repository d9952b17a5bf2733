/*
 * Tests the communication monitor, from its model and panes up to a real UDP port on the loopback
 * interface. Some tests feed a model directly; the others open a port, let it make the window and
 * look that window up among the application's widgets. The panes follow the data only as events
 * are processed, so the tests wait for the text they expect. Smaller tests cover the saved
 * placement, the bar between the panes, the indicators and the socket error log. One long test
 * floods a port while its monitor is opened and closed again and again.
 */
#include "comm/ui/DlgMonitor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "comm/port/CommPortEx.h"
#include "comm/socket/BlockSockException.h"
#include "comm/socket/BlockingSocket.h"
#include "comm/testing/UdpPeers.h"
#include "comm/ui/LogSocketError.h"
#include "comm/ui/MonitorPaneView.h"
#include "comm/ui/QtMonitor.h"
#include "comm/ui/StaticIndicator.h"
#include "comm/ui/tests/CommDialogTest.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ProcessEventsUntil;

// The port makes the window itself and hands out no pointer, so it is searched for. Hidden
// monitors are passed over, as a closed one may exist for a while longer.
CVxCommDlgMonitor* ShownMonitor() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* monitor = dynamic_cast<CVxCommDlgMonitor*>(widget);
    if (monitor && monitor->isVisible()) return monitor;
  }
  return nullptr;
}

CVxCommMonitorPaneView* Pane(QWidget* monitor, int id) {
  return monitor->findChild<CVxCommMonitorPaneView*>(QString::number(id));
}

QString Text(QWidget* monitor, int id) { return Pane(monitor, id)->Text(); }

// Chooses a command of the window's context menu as a user would.
void ChooseCommand(CVxCommDlgMonitor* monitor, int command) {
  // Queued before the event is sent, because the menu holds up sendEvent while it is open. The
  // timer fires inside the menu's own event loop, when the popup can be found. A failed ASSERT
  // leaves just this lambda, not the test.
  QTimer::singleShot(0, [command] {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    auto* action = popup->findChild<QAction*>(QString::number(command));
    ASSERT_NE(action, nullptr);
    static_cast<QMenu*>(popup)->close();
    action->trigger();
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), monitor->mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(monitor, &event);
}

class DlgMonitorTest : public CommDialogTest {
 protected:
  // Installing nullptr is the way to learn the maker that was there before, which the destructor
  // puts back. The profile file lies in a temporary folder, so no saved window position leaks in
  // from elsewhere or from another test.
  DlgMonitorTest() : m_previous(InstallMonitorWindowMaker(nullptr)) {
    InstallQtMonitor();
    platform::AppProfile::SetIniPath(m_folder.Path() / "monitor.ini");
  }
  ~DlgMonitorTest() override {
    InstallMonitorWindowMaker(m_previous);
    // Reset here because m_folder is destroyed after this body, and the profile should not point
    // into it any longer.
    platform::AppProfile::SetIniPath({});
  }

  // An open UDP port named "Main" on a free number.
  void OpenPort() {
    m_nNumber = testing_comm::FreeUdpPort();
    m_port.SetName("Main");
    m_port.SetupPort(CVxCommPort::kUdp, m_nNumber, 9600, "N", 8);
    // Linux routes the whole loopback block to this host, so a second loopback address needs no
    // setup.
    m_port.SetOutputAddrList("127.0.0.2:" + std::to_string(m_nNumber));
    // A failure here returns from OpenPort but not from the test that called it.
    ASSERT_EQ(m_port.Open(), 1);
  }

  testing_support::TempFolder m_folder;
  MonitorWindowMaker m_previous;
  CVxCommPortEx m_port;
  uint16_t m_nNumber = 0;
};

TEST_F(DlgMonitorTest, BytesShowAsTextAndAsHexInTheirPanes) {
  auto model = std::make_shared<CVxCommMonitorModel>();
  CVxCommDlgMonitor monitor(model);
  monitor.show();
  // Two bytes, 41 and 0d. As text the carriage return shows as a note sign, and the blank in "A b"
  // below shows as a no-break space.
  model->Show(CVxCommMonitorModel::kRx, "A\r", 2);
  model->Show(CVxCommMonitorModel::kTx, "A b", 3);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Text(&monitor, CVxCommDlgMonitor::kTxPane) == "A\u00a0b"; }));
  // Needs no wait of its own: these bytes were given to the model before the sent ones, which have
  // already appeared.
  EXPECT_EQ(Text(&monitor, CVxCommDlgMonitor::kRxPane), "A\u266a");
  testing_support::SaveScreenshot(monitor, "DlgMonitorTest.BytesShowAsTextAndAsHexInTheirPanesText");
  ChooseCommand(&monitor, CVxCommDlgMonitor::kHexMode);
  // The bytes already received are drawn again in the new form, each as a blank and two hex
  // digits. Nothing new was fed to the model, so the window must keep the bytes and not just their
  // text.
  ASSERT_TRUE(ProcessEventsUntil([&] { return Text(&monitor, CVxCommDlgMonitor::kRxPane) == " 41 0d"; }));
  EXPECT_EQ(Text(&monitor, CVxCommDlgMonitor::kTxPane), " 41 20 62");
  testing_support::SaveScreenshot(monitor, "DlgMonitorTest.BytesShowAsTextAndAsHexInTheirPanesHex");
  ChooseCommand(&monitor, CVxCommDlgMonitor::kHexMode);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Text(&monitor, CVxCommDlgMonitor::kRxPane) == "A\u266a"; }));
  // A serial port's lines show beside their names.
  auto* cts = monitor.findChild<CVxCommStaticIndicator*>(QString::number(CVxCommDlgMonitor::kCts));
  EXPECT_FALSE(cts->isVisible());
  model->ShowStatus(true);
  // Of the three values the middle one is CTS, hence status 0 below; DSR gets 1.
  model->SetLines(1, 0, 1);
  ASSERT_TRUE(ProcessEventsUntil([&] { return cts->isVisible(); }));
  EXPECT_EQ(cts->GetStatus(), 0);
  EXPECT_EQ(monitor.findChild<CVxCommStaticIndicator*>(QString::number(CVxCommDlgMonitor::kDsr))->GetStatus(), 1);
  // The panes have moved down to make room for the row of indicators.
  EXPECT_GT(Pane(&monitor, CVxCommDlgMonitor::kRxPane)->geometry().top(), cts->geometry().bottom());
  testing_support::SaveScreenshot(monitor, "DlgMonitorTest.BytesShowAsTextAndAsHexInTheirPanesLines");
  ChooseCommand(&monitor, CVxCommDlgMonitor::kClearRx);
  ASSERT_TRUE(ProcessEventsUntil([&] { return Text(&monitor, CVxCommDlgMonitor::kRxPane).isEmpty(); }));
  // Clearing one pane leaves the other's history alone.
  EXPECT_EQ(Text(&monitor, CVxCommDlgMonitor::kTxPane), "A\u00a0b");
}

TEST_F(DlgMonitorTest, APortShowsWhatItReceivesAndSends) {
  // A closed port refuses with a prompt, which the fixture's recorder answers and keeps.
  EXPECT_EQ(m_port.ViewMonitor(1), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Port is not open."});
  OpenPort();
  ASSERT_EQ(m_port.ViewMonitor(1), 1);
  EXPECT_EQ(m_port.IsViewMonitorOn(), 1);
  CVxCommDlgMonitor* monitor = ShownMonitor();
  ASSERT_NE(monitor, nullptr);
  EXPECT_EQ(monitor->windowTitle().toStdString(), m_port.GetDescription());
  EXPECT_FALSE(monitor->findChild<QWidget*>(QString::number(CVxCommDlgMonitor::kCts))->isVisible());
  testing_comm::SendingPeer peer(m_nNumber);
  peer.Send("hello");
  // Created before the write, so that a receiver exists when the datagram is sent.
  testing_comm::CapturePeer capture(m_nNumber);
  m_port.Write("sent", 4);
  EXPECT_TRUE(ProcessEventsUntil([&] {
    return Text(monitor, CVxCommDlgMonitor::kRxPane).contains("hello") &&
           Text(monitor, CVxCommDlgMonitor::kTxPane) == "sent";
  }));
  testing_support::SaveScreenshot(*monitor, "DlgMonitorTest.APortShowsWhatItReceivesAndSends");
  // Esc hides it and drops its histories; the next one starts empty.
  QTest::keyClick(monitor, Qt::Key_Escape);
  EXPECT_EQ(m_port.IsViewMonitorOn(), 0);
  ASSERT_EQ(m_port.ViewMonitor(1), 1);
  CVxCommDlgMonitor* next = ShownMonitor();
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(Text(next, CVxCommDlgMonitor::kRxPane).isEmpty());
  // Closing the port switches its monitor off at once, but the window goes away only when events
  // are processed.
  m_port.Close();
  EXPECT_EQ(m_port.IsViewMonitorOn(), 0);
  testing_support::DrainEvents();
  EXPECT_EQ(ShownMonitor(), nullptr);
}

TEST_F(DlgMonitorTest, NoMonitorWithoutItsWindows) {
  OpenPort();
  // Takes away the maker that the fixture installed. The port stays open, so the missing maker is
  // the one reason for the refusals below.
  InstallMonitorWindowMaker(nullptr);
  EXPECT_EQ(m_port.ViewMonitor(1), 0);
  EXPECT_EQ(m_port.IsViewMonitorOn(), 0);
  EXPECT_EQ(m_port.ShowRx("x", 1, nullptr), 0);
}

TEST_F(DlgMonitorTest, PlacementIsSavedUnderTheTitleAndRestoredKeepingTheSize) {
  OpenPort();
  ASSERT_EQ(m_port.ViewMonitor(1), 1);
  CVxCommDlgMonitor* monitor = ShownMonitor();
  const QSize size = monitor->size();
  // Both position and size differ from the default, so the reopened window shows which of them was
  // restored.
  monitor->setGeometry(40, 50, 500, 400);
  EXPECT_EQ(m_port.ViewMonitor(0), 1);
  const std::string section = "Dialogs\\" + m_port.GetDescription();
  // The last four numbers are the edges and not the size: 40 + 500 = 540 on the right and 50 + 400
  // = 450 at the bottom.
  EXPECT_EQ(platform::AppProfile::GetString(section, "WindowPos"), "0,1,-1,-1,-1,-1,40,50,540,450");
  ASSERT_EQ(m_port.ViewMonitor(1), 1);
  monitor = ShownMonitor();
  EXPECT_EQ(monitor->geometry().topLeft(), QPoint(40, 50));
  EXPECT_EQ(monitor->size(), size);
  // A value that does not parse changes nothing.
  m_port.ViewMonitor(0);
  // Three numbers where ten are expected, so the value as a whole is ignored.
  platform::AppProfile::WriteString(section, "WindowPos", "1,2,3");
  ASSERT_EQ(m_port.ViewMonitor(1), 1);
  EXPECT_EQ(ShownMonitor()->size(), size);
}

TEST_F(DlgMonitorTest, TheBarStopsFifteenPixelsAboveTheSentPanesBottom) {
  auto model = std::make_shared<CVxCommMonitorModel>();
  CVxCommDlgMonitor monitor(model);
  monitor.show();
  QWidget* rx = Pane(&monitor, CVxCommDlgMonitor::kRxPane);
  QWidget* tx = Pane(&monitor, CVxCommDlgMonitor::kTxPane);
  // Two pixels below the received pane lies the bar, in the gap between the panes.
  const QPoint bar(rx->geometry().center().x(), rx->geometry().bottom() + 2);
  QTest::mouseMove(&monitor, bar);
  QTest::mousePress(&monitor, Qt::LeftButton, {}, bar);
  // Aims 40 pixels below the sent pane, well past the limit, so the bar must stop on the way.
  QTest::mouseMove(&monitor, QPoint(bar.x(), tx->geometry().bottom() + 40));
  EXPECT_EQ(rx->geometry().bottom(), tx->geometry().bottom() - CVxCommDlgMonitor::kBarLimit);
  // QRect's bottom is the last row inside the rectangle, so a difference of 4 leaves three free
  // rows for the bar.
  EXPECT_EQ(tx->geometry().top(), rx->geometry().bottom() + 4);
  // The drag has ended: moving back up changes nothing.
  const int stopped = rx->geometry().bottom();
  // The button is still down here. Reaching the limit ended the drag, so the move has no effect
  // without a new press.
  QTest::mouseMove(&monitor, QPoint(bar.x(), bar.y() - 30));
  EXPECT_EQ(rx->geometry().bottom(), stopped);
  QTest::mouseRelease(&monitor, Qt::LeftButton, {}, QPoint(bar.x(), bar.y() - 30));
  testing_support::SaveScreenshot(monitor, "DlgMonitorTest.TheBarStopsFifteenPixelsAboveTheSentPanesBottom");
}

TEST_F(DlgMonitorTest, IndicatorsPaintTheirStatus) {
  const struct {
    int status;
    QColor color;
  } cases[] = {{-1, QColor(255, 224, 32)}, {0, QColor(255, 0, 0)}, {1, QColor(0, 255, 0)}};
  for (const auto& c : cases) {
    CVxCommStaticIndicator indicator;
    indicator.resize(20, 10);
    indicator.SetStatus(c.status);
    EXPECT_EQ(indicator.GetStatus(), c.status);
    // Samples the centre of the 20 by 10 widget: yellow for -1, red for 0 and green for 1.
    EXPECT_EQ(indicator.grab().toImage().pixelColor(10, 5), c.color) << c.status;
  }
}

// The process's resident memory as Linux reports it in kB. The name "VmRSS:" is six characters
// long; stoul skips the blanks after it and stops before the unit. 0 means that no such line was
// found.
size_t ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

TEST_F(DlgMonitorTest, AFloodedMonitorKeepsTheEventLoopAnsweringAndMemoryFlat) {
  OpenPort();
  // Read by the flood thread and the four writers while this thread sets it, hence atomic.
  std::atomic<bool> stop{false};
  std::thread flood([&] {
    testing_comm::SendingPeer peer(m_nNumber);
    const std::string block(100, 'f');
    while (!stop) peer.Send(block);
  });
  std::vector<std::thread> writers;
  for (int i = 0; i < 4; ++i) {
    writers.emplace_back([&] {
      const std::string block(100, 'w');
      // Below what the port sends in a second, so its queue stays short.
      while (!stop) {
        // Four writers with 100 bytes every 50 ms come to at most 4 * 20 * 100 = 8000 bytes a
        // second.
        m_port.Write(block.data(), 100);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
    });
  }
  size_t warmed = 0;
  // How long the event loop took to answer a 5 ms timer while a monitor
  // was shown; the cycles' own window work in between is left out.
  std::vector<qint64> gaps;
  QElapsedTimer since;
  bool measuring = false;
  QTimer ping;
  QObject::connect(&ping, &QTimer::timeout, [&] {
    // The time since the previous tick or since measuring began. A busy event loop delivers the
    // tick late, so the excess over 5 ms is the delay a user would feel.
    if (measuring) gaps.push_back(since.elapsed());
    since.restart();
  });
  ping.start(5);
  for (int cycle = 0; cycle < 50; ++cycle) {
    ASSERT_EQ(m_port.ViewMonitor(1), 1);
    // Restarted before measuring begins, so the first gap leaves out the time spent opening the
    // window.
    since.restart();
    measuring = true;
    // The condition is never met, so events are processed until the limit of 40 runs out.
    ProcessEventsUntil([&] { return false; }, 40);
    measuring = false;
    CVxCommDlgMonitor* monitor = ShownMonitor();
    ASSERT_NE(monitor, nullptr);
    // The received text stays below the pane's limit however much the flood delivers.
    EXPECT_LT(Text(monitor, CVxCommDlgMonitor::kRxPane).size(), CVxCommMonitorPane::kTextLimit);
    m_port.ViewMonitor(0);
    // The flood and the writers keep running while the port is closed and opened again, so each
    // cycle also tests that under load.
    m_port.Close();
    ASSERT_EQ(m_port.Open(), 1);
    // Taken in the eleventh cycle, when first-time allocations are done. The last check allows 30
    // * 1024 kB on top of this figure.
    if (cycle == 10) warmed = ResidentKilobytes();
  }
  ping.stop();
  // Must come before the joins, since the threads loop until they see it.
  stop = true;
  flood.join();
  for (std::thread& writer : writers) writer.join();
  ASSERT_FALSE(gaps.empty());
  std::sort(gaps.begin(), gaps.end());
  // Nine turns in ten within 100 ms on a shared, sanitised build; the
  // release benchmark holds the tighter figure.
  EXPECT_LT(gaps[gaps.size() * 9 / 10], 100) << "slowest " << gaps.back() << " ms";
#if !defined(__SANITIZE_ADDRESS__)
  // (The address sanitizer keeps freed memory in quarantine.)
  EXPECT_LT(ResidentKilobytes(), warmed + 30 * 1024);
#else
  (void)warmed;
#endif
}

TEST_F(DlgMonitorTest, ASocketErrorIsAppendedToTheLog) {
  // Finds a port number that refuses connections: binding with port 0 lets the system pick a free
  // one, getsockname reads it and close gives it up.
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);  // nothing listens there now
  // getsockname reports the port in network byte order, so it is converted back to host order
  // here.
  const CSockAddr nobody("127.0.0.1", ntohs(address.sin_port));
  CVxCommBlockingSocket client;
  client.Create(SOCK_STREAM);
  QPlainTextEdit log;
  log.setPlainText("started\n");
  // A fixed moment, passed in so that the expected log text does not depend on the clock.
  const auto when = std::chrono::system_clock::from_time_t(1709647629);
  try {
    client.Connect(&nobody);
    FAIL() << "connected";
  } catch (const CVxCommBlockSockException& error) {
    // Logged twice under different labels, to show that an entry is added behind the existing text
    // and does not replace it.
    LogSocketError(&log, "Open", error, when);
    LogSocketError(&log, "Retry", error, when);
  }
  // 10061 is the Winsock number for a refused connection, so the log uses that numbering on this
  // platform too. "started" is still the first line, and each entry ends with its own line break.
  EXPECT_EQ(log.toPlainText(),
            "started\nWINSOCK ERROR--Open Connect error #10061 -- 03/05/24 14:07:09 GMT\n"
            "WINSOCK ERROR--Retry Connect error #10061 -- 03/05/24 14:07:09 GMT\n");
}

}  // namespace
