// The box-score view on a season of 30 games with 25 players a team, its
// first game open and entered by game totals:
// - one "+" on a player's "SOG" (statistics written, shots not on goal, the
//   dependent cells, the team sums): target median under 5 ms (median_ms);
// - a refill of both team lists: target under 50 ms (median_ms);
// - switching the open game to Box Score by Game (the view made, both lists
//   filled, the first paint): target under 150 ms (median_ms).
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/ui/QtBenchMain.h"
#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"
#include "engine/shell/views/ViewArea.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/ui/box/SocViewBox.h"
#include "soccer/ui/box/SocViewBoxListCtrl.h"
#include "soccer/ui/frame/SocViewFactory.h"

namespace {

constexpr int kGames = 30;
constexpr int kPlayers = 25;


// The open season, its first game open in game-totals entry and shown in the
// frame's view area by game.
struct BoxSeason {
  GTavrixAppClient::Registration appRegistration;
  BoxSeason() {
    bench_support::MakeOpenSeason("Fall", kGames, kPlayers, 2);
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE COMPETITIONS SET STATUS = 1 WHERE COMPID = 1");
    appRegistration = GTavrixAppClient::Install(&app);
    app.SetMainWindowFactory([] {
      auto window = std::make_unique<search_testing::CViewModeMainWindow>();
      window->m_nViewMode = EM_BOX_GAME_TOTALS;
      return window;
    });
    app.ProcessShellCommand(platform::CCommandLineInfo());
    GTavrixActiveCompClient::GetActiveComp()->OpenComp("Fall", 1, 1);
    area.SetViewFactory(&factory);
    area.resize(1200, 800);
    area.show();
    area.SwitchToView(EM_BOX_GAME_TOTALS);
  }
  ~BoxSeason() {
    area.DestroyGameViews();
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    appRegistration.Reset();
  }
  CVXSocViewBox& View() { return *static_cast<CVXSocViewBox*>(area.GetView()); }

  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  CScopedOpenGameRoles roles{GTavrixActiveCompClient::GetActiveComp()->GetRoles()};
  CTavrixApp app{GTavrixNameGenerator::GetAppName()};
  CVXSocViewFactory factory;
  CTavrixViewArea area;
};

std::unique_ptr<BoxSeason> g_pSeason;

BoxSeason& Season() {
  if (!g_pSeason) g_pSeason = std::make_unique<BoxSeason>();
  return *g_pSeason;
}

void StepShotOnGoal(benchmark::State& state) {
  CVXSocViewBoxListCtrl& list = Season().View().GetHomeList();
  const int column = list.GetColumnArray().GetColFromStat("SOG");
  std::vector<double> millis;
  for (auto _ : state) {
    list.SetCellRect(static_cast<int>(millis.size()) % kPlayers, column);
    const auto start = std::chrono::steady_clock::now();
    if (!list.IncrementStat(1)) state.SkipWithError("the step was refused");
    millis.push_back(bench_support::MillisSince(start));
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(StepShotOnGoal)->Iterations(200)->Unit(benchmark::kMillisecond);

void RefillBothLists(benchmark::State& state) {
  CVXSocViewBox& view = Season().View();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    view.UpdateView();
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["rows"] = view.GetHomeList().GetRowCount();
  state.counters["columns"] = view.GetHomeList().GetColumnCount();
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(RefillBothLists)->Unit(benchmark::kMillisecond);

void SwitchToBoxScoreByGame(benchmark::State& state) {
  CTavrixViewArea& area = Season().area;
  std::vector<double> millis;
  for (auto _ : state) {
    state.PauseTiming();
    area.DestroyGameViews();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    area.SwitchToView(EM_BOX_GAME_TOTALS);  // made, laid out, painted, filled
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(SwitchToBoxScoreByGame)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] { g_pSeason.reset(); });
}
