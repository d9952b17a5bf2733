// The career reports dialog. Its grid filled for a 25-player team whose nine
// other included seasons hold 25 players each (team matched in every season,
// linked seasons read from each), beside the fill over one season alone, in
// one dialog and in a new dialog each time: under 200 ms, and within 10
// times the one-season fill. "Automatic" on the 30 live games of a season:
// under 100 ms.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <memory>
#include <string>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/BenchSeason.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/admin/careers/CareerReports.h"
#include "engine/admin/careers/CareerSeasonStore.h"
#include "engine/admin/careers/CareerStats.h"
#include "engine/admin/careers/ui/DlgCareer.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/ui/grid/QLGridListCtrl.h"
#include "platform/db/Transaction.h"

namespace {

constexpr int kPlayers = 25;

std::string SeasonName(int index) { return "Career " + std::to_string(2000 + index); }

// Seasons 1 to `seasons`, each with the team "Aces" of code "A1" and the same
// 25 players, included in that order; the last one is the season chosen.
void MakeCareerSeasons(int seasons) {
  for (int index = 1; index <= seasons; ++index) {
    const std::string season = SeasonName(index);
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(season));
    tagCareerSeasonMap entry{index, std::to_string(index), season};
    WriteCareerSettings(entry);
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
    platform::CTransaction transaction(*GTavrixSeasonDBClient::GetSeasonDB());
    CTavrixDBTeamRec team;
    team.m_sLocation = "Aces";
    team.m_sTeamCode = "A1";
    team.AddRecord();
    for (int number = 1; number <= kPlayers; ++number) {
      CTavrixDBPlayerRec player;
      player.m_lTmID = static_cast<int32_t>(team.m_ulTmID);
      player.m_sNumber = std::to_string(number);
      player.m_sFirstName = "First" + std::to_string(number);
      player.m_sLastName = "Last" + std::to_string(number);
      player.AddRecord();
    }
    transaction.Commit();
  }
  GTavrixSeasonDBClient::CloseSeason();
}

// The team chosen in a dialog on the last season; the rows of its grid.
int ChooseTeam(CTavrixDlgCareer& dialog, int seasons) {
  auto* chosen = dialog.findChild<QComboBox*>(QString::number(CTavrixDlgCareer::kSeasonCombo));
  chosen->setCurrentIndex(chosen->findText(QString::fromStdString(SeasonName(seasons))));
  dialog.OnSelchangeSeason();
  dialog.findChild<QComboBox*>(QString::number(CTavrixDlgCareer::kTeamCombo))->setCurrentIndex(0);
  dialog.OnSelchangeTeam();
  return dialog.findChild<CQLGridListCtrl*>(QString::number(CTavrixDlgCareer::kPlayerGrid))->rowCount();
}

// `fresh`: a new dialog every time (each season's database opened again),
// else the team chosen again in one dialog.
void FillGrid(benchmark::State& state, int seasons, bool fresh) {
  const bench_support::BenchRoot root;
  MakeCareerSeasons(seasons);
  auto dialog = std::make_unique<CTavrixDlgCareer>();
  int rows = 0;
  for (auto _ : state) {
    if (fresh) dialog = std::make_unique<CTavrixDlgCareer>();
    rows = ChooseTeam(*dialog, seasons);
  }
  if (rows != kPlayers) state.SkipWithError(("the grid shows " + std::to_string(rows) + " rows").c_str());
  state.counters["seasons"] = seasons;
}

void BM_CareerGridTenSeasons(benchmark::State& state) { FillGrid(state, 10, false); }
BENCHMARK(BM_CareerGridTenSeasons)->Unit(benchmark::kMillisecond);

void BM_CareerGridOneSeason(benchmark::State& state) { FillGrid(state, 1, false); }
BENCHMARK(BM_CareerGridOneSeason)->Unit(benchmark::kMillisecond);

void BM_CareerGridTenSeasonsNewDialog(benchmark::State& state) { FillGrid(state, 10, true); }
BENCHMARK(BM_CareerGridTenSeasonsNewDialog)->Unit(benchmark::kMillisecond);

void BM_CareerGridOneSeasonNewDialog(benchmark::State& state) { FillGrid(state, 1, true); }
BENCHMARK(BM_CareerGridOneSeasonNewDialog)->Unit(benchmark::kMillisecond);

class CBenchApp : public CTavrixApp {
 public:
  CBenchApp() : CTavrixApp(GTavrixNameGenerator::GetAppName()) {}
};

void BM_AutomaticOnLiveSeason(benchmark::State& state) {
  const std::string season = "Fall 2026";
  bench_support::LiveSeason live(season, 30);
  live.EnterAllGames();
  CBenchApp app;
  CTavrixApp::SetCareerStatsUpdater(&CTavrixCareerStats::UpdateCareerStatsAuto);
  CTavrixCareerReports reports;
  reports.ChooseSeason(season);
  reports.ChooseTeam(1);
  for (auto _ : state) reports.UpdateAutomatic();
  CTavrixApp::SetCareerStatsUpdater(nullptr);
}
BENCHMARK(BM_AutomaticOnLiveSeason)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
