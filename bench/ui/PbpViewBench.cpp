// The play-by-play view (offscreen, 1000 x 600 in a main window with the
// game-in-progress bar) on a season of 30 soccer games of about 250 plays:
// - a 250-play game shown in the view, from the initial update to the first
//   paint: target median under 300 ms (show_median_ms);
// - one play typed into the view's entry bar with a field click, from Enter
//   to the refreshed tree, lists, line score and field, repaint included:
//   target median under 15 ms (median_ms, p90_ms);
// - side by side, the next game's scripted plays entered through the
//   mediator alone, without windows: the view's median within 3x of it
//   (view_ratio).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "bench/ui/EntryBarDriving.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/text/Text.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "soccer/ui/view/SocFrameBars.h"

namespace {

using bench_support::PlayCount;
using bench_support::Type;

constexpr int kGames = 30;
constexpr int kPlays = 250;
constexpr int kShows = 10;

// The season entered but its last two games: the views show the last one,
// the mediator alone enters the one before it.
struct Season {
  Season() : season("Fall", kGames) {
    std::vector<double> ignored;
    while (season.GamesEntered() < season.Games() - 2) season.EnterNextGame(ignored);
  }
  bench_support::LiveSeason season;
};

// A main window holding the game-in-progress bar, as the soccer frame does.
class Frame : public QMainWindow, public IVXSocFrameBars {
 public:
  Frame() {
    dock = addToolBar("Game In Progress");
    dock->addWidget(gip);
    setCentralWidget(area);
    resize(1200, 800);
    show();
  }
  CVXSocDlgBarGameInProgress* GetGameInProgressBar() const override { return gip; }
  bool IsGameInProgressBarShown() const override { return !dock->isHidden(); }
  void ShowGameInProgressBar(bool shown) override { dock->setVisible(shown); }

  QWidget* area = new QWidget;
  CVXSocDlgBarGameInProgress* gip = new CVXSocDlgBarGameInProgress;
  QToolBar* dock = nullptr;
};

std::unique_ptr<Season> g_pSeason;
std::unique_ptr<Frame> g_pFrame;
double g_viewMedianMs = 0;  // of EnterPlayThroughTheView

// A new view of the open game, shown as the frame shows it, painted.
std::unique_ptr<CVXSocViewPbp> ShowView() {
  auto view = std::make_unique<CVXSocViewPbp>();
  view->setParent(g_pFrame->area);
  view->setGeometry(0, 0, 1000, 600);
  view->show();
  view->OnInitialUpdate();
  view->OnRecalc(0, CVXSocViewPbp::kRecalcCode);
  view->UpdateView();
  view->repaint();
  QApplication::processEvents();
  return view;
}

void ShowEnteredGame(benchmark::State& state) {
  std::vector<double> millis;
  int plays = 0;
  for (auto _ : state) {
    for (int show = 0; show < kShows; ++show) {
      g_pSeason->season.OpenGameForView(kGames - 3);
      const auto start = std::chrono::steady_clock::now();
      std::unique_ptr<CVXSocViewPbp> view = ShowView();
      millis.push_back(bench_support::MillisSince(start));
      plays = PlayCount();
    }
  }
  state.counters["plays"] = plays;
  state.counters["show_median_ms"] = bench_support::Median(millis);
}
BENCHMARK(ShowEnteredGame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Wide shots and fouls of both teams' field players, ten seconds apart; each
// shot is placed with a click on the attacking half of the field.
void EnterPlayThroughTheView(benchmark::State& state) {
  g_pSeason->season.OpenGameForView(kGames - 1);
  std::unique_ptr<CVXSocViewPbp> view = ShowView();
  CVXSocPlaybyPlayMediator& mediator = view->GetMediator();
  for (const TTmID& team : {GActiveTeam::GetHomeTMID(), GActiveTeam::GetVisitorTMID()}) {
    std::vector<CTavrixDBPlayerRec> roster;
    CTavrixDBPlayerRec::GetArray(roster, team, 1, nullptr, 0);
    for (const CTavrixDBPlayerRec& player : roster) {
      const int jersey = platform::AtoI(player.m_sNumber);
      if (jersey < 1 || jersey > 11) continue;
      mediator.AddSegment(NewSocPlay(SOC_PLAY_STARTER, CVXSocSegment::GetPositionSubType(player.m_sPosition),
                                     {player.GetAutoNumber()}, 0));
    }
  }
  view->OnRecalc(0, CVXSocViewPbp::kRecalcCode);
  CScriptedPopupMenu menu;  // the quick-entry menus dismissed
  CVXSocDlgBarPlayEntry& bar = *view->GetEntryBar();
  CVXSocWndField& field = *view->GetFieldWindow();
  QWidget* possession = bar.findChild<QWidget*>("1002");
  std::vector<double> millis;
  for (auto _ : state) {
    for (int play = 0; play < kPlays; ++play) {
      const bool home = play % 2 == 0;
      const TTmID team = home ? GActiveTeam::GetHomeTMID() : GActiveTeam::GetVisitorTMID();
      if (GActiveTeam::GetActiveTMID() != team) QTest::keyClick(possession, Qt::Key_X);
      if (play % 4 < 2) {
        QTest::keyClick(possession, Qt::Key_F);
      } else {
        const QPoint click(home ? field.width() / 4 : 3 * field.width() / 4, field.height() / 2);
        QTest::mouseClick(&field, Qt::LeftButton, {}, click);
        QTest::mouseClick(bar.GetButton(1551), Qt::LeftButton);  // wide
      }
      Type(bar, "1002", std::to_string(2 + play % 10));
      Type(bar, "1028", TTime(45 * 60 - 10 * (play + 1)).GetFormattedTime(':'));
      QApplication::processEvents();
      const int before = PlayCount();
      const auto start = std::chrono::steady_clock::now();
      QTest::keyClick(possession, Qt::Key_Return);
      QApplication::processEvents();
      millis.push_back(bench_support::MillisSince(start));
      if (PlayCount() != before + 1) {
        state.SkipWithError("a play was not entered");
        return;
      }
    }
  }
  state.counters["plays"] = static_cast<double>(millis.size());
  bench_support::ReportMedianAndP90(state.counters, millis);
  g_viewMedianMs = bench_support::Median(millis);
}
BENCHMARK(EnterPlayThroughTheView)->Iterations(1)->Unit(benchmark::kMillisecond);

// Right after the view's plays: a game entered through the mediator alone.
void EnterPlayThroughTheMediatorAlone(benchmark::State& state) {
  std::vector<double> millis;
  for (auto _ : state) g_pSeason->season.EnterNextGame(millis);
  state.counters["plays"] = static_cast<double>(millis.size());
  bench_support::ReportMedianAndP90(state.counters, millis);
  if (g_viewMedianMs > 0) state.counters["view_ratio"] = g_viewMedianMs / bench_support::Median(millis);
}
BENCHMARK(EnterPlayThroughTheMediatorAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] {
    g_pFrame.reset();
    g_pSeason.reset();
  }, [] {
    g_pSeason = std::make_unique<Season>();
    g_pFrame = std::make_unique<Frame>();
  });
}
