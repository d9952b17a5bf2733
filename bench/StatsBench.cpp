// The live statistics of an open game of a 30-game season: one play's
// statistics writes through the single-statistic accessors, change posts
// included (target: median under 1 ms), and the whole game's statistics
// read for the box score, one statistics record per player (target: median
// under 5 ms). Reports the medians as median_ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"

namespace {

namespace fs = std::filesystem;
using platform::COleVariant;

constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPeriods = 2;
constexpr const char* kSeason = "Fall";
constexpr const char* kBoxColumns[] = {"PLAYED", "STARTED", "MINUTES", "SNOG", "SOG", "G", "POST", "CROSSBAR",
                                       "A", "OG", "GWG", "CK", "PKM", "PKA", "OFFSIDE", "F", "YC", "RC", "B", "SV",
                                       "GA", "SHO"};

double Median(std::vector<double>& values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// A season of 30 played games with their statistics rows, the last one open
// in period 1, on a data root removed at the end of the run.
struct OpenGame {
  OpenGame() : app(GTavrixNameGenerator::GetAppName()) {
    std::string pattern = (fs::temp_directory_path() / "vxstatsbench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root = pattern;
    setenv("CORVALEN_HOME", root.c_str(), 1);
    fs::current_path(root);
    GTavrixNameGenerator::SetCommonTavrixAppPath();
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    GTavrixAppClient::SetApp(&app);
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(kSeason));
    GTavrixSeasonDBClient::OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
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
      db.Execute("INSERT INTO COMPETITIONS (H_TMID, V_TMID, STATUS, ENTRYMODE) VALUES (1, 2, 1, 0)");
      for (int plrid = 1; plrid <= 2 * kPlayersPerTeam; ++plrid) {
        for (int period = 1; period <= kPeriods; ++period) {
          db.Execute("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, SOG, G) VALUES (?, ?, ?, 1, 2, 1)",
                     {COleVariant(plrid), COleVariant(game), COleVariant(period)});
        }
      }
    }
    db.CommitTrans();
    if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, kGames, 1)) std::abort();
  }
  ~OpenGame() {
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    GTavrixSeasonDBClient::CloseSeason();
    GTavrixAppClient::SetApp(nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  fs::path root;
  CTavrixApp app;
  platform::ScopedPromptRecorder prompt;  // takes the change posts as the main window
};

OpenGame& Game() {
  static OpenGame game;
  return game;
}

// A goal with an assist: the scorer's shot and goal, the assist, the
// opposing keeper's goal against.
void OnePlay(benchmark::State& state) {
  OpenGame& game = Game();
  std::vector<double> millis;
  for (auto _ : state) {
    game.prompt->m_posted.clear();
    const auto start = std::chrono::steady_clock::now();
    CTavrixDBSeasonSingleStat("SOG", 1).AddToStat(TPlrID(5), 1);
    CTavrixDBSeasonSingleStat("G", 1).AddToStat(TPlrID(5), 1);
    CTavrixDBSeasonSingleStat("A", 1).AddToStat(TPlrID(7), 1);
    CTavrixDBSeasonSingleStat("GA", 1).AddToStat(TPlrID(kPlayersPerTeam + 1), 1);
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Median(millis);
}
BENCHMARK(OnePlay)->Unit(benchmark::kMillisecond);

// Every player's box-score columns summed over the game's periods.
void BoxScoreRead(benchmark::State& state) {
  Game();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int plrid = 1; plrid <= 2 * kPlayersPerTeam; ++plrid) {
      CTavrixStatRecord record;
      record.SetTable("SEASON");
      record.AddNewFilter("PLRID", COleVariant(plrid));
      for (const char* column : kBoxColumns) record.AddStat(column, SQL_SUM, COleVariant(int32_t{0}));
      benchmark::DoNotOptimize(record.GetRecord(0, 0));
    }
    millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = Median(millis);
}
BENCHMARK(BoxScoreRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
