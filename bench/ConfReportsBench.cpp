// The eight conference reports (1000-1007) of one conference: on 12 teams
// playing each other once (66 games of two halves, 20 players a team) all
// eight together (target under 1 s), the standings 1002 (under 150 ms) and
// the individual statistics 1001 (under 400 ms) alone; then the eight on 6
// teams (15 games), whose ratio shows the work grows no worse than the
// games. Reports the medians as median_ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/BenchSeason.h"
#include "bench/support/Timing.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/print/Print.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/SocReportFactory.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

namespace fs = std::filesystem;
using platform::COleVariant;

constexpr int kPlayers = 20;

// A season of `teams` teams of 20 players and their pseudo-players, every
// pair meeting once in a conference game of two halves with statistics in
// both, the conference of all of them selected with Top 10 everywhere, and
// the team totals combined.
void MakeConferenceSeason(const std::string& season, int teams) {
  fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
  CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(season));
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
  db.BeginTrans();
  CTavrixConference conference;
  conference.Set(0, season);
  const auto plrid = [](int team, int player) { return (team - 1) * (kPlayers + 1) + player + 1; };
  for (int team = 1; team <= teams; ++team) {
    db.Execute(
        "INSERT INTO TEAMS (TMID, TEAMSHORT, ABBREV) VALUES (?, ?, ?)",
        {COleVariant(team), COleVariant("Team " + std::to_string(team)), COleVariant("T" + std::to_string(team))});
    for (int player = 0; player <= kPlayers; ++player) {
      db.Execute("INSERT INTO ROSTERS (PLRID, TMID, NUMBER, LASTNAME, FIRSTNAME) VALUES (?, ?, ?, ?, ?)",
                 {COleVariant(plrid(team, player)), COleVariant(team),
                  COleVariant(player == kPlayers ? std::string("TM") : std::to_string(player + 1)),
                  COleVariant("Player" + std::to_string(player)), COleVariant("T" + std::to_string(team))});
    }
    conference.AddTeam(static_cast<uint32_t>(team));
  }
  CVxRegistry::IdArray games;
  int day = 0;
  for (int home = 1; home <= teams; ++home) {
    for (int visitor = home + 1; visitor <= teams; ++visitor) {
      const std::string date = platform::Format("2019-%02d-%02d 00:00:00", 9 + day / 28, 1 + day % 28);
      ++day;
      db.Execute(
          "INSERT INTO COMPETITIONS (H_TMID, V_TMID, DATE, STARTTIME, COMPTYPEID, STATUS) VALUES "
          "(?, ?, ?, ?, 3, 0)",
          {COleVariant(home), COleVariant(visitor), COleVariant(date), COleVariant(date)});
      const int game = static_cast<int>(games.size()) + 1;
      games.push_back(static_cast<uint32_t>(game));
      for (const int team : {home, visitor}) {
        for (int period = 1; period <= 2; ++period) {
          db.Execute(
              "INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (?, ?, ?, ?)",
              {COleVariant(game), COleVariant(team), COleVariant(period), COleVariant((team + period + game) % 3)});
          for (int player = 0; player <= kPlayers; ++player) {
            // Every statistic of the highs spread over the players and games.
            const int goalkeeper = player == 0 ? 1 : 0;
            const auto spread = [&](int salt, int range) {
              return COleVariant(static_cast<int32_t>((player * 7 + game * 13 + period * 5 + salt * 11) % range));
            };
            db.Execute(
                "INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, PLAYED_GL, MINUTES, G, A, SOG, SNOG, SV, "
                "GA, F, CK, YC, RC, B) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {COleVariant(plrid(team, player)), COleVariant(game), COleVariant(period), COleVariant(goalkeeper),
                 COleVariant(goalkeeper * 2700), spread(1, 4), spread(2, 4), spread(3, 5), spread(4, 4),
                 goalkeeper ? spread(5, 8) : COleVariant(0), goalkeeper ? spread(6, 4) : COleVariant(0), spread(7, 4),
                 spread(8, 3), spread(9, 3), spread(10, 9), spread(11, 4)});
          }
        }
      }
    }
  }
  db.Execute(
      "INSERT INTO SUM_TEAM (TMID, G, A, GA, SV, SHO, SNOG, SOG, POST, CROSSBAR, F, CK, OFFSIDE, PKM, PKA, YC, "
      "RC, PLAYED) SELECT ROSTERS.TMID, SUM(G), SUM(A), SUM(GA), SUM(SV), SUM(SHO), SUM(SNOG), SUM(SOG), "
      "SUM(POST), SUM(CROSSBAR), SUM(F), SUM(CK), SUM(OFFSIDE), SUM(PKM), SUM(PKA), SUM(YC), SUM(RC), "
      "COUNT(DISTINCT SEASON.COMPID) FROM SEASON JOIN ROSTERS ON ROSTERS.PLRID = SEASON.PLRID "
      "GROUP BY ROSTERS.TMID");
  db.CommitTrans();
  conference.ConferenceSet();

  const fs::path folder = GTavrixNameGenerator::GetSeasonPath(season) / "reports";
  fs::create_directories(folder);
  CVxRegistry registry;
  const uint32_t id = conference.GetConfID();
  registry.PoSetSelConf(&id, "");
  registry.PoSetSelSeason(season, "");
  registry.PoSetTargetFolder(folder.string(), "");
  registry.PoSetSelCompIdArray(games, "");
  for (CTavrixPOConfMainReport& definition : UVXSocConfDefinitions::Build()) {
    for (int i = 0; i < definition.GetNumSubReports(); ++i) definition.SetNumRecordsToShow(i, 10);
    definition.SaveSettings("");
  }
  GTavrixSeasonStatements::UpdateSeasonPlayedTable();
}

bool Write(int reportID) {
  const std::unique_ptr<CTavrixPrint> report(CVXSocReportFactory().CreateNewReport(reportID));
  return report && report->ExportFile(0, TTmID(0)) == 1;
}

bool WriteAll() {
  for (int id = 1000; id <= 1007; ++id)
    if (!Write(id)) return false;
  return true;
}

// The season of that many teams, made once per run and opened.
void Season(int teams) {
  // For the whole run: the data root and the soccer report classes.
  static const bench_support::BenchRoot root;
  static const CVXSocRecordFactory factory;
  const std::string season = "Conf" + std::to_string(teams);
  static bool made[13] = {};
  platform::AppProfile::SetIniPath(GTavrixNameGenerator::GetCommonTavrixAppPath() / (season + ".ini"));
  if (!made[teams]) {
    MakeConferenceSeason(season, teams);
    made[teams] = true;
  }
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
}

void EightConferenceReports(benchmark::State& state) {
  Season(static_cast<int>(state.range(0)));
  bench_support::MeasureMedian(state, WriteAll, "a report gave 0");
}
BENCHMARK(EightConferenceReports)->Arg(12)->Arg(6)->Iterations(5)->Unit(benchmark::kMillisecond);

void OneConferenceReport(benchmark::State& state) {
  Season(12);
  const int id = static_cast<int>(state.range(0));
  bench_support::MeasureMedian(
      state, [id] { return Write(id); }, "the report gave 0");
}
BENCHMARK(OneConferenceReport)->Arg(1002)->Arg(1001)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
