// The soccer season, game-by-game and highs reports of one team: on the 30
// live games of about 250 plays each, the twelve reports with the
// games-played rebuild (target under 1 s) and the player game-by-game report
// alone (under 300 ms); then the twelve on box-score seasons of 30 and of 60
// games, whose ratio shows the work grows with the games. Each report is made
// by the soccer catalogue and written into the working set's report folder.
// Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/SocReportFactory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kReports[] = {300, 301, 302, 303, 304, 400, 401, 402, 403, 500, 501, 502};
constexpr uint32_t kTeam = 1;

// Points the working set at the open season: every game selected, the
// report folder beside the season.
void SelectSeason(const std::string& season) {
  const fs::path folder = GTavrixNameGenerator::GetSeasonPath(season) / "reports";
  fs::create_directories(folder);
  std::vector<CTavrixDBCompRec> games;
  CTavrixDBCompRec::GetArray(games);
  CVxRegistry::IdArray ids;
  for (const CTavrixDBCompRec& game : games) ids.push_back(game.GetAutoNumber());
  CVxRegistry registry;
  registry.PoSetSelSeason(season, "");
  registry.PoSetTargetFolder(folder.string(), "");
  registry.PoSetSelCompIdArray(ids, "");
}

// The team's first player, the player of the single-player reports.
TPlrID FirstPlayer() {
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(kTeam), 1, nullptr, 0);
  return players.empty() ? TPlrID() : TPlrID(players.front().GetAutoNumber());
}

bool Write(int reportID) {
  const std::unique_ptr<CTavrixPrint> report(CVXSocReportFactory().CreateNewReport(reportID));
  if (!report) return false;
  report->SetPlayerForReport(FirstPlayer());
  return report->ExportFile(0, TTmID(kTeam)) == 1;
}

bool WriteAll() {
  if (!GTavrixSeasonStatements::UpdateSeasonPlayedTable()) return false;
  for (const int id : kReports)
    if (!Write(id)) return false;
  return true;
}

bench_support::LiveSeason& Live() {
  static bench_support::LiveSeason* season = [] {
    auto* live = new bench_support::LiveSeason("Fall", 30);
    live->EnterAllGames();
    platform::AppProfile::SetIniPath(live->Folder() / "Tavrix Soccer.ini");
    return live;
  }();
  GTavrixSeasonDBClient::OpenSeason("Fall", GTavrixNameGenerator::GetCommonTavrixAppPath());
  SelectSeason("Fall");
  return *season;
}

void TwelveReportsOfALiveSeason(benchmark::State& state) {
  Live();
  bench_support::MeasureMedian(state, WriteAll, "a report gave 0");
}
BENCHMARK(TwelveReportsOfALiveSeason)->Iterations(5)->Unit(benchmark::kMillisecond);

void PlayerGameByGameOfALiveSeason(benchmark::State& state) {
  Live();
  GTavrixSeasonStatements::UpdateSeasonPlayedTable();
  bench_support::MeasureMedian(state, [] { return Write(400); }, "the report gave 0");
}
BENCHMARK(PlayerGameByGameOfALiveSeason)->Iterations(10)->Unit(benchmark::kMillisecond);

// A box-score season of the given games in the live season's data root.
void TwelveReportsOfABoxScoreSeason(benchmark::State& state) {
  Live();
  const int games = static_cast<int>(state.range(0));
  const std::string season = "Open" + std::to_string(games);
  bench_support::MakeOpenSeason(season, games, 25, 2);
  // Its players made active, as a roster entered in the program is.
  GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE ROSTERS SET PLRACTIVE = -1;");
  SelectSeason(season);
  bench_support::MeasureMedian(state, WriteAll, "a report gave 0");
}
BENCHMARK(TwelveReportsOfABoxScoreSeason)->Arg(30)->Arg(60)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
