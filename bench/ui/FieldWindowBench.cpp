// The field window (offscreen, 598 x 262, its place in the play-by-play view
// of 1000 x 600) on a season of 30 soccer games: 29 entered through the
// mediator, the last one open with about 250 plays entered, 40 of them
// shots with field points:
// - one paint of the field with the open period's 40 shots: target median
//   under 5 ms (paint_median_ms);
// - one click on the pitch: the shot placed and drawn, the play entry bar
//   told its play and point (its quick-entry menu dismissed), the shots
//   reloaded from the game: target median under 5 ms (click_median_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/ui/QtBenchMain.h"
#include "bench/support/Timing.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"

namespace {

constexpr int kGames = 30;
constexpr int kPlays = 250;
constexpr int kShots = 40;

// The last game open in the field window, its plays entered through the
// mediator: line-ups of jerseys 1 to 11, then fouls of both teams' field
// players with a shot with a point every sixth play.
struct FieldGame {
  FieldGame() : season("Fall", kGames) {
    std::vector<double> ignored;
    while (season.GamesEntered() < season.Games() - 1) season.EnterNextGame(ignored);
    season.OpenGameForView(season.Games() - 1);
    // The view's editor and mediator, made once the entered games' are gone.
    editor = std::make_unique<CTavrixPbpTreeCtrl>(items);
    mediator = std::make_unique<CVXSocPlaybyPlayMediator>();
    bar = std::make_unique<CVXSocDlgBarPlayEntry>();
    bar->Initialize();
    mediator->Initialize();
    EnterPlays();

    parent.resize(1000, 600);
    window.Create(&parent, QRect(2, 43, 598, 262));
    window.SetEntryBar(bar.get());
    window.SetLeftTeam(static_cast<int>(GActiveTeam::GetHomeTMID().GetValue()));
    parent.show();
    window.show();
    window.RefreshShots();
    QApplication::processEvents();
  }

  void EnterPlays() {
    std::vector<uint32_t> fieldPlayers[2];
    for (int side = 0; side < 2; ++side) {
      const TTmID team = side ? GActiveTeam::GetVisitorTMID() : GActiveTeam::GetHomeTMID();
      std::vector<CTavrixDBPlayerRec> roster;
      CTavrixDBPlayerRec::GetArray(roster, team, 1, nullptr, 0);
      for (const CTavrixDBPlayerRec& player : roster) {
        const int jersey = platform::AtoI(player.m_sNumber);
        if (jersey < 1 || jersey > 11) continue;
        const int32_t position = CVXSocSegment::GetPositionSubType(player.m_sPosition);
        refused += !mediator->AddSegment(NewSocPlay(SOC_PLAY_STARTER, position, {player.GetAutoNumber()}, 0));
        if (player.m_sPosition != "G") fieldPlayers[side].push_back(player.GetAutoNumber());
      }
    }
    int shots = 0;
    for (int play = 0; play < kPlays; ++play) {
      const std::vector<uint32_t>& players = fieldPlayers[play % 2];
      const uint32_t player = players[static_cast<size_t>(play / 2) % players.size()];
      const bool shot = play % 6 == 0 && shots < kShots;
      CVXSocSegment* segment = NewSocPlay(shot ? SOC_PLAY_SHOT : SOC_PLAY_FOUL, shot ? SOC_SUB_WIDE : SOC_SUB_NONE,
                                          {player}, 10 * (play + 1));
      if (shot) segment->SetCoordinates(300 + (shots * 97) % 1800, 300 + (shots * 211) % 2100);
      shots += shot;
      refused += !mediator->AddSegment(segment);
    }
  }

  bench_support::LiveSeason season;
  int refused = 0;  // plays the mediator did not take
  CTavrixMemoryTreeItems items;
  std::unique_ptr<CTavrixPbpTreeCtrl> editor;
  std::unique_ptr<CVXSocPlaybyPlayMediator> mediator;
  std::unique_ptr<CVXSocDlgBarPlayEntry> bar;
  CScriptedPopupMenu menu;  // every quick-entry menu dismissed
  QWidget parent;
  CVXSocWndField window;
};

// Made by the first benchmark; its widgets go before the application.
std::unique_ptr<FieldGame> g_pGame;

FieldGame& Game() {
  if (!g_pGame) g_pGame = std::make_unique<FieldGame>();
  return *g_pGame;
}

void PaintField(benchmark::State& state) {
  FieldGame& game = Game();
  std::vector<double> millis;
  for (auto _ : state) {
    for (int paint = 0; paint < 200; ++paint) {
      const auto start = std::chrono::steady_clock::now();
      game.window.repaint();
      millis.push_back(bench_support::MillisSince(start));
    }
  }
  state.counters["shots"] = game.window.GetField().GetShots().GetSize();
  state.counters["refused"] = game.refused;
  bench_support::ReportMedianAndP90(state.counters, millis, "paint_");
}
BENCHMARK(PaintField)->Iterations(1)->Unit(benchmark::kMillisecond);

void ClickField(benchmark::State& state) {
  FieldGame& game = Game();
  std::vector<double> millis;
  for (auto _ : state) {
    for (int click = 0; click < 100; ++click) {
      const QPoint point(120 + (click * 37) % 360, 20 + (click * 53) % 220);
      const auto start = std::chrono::steady_clock::now();
      QTest::mousePress(&game.window, Qt::LeftButton, {}, point);
      millis.push_back(bench_support::MillisSince(start));
      QTest::mouseRelease(&game.window, Qt::LeftButton, {}, point);
      QApplication::processEvents();
    }
  }
  bench_support::ReportMedianAndP90(state.counters, millis, "click_");
}
BENCHMARK(ClickField)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] { g_pGame.reset(); });
}
