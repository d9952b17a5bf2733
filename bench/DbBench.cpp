// The database layer's figures on a season of 30 games: one statistic added
// through the open game's dynaset (target: median under 50 us), alone and
// inside a play's transaction, FindFirst by a key on a 10,000-row table
// (under 20 us) and opening a season with its open game
// (under 20 ms). Each benchmark reports its median as median_us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/Timing.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Text.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::CDatabase;
using platform::COleVariant;
using platform::CRecordset;
using platform::Format;

// At least 15 games are needed, because the benchmarks below filter on game 15 by its number.
constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPeriods = 4;
constexpr int kStatistics = 30;
constexpr int kBigRows = 10000;

// The season file, made once per run in a temporary folder removed with the run.
const std::string& SeasonFile() {
  // Constructed before the path, so it is destroyed after it at exit; the file stays available to
  // each benchmark until then.
  static const testing_support::TempFolder folder;
  static const std::string path = [] {
    const std::string file = (folder / "Bench.mdb").string();
    CDatabase db;
    db.Create(file);
    // One transaction holds the tables and all rows, including 30 * 36 * 4 = 4,320 SEASON rows and
    // 10,000 BIG rows, so the inserts don't each pay for a commit of their own.
    db.BeginTrans();
    std::string statistics;
    for (int i = 0; i < kStatistics; ++i) statistics += Format(", STAT%02d SHORT DEFAULT 0", i);
    db.Execute("CREATE TABLE TEAMS (TMID COUNTER PRIMARY KEY, TEAMSHORT TEXT(30), TMACTIVE YESNO)");
    db.Execute("CREATE TABLE ROSTERS (PLRID COUNTER PRIMARY KEY, TMID LONG, NUMBER TEXT(4), LASTNAME TEXT(30))");
    db.Execute("CREATE INDEX TMID ON ROSTERS (TMID)");
    db.Execute("CREATE TABLE COMPETITIONS (COMPID COUNTER PRIMARY KEY, H_TMID LONG, V_TMID LONG, [DATE] DATETIME)");
    db.Execute("CREATE TABLE PERIODS (COMPID LONG, TMID LONG, PERIODNUM SHORT, SCORE SHORT)");
    db.Execute("CREATE INDEX COMPID ON PERIODS (COMPID)");
    // The key allows one row per game, player and period; the generated STAT columns rely on their
    // defaults, since the inserts below don't name them.
    db.Execute("CREATE TABLE SEASON (COMPID LONG, PLRID LONG, PERIODNUM SHORT, GOALS SHORT DEFAULT 0" + statistics +
               ", CONSTRAINT PrimaryKey PRIMARY KEY (COMPID, PLRID, PERIODNUM))");
    // Only ID is declared as a key; NUM, which the search benchmark looks up, gets no index here.
    db.Execute("CREATE TABLE BIG (ID COUNTER PRIMARY KEY, NUM LONG, NAME TEXT(30))");
    for (int team = 1; team <= 2; ++team) {
      db.Execute("INSERT INTO TEAMS (TEAMSHORT, TMACTIVE) VALUES (?, TRUE)", {COleVariant(Format("Team %d", team))});
      // The counter numbers the players across both teams: PLRID 1 to 18 belong to team 1 and 19
      // to 36 to team 2. The SEASON rows below depend on this numbering.
      for (int player = 0; player < kPlayersPerTeam; ++player) {
        db.Execute("INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME) VALUES (?, ?, ?)",
                   {COleVariant(team), COleVariant(Format("%d", player + 1)), COleVariant(Format("Player%02d", player))});
      }
    }
    for (int game = 1; game <= kGames; ++game) {
      db.Execute("INSERT INTO COMPETITIONS (H_TMID, V_TMID, [DATE]) VALUES (1, 2, #9/1/2024#)");
      for (int plrid = 1; plrid <= 2 * kPlayersPerTeam; ++plrid) {
        for (int period = 1; period <= kPeriods; ++period) {
          db.Execute("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, GOALS) VALUES (?, ?, ?, 0)",
                     {COleVariant(game), COleVariant(plrid), COleVariant(period)});
        }
      }
      for (int team = 1; team <= 2; ++team) {
        for (int period = 1; period <= kPeriods; ++period) {
          // No column list is given, so the values must keep the order of the columns in CREATE
          // TABLE PERIODS.
          db.Execute("INSERT INTO PERIODS VALUES (?, ?, ?, 0)", {COleVariant(game), COleVariant(team), COleVariant(period)});
        }
      }
    }
    // NUM runs from 0 to kBigRows - 1, the range the search benchmark draws its numbers from.
    for (int i = 0; i < kBigRows; ++i) {
      db.Execute("INSERT INTO BIG (NUM, NAME) VALUES (?, ?)", {COleVariant(i), COleVariant(Format("Name %d", i))});
    }
    db.CommitTrans();
    return file;
  }();
  return path;
}

