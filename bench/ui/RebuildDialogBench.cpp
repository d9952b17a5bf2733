// The statistics rebuild of every game of a season of 30 soccer games of
// about 250 plays each, each through the rebuild dialog as the program runs
// an automatic rebuild (the dialog shows itself, replays and closes),
// offscreen: target under 1 s for the 30 rebuilds together (median_ms, the
// games' opening not counted); game_median_ms is the median of one game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/admin/statistics/ui/DlgRebuildStats.h"

namespace {

constexpr int kGames = 30;

void RebuildSeasonThroughTheDialog(benchmark::State& state) {
  static bench_support::LiveSeason season("Fall", kGames);
  season.EnterAllGames();
  CTavrixDlgRebuildStats::Install();
  std::vector<double> seasons, games;
  for (auto _ : state) {
    double total = 0;
    for (int game = 0; game < season.Games(); ++game) {
      state.PauseTiming();
      season.OpenGame(game);
      state.ResumeTiming();
      const auto start = std::chrono::steady_clock::now();
      season.RebuildOpenGame();
      games.push_back(bench_support::MillisSince(start));
      total += games.back();
    }
    seasons.push_back(total);
  }
  CTavrixStatsReplay::SetRunner(nullptr);
  state.counters["median_ms"] = bench_support::Median(seasons);
  state.counters["game_median_ms"] = bench_support::Median(games);
}
BENCHMARK(RebuildSeasonThroughTheDialog)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
