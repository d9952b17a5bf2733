// The game report dialogs on a season of 30 games of about 250 plays each,
// entered live, with a game open: "Select Report(s)" and "Print Shot Chart"
// opened (each under 100 ms), and "&View" of the four in-game reports with
// their index page (under 400 ms), beside the same four reports and index
// written directly through the catalogue (ratio within 1.5: the dialog's own
// share). Reports the medians as median_ms and the ratio as ratio.
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/index/ReportIndex.h"
#include "engine/reports/print/Print.h"
#include "engine/reports/print/ReportFactory.h"
#include "platform/settings/AppProfile.h"
#include "soccer/ui/reportselect/SocDlgPrintSelect.h"
#include "soccer/ui/reportselect/SocDlgPrintShotChart.h"

namespace {

constexpr int kGames = 30;
constexpr uint32_t kInGameReports[] = {100, 101, 102, 200};

std::unique_ptr<bench_support::LiveSeason> g_pSeason;

bench_support::LiveSeason& Season() {
  if (!g_pSeason) {
    g_pSeason = std::make_unique<bench_support::LiveSeason>("Fall", kGames);
    g_pSeason->EnterAllGames();
    platform::AppProfile::SetIniPath(g_pSeason->Folder() / "Tavrix Soccer.ini");
    g_pSeason->OpenGameForView(0);
    CVxRegistry().SetInGamePrintOutsSelections("100,101,102,200");
  }
  return *g_pSeason;
}

template <class Dialog>
void OpenDialog(benchmark::State& state) {
  Season();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Dialog dialog;
    dialog.show();
    QCoreApplication::processEvents();
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}

void OpenSelectReports(benchmark::State& state) { OpenDialog<CVXSocDlgPrintSelect>(state); }
BENCHMARK(OpenSelectReports)->Iterations(20)->Unit(benchmark::kMillisecond);

void OpenPrintShotChart(benchmark::State& state) { OpenDialog<CVXSocDlgPrintShotChart>(state); }
BENCHMARK(OpenPrintShotChart)->Iterations(20)->Unit(benchmark::kMillisecond);

// The four reports and the index written without the dialog.
void WriteDirectly() {
  const std::unique_ptr<CTavrixPOReportFactory> catalogue(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  CTavrixPOReportIndex index(-1);
  index.SetPOFactory(GTavrixDBRecordFactoryClient::NewPOReportFactoryRecord());
  for (const uint32_t id : kInGameReports) {
    const std::unique_ptr<CTavrixPrint> report(catalogue->CreateNewReport(static_cast<int>(id)));
    report->SetShowReport(0);
    if (!report->ExportFile(0, TTmID())) continue;
    REPORTINDEX entry;
    entry.strFilePath = report->GetFilePath();
    entry.nReportID = static_cast<int>(id);
    entry.nCompID = static_cast<int>(report->GetCompID().GetValue());
    index.AddReport(entry);
  }
  index.ExportStylesheet();
  index.ExportOtherIndex();
}

void ViewOfTheInGameReports(benchmark::State& state) {
  Season();
  std::vector<double> dialog;
  std::vector<double> direct;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      CVXSocDlgPrintSelect select;
      select.show();
      QTest::mouseClick(select.findChild<QPushButton*>(QString::number(CVXSocDlgPrintSelect::IDC_VIEW)),
                        Qt::LeftButton);
    }
    dialog.push_back(bench_support::MillisSince(start));
    start = std::chrono::steady_clock::now();
    WriteDirectly();
    direct.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(dialog);
  state.counters["direct_median_ms"] = bench_support::Median(direct);
  state.counters["ratio"] = bench_support::Median(dialog) / bench_support::Median(direct);
}
BENCHMARK(ViewOfTheInGameReports)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] { g_pSeason.reset(); });
}
