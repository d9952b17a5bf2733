// The roster editor on a season whose teams are active: opened on a team of
// 40 players (season, lists, duplicate check, shown), one player saved and
// the list re-listed, and a team of 2,000 players listed and checked.
// Targets: 150 ms, 20 ms and 500 ms median.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <string>

#include "bench/support/BenchRunner.h"
#include "bench/support/BenchSeason.h"
#include "engine/admin/teams/ui/RosterCfgDlg.h"
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"

namespace {

constexpr uint32_t kTeam = 1;

// A season of active teams and players, each player with a name of his own.
void MakeRosterSeason(const std::string& season, int players) {
  bench_support::MakeOpenSeason(season, 0, players, 1);
  platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
  db.Execute("UPDATE TEAMS SET TMACTIVE = -1, LOCATION = 'Team ' & TMID");
  db.Execute("UPDATE ROSTERS SET PLRACTIVE = -1, FIRSTNAME = 'First' & PLRID");
  CVxRegistry().SetLastOpenSeason(season);
}

int Listed(const CTavrixDlgRosterCfg& dialog) {
  return dialog.findChild<QListWidget*>(QString::number(CTavrixDlgRosterCfg::kPlayerList))->count();
}

template <class Body>
void WithSeason(benchmark::State& state, int players, Body body) {
  const bench_support::BenchRoot root;
  const CTavrixDBEngineRecordFactory factory;
  platform::AppProfile::SetIniPath(std::filesystem::current_path() / "Tavrix Soccer.ini");
  MakeRosterSeason("Fall 2026", players);
  body();
  state.counters["players"] = players;
  platform::AppProfile::SetIniPath({});
}

void BM_RosterEditorOpened(benchmark::State& state) {
  WithSeason(state, 40, [&] {
    for (auto _ : state) {
      CTavrixDlgRosterCfg dialog({}, nullptr, "", kTeam, 0);
      dialog.show();
      QApplication::processEvents();
      if (Listed(dialog) != 40) state.SkipWithError("the team's players are not listed");
    }
  });
}
BENCHMARK(BM_RosterEditorOpened)->Unit(benchmark::kMillisecond);

void BM_PlayerSavedAndRelisted(benchmark::State& state) {
  WithSeason(state, 40, [&] {
    CTavrixDlgRosterCfg dialog({}, nullptr, "", kTeam, 1);
    dialog.show();
    auto* lastName = dialog.findChild<QLineEdit*>("6039");
    int saves = 0;
    for (auto _ : state) {
      lastName->setText(QString("Saved%1").arg(++saves));
      dialog.accept();  // Enter: saved, re-listed, shown
      QApplication::processEvents();
    }
    if (Listed(dialog) != 40) state.SkipWithError("the team's players are not listed");
  });
}
BENCHMARK(BM_PlayerSavedAndRelisted)->Unit(benchmark::kMillisecond);

void BM_LargeTeamListedAndChecked(benchmark::State& state) {
  WithSeason(state, 2000, [&] {
    CTavrixDlgRosterCfg dialog({}, nullptr, "", kTeam + 1, 0);
    dialog.show();
    auto* teams = dialog.findChild<QComboBox*>(QString::number(CTavrixDlgRosterCfg::kTeamBox));
    for (auto _ : state) {
      state.PauseTiming();
      dialog.Editor().ChooseTeam(kTeam + 1);
      state.ResumeTiming();
      emit teams->activated(teams->findData(kTeam));  // the user's choice: listed, checked, shown
      QApplication::processEvents();
      if (Listed(dialog) != 2000) state.SkipWithError("the team's players are not listed");
    }
  });
}
BENCHMARK(BM_LargeTeamListedAndChecked)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
