// Opening a season through the engine's season database (target: median
// under 20 ms) on a season of 30 games made from the season template: the
// season is switched to and its teams and rosters read, as the start page
// does before a game is opened. Reports the median as median_ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"

namespace {

namespace fs = std::filesystem;
using platform::COleVariant;

constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPeriods = 4;

// A data root and program folder of the run, removed at its end.
struct BenchRoot {
  BenchRoot() {
    std::string pattern = (fs::temp_directory_path() / "vxseasonbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
    setenv("CORVALEN_HOME", path.c_str(), 1);
    fs::current_path(path);
    GTavrixNameGenerator::SetCommonTavrixAppPath();
  }
  ~BenchRoot() {
    GTavrixSeasonDBClient::CloseSeason();
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

void MakeSeason(const std::string& season) {
  fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
  CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(season));
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
  db.BeginTrans();
  for (int team = 1; team <= 2; ++team) {
    db.Execute("INSERT INTO TEAMS (TMID, TEAMSHORT) VALUES (?, ?)", {COleVariant(team), COleVariant("Team")});
    for (int player = 0; player < kPlayersPerTeam; ++player) {
      db.Execute("INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME) VALUES (?, ?, ?)",
                 {COleVariant(team), COleVariant(std::to_string(player + 1)), COleVariant("Player")});
    }
  }
  for (int game = 1; game <= kGames; ++game) {
    db.Execute("INSERT INTO COMPETITIONS (H_TMID, V_TMID) VALUES (1, 2)");
    for (int plrid = 1; plrid <= 2 * kPlayersPerTeam; ++plrid) {
      for (int period = 1; period <= kPeriods; ++period) {
        db.Execute("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM) VALUES (?, ?, ?)",
                   {COleVariant(plrid), COleVariant(game), COleVariant(period)});
      }
    }
  }
  db.CommitTrans();
  GTavrixSeasonDBClient::CloseSeason();
}

void OpenSeason(benchmark::State& state) {
  static const BenchRoot root;
  static const bool made = (MakeSeason("Fall"), MakeSeason("Spring"), true);
  benchmark::DoNotOptimize(made);
  std::vector<double> millis;
  int pass = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GTavrixSeasonDBClient::OpenSeason(pass++ % 2 ? "Fall" : "Spring", GTavrixNameGenerator::GetCommonTavrixAppPath());
    for (const char* table : {"TEAMS", "ROSTERS"}) {
      CTavrixDBSeasonRecordset rows;
      rows.Open(platform::dbOpenSnapshot, std::string("SELECT * FROM ") + table);
      for (; !rows.IsEOF(); rows.MoveNext()) benchmark::DoNotOptimize(rows.GetFieldValue(1));
    }
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::nth_element(millis.begin(), millis.begin() + static_cast<std::ptrdiff_t>(millis.size() / 2), millis.end());
  state.counters["median_ms"] = millis[millis.size() / 2];
}
BENCHMARK(OpenSeason)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
