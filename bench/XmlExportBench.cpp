// The XML exports on the 30-game season of 2 x 18 players. The game file:
// the open game's live document of 250 plays, as the webcast component
// hands it over, written to a file (target: median under 20 ms); the team
// season file and the career file (below). Reports the medians as
// median_ms.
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
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/lists/CareerSeasonMap.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "tests/support/TempFolder.h"

namespace {

// Three benchmarks share one pattern: build generated seasons on a fresh data root, export to a
// file once per iteration, and time the export call alone. The game export needs the installed
// app, an open competition and a scripted webcast component that supplies the document. The season
// and career exports read database rows instead, so PrepareSocSeason first completes what the
// generated season lacks. A zero return or a recorded message box aborts the process, so a failed
// export can't pass as a fast one. Sport code, abbreviation and rule names are process-wide
// settings and are set before the seasons are made.
constexpr int kGames = 30;
constexpr int kPlayersPerTeam = 18;
constexpr int kPlays = 250;
constexpr const char* kSeason = "Fall";

// A live game document: both teams' players, then 250 plays in two periods.
std::string LiveDocument() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<sogame source=\"Tavrix Soccer\">\n";
  for (const char* vh : {"V", "H"}) {
    // The name holds multi-byte UTF-8 letters, so the export is measured with text beyond ASCII.
    // The literal is split before "d" because a hex escape takes in every hex digit that follows
    // it: unsplit, \xb3d would be read as one escape.
    xml += std::string("<team vh=\"") + vh + "\" name=\"M\xc3\xbcnster \xc5\x81\xc3\xb3" "d\xc5\xba\">\n";
    for (int jersey = 1; jersey <= kPlayersPerTeam; ++jersey)
      xml += "<player uni=\"" + std::to_string(jersey) + "\" name=\"Player " + std::to_string(jersey) + "\"/>\n";
    xml += "</team>\n";
  }
  xml += "<plays>\n";
  for (int play = 0; play < kPlays; ++play) {
    // Plays 0 to 124 fall in period 1 and 125 to 249 in period 2. Adding 10 to the seconds keeps
    // them at two digits, 10 to 59. Play 130, for example, gives period 2, time 40:40, side V and
    // jersey 5.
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
  GTavrixAppClient::Registration appRegistration = GTavrixAppClient::Install(&app);
  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  // The roles are installed before the competition is opened, and the app is registered before
  // both.
  GTavrixOpenGameRoles::Install(GTavrixActiveCompClient::GetActiveComp()->GetRoles());  // as the program does
  bench_support::MakeOpenSeason(kSeason, kGames, kPlayersPerTeam, 2);
  if (!GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, kGames, 1)) std::abort();
  CScopedWebCastComponent component;
  // The document is put into the component before the loop, so building its text is not part of
  // the measured time.
  component.Object().m_sXmlDoc = LiveDocument();
  CTavrixWebCastClients clients;
  const std::string path = (GTavrixNameGenerator::GetCommonTavrixAppPath() / "game.xml").string();

  std::vector<double> millis;
  for (auto _ : state) {
    // A new file object for each run keeps state from one export out of the next; it is
    // constructed before the clock starts.
    CTavrixImportExportFile file;
    const auto start = std::chrono::steady_clock::now();
    const int written = file.ExportTavrixCompetitionFileXML(path, kSeason, kGames);
    millis.push_back(bench_support::MillisSince(start));
    // The box list is never cleared here, so a message raised during the set-up also aborts, at
    // the first iteration.
    if (!written || !prompt->m_boxes.empty()) std::abort();
  }
  state.counters["median_ms"] = bench_support::Median(millis);
  // The competition is closed while the app is still registered, and the registration is released
  // before the app object goes out of scope.
  GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
  appRegistration.Reset();
}
BENCHMARK(ExportGameXml)->Unit(benchmark::kMillisecond);

// The soccer team's season file (target: median under 300 ms) and its
// career file over three such seasons with the report pages rendered
// beside it (target: median under 1 s).
constexpr const char* kCareerSeasons[] = {"Fall 1", "Fall 2", "Fall 3"};

// The career map of the three seasons, in their order.
class CBenchCareerSeasons : public ITavrixCareerSeasons {
 public:
  // Clearing first keeps repeated calls from piling up entries. The last entry is {3, "2023",
  // "Fall 3"}; the first one's year, 2021, is what ExportCareerXml looks for in the finished file.
  int GetArrayCarSeaMap(CareerSeasonMap& map) override {
    map.clear();
    for (int i = 0; i < 3; ++i) map.push_back({i + 1, std::to_string(2021 + i), kCareerSeasons[i]});
    return 1;
  }
  // The two update methods report success and leave the map as it is, so the three entries stay
  // fixed through the run.
  int UpdateSavePrintName(const std::string&, CareerSeasonMap&, const std::string&) override { return 1; }
  int UpdateSavePrintOrder(const std::string&, CareerSeasonMap&, int) override { return 1; }
};

