// The season print-outs on a season of 30 soccer games of about 250 plays
// each, offscreen: the dialog opened (target under 300 ms), a collection
// shown (under 50 ms), GO of "Box Score" over the 30 games, whose own work
// (saves, season-played rebuild, style sheet, index) is the run less the box
// scores it writes (under 150 ms, and the run within 1.3 times the box
// scores), and the conference statistics combined over a league of 12
// teams and 66 games (under 100 ms). Reports the medians as median_ms (own_ms, ratio for GO).
#include <benchmark/benchmark.h>

#include <QListWidget>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/printouts/SocConfStats.h"
#include "soccer/ui/printouts/SocDlgPrintOuts.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 30;
constexpr char kCollection[] = "Bench";

// The soccer dialog, timing the reports it writes.
class CTimedPrintOuts : public CVXSocDlgPrintOuts {
 public:
  void DoReport(int reportId, TTmID team) override {
    const auto start = std::chrono::steady_clock::now();
    CVXSocDlgPrintOuts::DoReport(reportId, team);
    m_dReportMillis += bench_support::MillisSince(start);
  }
  double m_dReportMillis = 0;
};

// The live season and a stored collection of its first team's box scores.
class CPrintOutsSeason {
 public:
  CPrintOutsSeason() {
    m_season.EnterAllGames();
    const fs::path folder = m_season.Folder() / "reports";
    fs::create_directories(folder);
    platform::AppProfile::SetIniPath(m_season.Folder() / "Tavrix Soccer.ini");
    platform::CDaoRecordset games(GTavrixSeasonDBClient::GetDatabase());
    games.Open(platform::dbOpenSnapshot, "SELECT H_TMID FROM COMPETITIONS;");
    const uint32_t team = static_cast<uint32_t>(games.GetFieldValue("H_TMID").GetI4()), group = 1, rule = 0;
    CVxRegistry settings;
    std::string target = folder.string();
    settings.PoSetTargetFolder(target, kCollection);
    settings.PoSetSelReportGroup(&group, kCollection);
    settings.PoSetSelSeason("Fall", kCollection);
    settings.PoSetSelTeam(&team, kCollection);
    settings.PoSetSelCompType(&rule, kCollection);
    settings.PoSetRepIdArray({100}, kCollection);
    CVxRegistry::PoSetCollectionNamesIni({kCollection});
  }

 private:
  bench_support::LiveSeason m_season{"Fall", kGames};
};

CPrintOutsSeason& Season() {
  static CPrintOutsSeason season;
  return season;
}

// Selects the stored collection alone.
void SelectCollection(CTavrixDlgPrintOuts& dialog) {
  auto* list = dialog.findChild<QListWidget*>("6207");
  list->clearSelection();
  list->item(1)->setSelected(true);
}

void DialogOpened(benchmark::State& state) {
  Season();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CVXSocDlgPrintOuts dialog;
    dialog.show();
    QApplication::processEvents();
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(DialogOpened)->Iterations(10)->Unit(benchmark::kMillisecond);

void CollectionShown(benchmark::State& state) {
  Season();
  CVXSocDlgPrintOuts dialog;
  dialog.show();
  QApplication::processEvents();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    dialog.ShowCollection(kCollection);
    millis.push_back(bench_support::MillisSince(start));
    dialog.ShowCollection({});
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(CollectionShown)->Iterations(20)->Unit(benchmark::kMillisecond);

void GoOfTheBoxScores(benchmark::State& state) {
  Season();
  CTimedPrintOuts dialog;
  dialog.show();
  QApplication::processEvents();
  SelectCollection(dialog);
  std::vector<double> own, ratios, totals;
  for (auto _ : state) {
    dialog.m_dReportMillis = 0;
    const auto start = std::chrono::steady_clock::now();
    dialog.OnOK();
    const double total = bench_support::MillisSince(start);
    totals.push_back(total);
    own.push_back(total - dialog.m_dReportMillis);
    ratios.push_back(dialog.m_dReportMillis > 0 ? total / dialog.m_dReportMillis : 0);
  }
  state.counters["median_ms"] = bench_support::Median(totals);
  state.counters["own_ms"] = bench_support::Median(own);
  state.counters["ratio"] = bench_support::Median(ratios);
}
BENCHMARK(GoOfTheBoxScores)->Iterations(5)->Unit(benchmark::kMillisecond);

// A league of 12 teams of 10 players and their pseudo-players, each team
// playing each other once (66 games), every player with one row of
// statistics in each of his team's games; the working set selects the games.
void AddLeague() {
  constexpr int kTeams = 12, kPlayers = 10;
  constexpr uint32_t kFirstTeam = 5000;
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetDatabase();
  platform::CTransaction transaction(database);
  std::vector<std::vector<int32_t>> players(kTeams);
  for (int team = 0; team < kTeams; ++team) {
    for (int player = 0; player <= kPlayers; ++player) {
      const bool pseudo = player == 0;
      database.Execute("INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME) VALUES (?, ?, ?);",
                       {kFirstTeam + team, pseudo ? std::string("TM") : std::to_string(player),
                        pseudo ? std::string("TEAM") : "Player" + std::to_string(player)});
      platform::CDaoRecordset last(&database);
      last.Open(platform::dbOpenSnapshot, "SELECT Max(PLRID) AS ID FROM ROSTERS;");
      players[team].push_back(last.GetFieldValue("ID").GetI4());
    }
  }
  CVxRegistry::IdArray games;
  for (int home = 0; home < kTeams; ++home) {
    for (int visitor = home + 1; visitor < kTeams; ++visitor) {
      database.Execute("INSERT INTO COMPETITIONS (H_TMID, V_TMID) VALUES (?, ?);",
                       {kFirstTeam + home, kFirstTeam + visitor});
      platform::CDaoRecordset last(&database);
      last.Open(platform::dbOpenSnapshot, "SELECT Max(COMPID) AS ID FROM COMPETITIONS;");
      const int32_t game = last.GetFieldValue("ID").GetI4();
      games.push_back(static_cast<uint32_t>(game));
      for (int team : {home, visitor}) {
        for (int32_t player : players[team]) {
          database.Execute("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, G, SOG, F) VALUES (?, ?, 1, 1, 2, 1);",
                           {player, game});
          database.Execute("INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM, COMPPLAYED) VALUES (?, ?, 0, 1);",
                           {game, player});
        }
      }
    }
  }
  transaction.Commit();
  CVxRegistry().PoSetSelCompIdArray(games, "");
}

void ConferenceStatsCombined(benchmark::State& state) {
  Season();
  AddLeague();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    UVXSocConfStats::CombineConferenceStats();
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(ConferenceStatsCombined)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
