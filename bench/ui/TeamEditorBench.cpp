// The team editor opened on a season of 40 teams: seasons listed, the season
// opened, its teams listed, the edit limits read, the first team chosen and
// the dialog shown. Target: under 150 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <string>

#include "bench/support/BenchRunner.h"
#include "bench/support/BenchSeason.h"
#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "platform/db/Transaction.h"

namespace {

constexpr const char* kSeason = "Fall 2026";
constexpr int kTeams = 40;

void BM_TeamEditorOn40Teams(benchmark::State& state) {
  const bench_support::BenchRoot root;
  bench_support::MakeOpenSeason(kSeason, 0, 18, 2);
  {
    platform::CTransaction transaction(*GTavrixSeasonDBClient::GetSeasonDB());
    // The bench season's own two teams are disabled, so the editor lists these.
    for (int team = 1; team <= kTeams; ++team) {
      CTavrixDBTeamRec record;
      record.m_sLocation = "Team " + std::to_string(team);
      record.m_sAbbrev = "T" + std::to_string(team);
      record.AddRecord();
    }
    transaction.Commit();
  }
  int listed = 0;
  for (auto _ : state) {
    CTavrixDlgTeamCfg dialog(nullptr, kSeason, TTmID(1));
    dialog.OnInitDialog();
    dialog.show();
    QApplication::processEvents();
    listed = dialog.findChild<QListWidget*>("6033")->count();
    if (listed != kTeams) {
      state.SkipWithError(("the editor lists " + std::to_string(listed) + " teams").c_str());
      break;
    }
  }
  state.counters["teams"] = listed;
}
BENCHMARK(BM_TeamEditorOn40Teams)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
