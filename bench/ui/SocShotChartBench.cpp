// The shot charts of a game of a season of 30 games of about 250 plays each,
// entered live: one team page with its chart (601, target under 20 ms), the
// page of every shooter of the team (605, under 200 ms), and one player's
// page (603) of the same game, so that the all-players page can be told
// against the shooters' count times one player page (within 1.2: the team's
// shots are read once, each panel only filtered). Each report is made by the
// soccer catalogue, as the shot-chart dialog runs it. Reports the medians as
// median_ms, the panels as shooters and the ratio as ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/BenchRunner.h"
#include "bench/support/Timing.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/SocReportFactory.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 30;

// The live season with its first game open and prepared for the charts.
class CShotChartRun {
 public:
  CShotChartRun() {
    m_season.EnterAllGames();
    platform::AppProfile::SetIniPath(m_season.Folder() / "Tavrix Soccer.ini");
    m_season.OpenGameForView(0);
    const std::unique_ptr<CTavrixPrint> report(CVXSocReportFactory().CreateNewReport(601));
    report->InitializeFromInGame(1);
    CVxRegistry().PoSetSelPeriodsArray("0", "");
    fs::create_directories(GTavrixNameGenerator::GetShotChartPath());
    m_home = GTavrixActiveCompClient::GetActiveComp()->GetHomeTMID().GetValue();
  }

  // Writes the report for the home team (and player); its page, "" when it gives 0.
  std::string Write(int reportID, uint32_t player = 0) const {
    const std::unique_ptr<CTavrixPrint> report(CVXSocReportFactory().CreateNewReport(reportID));
    if (player) report->SetPlayerForReport(TPlrID(player));
    return report && report->ExportFile(0, TTmID(m_home)) == 1 ? report->GetFilePath() : std::string();
  }
  // The players of the all-players page's panels.
  static std::vector<uint32_t> Shooters(const std::string& page) {
    const std::string html = testing_support::ReadFile(page);
    static const std::regex image("<IMG SRC=\"sc_indall0_([0-9]+)\\.jpeg\"");
    std::vector<uint32_t> players;
    for (std::sregex_iterator it(html.begin(), html.end(), image), end; it != end; ++it)
      players.push_back(static_cast<uint32_t>(std::stoul((*it)[1])));
    return players;
  }

 private:
  bench_support::LiveSeason m_season{"Fall", kGames};
  uint32_t m_home = 0;
};

CShotChartRun& Run() {
  static CShotChartRun run;
  return run;
}

// The median milliseconds of `iterations` writes of the report.
double MedianOf(benchmark::State& state, int reportID, uint32_t player = 0) {
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (Run().Write(reportID, player).empty()) state.SkipWithError("the report gave 0");
    millis.push_back(bench_support::MillisSince(start));
  }
  return bench_support::Median(millis);
}

void TeamPage(benchmark::State& state) { state.counters["median_ms"] = MedianOf(state, 601); }
BENCHMARK(TeamPage)->Iterations(20)->Unit(benchmark::kMillisecond);

void AllPlayersPage(benchmark::State& state) {
  const std::vector<uint32_t> shooters = CShotChartRun::Shooters(Run().Write(605));
  if (shooters.empty()) {
    state.SkipWithError("the team has no shooters");
    return;
  }
  state.counters["median_ms"] = MedianOf(state, 605);
  state.counters["shooters"] = static_cast<double>(shooters.size());
}
BENCHMARK(AllPlayersPage)->Iterations(10)->Unit(benchmark::kMillisecond);

// The all-players page over its shooters' count of one player's page.
void AllPlayersAgainstPlayerPages(benchmark::State& state) {
  const std::vector<uint32_t> shooters = CShotChartRun::Shooters(Run().Write(605));
  if (shooters.empty()) {
    state.SkipWithError("the team has no shooters");
    return;
  }
  std::vector<double> all;
  std::vector<double> one;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (Run().Write(605).empty()) state.SkipWithError("605 gave 0");
    all.push_back(bench_support::MillisSince(start));
    start = std::chrono::steady_clock::now();
    if (Run().Write(603, shooters.front()).empty()) state.SkipWithError("603 gave 0");
    one.push_back(bench_support::MillisSince(start));
  }
  const double player = bench_support::Median(one);
  state.counters["player_median_ms"] = player;
  state.counters["ratio"] = bench_support::Median(all) / (player * static_cast<double>(shooters.size()));
}
BENCHMARK(AllPlayersAgainstPlayerPages)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

// The charts draw text, which needs a graphical application.
int main(int argc, char** argv) { return bench_support::RunQtBenchmarks(argc, argv, [] {}); }
