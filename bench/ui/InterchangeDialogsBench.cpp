// The interchange dialogs on the bench season of 30 games: the Import
// Competition dialog opened over an import folder of 1,000 competition files
// (seasons listed, the formats listed, the folder's files listed and sorted,
// the season opened and its games listed, the dialog shown; target under
// 300 ms); the Export Competition dialog opened on the season with the
// soccer formats (target under 200 ms), and a team change refilling its
// competition list (target under 50 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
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
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/interchange/ui/DlgExportCompetition.h"
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "soccer/sport/formats/SocFFFactory.h"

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

// The season opened last, and an application whose factory gives the
// soccer competition formats.
class CExportSeason {
 public:
  CExportSeason() : m_app(GTavrixNameGenerator::GetAppName()) {
    platform::AppProfile::SetIniPath(fs::current_path() / "Tavrix Soccer.ini");
    bench_support::MakeOpenSeason(kSeason, kGames, 18, 2);
    // Both teams active, so the dialog lists them.
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE TEAMS SET TMACTIVE = YES, LOCATION = 'Team ' & TMID");
    CVxRegistry().SetLastOpenSeason(kSeason);
    m_app.SetFactoryPtr(std::make_shared<CVXSocFFFactory>());
  }
  ~CExportSeason() { platform::AppProfile::SetIniPath({}); }
  CExportSeason(const CExportSeason&) = delete;
  CExportSeason& operator=(const CExportSeason&) = delete;

 private:
  bench_support::BenchRoot m_root;
  CTavrixApp m_app;
};

void BM_ExportCompetitionOpens(benchmark::State& state) {
  const CExportSeason season;
  const platform::ScopedPromptRecorder prompt;
  std::vector<double> millis;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CTavrixDlgExportCompetition dialog(nullptr, {}, TTmID());
    dialog.OnInitDialog();
    dialog.show();
    QApplication::processEvents();
    millis.push_back(bench_support::MillisSince(start));
    if (dialog.findChild<QListWidget*>("6186")->count() == 0) {
      state.SkipWithError("the season's games are not listed");
      break;
    }
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(BM_ExportCompetitionOpens)->Unit(benchmark::kMillisecond);

void BM_ExportCompetitionTeamChange(benchmark::State& state) {
  const CExportSeason season;
  const platform::ScopedPromptRecorder prompt;
  CTavrixDlgExportCompetition dialog(nullptr, {}, TTmID());
  dialog.OnInitDialog();
  dialog.show();
  QApplication::processEvents();
  auto* teams = dialog.findChild<QComboBox*>("6185");
  auto* games = dialog.findChild<QListWidget*>("6186");
  if (teams->count() < 2) {
    state.SkipWithError("the season has fewer than two teams");
    return;
  }
  std::vector<double> millis;
  int team = 0;
  for (auto _ : state) {
    team = 1 - team;
    const auto start = std::chrono::steady_clock::now();
    teams->setCurrentIndex(team);
    emit teams->activated(team);
    QApplication::processEvents();
    millis.push_back(bench_support::MillisSince(start));
    if (games->count() == 0) {
      state.SkipWithError("the team's games are not listed");
      break;
    }
  }
  bench_support::ReportMedianAndP90(state.counters, millis);
}
BENCHMARK(BM_ExportCompetitionTeamChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  CVXSocRecordFactory factory;
  return bench_support::RunQtBenchmarks(argc, argv, [] {});
}
