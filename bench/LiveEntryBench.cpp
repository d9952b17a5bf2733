// Live play-by-play entry on a season of 30 soccer games of about 250 plays
// each, entered through the soccer mediator:
// - one play entered (mediator, statistics written, play-by-play file
//   saved): target median under 5 ms; reports median_ms and p90_ms over
//   every entry of the season, and the floor of one play on the season's
//   disk, sampled between the games of the same run: floor_ms, the median
//   of 200 atomic rewrites of a 20 KB file (floor_save_ms) plus the median
//   of 200 one-row commits in WAL mode with synchronous=FULL
//   (floor_commit_ms), and floor_ratio, the play's median over the floor;
// - the statistics rebuild of one game: target under 100 ms (median_ms),
//   with its CPU time (cpu_ms);
// - the rebuild of the whole season, each game opened as the program opens
//   it and then rebuilt: target under 2 s (median_ms), with the CPU time a
//   game takes (cpu_per_game_ms);
// - one game opened for entry as the program opens it, the check of its
//   file against the digest recorded with its statistics included
//   (median_ms);
// - a long game of about 1,050 entries (500 plays a half), entered several
//   times on a season of its own: at entries 10, 250 and 1,000 the median
//   of the entries around it over the disk's floor for a file of the size
//   the game's file has there (ratio_at_N), its CPU time (cpu_ms_at_N), and
//   the CPU at entry 1,000 over the CPU at entry 10 (cpu_growth);
// - the rebuild of a season of 90 games, as that of 30 (median_ms,
//   cpu_per_game_ms), and its time over the 30 games' of the same run
//   (ratio_to_30).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/DiskFloor.h"
#include "bench/support/Timing.h"

namespace {

constexpr int kGames = 30;

// The season the benchmarks work on: made at its first use, and replaced
// by another when a benchmark asks for one of another name. The holder is
// made with the first season, so that it goes before what that season's
// making set up.
bench_support::LiveSeason& SeasonOf(const std::string& name, int games, int playsPerHalf = 100) {
  struct SHeld {
    std::string name;
    std::unique_ptr<bench_support::LiveSeason> season;
  };
  static SHeld held{name, std::make_unique<bench_support::LiveSeason>(name, games, playsPerHalf)};
  if (held.name != name) {
    held.season.reset();
    held.season = std::make_unique<bench_support::LiveSeason>(name, games, playsPerHalf);
    held.name = name;
  }
  return *held.season;
}

bench_support::LiveSeason& Season() { return SeasonOf("Fall", kGames); }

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
  std::vector<double> cpuMillis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench_support::ThreadCpuMillis();
    season.RebuildOpenGame();
    cpuMillis.push_back(bench_support::ThreadCpuMillis() - cpuStart);
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["nodes"] = season.NodesOfOpenGame();
  state.counters["median_ms"] = bench_support::Median(millis);
  state.counters["cpu_ms"] = bench_support::Median(cpuMillis);
}
BENCHMARK(RebuildGame)->Unit(benchmark::kMillisecond);

// The median of the whole-season rebuilds, and the CPU a game took in them.
struct SSeasonRebuild {
  double medianMs = 0;
  double cpuPerGameMs = 0;
};

SSeasonRebuild RebuildWholeSeason(benchmark::State& state, bench_support::LiveSeason& season) {
  season.EnterAllGames();
  std::vector<double> millis;
  double cpuMillis = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench_support::ThreadCpuMillis();
    for (int game = 0; game < season.Games(); ++game) {
      season.OpenGame(game);
      season.RebuildOpenGame();
    }
    cpuMillis += bench_support::ThreadCpuMillis() - cpuStart;
    millis.push_back(bench_support::MillisSince(start));
  }
  const SSeasonRebuild rebuild{bench_support::Median(millis),
                               cpuMillis / static_cast<double>(state.iterations() * season.Games())};
  state.counters["median_ms"] = rebuild.medianMs;
  state.counters["cpu_per_game_ms"] = rebuild.cpuPerGameMs;
  return rebuild;
}

