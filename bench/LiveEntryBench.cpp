// Live play-by-play entry on a season of 30 soccer games of about 250 plays
// each, entered through the soccer mediator:
// - one play entered (mediator, statistics written, play-by-play file
//   saved): target median under 5 ms; reports median_ms and p90_ms over
//   every entry of the season, and the floor of one play on the season's
//   disk, sampled between the games of the same run: floor_ms, the median
//   of 200 atomic rewrites of a 20 KB file (floor_save_ms) plus the median
//   of 200 one-row commits in WAL mode with synchronous=FULL
//   (floor_commit_ms), and floor_ratio, the play's median over the floor;
// - the statistics rebuild of one game: target under 100 ms (median_ms);
// - the rebuild of the whole season, each game opened as the program opens
//   it and then rebuilt: target under 2 s (median_ms);
// - one game opened for entry as the program opens it, the check of its
//   file against the digest recorded with its statistics included
//   (median_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/DiskFloor.h"
#include "bench/support/Timing.h"

namespace {

constexpr int kGames = 30;

bench_support::LiveSeason& Season() {
  static bench_support::LiveSeason season("Fall", kGames);
  return season;
}

// Samples of the disk floor, spread over the games entered.
constexpr int kFloorSamples = 200;

// One iteration enters one whole game; the counters are over single plays.
void EnterPlay(benchmark::State& state) {
  bench_support::LiveSeason& season = Season();
  if (season.GamesEntered() > season.Games() - static_cast<int>(state.max_iterations)) {
    state.SkipWithError("the season's games are entered already");
    return;
  }
  bench_support::DiskFloor floor(season.Folder());
  std::vector<double> millis;
  int games = 0;
  for (auto _ : state) {
    season.EnterNextGame(millis);
    state.PauseTiming();
    ++games;
    floor.Sample(kFloorSamples * games / kGames - kFloorSamples * (games - 1) / kGames);
    state.ResumeTiming();
  }
  const double median = bench_support::Median(millis);
  state.counters["plays"] = static_cast<double>(millis.size());
  state.counters["median_ms"] = median;
  state.counters["p90_ms"] = bench_support::Percentile(millis, 0.9);
  state.counters["floor_save_ms"] = floor.SaveMs();
  state.counters["floor_commit_ms"] = floor.CommitMs();
  state.counters["floor_ms"] = floor.TotalMs();
  state.counters["floor_ratio"] = median / floor.TotalMs();
}
BENCHMARK(EnterPlay)->Iterations(kGames)->Unit(benchmark::kMillisecond);

void RebuildGame(benchmark::State& state) {
  bench_support::LiveSeason& season = Season();
  season.EnterAllGames();
  season.OpenGame(0);
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    season.RebuildOpenGame();
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["nodes"] = season.NodesOfOpenGame();
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(RebuildGame)->Unit(benchmark::kMillisecond);

void RebuildSeason(benchmark::State& state) {
  bench_support::LiveSeason& season = Season();
  season.EnterAllGames();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int game = 0; game < season.Games(); ++game) {
      season.OpenGame(game);
      season.RebuildOpenGame();
    }
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(RebuildSeason)->Iterations(5)->Unit(benchmark::kMillisecond);

void OpenGame(benchmark::State& state) {
  bench_support::LiveSeason& season = Season();
  season.EnterAllGames();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    season.OpenGame(0);
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["nodes"] = season.NodesOfOpenGame();
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(OpenGame)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
