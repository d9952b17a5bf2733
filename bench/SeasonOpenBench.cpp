// Opening a season through the engine's season database (target: median
// under 20 ms) on a season of 30 games made from the season template: the
// season is switched to and its teams and rosters read, as the start page
// does before a game is opened. Reports the median as median_ms.
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"

namespace {

constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPeriods = 4;

void MakeSeason(const std::string& season) {
  bench_support::MakeOpenSeason(season, kGames, kPlayersPerTeam, kPeriods);
  GTavrixSeasonDBClient::CloseSeason();
}

void OpenSeason(benchmark::State& state) {
  static const bench_support::BenchRoot root;
  static const bool made = (MakeSeason("Fall"), MakeSeason("Spring"), true);
  benchmark::DoNotOptimize(made);
  std::vector<double> millis;
  int pass = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GTavrixSeasonDBClient::OpenSeason(pass++ % 2 ? "Fall" : "Spring", GTavrixNameGenerator::GetCommonTavrixAppPath());
    for (const char* table : {"TEAMS", "ROSTERS"}) {
      CTavrixDBSeasonRecordset rows;
      rows.Open(platform::dbOpenSnapshot, std::string("SELECT * FROM ") + table);
      for (; !rows.IsEOF(); rows.MoveNext()) benchmark::DoNotOptimize(rows.GetFieldValue(1));
    }
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(OpenSeason)->Unit(benchmark::kMillisecond);

}  // namespace
