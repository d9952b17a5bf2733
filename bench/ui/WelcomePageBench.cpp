// The welcome page made and shown at start-up, filled from a last open
// season of 30 games whose default team has 18 players: seasons, teams,
// roster, schedule and profiles. Part of the start-up, whose target is 1 s.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <memory>
#include <string>

#include "bench/support/BenchRunner.h"
#include "bench/support/BenchSeason.h"
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/shell/welcome/ui/WelcomeControls.h"
#include "engine/ui/lists/LBCompetition.h"
#include "platform/settings/AppProfile.h"

namespace {

constexpr const char* kSeason = "Fall 2026";
constexpr int kGames = 30;
constexpr int kPlayers = 18;

void BM_WelcomePageFilled(benchmark::State& state) {
  const bench_support::BenchRoot root;
  const CTavrixDBEngineRecordFactory factory;  // registers itself, as the program's does
  platform::AppProfile::SetIniPath(std::filesystem::current_path() / "Tavrix Soccer.ini");
  bench_support::MakeOpenSeason(kSeason, kGames, kPlayers, 2);
  SetDefaultTeam(1, kSeason);
  GTavrixSeasonDBClient::CloseSeason();
  CVxRegistry().SetLastOpenSeason(kSeason);
  CVxRegistry().SetShowDisabledPlayers(1);  // the bench season stores its players inactive
  CTavrixViewFactory views;
  int games = 0;
  int players = 0;
  for (auto _ : state) {
    std::unique_ptr<CTavrixView> view(views.CreateView(static_cast<eEntryMode>(CTavrixViewWelcome::kWelcomeMode),
                                                         nullptr));
    view->OnInitialUpdate();
    view->show();  // the first activation fills the page
    QApplication::processEvents();
    const CTavrixWelcomeControls& controls = static_cast<CTavrixViewWelcome&>(*view).Controls();
    games = controls.m_pSchedule->count();
    players = controls.m_pRoster->count();
    if (games != kGames || players != kPlayers) {
      state.SkipWithError(("the page lists " + std::to_string(games) + " games and " + std::to_string(players) +
                           " players").c_str());
      break;
    }
  }
  state.counters["games"] = games;
  state.counters["players"] = players;
  platform::AppProfile::SetIniPath({});
}
BENCHMARK(BM_WelcomePageFilled)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  return bench_support::RunBenchmarks(argc, argv);
}
