// Live entry through the soccer play entry bar in its window (offscreen) on a
// season of 30 soccer games of about 250 plays each: 29 games entered through
// the mediator, then the last one's plays typed into the bar beside the
// play-by-play tree, both in-game strips, both statistics lists, the line
// score and the game-in-progress bar:
// - one play from Enter to the refreshed strips, lists, line score and bar,
//   their repaint included: target median under 15 ms (median_ms, p90_ms);
//   refresh_ms is the median up to the refreshed panes, before the repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/ui/QtBenchMain.h"
#include "bench/support/Timing.h"
#include "bench/ui/EntryBarDriving.h"
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/query/SQLAggregate.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/editor/ui/QtPbpTree.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/text/Text.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "soccer/ui/dialogs/SocLineupDialogsQt.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"
#include "soccer/ui/lists/SocInGameListCtrl.h"
#include "soccer/ui/lists/SocLineScoreListCtrl.h"
#include "soccer/ui/lists/SocPbpStatListCtrl.h"

namespace {

using bench_support::PlayCount;
using bench_support::Type;

constexpr int kGames = 30;
constexpr int kPlays = 250;

// The view's part: the players of the window's in-game strips.
class WindowView : public IVXSocPbpView {
 public:
  WindowView(CVXSocPlaybyPlayMediator& mediator, const CVXSocInGameListCtrl& home, const CVXSocInGameListCtrl& visitor)
      : m_mediator(mediator), m_home(home), m_visitor(visitor) {}
  void SetActiveTeam(const TTmID&) override {}
  void DrawShot(const CVXSocShot&) override {}
  TTmID GetTopTeam() const override { return TTmID(); }
  void RefreshField() override {}
  int GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) override {
    (team == GActiveTeam::GetHomeTMID() ? m_home : m_visitor).GetPlayersInGame(players);
    return static_cast<int>(players.size());
  }
  void SelectTeam(const TTmID& team) override { m_mediator.SetActiveTeam(team); }

 private:
  CVXSocPlaybyPlayMediator& m_mediator;
  const CVXSocInGameListCtrl& m_home;
  const CVXSocInGameListCtrl& m_visitor;
};

// The season with every game but the last entered through the mediator, the
// last one open. Made before the window: each game entered has a view of its
// own, which registers its mediator and editor while it lives.
struct EnteredSeason {
  EnteredSeason() : season("Fall", kGames) {
    std::vector<double> ignored;
    while (season.GamesEntered() < season.Games() - 1) season.EnterNextGame(ignored);
    season.OpenGameForView(season.Games() - 1);
  }
  bench_support::LiveSeason season;
};

// The last game in the live-entry window with both line-ups on the field.
struct WindowGame {
  CVXSocPlaybyPlayMediator::ViewRegistration viewRegistration;
  WindowGame() {
    for (const char* field : {"G", "A", "SOG", "SNOG", "CK", "F", "YC"})
      columns.AddColumn(field, field, CTavrixColumnArray::kStatColumn | CTavrixColumnArray::kRightJustify, {},
                        SQL_SUM, 40);
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(&tree);
    auto* panes = new QVBoxLayout;
    for (QWidget* pane : std::initializer_list<QWidget*>{&gip, &score, &visitorField, &homeField, &visitorList,
                                                         &homeList})
      panes->addWidget(pane);
    layout->addLayout(panes, 1);
    layout->addWidget(&bar);
    homeField.InitializeList(GActiveTeam::GetHomeTMID());
    visitorField.InitializeList(GActiveTeam::GetVisitorTMID());
    homeList.InitializeList(GActiveTeam::GetHomeTMID(), &columns);
    visitorList.InitializeList(GActiveTeam::GetVisitorTMID(), &columns);
    score.InitializeList(0);
    mediator.SetLists(&homeField, &visitorField, &homeList, &visitorList);
    mediator.SetGIPBar(&gip);
    mediator.SetGameScore(&score);
    mediator.SetLineupDialogs(&dialogs);
    viewRegistration = CVXSocPlaybyPlayMediator::InstallSocView(&view);
    bar.setFixedSize(560, 280);
    bar.Initialize();
    bar.ArrangeControls(0);
    mediator.Initialize();
    window.resize(1400, 820);
    window.show();
    QApplication::processEvents();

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
  }
  ~WindowGame() { viewRegistration.Reset(); }

  EnteredSeason entered;
  CTavrixColumnArray columns;
  QWidget window;
  CTavrixQtPbpTree tree{&window};
  CVXSocInGameListCtrl homeField{&window};
  CVXSocInGameListCtrl visitorField{&window};
  CVXSocPbpStatListCtrl homeList{&window};
  CVXSocPbpStatListCtrl visitorList{&window};
  CVXSocPbpLineScoreListCtrl score{&window};
  CVXSocDlgBarGameInProgress gip{&window};
  CVXSocPlaybyPlayMediator mediator;
  WindowView view{mediator, homeField, visitorField};
  CVXSocLineupDialogs dialogs{mediator, &window};
  CVXSocDlgBarPlayEntry bar;
};

// Made by the first benchmark; its widgets go before the application.
std::unique_ptr<WindowGame> g_pGame;

WindowGame& Game() {
  if (!g_pGame) g_pGame = std::make_unique<WindowGame>();
  return *g_pGame;
}

// One iteration enters the game's plays; the counters are over single plays:
// fouls and wide shots of both teams by their field players, ten seconds
// apart, each typed as the scorer types it and timed from Enter.
void EnterPlayThroughTheBar(benchmark::State& state) {
  WindowGame& game = Game();
  CVXSocDlgBarPlayEntry& bar = game.bar;
  QWidget* possession = bar.findChild<QWidget*>("1002");
  std::vector<double> millis, refreshMillis;
  for (auto _ : state) {
    for (int play = 0; play < kPlays; ++play) {
      const TTmID team = play % 2 ? GActiveTeam::GetVisitorTMID() : GActiveTeam::GetHomeTMID();
      if (GActiveTeam::GetActiveTMID() != team) QTest::keyClick(possession, Qt::Key_X);
      QTest::keyClick(possession, play % 4 < 2 ? Qt::Key_F : Qt::Key_M);
      Type(bar, "1002", std::to_string(2 + play % 10));
      Type(bar, "1028", TTime(45 * 60 - 10 * (play + 1)).GetFormattedTime(':'));
      // What typing left to draw is drawn before the timing starts.
      QApplication::processEvents();
      const int before = PlayCount();
      const auto start = std::chrono::steady_clock::now();
      QTest::keyClick(possession, Qt::Key_Return);
      refreshMillis.push_back(bench_support::MillisSince(start));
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
  state.counters["refresh_ms"] = bench_support::Median(refreshMillis);
}
BENCHMARK(EnterPlayThroughTheBar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] { g_pGame.reset(); });
}
