// Competition format definitions on the bench season (30 games, 2 x 18
// players): a 200-item definition built (target: median under 20 ms); one
// game exported through a definition of a record per player and period
// (under 50 ms); its section stores (36 players, 72 SEASON rows) saved as a
// new competition (under 50 ms; its rows are deleted after each run).
// Reports the medians and 90th percentiles.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFileSections.h"
#include "engine/interchange/compformat/FFCompFormat.h"
#include "engine/interchange/compformat/FFItemTree.h"
#include "engine/interchange/compformat/testing/FFDefinitions.h"
#include "platform/ui/PromptRecorder.h"

namespace {

using compformat_testing::Definition;

constexpr int kPlayers = 18;
constexpr const char kSeason[] = "Fall";
constexpr uint32_t kGame = 1;
constexpr uint32_t kImportedGame = 1000;

std::string DefinitionPath() { return (GTavrixNameGenerator::GetCommonTavrixAppPath() / "bench.ffc").string(); }

// 10 sections of one record style of 18 fields each.
Definition LargeDefinition() {
  Definition definition{{{"sItem", "ROOT"}, {"sSport", "SO"}, {"nItemNum", "200"}}};
  for (int section = 1; section <= 10; ++section) {
    const std::string name = "SEC " + std::to_string(section);
    definition.push_back({{"sItem", name}, {"nRepNum", "2"}, {"nCompHeaderLen", "2"}, {"sCompHeaderHex", "1"}});
    definition.push_back({{"sItem", name + " REC_STYLE 1"}, {"nRecNum", "1"}, {"ADDTABLE", "SEASON"}});
    for (int field = 1; field <= 18; ++field) {
      definition.push_back({{"sItem", name + " REC_STYLE 1 FIELD " + std::to_string(field)}, {"nCompFieldLen", "4"},
                            {"sDsTable", "SEASON"}, {"sDsID", "G"}, {"eCustom", "INT_INT"}});
    }
  }
  return definition;
}

// One section per team over its active players, each pass a record per
// period of the player's jersey, name, goals and shots.
Definition GameDefinition() {
  Definition definition{{{"sItem", "ROOT"}, {"sSport", "SO"}, {"nItemNum", "12"}}};
  int item = 0;
  for (const char* team : {"gH_TMID", "gV_TMID"}) {
    const std::string name = "SEC " + std::to_string(++item);
    definition.push_back({{"sItem", name}, {"nRepNum", std::to_string(kPlayers)}, {"ADDFIELD1", "PLRID NUMBER LASTNAME"},
                          {"ADDTABLE1", "ROSTERS"}, {"ADDWHERECRITERIA1", std::string("ROSTERS.TMID ") + team},
                          {"ADDORDERBYFIELD1", "NUMBER"}});
    definition.push_back({{"sItem", name + " REC_STYLE 1"}, {"nRecNum", "2"}, {"ADDTABLE", "SEASON"},
                          {"ADDWHERECRITERIA", "SEASON.PLRID SEC.PLRID,SEASON.COMPID gCOMPID,SEASON.PERIODNUM nRecNum"}});
    const char* columns[] = {"PLRID", "PERIODNUM", "G", "SOG"};
    int field = 0;
    for (const char* column : columns) {
      definition.push_back({{"sItem", name + " REC_STYLE 1 FIELD " + std::to_string(++field)}, {"nCompFieldLen", "4"},
                            {"sDsTable", "SEASON"}, {"sDsID", column}, {"eCustom", "INT_INT"}});
    }
  }
  return definition;
}

void Prepare() {
  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  bench_support::MakeOpenSeason(kSeason, 30, kPlayers, 2);
}

void BuildLargeDefinition(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  Prepare();
  const std::string file = compformat_testing::WriteDefinition(DefinitionPath(), LargeDefinition());
  // A definition is an older file: one written this second is read afresh at every key.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  std::vector<double> millis;
  for (auto _ : state) {
    CTavrixFFItemTree tree;
    const auto start = std::chrono::steady_clock::now();
    const int built = tree.Build(file, kSeason);
    millis.push_back(bench_support::MillisSince(start));
    if (!built || tree.GetItems().size() != 201 || !prompt->m_boxes.empty()) std::abort();
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(BuildLargeDefinition)->Unit(benchmark::kMillisecond);

void ExportGame(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  Prepare();
  const std::string file = compformat_testing::WriteDefinition(DefinitionPath(), GameDefinition());
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  CTavrixFFItemTree tree;
  if (!tree.Build(file, kSeason)) std::abort();
  std::vector<double> millis;
  for (auto _ : state) {
    CByteArray bytes;
    const auto start = std::chrono::steady_clock::now();
    const int exported = tree.Export(TCompID(kGame), bytes);
    millis.push_back(bench_support::MillisSince(start));
    if (!exported || bytes.size() != 2u * kPlayers * 2 * 16 || !prompt->m_boxes.empty()) std::abort();
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(ExportGame)->Unit(benchmark::kMillisecond);

// The game's players as a ROSTERS section (file ids as the season's) and
// their SEASON rows of two periods.
void FillStores(CTavrixImportExportFileSections& store) {
  const int rosters = store.AddSectionHeader("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME", '\t');
  const int season = store.AddSectionHeader("SEASON\tPLRID\tCOMPID\tPERIODNUM\tPLAYED\tSOG\tG", '\t');
  CTavrixRecordSet players(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  players.Open(platform::dbOpenSnapshot,
               "SELECT PLRID, TMID, NUMBER, FIRSTNAME, LASTNAME FROM ROSTERS WHERE TMID IN (1, 2) ORDER BY PLRID");
  for (; !players.IsEOF(); players.MoveNext()) {
    const auto text = [&](const char* column) { return players.GetFieldValueAsString(column, 0, 0); };
    const std::string id = text("PLRID");
    store.AddSectionData(rosters, id + "\t" + text("TMID") + "\t" + text("NUMBER") + "\t" + text("FIRSTNAME") + "\t" +
                                      text("LASTNAME"), '\t');
    for (int period = 1; period <= 2; ++period)
      store.AddSectionData(season, id + "\t0\t" + std::to_string(period) + "\t1\t2\t1", '\t');
  }
}

void ImportGameStores(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  Prepare();
  // Every player matched by jersey and names: none is asked about.
  GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE ROSTERS SET FIRSTNAME = 'First'");
  std::vector<double> millis;
  for (auto _ : state) {
    state.PauseTiming();
    CTavrixImportExportFileSections store;
    FillStores(store);
    CTavrixFFCompFormat format;
    format.m_nCompID = kImportedGame;
    format.m_nTmID1 = 1;
    format.m_nTmID2 = 2;
    format.m_aImportSections.push_back(&store);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    const int saved = UTavrixFFCompImport::Run(format, "1", "2");
    millis.push_back(bench_support::MillisSince(start));
    state.PauseTiming();
    if (!saved || store.GetNumDataRecords("SEASON") != 4 * kPlayers || !prompt->m_boxes.empty()) std::abort();
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("DELETE FROM SEASON WHERE COMPID = 1000");
    state.ResumeTiming();
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(ImportGameStores)->Unit(benchmark::kMillisecond);

}  // namespace
