/*
 * Builds SQL text for a game's rows in a named table and runs it on the season database. The
 * delete and update methods differ in how they pick rows: by game, by period, by the team column
 * or by the ids of the team's players, which are read first from the player records. They share
 * one runner that turns a database error into a shown message and 0, so callers can go by the
 * return value. The column list reads the table definition instead and bypasses that runner.
 */
#include "engine/database/compstats/SeasonStatements.h"

#include <algorithm>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/types/CompID.h"
#include "platform/error/Exception.h"

namespace {

// Runs one statement that fails as a whole; an error is shown and gives 0.
int ExecuteStatement(const std::string& sql) {
  try {
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(sql, platform::dbFailOnError);
    // Reached whenever the statement ran without an error, so 1 does not mean that a row matched.
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// The ids of the team's active players and its pseudo-player, joined by ", ".
std::string TeamPlayerList(uint32_t team) {
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(team), 1, nullptr, 1);
  std::string list;
  // Ids 4 and 7 give "4, 7", the form that the IN clauses below take.
  for (const CTavrixDBPlayerRec& player : players)
    list += (list.empty() ? "" : ", ") + platform::Format("%u", player.GetAutoNumber());
  return list;
}

}  // namespace

int GTavrixSeasonStatements::DeleteStats(uint32_t compId, const std::string& table, uint32_t periods) {
  // With periods 0 all the game's rows go; with 2, periods 1 and 2 stay and period 3 onwards goes.
  if (periods == 0) return ExecuteStatement(platform::Format("DELETE * FROM %s WHERE [%s] = %u;", table.c_str(), "COMPID", compId));
  return ExecuteStatement(platform::Format("DELETE * FROM %s WHERE [%s] = %u AND [%s] > %u;", table.c_str(), "COMPID",
                                           compId, "PERIODNUM", periods));
}

int GTavrixSeasonStatements::DeleteStats(const TCompID& compId, const std::string& table, uint32_t periods) {
  return DeleteStats(compId.GetValue(), table, periods);
}

int GTavrixSeasonStatements::DeleteTeamStats(uint32_t compId, uint32_t team, const std::string& table) {
  return ExecuteStatement(
      platform::Format("DELETE * FROM %s WHERE [%s] = %u AND [%s] = %u;", table.c_str(), "COMPID", compId, "TMID", team));
}

int GTavrixSeasonStatements::DeletePlayerStats(uint32_t compId, uint32_t team, const std::string& table) {
  return ExecuteStatement(platform::Format("DELETE * FROM %s WHERE [%s] = %u AND %s IN (%s);", table.c_str(), "COMPID",
                                           compId, "PLRID", TeamPlayerList(team).c_str()));
}

int GTavrixSeasonStatements::UpdateTeamStats(uint32_t oldCompId, uint32_t newCompId, uint32_t team,
                                           const std::string& table) {
  // Only COMPID is rewritten, so the rows keep their players, periods and values under the new
  // game.
  return ExecuteStatement(platform::Format("UPDATE %s SET [%s] = %u WHERE [%s] = %u AND [%s] = %u;", table.c_str(),
                                           "COMPID", newCompId, "COMPID", oldCompId, "TMID", team));
}

int GTavrixSeasonStatements::UpdatePlayerStats(uint32_t oldCompId, uint32_t newCompId, uint32_t team,
                                             const std::string& table) {
  return ExecuteStatement(platform::Format("UPDATE %s SET [%s] = %u WHERE [%s] = %u AND %s IN (%s);", table.c_str(),
                                           "COMPID", newCompId, "COMPID", oldCompId, "PLRID",
                                           TeamPlayerList(team).c_str()));
}

int GTavrixSeasonStatements::GetArrayFields(const std::string& table, platform::StringArray& names,
                                          const platform::StringArray* leaveOut) {
  names.clear();
  for (const platform::CDaoFieldInfo& field : GTavrixSeasonDBClient::GetSeasonDB()->GetTableFields(table)) {
    // Names are compared with case, so an entry of leaveOut must be spelt as the table spells it.
    if (leaveOut && std::find(leaveOut->begin(), leaveOut->end(), field.m_strName) != leaveOut->end()) continue;
    names.push_back(field.m_strName);
  }
  return 1;
}
