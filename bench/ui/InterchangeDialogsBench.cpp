// The interchange dialogs on the bench season of 30 games: the Import
// Competition dialog opened over an import folder of 1,000 competition files
// (seasons listed, the formats listed, the folder's files listed and sorted,
// the season opened and its games listed, the dialog shown; target under
// 300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "bench/ui/QtBenchMain.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeason = "Fall 2026";
constexpr int kGames = 30;
constexpr int kFiles = 1000;

// The season, a profile of the run's own, and the import folder of 1,000
// competition files beside files of other types.
class CImportFolderSeason {
 public:
  CImportFolderSeason() {
    platform::AppProfile::SetIniPath(fs::current_path() / "Tavrix Soccer.ini");
    bench_support::MakeOpenSeason(kSeason, kGames, 18, 2);
    const fs::path folder = fs::current_path() / "imports";
    fs::create_directories(folder);
    for (int i = 0; i < kFiles; ++i) {
      std::ofstream(folder / platform::Format("SO%05dGAME.txt", (i * 7919) % 100000)) << "game";
      if (i % 10 == 0) std::ofstream(folder / platform::Format("game%04d.xml", i)) << "<sogame/>";
    }
    std::string path = folder.string() + "/";
    CVxRegistry().SetImportCompFolder(path);
  }
  ~CImportFolderSeason() { platform::AppProfile::SetIniPath({}); }
  CImportFolderSeason(const CImportFolderSeason&) = delete;
  CImportFolderSeason& operator=(const CImportFolderSeason&) = delete;

 private:
  bench_support::BenchRoot m_root;
};

void BM_ImportCompetitionOpensOver1000Files(benchmark::State& state) {
  const CImportFolderSeason season;
  const platform::ScopedPromptRecorder prompt;
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CTavrixDlgImportCompetition dialog(nullptr, kSeason);
    dialog.show();
    QApplication::processEvents();
    millis.push_back(bench_support::MillisSince(start));
    if (dialog.findChild<QListWidget*>("ListImpFiles")->count() != kFiles) {
      state.SkipWithError("the folder's competition files are not listed");
      break;
    }
  }
  state.counters["files"] = kFiles;
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(BM_ImportCompetitionOpensOver1000Files)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  CVXSocRecordFactory factory;
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
