// Start-up of the soccer program to its shown main frame over the welcome
// page, on a data root that an earlier start has already set up and whose
// last open season holds 30 played games, as at every start after the first.
// Target: under 1 s.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>

#include "bench/support/BenchRunner.h"
#include "bench/support/BenchSeason.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "soccer/main/SoccerProgram.h"

namespace {

constexpr const char* kSeason = "Fall 2026";

int StartOnce() {
  CVXSocApp app;
  ConnectSoccerApp(app);
  int started = app.InitInstance();
  QApplication::processEvents();  // let the frame show and paint
  app.ExitInstance();
  return started;
}

void BM_StartupToMainFrame(benchmark::State& state) {
  const bench_support::BenchRoot root;  // also the working folder, which the migration looks at
  if (!StartOnce()) state.SkipWithError("the first start failed");
  {
    CVXSocApp app;  // the program's names and profile, for the season and its setting
    ConnectSoccerApp(app);
    bench_support::MakeOpenSeason(kSeason, 30, 18, 2);
    GTavrixSeasonDBClient::CloseSeason();
    CVxRegistry().SetLastOpenSeason(kSeason);
  }
  for (auto _ : state)
    if (!StartOnce()) state.SkipWithError("start-up failed");
}
BENCHMARK(BM_StartupToMainFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
