// Season administration on the 30-game season of the benchmarks: creating a
// season (folder, template copy, rules file, league list, CONFIG.INI; target
// median under 200 ms) and its schema update (target under 1 s). Each
// reports its median as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/admin/EditSeason.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"

namespace {

constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPeriods = 4;

// The program folder holds a rules file and a league list; the trash lies
// under the data root.
class AdminBenchRoot {
 public:
  AdminBenchRoot() {
    const std::filesystem::path folder = std::filesystem::current_path();
    setenv("XDG_DATA_HOME", (folder / "xdg").c_str(), 1);
    testing_support::WriteFile(folder / "SoccerRules.ini", "; Rules Files for Tavrix Soccer\nSoccerRules\n[RULES]\n");
    // Any database file stands for the league list, which is only copied.
    CTavrixDatabaseTemplates::EnsureSeasonTemplate();
    std::filesystem::copy_file(CTavrixDatabaseTemplates::GetSeasonTemplatePath(), folder / "Schools.mdb");
  }

 private:
  bench_support::BenchRoot m_root;
};

void Root() { static const AdminBenchRoot root; }

void CreateSeason(benchmark::State& state) {
  Root();
  platform::ScopedPromptRecorder prompt;
  std::vector<double> millis;
  static int made = 0;  // the runner calls the benchmark more than once
  for (auto _ : state) {
    CTavrixEditSeason::SChoices choices;
    choices.m_sTitle = "Season " + std::to_string(++made);
    choices.m_sRulesFile = "SoccerRules.ini";
    choices.m_nGender = 0;
    prompt->Answer(platform::IDNO);
    const auto start = std::chrono::steady_clock::now();
    CTavrixEditSeason season(0, " ", "NULL");
    season.Initialize();
    if (season.OnOK(choices) != platform::IDOK) {
      state.SkipWithError(("the season was not created: " + prompt->Texts().back()).c_str());
      break;
    }
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(CreateSeason)->Unit(benchmark::kMillisecond);

void UpdateSeason(benchmark::State& state) {
  Root();
  static const bool made = (bench_support::MakeOpenSeason("Fall", kGames, kPlayersPerTeam, kPeriods),
                            GTavrixSeasonDBClient::CloseSeason(), true);
  benchmark::DoNotOptimize(made);
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!CTavrixDlgSeasons::UpdateSeason("Fall", 0)) state.SkipWithError("the season was not updated");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(UpdateSeason)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
