// The soccer game reports on a season of 30 games of about 250 plays each,
// entered live: one box score (target under 50 ms), one game's in-game
// reports, the three box scores and the play-by-play pages (under 300 ms),
// and those of all 30 games, each game opened for its play-by-play pages
// (within the 3 s of the whole set of reports). Each report is made by the
// soccer catalogue and written into the working set's report folder, as a
// report run writes it. Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/SocReportFactory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 30;
constexpr int kInGameReports[] = {CVXSocReportFactory::kBoxScore, CVXSocReportFactory::kShortBox,
                                  CVXSocReportFactory::kOfficialBox, CVXSocReportFactory::kPlayByPlay};

// The live season, with the working set's season and report folder.
class CReportRun {
 public:
  CReportRun() {
    m_season.EnterAllGames();
    const fs::path folder = m_season.Folder() / "reports";
    fs::create_directories(folder);
    platform::AppProfile::SetIniPath(m_season.Folder() / "Tavrix Soccer.ini");
    CVxRegistry registry;
    registry.PoSetSelSeason("Fall", "");
    registry.PoSetTargetFolder(folder.string(), "");
  }

  // Opens the game (its play-by-play file into the document) and makes it
  // the working set's game.
  void OpenGame(int game) {
    m_season.OpenGameForView(game);
    const uint32_t compId = GTavrixActiveCompClient::GetOpenCompIDValue();
    CVxRegistry().PoSetSelComp(&compId, "");
  }
  // Writes the report for the home team; false when it gives 0.
  static bool Write(int reportID) {
    const std::unique_ptr<CTavrixPrint> report(CVXSocReportFactory().CreateNewReport(reportID));
    return report && report->ExportFile(0, TTmID()) == 1;
  }
  static bool WriteInGameReports() {
    for (const int id : kInGameReports)
      if (!Write(id)) return false;
    return true;
  }

 private:
  bench_support::LiveSeason m_season{"Fall", kGames};
};

CReportRun& Run() {
  static CReportRun run;
  return run;
}

void BoxScore(benchmark::State& state) {
  CReportRun& run = Run();
  run.OpenGame(0);
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!CReportRun::Write(CVXSocReportFactory::kBoxScore)) state.SkipWithError("the box score gave 0");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(BoxScore)->Iterations(20)->Unit(benchmark::kMillisecond);

void InGameReportsOfOneGame(benchmark::State& state) {
  CReportRun& run = Run();
  run.OpenGame(0);
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!CReportRun::WriteInGameReports()) state.SkipWithError("a report gave 0");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(InGameReportsOfOneGame)->Iterations(10)->Unit(benchmark::kMillisecond);

void InGameReportsOfTheSeason(benchmark::State& state) {
  CReportRun& run = Run();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < kGames; ++game) {
      run.OpenGame(game);
      if (!CReportRun::WriteInGameReports()) state.SkipWithError("a report gave 0");
    }
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(InGameReportsOfTheSeason)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
