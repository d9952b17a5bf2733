// The port monitor and the port configuration: a peer sending 20,000
// 100-byte datagrams a second to a monitored UDP port for 5 s, with how long
// the event loop takes to answer (target: 20 ms at the 99th percentile) and
// the panes' size (within their limit); the configuration dialog of a DDE
// port of 1,000 items opened (target under 150 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "bench/ui/QtBenchMain.h"
#include "comm/port/CommPortEx.h"
#include "comm/testing/UdpPeers.h"
#include "comm/ui/DlgMonitor.h"
#include "comm/ui/DlgPortCfg.h"
#include "comm/ui/MonitorPaneView.h"
#include "comm/ui/QtMonitor.h"
#include "platform/ui/PromptRecorder.h"

namespace {

// Finds the monitor window among the application's top-level widgets, since the port's ViewMonitor
// call gives no pointer here. The first visible one is returned, or null if none is shown.
CVxCommDlgMonitor* ShownMonitor() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* monitor = dynamic_cast<CVxCommDlgMonitor*>(widget);
    if (monitor && monitor->isVisible()) return monitor;
  }
  return nullptr;
}

// The peer sends from its own thread while this one runs the event loop, so the readings show how
// the interface copes with the arriving data. One pass sends up to 5,000 x 20 = 100,000 datagrams,
// and its own time is mostly the fixed 5 s; the results are in the counters.
void BM_MonitoredPortUnderAFlood(benchmark::State& state) {
  InstallQtMonitor();
  const uint16_t number = testing_comm::FreeUdpPort();
  CVxCommPortEx port;
  port.SetName("Flooded");
  port.SetupPort(CVxCommPort::kUdp, number, 9600, "N", 8);
  port.SetEnableTx(0);
  port.Open();
  port.ViewMonitor(1);
  CVxCommDlgMonitor* monitor = ShownMonitor();
  auto* pane = monitor->findChild<CVxCommMonitorPaneView*>(QString::number(CVxCommDlgMonitor::kRxPane));
  for (auto _ : state) {
    // Both are shared with the sending thread, hence atomic: done ends the event loop below, and
    // sent counts just the sends that succeeded.
    std::atomic<bool> done{false};
    std::atomic<long> sent{0};
    std::thread peer([&] {
      testing_comm::SendingPeer sender(number);
      const std::string block(100, 'd');
      const auto start = std::chrono::steady_clock::now();
      // 20 datagrams every millisecond for 5 s.
      for (int ms = 0; ms < 5000; ++ms) {
        for (int i = 0; i < 20; ++i) sent += sender.Send(block) ? 1 : 0;
        // Each wait is to a fixed moment counted from the start, not a 1 ms sleep, so a slow
        // millisecond is caught up instead of delaying all later ones.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(ms + 1));
      }
      done = true;
    });
    std::vector<double> late;
    qsizetype largest = 0;
    QElapsedTimer since;
    QTimer ping;
    // A reading is the time since the previous tick, the 1 ms interval included: an idle loop
    // gives about 1, and a loop held up for 30 ms gives about 30. The pane's size is sampled at
    // the same ticks.
    QObject::connect(&ping, &QTimer::timeout, [&] {
      late.push_back(static_cast<double>(since.nsecsElapsed()) / 1e6);
      since.restart();
      largest = std::max(largest, pane->Text().size());
    });
    since.start();
    ping.start(1);
    while (!done) QApplication::processEvents(QEventLoop::AllEvents, 5);
    ping.stop();
    // A thread must be joined before its object is destroyed, and after this the count of sent
    // datagrams is final.
    peer.join();
    std::sort(late.begin(), late.end());
    // Indexes into the sorted readings: with 5,000 of them the median is entry 2,500 and the 99th
    // percentile entry 4,950.
    state.counters["loop_p50_ms"] = late[late.size() / 2];
    state.counters["loop_p99_ms"] = late[late.size() * 99 / 100];
    state.counters["loop_max_ms"] = late.back();
    state.counters["datagrams_sent"] = static_cast<double>(sent);
    state.counters["pane_largest_chars"] = static_cast<double>(largest);
    state.counters["pane_limit_chars"] = CVxCommMonitorPane::kTextLimit;
  }
  port.Close();
}
// Fixed at one pass, so the library doesn't repeat the 5 s flood to settle its timing.
BENCHMARK(BM_MonitoredPortUnderAFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

// The items run from "r1c1" to "r1000c1" and are set once; a new dialog is built on the same port
// in every pass.
void BM_ConfigurationOfADdePortOfAThousandItems(benchmark::State& state) {
  platform::ScopedPromptRecorder prompt;
  CVxCommPortEx port;
  port.SetType(CVxCommPort::kDde);
  std::vector<std::string> items;
  for (int i = 1; i <= 1000; ++i) items.push_back("r" + std::to_string(i) + "c1");
  port.GetDde().SetItems(items);
  for (auto _ : state) {
    CVxCommDlgPortCfg dialog(&port, 1);
    dialog.show();
    // show() leaves painting to the event loop, so pending events are handled here to bring the
    // first paint into the measured time.
    QApplication::processEvents();
    state.PauseTiming();
    dialog.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ConfigurationOfADdePortOfAThousandItems)->Unit(benchmark::kMillisecond);

}  // namespace

// The cleanup step is empty because the widgets are local to their benchmarks and none is kept in
// a global.
int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