// Times each pass of `work` and reports the median in microseconds.
template <typename Work>
void MeasureMedian(benchmark::State& state, Work work) {
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    work();
    // The elapsed time is taken before the vector can grow, so storing a sample doesn't count
    // towards it.
    micros.push_back(1000 * bench_support::MillisSince(start));
  }
  state.counters["median_us"] = bench_support::Median(micros);
}

// With `inPlay`, inside one open transaction, as the writes of an entered
// play run: the update without its own commit.
void UpdateSingleStatistic(benchmark::State& state, bool inPlay) {
  CDatabase db;
  db.Open(SeasonFile());
  CRecordset stats(&db);
  // Set before Open so that the dynaset holds just game 15, 36 players * 4 periods = 144 rows; the
  // search text can then leave out the game.
  stats.m_strFilter = "[COMPID]=15";
  stats.Open(platform::dbOpenDynaset, "SELECT * FROM SEASON");
  if (inPlay) db.BeginTrans();
  int pass = 0;
  MeasureMedian(state, [&] {
    // The player changes on every pass and the period every seventh, so successive updates hit
    // different rows: pass 0 is player 1 in period 1, pass 7 player 8 in period 2, pass 36 player
    // 1 in period 2.
    const int player = 1 + pass % (2 * kPlayersPerTeam);
    const int period = 1 + (pass / 7) % kPeriods;
    ++pass;
    if (!stats.FindFirst(Format("[PERIODNUM]=%d and PLRID = %d", period, player))) std::abort();
    // Edit has to come before the field is set, and Update writes the row; the search, the read
    // and the write are all part of the timed step.
    stats.Edit();
    const int32_t value = stats.GetFieldValue("GOALS").GetI2();
    stats.SetFieldValue("GOALS", COleVariant(value + 1));
    stats.Update();
  });
  // Drops every increment of this run, so the shared season file keeps its earlier goals. Without
  // the transaction the increments stay in the file.
  if (inPlay) db.Rollback();
}

void SingleStatisticUpdate(benchmark::State& state) { UpdateSingleStatistic(state, false); }
BENCHMARK(SingleStatisticUpdate)->Unit(benchmark::kMicrosecond);

void SingleStatisticUpdateInPlay(benchmark::State& state) { UpdateSingleStatistic(state, true); }
BENCHMARK(SingleStatisticUpdateInPlay)->Unit(benchmark::kMicrosecond);

void FindFirstInTenThousandRows(benchmark::State& state) {
  CDatabase db;
  db.Open(SeasonFile());
  CRecordset big(&db);
  big.Open(platform::dbOpenDynaset, "SELECT * FROM BIG");
  int pass = 0;
  // 997 shares no factor with 10,000, so the first 10,000 passes each look for a different row:
  // pass 0 seeks 9999, pass 1 seeks 9002 and pass 11 seeks 9032.
  MeasureMedian(state, [&] {
    // Rows spread over the table, the last one included.
    const int number = kBigRows - 1 - (pass++ * 997) % kBigRows;
    if (!big.FindFirst(Format("[NUM] = %d", number))) std::abort();
  });
}
BENCHMARK(FindFirstInTenThousandRows)->Unit(benchmark::kMicrosecond);

void OpenSeasonAndGame(benchmark::State& state) {
  // Fetched outside the timed step, so building the season on first use isn't measured.
  const std::string& file = SeasonFile();
  MeasureMedian(state, [&] {
    // Local to the step, so closing is timed as well; the recordsets are declared after the
    // database and therefore go before it.
    CDatabase db;
    db.Open(file);
    CRecordset stats(&db);
    stats.m_strFilter = "[COMPID]=15";
    stats.Open(platform::dbOpenDynaset, "SELECT * FROM SEASON");
    CRecordset periods(&db);
    periods.m_strFilter = "[COMPID]=15";
    periods.Open(platform::dbOpenDynaset, "SELECT * FROM PERIODS");
    CRecordset game(&db);
    game.m_strFilter = "[COMPID]=15";
    game.Open(platform::dbOpenDynaset, "SELECT * FROM COMPETITIONS");
    for (int team = 1; team <= 2; ++team) {
      CRecordset teamRow(&db);
      teamRow.m_strFilter = Format("[TMID]=%d", team);
      teamRow.Open(platform::dbOpenDynaset, "SELECT * FROM TEAMS");
      CRecordset roster(&db);
      roster.m_strFilter = Format("[TMID]=%d", team);
      roster.m_strSort = "LASTNAME";
      roster.Open(platform::dbOpenSnapshot, "SELECT * FROM ROSTERS");
      // Reads each player's name as filling a roster list would; DoNotOptimize keeps the compiler
      // from discarding the unused values.
      for (; !roster.IsEOF(); roster.MoveNext()) benchmark::DoNotOptimize(roster.GetFieldValue("LASTNAME"));
    }
  });
}
// The unit applies to the framework's own time column; the median counter is still in
// microseconds, so 20 ms reads as 20,000.
BENCHMARK(OpenSeasonAndGame)->Unit(benchmark::kMillisecond);

}  // namespace
