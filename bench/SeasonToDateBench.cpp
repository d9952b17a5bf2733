// The season-to-date and league files on a season of 30 games of about 250
// plays each, entered live: the team file written (under 300 ms), the
// MaxPreps file of one game and team (under 50 ms), and the seven league
// statistics queries of the central synchronisation built and run over the
// season's games (under 200 ms). Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/BenchLiveGame.h"
#include "bench/support/Timing.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/schools/SchoolsDatabase.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "soccer/interchange/SocImportExportFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 30;
constexpr uint32_t kTeam = 1;
constexpr uint32_t kStatsKinds[] = {2, 3, 4, 5, 61, 62, 63};

// The live season with league codes for its two teams, in the league list of
// its folder, its games and their list.
class CSeasonToDateRun {
 public:
  CSeasonToDateRun() {
    // The codes before the games: the open game keeps its teams as they were.
    for (const auto& [tmid, code] : {std::pair<uint32_t, const char*>{1, "ABC12"}, {2, "XYZ34"}}) {
      CTavrixDBTeamRec team(tmid);
      team.GetRecord();
      team.m_sTeamCode = code;
      team.SetRecord();
    }
    const fs::path schools = CTavrixSchoolsDatabase::GetPath();
    CTavrixSchoolsDatabase::EnsureExists(schools);
    platform::CDatabase list;
    list.Open(schools.string());
    list.Execute("INSERT INTO LeagueSchools (College_ID, TEAMCODE) VALUES (0, 'ABC12')");
    list.Execute("INSERT INTO LeagueSchools (College_ID, TEAMCODE) VALUES (0, 'XYZ34')");
    list.Close();
    m_season.EnterAllGames();
    CTavrixDBGenericRecordset games("SELECT COMPID FROM COMPETITIONS ORDER BY COMPID", 0, 1);
    for (; !games.IsEOF(); games.MoveNext()) {
      platform::COleVariant value;
      games.GetFieldValue(0, value);
      m_aGames.push_back(static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt()));
    }
  }
  fs::path File(const char* name) const { return m_season.Folder() / name; }
  TCompID FirstGame() const { return m_aGames.front(); }
  std::string GameList() const { return BuildCompIdArrayString(m_aGames, ","); }

 private:
  bench_support::LiveSeason m_season{"Fall", kGames};
  std::vector<uint32_t> m_aGames;
};

CSeasonToDateRun& Run() {
  static CSeasonToDateRun run;
  return run;
}

using bench_support::MeasureMedian;

void TeamFile(benchmark::State& state) {
  const CSeasonToDateRun& run = Run();
  MeasureMedian(state, [&run] {
    CVXSocImportExportFile file;
    return file.ExportTavrixTeamSeasonToDateFile(run.File("team.txt").string(), kTeam, 0, 1) == 1;
  });
}
BENCHMARK(TeamFile)->Iterations(20)->Unit(benchmark::kMillisecond);

void MaxPrepsFile(benchmark::State& state) {
  const CSeasonToDateRun& run = Run();
  MeasureMedian(state, [&run] {
    CVXSocImportExportFile file;
    return file.ExportMaxPrepsCompetitionFile(run.File("maxpreps.txt").string(), run.FirstGame(), kTeam) == 1;
  });
}
BENCHMARK(MaxPrepsFile)->Iterations(20)->Unit(benchmark::kMillisecond);

// Each query built and read to its last row, as the synchronisation does.
void LeagueQueries(benchmark::State& state) {
  const std::string request = std::to_string(kTeam) + " " + Run().GameList();
  MeasureMedian(state, [&request] {
    platform::CDaoDatabase database;
    database.Open(GTavrixNameGenerator::GetSeasonDBPath(GTavrixSeasonDBClient::GetOpenSeasonName()).string());
    int32_t rows = 0;
    for (uint32_t kind : kStatsKinds) {
      std::string sql = request;
      CVXSocImportExportFile file;
      if (!file.Process3Xml(kind, sql)) return false;
      platform::CDaoRecordset recordset(&database);
      recordset.Open(platform::dbOpenSnapshot, sql);
      for (; !recordset.IsEOF(); recordset.MoveNext()) ++rows;
      recordset.Close();
    }
    return rows > 0;
  });
}
BENCHMARK(LeagueQueries)->Iterations(20)->Unit(benchmark::kMillisecond);

// The team file of the first team imported into a league office's season
// that holds the two teams, under their codes, in its default import
// conference (under 1 s): teams and players mapped, the 30 games added with
// their period and statistics rows. The games and players of the import
// before are removed, untimed, so that each import adds every game.
void LeagueImport(benchmark::State& state) {
  const fs::path file = Run().File("league.txt");
  {
    CVXSocImportExportFile exporter;
    if (!exporter.ExportTavrixTeamSeasonToDateFile(file.string(), kTeam, 0, 1)) state.SkipWithError("no team file");
  }
  const std::string played = GTavrixSeasonDBClient::GetOpenSeasonName();
  const fs::path common = GTavrixNameGenerator::GetCommonTavrixAppPath();
  constexpr char kLeague[] = "League";
  fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kLeague));
  CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(kLeague));
  GTavrixSeasonDBClient::OpenSeason(kLeague, common);
  platform::CDaoDatabase& league = *GTavrixSeasonDBClient::GetSeasonDB();
  for (const char* team : {"1, -1, 'HOM', 'Home', 'ABC12', 0", "2, -1, 'VIS', 'Visitors', 'XYZ34', 0"})
    league.Execute(std::string("INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMCODE, GENDER) VALUES (") +
                   team + ")");
  for (const char* team : {"1", "2"})
    league.Execute(std::string("INSERT INTO ROSTERS (TMID, PLRACTIVE, NUMBER, LASTNAME) VALUES (") + team +
                   ", -1, 'TM', 'TEAM')");
  CTavrixConference conference;
  conference.Set(0, kLeague);
  conference.SetConfName("League");
  conference.SetTeamIdArray(std::vector<uint32_t>{1, 2});
  conference.ConferenceSet();
  CTavrixConference::SetDefaultImport(kLeague, conference.GetConfID());

  std::vector<double> millis;
  for (auto _ : state) {
    for (const char* table : {"COMPETITIONS", "PERIODS", "PERIODTOTALS", "SEASON"})
      league.Execute(std::string("DELETE * FROM ") + table);
    league.Execute("DELETE * FROM ROSTERS WHERE NUMBER <> 'TM'");
    const auto start = std::chrono::steady_clock::now();
    CVXSocImportExportFile importer;
    if (importer.ImportCompetitionFile(file.string()) != -kGames) state.SkipWithError("the import failed");
    millis.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(millis);
  GTavrixSeasonDBClient::OpenSeason(played, common);
}
BENCHMARK(LeagueImport)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