// The 30 games' rebuild of this run, which the 90 games' is compared with.
double g_thirtyGamesRebuildMs = 0;

void RebuildSeason(benchmark::State& state) { g_thirtyGamesRebuildMs = RebuildWholeSeason(state, Season()).medianMs; }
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

// The long game: its entries measured, each sampled over this many entries
// on either side in every game entered.
constexpr int kLongGames = 4;
constexpr int kLongPlaysPerHalf = 500;
constexpr int kEntriesAround = 5;
constexpr size_t kLongEntries[] = {10, 250, 1000};
constexpr int kLongFloorSamples = 60;

// The costs of the entries around entry `entry` (1-based) of every game.
std::vector<double> AroundEntry(const std::vector<std::vector<double>>& games, size_t entry) {
  std::vector<double> around;
  for (const std::vector<double>& costs : games)
    for (size_t index = entry - 1 - kEntriesAround; index <= entry - 1 + kEntriesAround && index < costs.size();
         ++index)
      around.push_back(costs[index]);
  return around;
}

// One iteration enters one whole long game.
void EnterLongGame(benchmark::State& state) {
  bench_support::LiveSeason& season = SeasonOf("Long", kLongGames, kLongPlaysPerHalf);
  if (season.GamesEntered() > 0) {
    state.SkipWithError("the long games are entered already");
    return;
  }
  std::vector<std::vector<double>> millis, cpuMillis;
  std::vector<std::unique_ptr<bench_support::DiskFloor>> floors;  // one for each entry measured
  for (auto _ : state) {
    bench_support::LiveSeason::SEntryCosts costs;
    season.EnterNextGame(costs);
    state.PauseTiming();
    if (costs.millis.size() < kLongEntries[std::size(kLongEntries) - 1] + kEntriesAround) {
      state.SkipWithError("the long game is too short");
      break;
    }
    if (floors.empty())
      for (size_t entry : kLongEntries) {
        const std::filesystem::path folder = season.Folder() / ("floor" + std::to_string(entry));
        std::filesystem::create_directories(folder);
        floors.push_back(std::make_unique<bench_support::DiskFloor>(folder, costs.fileBytes[entry - 1]));
      }
    // In turn, so that each sees the disk as the others do.
    for (int sample = 0; sample < kLongFloorSamples / kLongGames; ++sample)
      for (auto& floor : floors) floor->Sample(1);
    millis.push_back(std::move(costs.millis));
    cpuMillis.push_back(std::move(costs.cpuMillis));
    state.ResumeTiming();
  }
  if (floors.empty()) return;
  std::vector<double> cpuAt;
  for (size_t point = 0; point < std::size(kLongEntries); ++point) {
    const size_t entry = kLongEntries[point];
    std::vector<double> wall = AroundEntry(millis, entry);
    std::vector<double> cpu = AroundEntry(cpuMillis, entry);
    const std::string at = "_at_" + std::to_string(entry);
    state.counters["median_ms" + at] = bench_support::Median(wall);
    state.counters["floor_ms" + at] = floors[point]->TotalMs();
    state.counters["ratio" + at] = bench_support::Median(wall) / floors[point]->TotalMs();
    cpuAt.push_back(bench_support::Median(cpu));
    state.counters["cpu_ms" + at] = cpuAt.back();
  }
  state.counters["entries"] = static_cast<double>(millis.front().size());
  state.counters["cpu_growth"] = cpuAt.back() / cpuAt.front();
}
BENCHMARK(EnterLongGame)->Iterations(kLongGames)->Unit(benchmark::kMillisecond);

void RebuildNinetyGames(benchmark::State& state) {
  const SSeasonRebuild rebuild = RebuildWholeSeason(state, SeasonOf("Ninety", 3 * kGames));
  if (g_thirtyGamesRebuildMs > 0) state.counters["ratio_to_30"] = rebuild.medianMs / g_thirtyGamesRebuildMs;
}
BENCHMARK(RebuildNinetyGames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
