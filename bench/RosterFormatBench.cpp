// The roster formats on a season with a 40-player team: the roster exported
// through the separated definition (under 20 ms), a 40-player file of that
// definition imported into a new team (under 50 ms), 10,000 records cut from
// one file (under 2 s), those records imported into a new team, each
// player added and written, and a 40-player roster page of the association
// downloaded from a local server and imported into a team without players
// (under 200 ms). Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/FFSection.h"
#include "engine/interchange/formats/testing/RosterDefinitions.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/SdhsaaRoster.h"
#include "platform/settings/AppProfile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 40;

// A roster file of the separated definition with the given number of players.
std::string SeparatedRoster(int players) {
  std::string text;
  for (int player = 0; player < players; ++player)
    text += std::to_string(10 + player % 90) + "|First" + std::to_string(player) + " Last" + std::to_string(player) +
            "|Forward|SR|Sioux Falls|\r\n";
  return text;
}

class CRosterRun {
 public:
  CRosterRun() {
    bench_support::MakeOpenSeason("Fall", 0, kPlayers, 2);
    GTavrixSeasonDBClient::GetSeasonDB()->Execute("UPDATE ROSTERS SET PLRACTIVE = YES");
    m_definition = (fs::current_path() / "separated.ffr").string();
    std::ofstream(m_definition, std::ios::binary) << roster_definitions::kSeparatedDefinition;
    m_team = CTavrixDBTeamRec(1);
    m_team.GetRecord();
    m_small = Write("team.csv", SeparatedRoster(kPlayers));
    m_large = Write("large.csv", SeparatedRoster(10000));
  }

  std::string m_definition, m_small, m_large;
  CTavrixDBTeamRec m_team;

 private:
  static std::string Write(const char* name, const std::string& text) {
    const fs::path path = fs::current_path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  bench_support::BenchRoot m_root;
};

CRosterRun& Run() {
  static CRosterRun run;
  return run;
}
// Answers Add New to the team question; no player is asked about.
class CAddNewTeam : public ITavrixImportChooser {
 public:
  CAddNewTeam() : m_pPrevious(Install(this)) {}
  ~CAddNewTeam() override { Install(m_pPrevious); }
  STavrixResolveAnswer ResolveTeam(const std::vector<CTavrixDBTeamRec>&, const std::string&, int) override {
    return {1, eResolveImportAddNew, 0};
  }
  STavrixResolveAnswer ResolvePlayer(const std::vector<CTavrixDBPlayerRec>&, const std::string&) override { return {}; }
  uint32_t ChooseImportInto(const CTavrixDBCompRec&, const std::vector<CTavrixDBCompRec>&) override { return 0; }

 private:
  ITavrixImportChooser* m_pPrevious;
};

// The file imported into a new team of its own.
bool ImportIntoNewTeam(const std::string& path) {
  CAddNewTeam chooser;
  CTavrixFF format(Run().m_definition);
  format.SetImpPath(path);
  return format.ImportRosterFile() == 1;
}

void ExportRoster(benchmark::State& state) {
  CRosterRun& run = Run();
  bench_support::MeasureMedian(state, [&run] {
    CTavrixFF format(run.m_definition);
    format.SetExpPath((fs::current_path() / "export.csv").string());
    return format.ExportRosterFile(run.m_team) == 1;
  });
}
BENCHMARK(ExportRoster)->Iterations(20)->Unit(benchmark::kMillisecond);

void ImportRosterIntoNewTeam(benchmark::State& state) {
  bench_support::MeasureMedian(state, [] { return ImportIntoNewTeam(Run().m_small); });
}
BENCHMARK(ImportRosterIntoNewTeam)->Iterations(20)->Unit(benchmark::kMillisecond);

void CutTenThousandRecords(benchmark::State& state) {
  CRosterRun& run = Run();
  std::ifstream in(run.m_large, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  bench_support::MeasureMedian(state, [&run, &file] {
    CTavrixFF format(run.m_definition);
    if (!format.InitFF()) return false;
    CTavrixFFSection& section = *format.m_aSections.front();
    std::string text;
    size_t from = 0;
    section.ReadSection(file, from, text);
    return section.GetSection(text) > 0 && section.m_aDataRecords.size() == 10000;
  });
}
BENCHMARK(CutTenThousandRecords)->Iterations(5)->Unit(benchmark::kMillisecond);

void ImportTenThousandRecordsIntoNewTeam(benchmark::State& state) {
  bench_support::MeasureMedian(state, [] { return ImportIntoNewTeam(Run().m_large); });
}
BENCHMARK(ImportTenThousandRecordsIntoNewTeam)->Iterations(3)->Unit(benchmark::kMillisecond);

// The association's roster page of 40 players, as its server sends it.
std::string RosterPage() {
  std::string page = "LightJersey\tDarkJersey\tFirst\tLast\tPosition\tYear<br>";
  for (int player = 0; player < kPlayers; ++player)
    page += std::to_string(1 + player) + "\t" + std::to_string(50 + player) + "\tFirst" + std::to_string(player) +
            "\tLast" + std::to_string(player) + "\tF\tSR<br>";
  return page + "<!DOCTYPE html><html></html>";
}

void DownloadAssociationRoster(benchmark::State& state) {
  Run();
  constexpr int kDownloads = 20;
  isapi_testing::CIsapiTestServer server;
  platform::AppProfile::SetIniPath(fs::current_path() / "Tavrix Soccer.ini");
  platform::AppProfile::WriteString("Preferences", sdhsaa::kAddressSetting, server.Address(""));
  GTavrixNameGenerator::SetSportCode("SO");
  // One team without players for each download, so every player is added unasked.
  std::vector<CTavrixDBTeamRec> teams(kDownloads);
  for (int index = 0; index < kDownloads; ++index) {
    teams[index].m_sLocation = "Download " + std::to_string(index);
    teams[index].m_sTeamCode = "SDA" + std::to_string(1000 + index);
    teams[index].AddRecord();
    server.AddReply(RosterPage());
  }
  size_t next = 0;
  bench_support::MeasureMedian(state, [&] {
    CTavrixImportExportFile file;
    return file.ImportSdhsaaRoster(teams[next++ % teams.size()], GTavrixSeasonDBClient::GetOpenSeasonName()) == 1;
  });
  platform::AppProfile::SetIniPath({});
}
BENCHMARK(DownloadAssociationRoster)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
