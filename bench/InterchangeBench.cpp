// The native game files on a season of 30 games of about 250 plays each,
// entered live: the plain export of one game to a file, its packed export
// and its Base64 text for the central service (each under 50 ms), and
// loading the plain file into the section store (under 10 ms), and importing
// the plain file and the packed file back into the season, its teams and
// players matched and no game chosen to import into, the packed file's
// play-by-play loaded, rewritten and saved (each under 100 ms). Reports the
// medians as median_ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/foundation/naming/NameGenerator.h"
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

using bench_support::MeasureMedian;

// One game's export, made by a fresh exporter each time.
using ExportStep = std::function<bool(CVXSocImportExportFile&, const CInterchangeRun&)>;

void RegisterExport(const char* name, ExportStep step) {
  benchmark::RegisterBenchmark(name, [step](benchmark::State& state) {
    const CInterchangeRun& run = Run();
    MeasureMedian(state, [&run, &step] {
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

// The first game's plain file at the name, for the steps that read it.
fs::path PlainFile(benchmark::State& state, const char* name) {
  const fs::path path = Run().File(name);
  CVXSocImportExportFile exporter;
  if (!exporter.ExportTavrixCompetitionFile(path.string(), Run().Game(), 1)) state.SkipWithError("no game file");
  return path;
}

void LoadPlainFile(benchmark::State& state) {
  const fs::path path = PlainFile(state, "load.txt");
  MeasureMedian(state, [&path] {
    CTavrixImportExportFile file;
    return file.m_file.OpenRead(path) && file.LoadEntireFile() == 1;
  });
}
BENCHMARK(LoadPlainFile)->Iterations(20)->Unit(benchmark::kMillisecond);

// Each import adds the game once more; without a chooser no game is imported into.
void ImportPlainFile(benchmark::State& state) {
  const fs::path path = PlainFile(state, "import.txt");
  MeasureMedian(state, [&path] {
    CVXSocImportExportFile file;
    return file.ImportCompetitionFile(path.string()) > 0;
  });
}
BENCHMARK(ImportPlainFile)->Iterations(20)->Unit(benchmark::kMillisecond);

void ImportPackedFile(benchmark::State& state) {
  const fs::path path = Run().File("import.pbx");
  CVXSocImportExportFile exporter;
  if (!exporter.ExportTavrixPackedCompetitionFile(path.string(), Run().Game(), 1)) state.SkipWithError("no game file");
  MeasureMedian(state, [&path] {
    CVXSocImportExportFile file;
    const int imported = file.ImportCompetitionFile(path.string());
    return imported > 0 && fs::exists(GTavrixNameGenerator::GetPbpFilePath(static_cast<uint32_t>(imported)));
  });
}
BENCHMARK(ImportPackedFile)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
