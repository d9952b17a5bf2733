// The backup, restore and repair of a season of 30 soccer games of about 250
// plays each, entered live (the season database and a play-by-play file per
// game): targets backup under 500 ms, restore (its safety copy included)
// under 1 s, repair and compaction under 1 s (median_ms). Each iteration
// replaces the result of the one before.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/utilities/DBUtilities.h"
#include "platform/ui/PromptRecorder.h"

namespace {

constexpr int kGames = 30;

// The season with every game entered and none open, backed up once.
bench_support::LiveSeason& Season() {
  static bench_support::LiveSeason season("Fall", kGames);
  static const bool ready = [] {
    season.EnterAllGames();
    GTavrixActiveCompClient::CloseCompetition();
    return CTavrixDBUtilities().Backup("Fall", "") == 1;
  }();
  if (!ready) std::abort();
  return season;
}

void Measure(benchmark::State& state, const std::function<int()>& work, const char* failure) {
  Season();
  bench_support::MeasureMedian(state, work, failure);
}

void BackupSeason(benchmark::State& state) {
  Measure(state, [] { return CTavrixDBUtilities().Backup("Fall", ""); }, "the backup failed");
}
BENCHMARK(BackupSeason)->Iterations(10)->Unit(benchmark::kMillisecond);

void RestoreSeason(benchmark::State& state) {
  const platform::ScopedPromptRecorder prompt;
  Measure(
      state,
      [&] {
        prompt->Clear();
        prompt->Answer(platform::IDYES);
        return CTavrixDBUtilities().Restore("Fall", "") && prompt->m_boxes.size() == 1;
      },
      "the restore failed");
}
BENCHMARK(RestoreSeason)->Iterations(10)->Unit(benchmark::kMillisecond);

void RepairSeason(benchmark::State& state) {
  Measure(state, [] { return CTavrixDBUtilities().RepairCompact("Fall"); }, "the repair failed");
}
BENCHMARK(RepairSeason)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