// Names the bench season's players, codes and divides its teams, gives team
// 1 its pseudo-player and every player his career row of the season.
void PrepareSocSeason() {
  // The statements go to the season open at this moment, so this must run right after the season
  // is made and before another one is opened.
  platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
  // The & operator joins text in this SQL dialect: team 1 becomes code C1, location Team1 and
  // abbreviation T1.
  db.Execute("UPDATE TEAMS SET TEAMCODE = 'C' & TMID, DIVISION = 'I', LOCATION = 'Team' & TMID, ABBREV = 'T' & TMID");
  db.Execute("UPDATE ROSTERS SET FIRSTNAME = 'P' & NUMBER, PLRACTIVE = -1");
  // Inserted after the roster update, because that statement has no WHERE clause and would have
  // turned this row's blank first name into PTM.
  db.Execute("INSERT INTO ROSTERS (TMID, NUMBER, FIRSTNAME, LASTNAME, PLRACTIVE) VALUES (1, 'TM', ' ', 'TEAM', -1)");
  // With 18 players a team, ids 1 and 19 are the first player of each side. Their goalkeeping
  // values must be in SEASON before the totals are summed from it below.
  db.Execute("UPDATE SEASON SET PLAYED_GL = 1, MINUTES = 2700, GA = 1, SV = 4 WHERE PLRID IN (1, 19)");
  db.Execute("UPDATE COMPETITIONS SET DATE = '2024-09-01', STATUS = 0");
  // Grouping by PLRID makes one totals row for each player with rows in SEASON. A change to SEASON
  // after this point would leave the totals out of step.
  db.Execute("INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, PLAYED, STARTED, MINUTES, SOG, G, GA, SV, PLAYED_GL) "
             "SELECT PLRID, 13, SUM(PLAYED), SUM(STARTED), SUM(MINUTES), SUM(SOG), SUM(G), SUM(GA), SUM(SV), "
             "SUM(PLAYED_GL) FROM SEASON GROUP BY PLRID");
}

void SocXmlBenchSetUp() {
  GTavrixNameGenerator::SetSportCode("SO");
  GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
}

void ExportSeasonXml(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  SocXmlBenchSetUp();
  CVXSocRecordFactory factory;
  bench_support::MakeOpenSeason(kSeason, kGames, kPlayersPerTeam, 2);
  PrepareSocSeason();
  const std::string path = (GTavrixNameGenerator::GetCommonTavrixAppPath() / "season.xml").string();
  std::vector<double> millis;
  for (auto _ : state) {
    CVXSocImportExportFile file;
    const auto start = std::chrono::steady_clock::now();
    // The arguments name team 1, the team that PrepareSocSeason gave the pseudo-player.
    const int written = file.ExportTeamSeasonToDateXml(path, TTmID(1), 1);
    millis.push_back(bench_support::MillisSince(start));
    if (!written || !prompt->m_boxes.empty()) std::abort();
  }
  // Checked once after the loop, on the file the last run left. The first name P18 comes from
  // PrepareSocSeason, so finding it shows that the prepared roster reached the export, down to the
  // last jersey.
  if (testing_support::ReadFile(path).find("<player name=\"P18 Player\"") == std::string::npos) std::abort();
  state.counters["median_ms"] = bench_support::Median(millis);
}
BENCHMARK(ExportSeasonXml)->Unit(benchmark::kMillisecond);

void ExportCareerXml(benchmark::State& state) {
  bench_support::BenchRoot root;
  platform::ScopedPromptRecorder prompt;
  SocXmlBenchSetUp();
  // Each season is prepared before the next is made, since PrepareSocSeason works on the open one.
  // Fall 3 is made last and is also the season handed to the export.
  for (const char* season : kCareerSeasons) {
    bench_support::MakeOpenSeason(season, kGames, kPlayersPerTeam, 2);
    PrepareSocSeason();
  }
  CBenchCareerSeasons seasons;
  // Install hands back the provider it replaces. That one is put back at the end, because the
  // local object dies with this function and must not stay installed.
  ITavrixCareerSeasons* previous = GTavrixCareerSeasons::Install(&seasons);
  std::vector<double> millis;
  for (auto _ : state) {
    CVXSocImportExportFile file;
    const auto start = std::chrono::steady_clock::now();
    const int written = file.ExportTavrixTeamCareerFile(kCareerSeasons[2], TTmID(1));
    millis.push_back(bench_support::MillisSince(start));
    if (!written || !prompt->m_boxes.empty()) std::abort();
  }
  const auto folder = GTavrixNameGenerator::GetSeasonPath(kCareerSeasons[2]);
  // The year 2021 belongs to the first season in the map, so its presence shows that the export
  // went beyond the season it was called with. The HTML page is checked too, since rendering the
  // pages is part of the timed work.
  if (testing_support::ReadFile(folder / "SO_career.xml").find("<season year=\"2021\"") == std::string::npos ||
      !std::filesystem::exists(folder / "SO_CareerBySeason_18.html"))
    std::abort();
  state.counters["median_ms"] = bench_support::Median(millis);
  GTavrixCareerSeasons::Install(previous);
}
BENCHMARK(ExportCareerXml)->Unit(benchmark::kMillisecond);

}  // namespace
