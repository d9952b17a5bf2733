// The backup of a season of 30 soccer games of about 250 plays each, entered
// live (the season database and a play-by-play file per game): target under
// 1 s (median_ms). Each iteration replaces the backup of the one before.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "engine/database/utilities/DBUtilities.h"

namespace {

constexpr int kGames = 30;

void BackupSeason(benchmark::State& state) {
  static bench_support::LiveSeason season("Fall", kGames);
  season.EnterAllGames();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!CTavrixDBUtilities().Backup("Fall", "")) state.SkipWithError("the backup failed");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(BackupSeason)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
