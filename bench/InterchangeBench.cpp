// The native game files on a season of 30 games of about 250 plays each,
// entered live: the plain export of one game to a file, its packed export
// and its Base64 text for the central service (each under 50 ms), and
// loading the plain file into the section store (under 10 ms). Reports the
// medians as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/foundation/values/OleVariant.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 30;

// The live season and its first game.
class CInterchangeRun {
 public:
  CInterchangeRun() {
    m_season.EnterAllGames();
    CTavrixDBGenericRecordset games("SELECT MIN(COMPID) AS FIRSTGAME FROM COMPETITIONS", 0, 1);
    platform::COleVariant value;
    games.GetFieldValue(0, value);
    m_nGame = static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt());
  }
  TCompID Game() const { return m_nGame; }
  fs::path File(const char* name) const { return m_season.Folder() / name; }

 private:
  bench_support::LiveSeason m_season{"Fall", kGames};
  uint32_t m_nGame = 0;
};

CInterchangeRun& Run() {
  static CInterchangeRun run;
  return run;
}

// Times the step, which answers false on failure.
void Measure(benchmark::State& state, const std::function<bool()>& step) {
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!step()) state.SkipWithError("the step failed");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
}

// One game's export, made by a fresh exporter each time.
using ExportStep = std::function<bool(CVXSocImportExportFile&, const CInterchangeRun&)>;

void RegisterExport(const char* name, ExportStep step) {
  benchmark::RegisterBenchmark(name, [step](benchmark::State& state) {
    const CInterchangeRun& run = Run();
    Measure(state, [&run, &step] {
      CVXSocImportExportFile file;
      return step(file, run);
    });
  })->Iterations(20)->Unit(benchmark::kMillisecond);
}

const bool kExportsRegistered = [] {
  RegisterExport("PlainExportToFile", [](CVXSocImportExportFile& file, const CInterchangeRun& run) {
    return file.ExportTavrixCompetitionFile(run.File("game.txt").string(), run.Game(), 1) == 1;
  });
  RegisterExport("PackedExportToFile", [](CVXSocImportExportFile& file, const CInterchangeRun& run) {
    return file.ExportTavrixPackedCompetitionFile(run.File("game.pbx").string(), run.Game(), 1) == 1;
  });
  RegisterExport("CentralServiceText", [](CVXSocImportExportFile& file, const CInterchangeRun& run) {
    return !file.GetTavrixCompetitionFile(run.Game()).empty();
  });
  return true;
}();

void LoadPlainFile(benchmark::State& state) {
  const CInterchangeRun& run = Run();
  const fs::path path = run.File("load.txt");
  CVXSocImportExportFile exporter;
  if (!exporter.ExportTavrixCompetitionFile(path.string(), run.Game(), 1)) state.SkipWithError("no file to load");
  Measure(state, [&path] {
    CTavrixImportExportFile file;
    return file.m_file.OpenRead(path) && file.LoadEntireFile() == 1;
  });
}
BENCHMARK(LoadPlainFile)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
