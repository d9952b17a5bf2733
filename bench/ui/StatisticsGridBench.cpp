// The box-score statistics grid on a season of 30 games with 25 players a
// team, one game open:
// - a refill of the team's grid of 20 columns: target under 20 ms (median_ms);
// - one typed value (the cell, its dependant and the team totals): target
//   median under 5 ms (median_ms).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/BenchRunner.h"
#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"
#include "engine/playbyplay/ui/lists/StatisticsList.h"
#include "platform/ui/PromptRecorder.h"

namespace {

using Columns = CTavrixColumnArray;

constexpr int kGames = 30;
// Sizes the teams and also bounds the rows that TypeValue edits, so the two stay in step.
constexpr int kPlayers = 25;
constexpr uint32_t kEdited = Columns::kSelectablePlayer | Columns::kSelectableSummary2 | Columns::kEditablePlayer;

// Jersey, name, 17 statistics and the points over goals and assists.
CTavrixColumnArray TwentyColumns() {
  CTavrixColumnArray columns;
  columns.AddColumn("#", "NUMBER", Columns::kJerseyColumn | kEdited, {}, SQL_FIRST, 30);
  columns.AddColumn("Name", "LASTNAME", Columns::kNameColumn | kEdited, {}, SQL_FIRST, 80);
  // Counted from 0, these follow the jersey and the name, so G is column 2 and A column 3; the 17
  // of them bring the list to 19 before the points.
  for (const char* field : {"G", "A", "PLAYED", "STARTED", "SNOG", "SOG", "POST", "CROSSBAR", "OG", "GWG", "CK", "PKM",
                            "PKA", "OFFSIDE", "F", "YC", "RC"})
    columns.AddColumn(field, field, Columns::kStatColumn | kEdited, {}, SQL_SUM, 40);
  // Computed from two other columns: 3 goals and 2 assists give 5. Typing into G therefore makes
  // this cell change too.
  columns.AddColumn("Pts", "PTS", kEdited, {}, SQL_NONE, 50, "SUM(G) + SUM(A)", 2);
  return columns;
}

// The open season, its first game open in period 1 and shown in its own
// entry mode, and the home team's grid.
struct GridSeason {
  // Declared before app and so destroyed after it, which is why the destructor resets it by hand
  // while app still exists.
  GTavrixAppClient::Registration appRegistration;
  GridSeason() {
    bench_support::MakeOpenSeason("Fall", kGames, kPlayers, 2);
    appRegistration = GTavrixAppClient::Install(&app);
    // The factory is in place before the shell command is processed, and the window it makes is
    // already in the game-totals entry mode.
    app.SetMainWindowFactory([] {
      auto window = std::make_unique<search_testing::CViewModeMainWindow>();
      window->m_nViewMode = EM_BOX_GAME_TOTALS;
      return window;
    });
    app.ProcessShellCommand(platform::CCommandLineInfo());
    GTavrixActiveCompClient::GetActiveComp()->OpenComp("Fall", 1, 1);
    const CTavrixColumnArray columns = TwentyColumns();
    list.InitializeList(TTmID(1), 0, &columns, 1);
    // The first fill happens here, so RefillGrid measures only fills of a grid that has had its
    // rows before.
    list.UpdateStatsList();
  }
  ~GridSeason() {
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    appRegistration.Reset();
  }

  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  CScopedOpenGameRoles roles{GTavrixActiveCompClient::GetActiveComp()->GetRoles()};
  CTavrixApp app{GTavrixNameGenerator::GetAppName()};
  CTavrixStatisticsList list;
};

// The first call builds the season, which needs the Qt application to exist. Both benchmarks call
// it before their loops, so the building is not timed, and they share one grid.
GridSeason& Season() {
  static GridSeason season;
  return season;
}

void RefillGrid(benchmark::State& state) {
  CTavrixStatisticsList& list = Season().list;
  // Without a fixed iteration count the library may run this function several times with growing
  // counts; each run starts with an empty list, so the median belongs to one run.
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    list.UpdateStatsList();
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["rows"] = list.GetRowCount();
  state.counters["columns"] = list.GetColumnCount();
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(RefillGrid)->Unit(benchmark::kMillisecond);

void TypeValue(benchmark::State& state) {
  CTavrixStatisticsGrid& grid = Season().list.GetGrid();
  std::vector<double> millis;
  int value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The list's size serves as the pass number: rows 0 to 24 in turn, eight rounds in 200 passes.
    // Values run 1 to 8, then 0. Row 0 gets 1, then 26 % 9 = 8 on its next visit, so a revisited
    // cell is always given a different value.
    if (!grid.SetEditCell(static_cast<int>(millis.size()) % kPlayers, 2, std::to_string(++value % 9)))
      state.SkipWithError("the typed value was refused");
    millis.push_back(bench_support::MillisSince(start));
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(TypeValue)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Made before the benchmarks run, since the season they build on first use contains widgets.
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
