/*
 * Gives a benchmark its own data root and fills a season with finished games by plain SQL.
 * BenchRoot must exist before MakeOpenSeason is called and outlive the use of the season, since
 * its destructor closes it.
 */
#include "bench/support/BenchSeason.h"

#include <filesystem>

#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"

namespace fs = std::filesystem;
using platform::COleVariant;

namespace bench_support {

BenchRoot::BenchRoot() {
  fs::current_path(m_root.Path());
  GTavrixNameGenerator::SetCommonTavrixAppPath();
}

// The body runs before m_root is destroyed, so the database is closed by the time its folder goes.
BenchRoot::~BenchRoot() { GTavrixSeasonDBClient::CloseSeason(); }

void MakeOpenSeason(const std::string& season, int games, int playersPerTeam, int periods) {
  fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
  CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(season));
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  platform::CDaoDatabase& db = *GTavrixSeasonDBClient::GetSeasonDB();
  // One transaction around all the inserts spares a commit for each row.
  db.BeginTrans();
  for (int team = 1; team <= 2; ++team) {
    db.Execute("INSERT INTO TEAMS (TMID, TEAMSHORT) VALUES (?, ?)", {COleVariant(team), COleVariant("Team")});
    for (int player = 0; player < playersPerTeam; ++player) {
      db.Execute("INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME) VALUES (?, ?, ?)",
                 {COleVariant(team), COleVariant(std::to_string(player + 1)), COleVariant("Player")});
    }
  }
  for (int game = 1; game <= games; ++game) {
    db.Execute("INSERT INTO COMPETITIONS (H_TMID, V_TMID, STATUS, ENTRYMODE) VALUES (1, 2, 1, 0)");
    // The ids are not read back: the loop counts on a new database numbering players and games
    // from 1 in insert order. With 18 players a team, 1 to 18 are team 1 and 19 to 36 team 2; 10
    // games of 2 periods make 720 rows.
    for (int plrid = 1; plrid <= 2 * playersPerTeam; ++plrid) {
      for (int period = 1; period <= periods; ++period) {
        db.Execute("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, SOG, G) VALUES (?, ?, ?, 1, 2, 1)",
                   {COleVariant(plrid), COleVariant(game), COleVariant(period)});
      }
    }
  }
  db.CommitTrans();
}

}  // namespace bench_support
