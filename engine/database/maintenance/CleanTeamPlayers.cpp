/*
 * FindSurplus reads the "TM" players of teams that have more than one, together with their total
 * of games, and decides in one pass which of them to drop. Remove then deletes those players' rows
 * from the sport's statistics tables and from the roster. The query is closed when FindSurplus
 * returns, before Remove opens the database for writing. The sport code decides both the table
 * that games are counted in and the tables that are cleaned.
 */
#include "engine/database/maintenance/CleanTeamPlayers.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

namespace {

// Each "TM" row of a team that has more than one, with its total of games.
constexpr char kSurplusQuery[] =
    "SELECT TM_R.PLRID, TM_R.TMID, COMP.RESULT FROM (SELECT R.PLRID AS PLRID, R.TMID AS TMID FROM ROSTERS AS R   "
    "WHERE (SELECT COUNT(IR.PLRID) FROM ROSTERS AS IR WHERE IR.NUMBER = 'TM' AND IR.TMID = R.TMID) > 1 AND "
    "R.NUMBER = 'TM') AS TM_R LEFT JOIN  (SELECT S.PLRID AS PLRID, SUM(PLAYED) AS RESULT  FROM %s AS S  GROUP BY "
    "S.PLRID  ) AS COMP  ON TM_R.PLRID = COMP.PLRID";
// The walk needs the rows of one team together, in roster order.
constexpr char kOrder[] = " ORDER BY TM_R.TMID, TM_R.PLRID";

bool IsBaseball() { return GTavrixNameGenerator::GetSportCode() == "BA"; }

// The roster is not in this list because Remove handles it separately, after these tables.
std::vector<std::string> StatisticsTables() {
  if (IsBaseball())
    return {"STBATTING", "STPITCHING", "STPITCHING_GM", "STFIELDING", "PARTICIPATION", "INGAME", "GIP"};
  return {"SEASON"};
}

}  // namespace

int CTavrixCleanTeamPlayers::CleanTeamPlayers(const std::string& season, int teamId) {
  std::vector<int32_t> players;
  try {
    players = FindSurplus(season, teamId, IsBaseball() ? "PARTICIPATION" : "SEASON");
  } catch (const platform::CException&) {
    // Only a failure to open the query gets here, since FindSurplus handles errors during its walk
    // itself.
    return 0;
  }
  if (players.empty()) return 1;
  try {
    Remove(season, players);
  } catch (const platform::CException&) {
    // Nothing was removed; the season stays as it was.
  }
  return 1;
}

std::vector<int32_t> CTavrixCleanTeamPlayers::FindSurplus(const std::string& season, int teamId,
                                                          const std::string& gamesTable) {
  std::string sql = platform::Format(kSurplusQuery, gamesTable.c_str());
  // Team id 0 is a real filter; only negative ids leave the condition out. It must be added before
  // kOrder, as SQL wants WHERE ahead of ORDER BY.
  if (teamId >= 0) sql += platform::Format(" WHERE TM_R.TMID = %d", teamId);
  sql += kOrder;

  CTavrixRecordSet query(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.Open(platform::dbOpenSnapshot, sql);
  std::vector<int32_t> surplus;
  bool first = true;
  bool teamHasGames = false;
  int32_t previousTeam = 0;
  int32_t previousPlayer = 0;
  // Each row is judged only when the next one arrives, because the last player of a team is
  // treated differently from the others. With totals 0, 4, 0 for players 11, 12, 13, player 11
  // goes at the second row, 12 sets teamHasGames, and 13 goes at the end. With totals 0, 0 the
  // first goes and the last stays.
  double previousTotal = 0;
  try {
    for (; !query.IsEOF(); query.MoveNext()) {
      const int32_t player = query.GetFieldValueAsInt(0);
      const int32_t team = query.GetFieldValueAsInt(1);
      const double total = query.GetFieldValueAsDouble(2);
      if (first) {
        first = false;
      } else if (team != previousTeam) {
        // The previous row was the last of its team, so it goes only if an earlier player of that
        // team has games.
        if (teamHasGames && previousTotal == 0) surplus.push_back(previousPlayer);
        teamHasGames = false;
      } else if (previousTotal != 0) {
        teamHasGames = true;
      } else {
        surplus.push_back(previousPlayer);
      }
      previousTeam = team;
      previousPlayer = player;
      previousTotal = total;
    }
  } catch (const platform::CException&) {
    // A read error ends the walk; the players found so far are still removed.
    return surplus;
  }
  // The final team has no following row to trigger this decision, so it is made here.
  if (teamHasGames && previousTotal == 0) surplus.push_back(previousPlayer);
  return surplus;
}

void CTavrixCleanTeamPlayers::Remove(const std::string& season, const std::vector<int32_t>& players) {
  platform::CDaoDatabase database;
  database.Open(GTavrixNameGenerator::GetSeasonDBPath(season).string());
  // One transaction spans all players, so nobody loses statistics while keeping a roster row.
  platform::CTransaction transaction(database);
  const std::vector<std::string> tables = StatisticsTables();
  for (int32_t player : players) {
    const std::vector<platform::COleVariant> id{platform::COleVariant(player)};
    for (const std::string& table : tables) database.Execute("DELETE * FROM " + table + " WHERE PLRID = ?", id);
    database.Execute("DELETE * FROM ROSTERS WHERE PLRID = ?", id);
  }
  transaction.Commit();
}
