// The XML exports on the 30-game season of 2 x 18 players. The game file:
// the open game's live document of 250 plays, as the webcast component
// hands it over, written to a file (target: median under 20 ms). Reports
// the medians as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameRolesClient.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "platform/ui/PromptRecorder.h"

namespace {

constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPlays = 250;
constexpr const char* kSeason = "Fall";

// A live game document: both teams' players, then 250 plays in two periods.
std::string LiveDocument() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<sogame source=\"Tavrix Soccer\">\n";
  for (const char* vh : {"V", "H"}) {
    xml += std::string("<team vh=\"") + vh + "\" name=\"M\xc3\xbcnster \xc5\x81\xc3\xb3" "d\xc5\xba\">\n";
    for (int jersey = 1; jersey <= kPlayersPerTeam; ++jersey)
      xml += "<player uni=\"" + std::to_string(jersey) + "\" name=\"Player " + std::to_string(jersey) + "\"/>\n";
    xml += "</team>\n";
  }
  xml += "<plays>\n";
  for (int play = 0; play < kPlays; ++play) {
    xml += "<play prd=\"" + std::to_string(play < kPlays / 2 ? 1 : 2) + "\" time=\"" + std::to_string(play % 45) +
           ":" + std::to_string(10 + play % 50) + "\" vh=\"" + (play % 2 ? "H" : "V") + "\" action=\"SHOT\" uni=\"" +
           std::to_string(1 + play % kPlayersPerTeam) + "\" text=\"Shot by Player " +
           std::to_string(1 + play % kPlayersPerTeam) + " saved\"/>\n";
  }
  return xml + "</plays>\n</sogame>\n";
}

void ExportGameXml(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  CTavrixApp app(GTavrixNameGenerator::GetAppName());
  GTavrixAppClient::SetApp(&app);
  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  GTavrixOpenGameRoles::Install(GTavrixActiveCompClient::GetActiveComp()->GetRoles());  // as the program does
  bench_support::MakeOpenSeason(kSeason, kGames, kPlayersPerTeam, 2);
  if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, kGames, 1)) std::abort();
  CScopedWebCastComponent component;
  component.Object().m_sXmlDoc = LiveDocument();
  CTavrixWebCastClients clients;
  const std::string path = (GTavrixNameGenerator::GetCommonTavrixAppPath() / "game.xml").string();

  std::vector<double> millis;
  for (auto _ : state) {
    CTavrixImportExportFile file;
    const auto start = std::chrono::steady_clock::now();
    const int written = file.ExportTavrixCompetitionFileXML(path, kSeason, kGames);
    millis.push_back(bench_support::MillisSince(start));
    if (!written || !prompt->m_boxes.empty()) std::abort();
  }
  state.counters["median_ms"] = bench_support::Median(millis);
  GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
  GTavrixAppClient::SetApp(nullptr);
}
BENCHMARK(ExportGameXml)->Unit(benchmark::kMillisecond);

}  // namespace
