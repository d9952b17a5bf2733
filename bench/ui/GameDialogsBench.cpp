// The game dialogs on a season of 30 games with the soccer records: the game
// dialog opened in edit mode on the first game (seasons, entry modes and game
// types listed, the season opened, its teams, tournaments and games listed,
// the game loaded and the dialog shown; target under 200 ms), and a new
// box-totals game saved with its period rows (PERIODS and PERIODTOTALS of
// both teams; target under 30 ms); Open Game shown with the season's games
// and its sort order switched.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <filesystem>
#include <string>

#include "bench/support/BenchSeason.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/admin/games/ui/DlgGameFull.h"
#include "engine/admin/games/ui/DlgSelectComp.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

constexpr const char* kSeason = "Fall 2026";
constexpr int kGames = 30;

// A sport's dialog: the season's lists and the starting game loaded at start.
class BenchGameDialog : public CTavrixDlgGameFull {
 public:
  using CTavrixDlgGameFull::CTavrixDlgGameFull;
  bool HasGameLoaded() const { return SelectedGame().has_value(); }
  // Both teams chosen, as the user chooses them, then "S&ave Game".
  void SaveNewGame(uint32_t home, uint32_t visitor) {
    SetCurSelByItemData(m_pHome, home);
    SetCurSelByItemData(m_pVisitor, visitor);
    m_game.m_bTeamsChanged = true;
    OnButtonSaveGame();
  }

 protected:
  void OnInitDialog() override {
    CTavrixDlgGameFull::OnInitDialog();
    ShowSeasonAndStartingGame();
  }
};

// The first entry of the season's game list.
uint32_t FirstGame() { return GetCompetitionEntries(0, 0, 0, nullptr).at(0).m_dwItemData; }

void BM_GameDialogInEditMode(benchmark::State& state) {
  const bench_support::BenchRoot root;
  bench_support::MakeOpenSeason(kSeason, kGames, 18, 2);
  const uint32_t first = FirstGame();
  for (auto _ : state) {
    BenchGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, first);
    dialog.InitDialog();
    dialog.show();
    QApplication::processEvents();
    if (!dialog.HasGameLoaded()) {
      state.SkipWithError("the first game is not loaded");
      break;
    }
  }
  state.counters["games"] = kGames;
}
BENCHMARK(BM_GameDialogInEditMode)->Unit(benchmark::kMillisecond);

// An active team (the bench season's own two are disabled, so the team lists
// leave them out).
uint32_t AddActiveTeam(const std::string& name) {
  CTavrixDBTeamRec team;
  team.m_sLocation = name;
  team.m_sAbbrev = name.substr(0, 3);
  team.AddRecord();
  return team.m_ulTmID;
}

void BM_NewBoxTotalsGameSaved(benchmark::State& state) {
  const bench_support::BenchRoot root;
  bench_support::MakeOpenSeason(kSeason, kGames, 18, 2);
  const uint32_t home = AddActiveTeam("Home Club");
  const uint32_t visitor = AddActiveTeam("Visiting Club");
  const platform::ScopedPromptRecorder prompt;
  BenchGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  dialog.InitDialog();
  for (auto _ : state) {
    prompt->Clear();
    dialog.SaveNewGame(home, visitor);
    // A period row that could not be added would be reported before this.
    if (prompt->Texts() != std::vector<std::string>{"The Game Has Been Saved!"}) {
      state.SkipWithError("the game is not saved");
      break;
    }
  }
}
BENCHMARK(BM_NewBoxTotalsGameSaved)->Unit(benchmark::kMillisecond);

// The 30-game season as the last opened one, in a profile of the run's own.
class COpenGameSeason {
 public:
  COpenGameSeason() {
    platform::AppProfile::SetIniPath(std::filesystem::current_path() / "Tavrix Soccer.ini");
    bench_support::MakeOpenSeason(kSeason, kGames, 18, 2);
    CVxRegistry().SetLastOpenSeason(kSeason);
  }
  ~COpenGameSeason() { platform::AppProfile::SetIniPath({}); }
  COpenGameSeason(const COpenGameSeason&) = delete;
  COpenGameSeason& operator=(const COpenGameSeason&) = delete;

 private:
  bench_support::BenchRoot m_root;
};

// Open Game on the 30-game season, the last opened: seasons listed, the
// season opened, its games listed in the stored order and the dialog shown
// (target under 100 ms).
void BM_OpenGameShownWithItsGames(benchmark::State& state) {
  const COpenGameSeason season;
  for (auto _ : state) {
    CTavrixDlgSelectComp dialog;
    dialog.show();
    QApplication::processEvents();
    if (dialog.findChild<QComboBox*>(QString::number(CTavrixDlgSelectComp::kGameCombo))->count() != kGames) {
      state.SkipWithError("the season's games are not listed");
      break;
    }
  }
  state.counters["games"] = kGames;
}
BENCHMARK(BM_OpenGameShownWithItsGames)->Unit(benchmark::kMillisecond);

// A click on the other sort order with a game chosen: the order stored, the
// games listed again and the chosen one selected again (target under 50 ms).
void BM_OpenGameSortSwitch(benchmark::State& state) {
  const COpenGameSeason season;
  CTavrixDlgSelectComp dialog;
  dialog.show();
  auto* games = dialog.findChild<QComboBox*>(QString::number(CTavrixDlgSelectComp::kGameCombo));
  games->setCurrentIndex(3);
  const uint32_t chosen = GetItemData(games, 3);
  QRadioButton* orders[] = {dialog.findChild<QRadioButton*>(QString::number(CTavrixDlgSelectComp::kAscending)),
                            dialog.findChild<QRadioButton*>(QString::number(CTavrixDlgSelectComp::kDescending))};
  int order = 1;
  for (auto _ : state) {
    orders[order]->click();
    order = 1 - order;
    if (GetItemData(games, games->currentIndex()) != chosen) {
      state.SkipWithError("the chosen game is not kept");
      break;
    }
  }
}
BENCHMARK(BM_OpenGameSortSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  CVXSocRecordFactory factory;
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
