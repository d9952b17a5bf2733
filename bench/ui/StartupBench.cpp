// Start-up of the soccer program to its shown main window, on a data root that
// an earlier start has already set up, as at every start after the first.
// Target: under 1 s.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>

#include "bench/support/BenchRunner.h"
#include "soccer/main/SoccerProgram.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

int StartOnce() {
  CVXSocApp app;
  ConnectSoccerApp(app);
  int started = app.InitInstance();
  QApplication::processEvents();  // let the window show and paint
  app.ExitInstance();
  return started;
}

void BM_StartupToMainWindow(benchmark::State& state) {
  const testing_support::ScopedDataRoot root;
  const fs::path previous = fs::current_path();
  fs::current_path(root.Path());  // the migration looks at the working folder
  if (!StartOnce()) state.SkipWithError("the first start failed");
  for (auto _ : state)
    if (!StartOnce()) state.SkipWithError("start-up failed");
  fs::current_path(previous);
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
