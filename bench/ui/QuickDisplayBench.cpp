// The quick display: the dialog with 45 items and an answer in the block,
// from its construction to its first paint (target under 300 ms); a cell
// click to the request's packet at a peer through the main port, handed on
// as the hub hands on a request, without its pause (under 5 ms median); and
// a rebuild of the toolbar's 20 buttons (under 50 ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <chrono>
#include <string>
#include <thread>

#include "bench/support/BenchRunner.h"
#include "bench/support/BenchSeason.h"
#include "comm/testing/UdpPeers.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/LiveOutputFrame.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "engine/liveoutputs/MappedFile.h"
#include "engine/liveoutputs/QuickDisplayItem.h"
#include "engine/liveoutputs/ui/DlgQuickDisplay.h"
#include "engine/liveoutputs/ui/ListCtrlQuickDisplay.h"
#include "engine/liveoutputs/ui/QuickDisplayToolbar.h"
#include "platform/settings/AppProfile.h"

namespace {

using Clock = std::chrono::steady_clock;

// The 45 cells' items, the first 20 marked for the toolbar, and the answer.
class QuickDisplayWorld {
 public:
  // The bench root, a member, exists before this body runs. The ini path is built from the common
  // application path, so the application name and sport code are set before that path is asked
  // for.
  QuickDisplayWorld() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    GTavrixNameGenerator::SetSportCode("SO");
    GTavrixNameGenerator::SetCommonTavrixAppPath();
    platform::AppProfile::SetIniPath(GTavrixNameGenerator::GetCommonTavrixAppPath() / "Tavrix Soccer.ini");
    // The process id keeps two runs on one machine from sharing a block. The suffix is set before
    // Block802Name is asked for below.
    CTavrixMainPortEx::SetBlockNameSuffix("-bench-" + std::to_string(getpid()));
    int marked = 0;
    for (int row = 0; row < 9; ++row) {
      for (int column = 1; column <= 5; ++column) {
        CTavrixQuickDisplayItem item;
        // Row 0, column 1 gives 1 and row 8, column 5 gives 85, the text that the first-paint
        // benchmark looks for in the last cell.
        item.SetId(static_cast<uint32_t>(10 * row + column));
        item.m_strName = "Item " + std::to_string(10 * row + column);
        item.m_strLibrary = "LIB";
        item.m_strSequence = "SEQ";
        item.m_strFormat = "Plain";
        item.m_strPort = "P1";
        // The counter rises after the comparison, so 0 to 19 are marked: the four full rows 0 to
        // 3, with ids from 1 to 35. The toolbar benchmark expects exactly these 20.
        item.m_bShowOnToolbar = marked++ < 20 ? 1 : 0;
        item.ItemSave();
      }
    }
    m_block.Create(CTavrixMainPortEx::Block802Name(), INVALID_HANDLE_VALUE, CTavrixMainPortEx::kBlockSize,
                   PAGE_READWRITE);
    const std::string answer =
        "<802><Port>P1</Port><Port>P2</Port><INI>[Formats]\nCount=2\nFormat1=Plain\nFormat2=Player\tNickname\tNumber\n"
        "</INI></802>";
    m_block.Replace(answer.data(), static_cast<uint32_t>(answer.size()));
  }
  // Each benchmark builds its own world in the same process, so the process-wide suffix and ini
  // path are put back here. The root was declared before the block and is destroyed after it.
  ~QuickDisplayWorld() {
    m_block.Close();
    CTavrixMainPortEx::SetBlockNameSuffix("");
    platform::AppProfile::SetIniPath({});
  }

 private:
  bench_support::BenchRoot m_root;
  CQLMappedFileT<char, CTavrixMainPortEx::kBlockSize> m_block;
};

// The main frame's part: the request goes out through the main port at once.
class PortFrame : public ITavrixLiveOutputFrame {
 public:
  // Only a reference is kept, so the port must outlive the frame; the click benchmark declares the
  // port first.
  explicit PortFrame(CTavrixMainPortEx& port) : m_port(port) {}
  void SetPending801(const std::string& request) override {
    m_port.ERTDSendData(0, request.data(), static_cast<int>(request.size()), 0, 0, 0);
  }
  void SetSameMachineMessageMode(int, int) override {}

 private:
  CTavrixMainPortEx& m_port;
};

void BM_QuickDisplayToFirstPaint(benchmark::State& state) {
  const QuickDisplayWorld world;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    CTavrixDlgQuickDisplay dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return state.SkipWithError("the dialog did not show");
    // The time is taken before the text check and the dialog's destruction, so neither counts.
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (dialog.GetGrid()->GetItemText(8, 5) != "Item 85") return state.SkipWithError("the grid is not filled");
  }
}
BENCHMARK(BM_QuickDisplayToFirstPaint)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_CellClickToThePeer(benchmark::State& state) {
  const QuickDisplayWorld world;
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  CTavrixMainPortEx port(number);
  port.SetBroadcast(0);
  port.SetOutputAddrList("127.0.0.2");
  if (!port.Open()) return state.SkipWithError("the main port does not open");
  PortFrame frame(port);
  // Declared after the frame, so it is destroyed before the frame it was given.
  const auto installed = GTavrixLiveOutputFrame::Install(&frame);
  CTavrixDlgQuickDisplay dialog;
  dialog.show();
  CTavrixListCtrlQuickDisplay& grid = *dialog.GetGrid();
  size_t received = 0;
  for (auto _ : state) {
    // Clicks come seconds apart: the port's 10 ms pause after a datagram is over.
    std::this_thread::sleep_for(std::chrono::milliseconds(12));
    // visualItemRect answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the grid itself.
    const QPoint cell = grid.visualItemRect(grid.item(0, 1)).center();
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    // Waits for one packet more than those already counted; a list that has not grown means that
    // this click sent nothing in time.
    if (capture.WaitFor(received + 1).size() <= received) return state.SkipWithError("no packet came");
    // The end is the packet's arrival stamp, not the moment this thread woke up. The first pass
    // reads entry 0 and leaves the count at 1.
    state.SetIterationTime(
        std::chrono::duration<double>(capture.Received()[received++].m_arrived - start).count());
    // Shown again outside the measured span, so that the next click meets a visible grid.
    dialog.show();
  }
}
// Each repetition gives the mean of its 100 clicks, and the reported median is taken over the five
// means.
BENCHMARK(BM_CellClickToThePeer)->UseManualTime()->Iterations(100)->Repetitions(5)->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

void BM_ToolbarRebuildOf20Buttons(benchmark::State& state) {
  const QuickDisplayWorld world;
  QMainWindow window;
  auto* toolbar = new CTavrixQuickDisplayToolbar(&window);
  window.addToolBar(toolbar);
  window.show();
  for (auto _ : state) {
    toolbar->LoadQuickDisplayButtons();
    // Layout and paint events of the new buttons are handled inside the timed loop, so they belong
    // to the rebuild's time.
    QApplication::processEvents();
    if (toolbar->GetButtons().size() != 20) return state.SkipWithError("not 20 buttons");
  }
}
BENCHMARK(BM_ToolbarRebuildOf20Buttons)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The last argument 0 keeps a platform already set in the environment. Qt reads the variable
  // while the application is constructed, so this must come first.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
