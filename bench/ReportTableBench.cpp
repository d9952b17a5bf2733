// A report-column table of 1,000 rows and 15 columns drawn from an open
// query into a report file: the heading row, every row's values read by
// field name, escaped and written, the file closed (target: median under
// 30 ms). Reports the median as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/POColumnArray.h"
#include "engine/reports/print/Print.h"
#include "platform/ui/PromptRecorder.h"

namespace {

// Times drawing one HTML table from a record set that is already open. OpenQuery builds the
// season, columns and query once, and TableReport draws them into a stream the benchmark opens for
// each pass. Query and columns are shared by all passes, so each pass must rewind the query first.
constexpr const char* kSeason = "Fall";
constexpr int kRows = 1000;
// These twelve, with LASTNAME, COMPID and GPCT, make the 15 columns.
constexpr const char* kStatistics[] = {"PLAYED", "STARTED", "MINUTES", "SNOG", "SOG", "G", "POST",
                                       "CROSSBAR", "A", "OG", "GWG", "CK"};

class TableReport : public CTavrixPrint {
 public:
  explicit TableReport(FILE* stream) : CTavrixPrint(1, stream) { ExportFile(0, TTmID()); }

  void Draw(CTavrixPOColumnArray& columns, CTavrixRecordSet& query) {
    DrawTableStart(&columns, 0, "100%", 0, 0);
    DrawTable(columns, &query, 0, "", 0);
    EndTable();
    m_File.Close();
  }
};

// 30 games of 2 x 17 players (1,020 statistics rows), the query on them open.
struct OpenQuery {
  OpenQuery() {
    bench_support::MakeOpenSeason(kSeason, 30, 17, 1);
    query.OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    columns.AddColumn("LASTNAME", "Name", SQL_NONE, "", POJ_LEFT);
    columns.AddColumn("COMPID", "Game", SQL_NONE, "", POJ_CENTER);
    for (const char* statistic : kStatistics) columns.AddColumn(statistic, statistic, SQL_NONE, "");
    // The IIF keeps a row without shots on goal from dividing by zero: G 2 and SOG 5 give 0.4, SOG
    // 0 gives 0.
    columns.AddColumn("GPCT", "G%", SQL_NONE, "IIF(SOG > 0, G / SOG, 0)", POJ_RIGHT, 3, 1, 1);
    const std::string database = GTavrixNameGenerator::GetSeasonDBPath(kSeason).string();
    columns.FormatSQLBasic(query, 1);
    query.SetPredicate("TOP 1000");
    query.AddTable(database, "SEASON");
    query.AddTable(database, "ROSTERS", "PLRID", "SEASON", "PLRID");
    query.AddOrderByField("COMPID");
    query.OpenBuildString(platform::dbOpenSnapshot);
    // A different row count would make the median incomparable with the target, so the run stops.
    if (query.GetRecordCount() != kRows) std::abort();
  }

  // Declared first, so it is constructed before the query and destroyed after it.
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  CTavrixPOColumnArray columns;
  CTavrixRecordSet query;
};

void ReportColumnTable(benchmark::State& state) {
  // Static, so repeated calls by the benchmark runner reuse one season and its setup stays
  // untimed.
  static OpenQuery open;
  const std::string file = (GTavrixNameGenerator::GetCommonTavrixAppPath() / "table.html").string();
  std::vector<double> millis;
  for (auto _ : state) {
    open.query.MoveFirst();
    FILE* stream = std::fopen(file.c_str(), "w");
    if (!stream) std::abort();
    // Rewinding and opening the file come before the clock starts; constructing the report counts.
    const auto start = std::chrono::steady_clock::now();
    TableReport(stream).Draw(open.columns, open.query);
    millis.push_back(bench_support::MillisSince(start));
    std::fclose(stream);
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(ReportColumnTable)->Unit(benchmark::kMillisecond);

}  // namespace
