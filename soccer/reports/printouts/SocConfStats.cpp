/*
 * Rebuilds SUM_TEAM from the selected games. One insert makes a row of own sums per team, then
 * updates add the opponents' sums and the games played to the rows just made, so the insert has to
 * come first. A single column table drives the insert list, the sum list, the opponents'
 * assignments and the reading back of the values, which keeps them matched by position. The
 * delete, the insert and the updates share one transaction.
 */
#include "soccer/reports/printouts/SocConfStats.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/text/Text.h"

namespace {

// The statistic columns summed per team; the opponents' column of each, where
// two names are shortened.
struct SSummed {
  const char* m_sColumn;
  const char* m_sOpponent;
};
// The opponents' name is spelled out because a prefix rule would not give it: CROSSBAR pairs with
// OPP_CROSS and OFFSIDE with OPP_OF. A new entry needs its column in SEASON and both names in
// SUM_TEAM.
constexpr SSummed kSummed[] = {
    {"SNOG", "OPP_SNOG"}, {"SOG", "OPP_SOG"},         {"G", "OPP_G"},           {"POST", "OPP_POST"},
    {"CROSSBAR", "OPP_CROSS"}, {"A", "OPP_A"},        {"OG", "OPP_OG"},         {"GWG", "OPP_GWG"},
    {"CK", "OPP_CK"},     {"PKM", "OPP_PKM"},         {"PKA", "OPP_PKA"},       {"OFFSIDE", "OPP_OF"},
    {"F", "OPP_F"},       {"YC", "OPP_YC"},           {"RC", "OPP_RC"},         {"B", "OPP_B"},
    {"SV", "OPP_SV"},     {"GA", "OPP_GA"},           {"SHO", "OPP_SHO"},       {"PKF", "OPP_PKF"},
    {"PKB", "OPP_PKB"},   {"USERDEF1", "OPP_USERDEF1"}, {"USERDEF2", "OPP_USERDEF2"}, {"USERDEF3", "OPP_USERDEF3"},
};

// "Sum(SEASON.SNOG) AS SNOG, ...".
std::string Sums() {
  std::string sums;
  // The alias repeats the column's own name, so a result can be read back by that name. The comma
  // is left out only while the text is still empty.
  for (const SSummed& summed : kSummed)
    sums += platform::Format("%sSum(SEASON.%s) AS %s", sums.empty() ? "" : ", ", summed.m_sColumn, summed.m_sColumn);
  return sums;
}

}  // namespace

void UVXSocConfStats::CombineConferenceStats() {
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetDatabase();
  CVxRegistry::IdArray games;
  CVxRegistry().PoGetSelCompIdArray(games, "");
  std::string ids;
  // Games 4 and 9 become "4,9", ready to stand inside the IN lists below.
  for (uint32_t game : games) ids += (ids.empty() ? "" : ",") + std::to_string(game);

  // Opened before the delete, so an exception from a later statement leaves without reaching
  // Commit.
  platform::CTransaction transaction(database);
  database.Execute("DELETE * FROM SUM_TEAM;");
  // Without games the IN list would be empty and the SQL invalid, so just the delete is committed.
  if (!ids.empty()) {
    std::string columns = "TMID";
    for (const SSummed& summed : kSummed) columns += std::string(", ") + summed.m_sColumn;
    // The inner join and the grouping give a row only to teams with statistics in these games.
    database.Execute("INSERT INTO SUM_TEAM (" + columns + ") SELECT ROSTERS.TMID, " + Sums() +
                     " FROM ROSTERS INNER JOIN SEASON ON ROSTERS.PLRID = SEASON.PLRID WHERE SEASON.COMPID IN (" + ids +
                     ") GROUP BY ROSTERS.TMID;");

    // The ids are copied out and the recordset is closed by its scope before the loop updates the
    // same table.
    std::vector<int32_t> teams;
    {
      platform::CDaoRecordset rows(&database);
      rows.Open(platform::dbOpenSnapshot, "SELECT TMID FROM SUM_TEAM;");
      for (; !rows.IsEOF(); rows.MoveNext()) teams.push_back(rows.GetFieldValue("TMID").GetI4());
    }
    std::string opponents;
    for (const SSummed& summed : kSummed) opponents += std::string(opponents.empty() ? "" : ", ") + summed.m_sOpponent + " = ?";
    for (int32_t team : teams) {
      // The players of the other side in the team's selected games.
      platform::CDaoRecordset sums(&database);
      // An aggregate without GROUP BY returns one row even when nothing matches, so the values are
      // read without an end check; they are then null.
      sums.Open(platform::dbOpenSnapshot,
                "SELECT " + Sums() +
                    " FROM (ROSTERS INNER JOIN SEASON ON ROSTERS.PLRID = SEASON.PLRID) INNER JOIN COMPETITIONS ON "
                    "SEASON.COMPID = COMPETITIONS.COMPID WHERE SEASON.COMPID IN (" + ids +
                    ") AND (COMPETITIONS.V_TMID = ? OR COMPETITIONS.H_TMID = ?) AND ROSTERS.TMID <> ?;",
                0, {team, team, team});
      std::vector<platform::COleVariant> values;
      for (const SSummed& summed : kSummed) values.push_back(sums.GetFieldValue(summed.m_sColumn));
      // The team goes last because its placeholder, in the WHERE, follows those of the opponents'
      // columns.
      values.emplace_back(team);
      database.Execute("UPDATE SUM_TEAM SET " + opponents + " WHERE TMID = ?;", values);

      // The games of the team's pseudo-player.
      platform::CDaoRecordset played(&database);
      played.Open(platform::dbOpenSnapshot,
                  "SELECT Sum(SEASONPLAYED.COMPPLAYED) AS PLAYED FROM ROSTERS INNER JOIN SEASONPLAYED ON ROSTERS.PLRID "
                  "= SEASONPLAYED.PLRID WHERE SEASONPLAYED.COMPID IN (" + ids +
                      ") AND [ROSTERS].[TMID] = ? AND [ROSTERS].[NUMBER] = \"TM\" AND [ROSTERS].[LASTNAME] = \"TEAM\" "
                      "GROUP BY ROSTERS.TMID;",
                  0, {team});
      // This query is grouped, so a team without matching rows gives no row at all and PLAYED
      // keeps the null left by the insert.
      if (!played.IsEOF())
        database.Execute("UPDATE SUM_TEAM SET PLAYED = ? WHERE TMID = ?;", {played.GetFieldValue("PLAYED"), team});
    }
  }
  transaction.Commit();
}
