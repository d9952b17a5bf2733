// The pages that tie a run of reports together: the team index of 30 games
// with three box-score reports each (the style sheet, the game list and the
// page), target under 50 ms; the combined page of 100 report pages, target
// under 300 ms (median_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/index/ReportIndex.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Format;

constexpr int kGames = 30;
constexpr int kBoxReports = 3;
constexpr int kCombinedReports = 100;
constexpr int kFirstBox = 100;

// The soccer catalogue's shape: its three in-game reports form the games
// table, each linked from every game's row.
class CBoxCatalogue : public CTavrixPOReportFactory {
 public:
  int IsInGameReport(uint32_t id) override { return id >= kFirstBox && id < kFirstBox + kBoxReports; }
  int GetReportFilterMin(int group) override { return group == 1 ? kFirstBox : -1; }
  int GetReportFilterMax(int group) override { return group == 1 ? kFirstBox + kBoxReports : -1; }
  std::string GetReportFilterName(int group) override { return group == 1 ? "Games" : ""; }
  int GetFirstBoxReport() override { return kFirstBox; }
  int GetBoxReportCount() override { return kBoxReports; }
  std::string GetBoxHeader(std::string) override { return "<th>Box</th><th>Official</th><th>Short</th>"; }
  std::string GetBoxCells(CTavrixDBCompRec* game, BOXINFO*, uint32_t) override {
    std::string cells;
    for (int report = 0; report < kBoxReports; ++report)
      cells += Format("<td><a class=\"box\" href=\"box%d_%u.html\">Box</a></td>", report, game->GetAutoNumber());
    return cells;
  }
};

// A data root with the season of 30 dated games and scores, the working
// set's target folder in it.
class CIndexSeason {
 public:
  CIndexSeason() : m_reports(m_files.Path() / "reports") {
    bench_support::MakeOpenSeason("Fall", kGames, 18, 2);
    platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
    db.BeginTrans();
    for (int game = 1; game <= kGames; ++game) {
      db.Execute(Format("UPDATE COMPETITIONS SET DATE = '2024-09-%02d 19:00:00', STARTTIME = "
                        "'1899-12-30 19:00:00' WHERE COMPID = %d",
                        game % 28 + 1, game));
      db.Execute(Format("INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (%d, 1, 1, 2)", game));
      db.Execute(Format("INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (%d, 2, 1, 1)", game));
    }
    db.CommitTrans();
    fs::create_directories(m_reports);
    platform::AppProfile::SetIniPath(m_files.Path() / "Tavrix Soccer.ini");
    CVxRegistry().PoSetTargetFolder(m_reports.string(), "");
  }

  const fs::path& Reports() const { return m_reports; }

 private:
  bench_support::BenchRoot m_dataRoot;
  testing_support::TempFolder m_files;
  fs::path m_reports;
};

// One season for both benchmarks.
const CIndexSeason& Season() {
  static const CIndexSeason season;
  return season;
}

void TeamIndex(benchmark::State& state) {
  const CIndexSeason& season = Season();
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CTavrixPOReportIndex index(-1);
    index.SetPOFactory(new CBoxCatalogue);
    for (int game = 1; game <= kGames; ++game)
      for (int report = 0; report < kBoxReports; ++report)
        index.AddReport({(season.Reports() / Format("box%d_%d.html", report, game)).string(), kFirstBox + report,
                         game, 1, 0, "Box Score"});
    index.BuildBoxInfo();
    if (!index.ExportStylesheet() || !index.ExportTeamIndex(1, 0)) state.SkipWithError("no index page");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(TeamIndex)->Iterations(20)->Unit(benchmark::kMillisecond);

// A report page of the size of a box score: its head, a table of 40 rows of
// 15 cells, the footer.
std::string ReportPage(int number) {
  std::string page = "<html>\n<head>\n<meta charset=\"utf-8\">\n\t<title>\nReport\n\t</title>\n</head>\n<body>\n";
  page += Format("<h1>Report %d</h1>\n<table border=0 CELLPADDING = 0 CELLSPACING = 0>", number);
  for (int row = 0; row < 40; ++row) {
    page += "<tr>\n";
    for (int cell = 0; cell < 15; ++cell) page += Format("<td nowrap  align=LEFT><FONT SIZE=2>%d</td>\n", row * cell);
    page += "</tr>";
  }
  return page + "</table>\n<br/>\n<br/>\n<center><FONT SIZE=1>Report made with <a href = x>Tavrix</a> by "
                "<a href = y>Corvalen</a></FONT></center></body></HTML>";
}

void CombinedPage(benchmark::State& state) {
  const CIndexSeason& season = Season();
  CTavrixPOReportIndex index(-1);
  index.SetPOFactory(new CBoxCatalogue);
  for (int report = 0; report < kCombinedReports; ++report) {
    const fs::path path = season.Reports() / Format("report%d.html", report);
    testing_support::WriteFile(path, ReportPage(report));
    index.AddReport({path.string(), 300 + report, 0, 1, 0, Format("Report %d", report)});
  }
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (index.CreateCombinedReport(0, 1, "Season").empty()) state.SkipWithError("no combined page");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(CombinedPage)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
