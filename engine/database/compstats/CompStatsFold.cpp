// Folding a game's periods into the first, and the played marks of a game.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/database/compstats/CompStatsRec.h"
#include "engine/database/compstats/SeasonTransaction.h"
#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/error/Exception.h"

namespace {

constexpr char kSeason[] = "SEASON";

// Comparing as a double lets one test serve byte, integer and long columns.
bool IsNonZero(const platform::COleVariant& value) { return CTavrixOleVariant(value).GetValueAsDouble() != 0; }

}  // namespace

int CTavrixDBCompStatsRec::MoveStatsToFirstPeriod() {
  try {
    CTavrixSeasonTransaction transaction;
    platform::CDaoDatabase* database = GTavrixSeasonDBClient::GetSeasonDB();
    std::vector<std::string> aggregates;
    std::vector<std::string> columns;
    for (const platform::CDaoFieldInfo& field : database->GetTableFields(kSeason)) {
      // COMPID and PERIODNUM are left out because the kept row gets fixed values for them below.
      // The other columns go into both lists in step, so index i means the same column in each.
      // PLRID stays bare, as it is the grouping key.
      if (field.m_strName == "COMPID" || field.m_strName == "PERIODNUM") continue;
      aggregates.push_back(field.m_strName == "PLRID" ? field.m_strName : GetAggregateForField(field.m_strName));
      columns.push_back(field.m_strName);
    }
    {
      CTavrixDBRecordset sums(database);
      // The grouping rides along in the filter, which works because the filter ends the statement.
      // The result is one row of totals per player.
      sums.m_strFilter = platform::Format("[%s] = %u GROUP BY %s", "COMPID", m_dwCompID, "PLRID");
      // A snapshot keeps the totals as they were before the loop edits and deletes the rows they
      // came from.
      sums.Open(platform::dbOpenSnapshot, "SELECT " + platform::Join(aggregates, ", ") + " FROM " + kSeason);

      CTavrixDBRecordset rows(database);
      rows.m_strFilter = platform::Format("[%s] = %u", "COMPID", m_dwCompID);
      rows.m_strSort = std::string("PLRID") + ", " + "PERIODNUM";
      // The shared columns come first, so positions 0 to n - 1 match those of the totals; the two
      // fixed columns follow and are set by name.
      rows.Open(platform::dbOpenDynaset,
                "SELECT " + platform::Join(columns, ", ") + ", PERIODNUM, " + "COMPID " + "FROM " + kSeason);

      // Rows come by player, then period: the first row of a player takes
      // the player's totals, the others go.
      int32_t previous = 0;
      if (!rows.IsEOF()) rows.MoveFirst();
      // A player with rows for periods 2 and 3, say, keeps the row of period 2, which takes the
      // totals and becomes period 1; the row of period 3 is deleted. This relies on the sort
      // keeping a player's rows together.
      while (!rows.IsEOF()) {
        const int32_t player = record_fields::GetLong(rows, "PLRID");
        if (player == previous) {
          rows.Delete();
        } else {
          sums.FindFirst(platform::Format("[%s] = %d", "PLRID", player));
          rows.Edit();
          for (size_t i = 0; i < columns.size(); ++i)
            rows.SetFieldValue(static_cast<int>(i), sums.GetFieldValue(static_cast<int>(i)));
          rows.SetFieldValue("PERIODNUM", platform::COleVariant(int32_t{1}));
          rows.SetFieldValue("COMPID", platform::COleVariant(static_cast<int32_t>(m_dwCompID)));
          rows.Update();
          previous = player;
        }
        // Needed after a delete too, since a deleted row stays current until the recordset moves.
        rows.MoveNext();
      }
    }
    // Both recordsets went out of scope above, so they are closed before the commit.
    transaction.Commit();
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// Returns 0 without touching anything when no season is open or the record has no key.
int CTavrixDBCompStatsRec::UpdatePlayedStat2(const std::string& table, const std::string& playedColumn) {
  if (!GTavrixSeasonDBClient::IsSeasonOpen() || m_dwCompID == 0) return 0;
  platform::CDaoDatabase* database = GTavrixSeasonDBClient::GetSeasonDB();
  CTavrixSeasonTransaction transaction;
  // In these two entry modes old marks are cleared first, so the loop below derives them anew;
  // otherwise a marked row would be kept even with no statistic left. BA clears I_INGAME in table
  // INGAME, and only when that is the table asked for. Other codes except SO clear INGAME in
  // SEASON, whichever table was passed.
  if (m_byEntryMode == EM_BOX_GAME_TOTALS || m_byEntryMode == EM_BOX_BY_PERIOD) {
    const std::string sport = GTavrixNameGenerator::GetSportCode();
    if (sport == "BA" && table == "INGAME") {
      database->Execute(platform::Format("UPDATE INGAME SET I_%s = 0 WHERE I_%s <> 0 and %s = %u", "INGAME", "INGAME",
                                         "COMPID", m_dwCompID),
                        platform::dbFailOnError);
    } else if (sport != "BA" && sport != "SO") {
      database->Execute(platform::Format("UPDATE SEASON SET %s = 0 WHERE %s <> 0 and %s = %u", "INGAME", "INGAME",
                                         "COMPID", m_dwCompID),
                        platform::dbFailOnError);
    }
  }
  // Indexed columns do not count as statistics: a key is usually nonzero, so it would make a row
  // without statistics look used.
  std::set<std::string> keys;
  for (const platform::CDaoIndexInfo& index : database->GetTableIndexes(table))
    for (const platform::CDaoIndexFieldInfo& field : index.m_pFieldInfos) keys.insert(field.m_strName);
  {
    CTavrixDBRecordset rows(database);
    rows.Open(platform::dbOpenDynaset,
              platform::Format("Select * from %s WHERE %s = %u", table.c_str(), "COMPID", m_dwCompID));
    std::vector<int> stats;
    int played = -1;
    for (int i = 0; i < rows.GetFieldCount(); ++i) {
      platform::CDaoFieldInfo info;
      rows.GetFieldInfo(i, info);
      const bool integer = info.m_nType == platform::dbByte || info.m_nType == platform::dbInteger ||
                           info.m_nType == platform::dbLong;
      if (!integer || keys.count(info.m_strName)) continue;
      // If the played column is absent, indexed or not an integer, played stays -1: rows without
      // statistics are still deleted, but none is marked.
      if (played < 0 && info.m_strName == playedColumn) {
        played = i;
      } else {
        stats.push_back(i);
      }
    }
    for (; !rows.IsEOF(); rows.MoveNext()) {
      // A row already marked is kept as it is, even if its statistics are all zero.
      if (played >= 0 && IsNonZero(rows.GetFieldValue(played))) continue;
      const bool any = std::any_of(stats.begin(), stats.end(), [&](int i) { return IsNonZero(rows.GetFieldValue(i)); });
      if (!any) {
        rows.Delete();
      } else if (played >= 0) {
        rows.Edit();
        rows.SetFieldValue(played, "1");
        rows.Update();
      }
    }
  }
  transaction.Commit();
  return 1;
}
