// The live statistics of an open game of a 30-game season: one play's
// statistics writes through the single-statistic accessors, change posts
// included (target: median under 1 ms), and the whole game's statistics
// read for the box score, one statistics record per player (target: median
// under 5 ms). Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameRolesClient.h"
#include "platform/ui/PromptRecorder.h"

namespace {

using platform::COleVariant;

constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPeriods = 2;
constexpr const char* kSeason = "Fall";
constexpr const char* kBoxColumns[] = {"PLAYED", "STARTED", "MINUTES", "SNOG", "SOG", "G", "POST", "CROSSBAR",
                                       "A", "OG", "GWG", "CK", "PKM", "PKA", "OFFSIDE", "F", "YC", "RC", "B", "SV",
                                       "GA", "SHO"};

// A season of 30 played games with their statistics rows, the last one open
// in period 1, on a data root removed at the end of the run.
struct OpenGame {
  GTavrixAppClient::Registration appRegistration;
  OpenGame() : app(GTavrixNameGenerator::GetAppName()) {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    appRegistration = GTavrixAppClient::Install(&app);
    GTavrixOpenGameRoles::Install(GTavrixActiveCompClient::GetActiveComp()->GetRoles());  // as the program does
    bench_support::MakeOpenSeason(kSeason, kGames, kPlayersPerTeam, kPeriods);
    if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, kGames, 1)) std::abort();
  }
  ~OpenGame() {
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    appRegistration.Reset();
  }

  bench_support::BenchRoot root;
  CTavrixApp app;
  platform::ScopedPromptRecorder prompt;  // takes the change posts as the main window
};

OpenGame& Game() {
  static OpenGame game;
  return game;
}

// A goal with an assist: the scorer's shot and goal, the assist, the
// opposing keeper's goal against.
void OnePlay(benchmark::State& state) {
  OpenGame& game = Game();
  std::vector<double> millis;
  for (auto _ : state) {
    game.prompt->m_posted.clear();
    const auto start = std::chrono::steady_clock::now();
    CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(TPlrID(5), 1);
    CTavrixDBSeasonSingleStat("G", 1).AddToStat(TPlrID(5), 1);
    CTavrixDBSeasonSingleStat("A", 1).AddToStat(TPlrID(7), 1);
    CTavrixDBSeasonSingleStat("GA", 1).AddToStat(TPlrID(kPlayersPerTeam + 1), 1);
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(OnePlay)->Unit(benchmark::kMillisecond);

// Every player's box-score columns summed over the game's periods.
void BoxScoreRead(benchmark::State& state) {
  Game();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int plrid = 1; plrid <= 2 * kPlayersPerTeam; ++plrid) {
      CTavrixStatRecord record;
      record.SetTable("SEASON");
      record.AddNewFilter("PLRID", COleVariant(plrid));
      for (const char* column : kBoxColumns) record.AddStat(column, SQL_SUM, COleVariant(int32_t{0}));
      benchmark::DoNotOptimize(record.GetRecord(0, 0));
    }
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(BoxScoreRead)->Unit(benchmark::kMillisecond);

}  // namespace
