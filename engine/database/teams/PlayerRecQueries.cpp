// The player record's reads and writes beyond its own row: loaders, the
// player's rows in other tables, and the questions about statistics.
#include <memory>

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"

using platform::Format;

// A null from the factory falls back to the engine's own type, so the caller gets a record either
// way. The raw pointer is owned by the unique_ptr from the moment it is returned.
std::unique_ptr<CTavrixDBPlayerRec> CTavrixDBPlayerRec::NewRecord() {
  std::unique_ptr<CTavrixDBPlayerRec> player(GTavrixDBRecordFactoryClient::NewPlayerRecord());
  return player ? std::move(player) : std::make_unique<CTavrixDBPlayerRec>();
}

// The season is compared before the game is asked, because a PLRID is unique only within one
// database: the same number in another season may be another player. When the flag is set, the
// season differs or the game lacks the player, the base class reads the row.
int CTavrixDBPlayerRec::GetRecord() {
  ITavrixOpenGame& game = ITavrixOpenGame::Get();
  if (!GetStraightDb() && GetDatabaseName(1) == game.GetOpenSeason() && game.GetPlayer(*this)) return 1;
  return ITavrixDBAutoNumberRecord::GetRecord();
}

// Opens a query on this record's key and looks only at whether it is empty, so the fields stay as
// they are. The -1 keeps a failed read apart from a missing row, and DeleteRecord relies on that
// difference.
int CTavrixDBPlayerRec::RowExists() {
  try {
    CTavrixDBRecordset recordset(GetDatabaseObject());
    recordset.m_strFilter = GetFilterString();
    recordset.Open(platform::dbOpenForwardOnly, GetFormatString(), 0);
    return recordset.IsEOF() ? 0 : 1;
  } catch (const platform::CException&) {
    return -1;
  }
}

// A player whose row could not be deleted keeps its notes, career and
// starter rows.
int CTavrixDBPlayerRec::DeleteRecord() {
  const int deleted = ITavrixDBAutoNumberRecord::DeleteRecord();
  // Asked only after a failed delete. Both 1 and -1 stop here, so in doubt the dependent rows are
  // kept; 0 goes on and clears what an already missing player left behind.
  if (!deleted && RowExists() != 0) return 0;
  try {
    DeleteForeignTables();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  // Tells of the player's own row only: an error in the dependent tables has been shown but does
  // not change it, and a row that was missing beforehand gives 0 even though its dependents were
  // cleared.
  return deleted;
}

void CTavrixDBPlayerRec::DeleteForeignTables() {
  platform::CDaoDatabase* database = GetDatabaseObject();
  const int16_t count = database->GetTableDefCount();
  // Walks the tables that exist instead of naming the three outright, so a database without one of
  // them raises no error. If a delete throws, the tables after it are not reached.
  for (int16_t i = 0; i < count; ++i) {
    platform::CDaoTableDefInfo info;
    database->GetTableDefInfo(i, info);
    if (info.m_strName == "PLR_MESSAGES" || info.m_strName == "SEASON_TOTALS" || info.m_strName == "STARTERS") {
      database->Execute("DELETE * FROM " + info.m_strName + " WHERE PLRID = " + GetAutoNumberString(),
                        platform::dbFailOnError);
    }
  }
}

std::string CTavrixDBPlayerRec::StatsTable() {
  return GTavrixNameGenerator::GetSportCode() == "BA" ? "PARTICIPATION" : "SEASON";
}

int CTavrixDBPlayerRec::HasRecord(const TCompID& comp) const {
  try {
    CTavrixDBRecordset recordset(GetDatabaseObject());
    recordset.Open(platform::dbOpenForwardOnly,
                   "SELECT * FROM " + StatsTable() + " WHERE " + comp.GetDBField() + " = " + comp.GetString() +
                       " AND PLRID = " + GetAutoNumberString(),
                   0);
    // One row is enough for a yes, so nothing is read from it. A 0 can also mean that the query
    // failed, after the error was shown.
    return recordset.IsEOF() ? 0 : 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBPlayerRec::HasRecords(std::vector<uint32_t>* compIds, const std::string& message,
                                   int playByPlayOnly) const {
  std::string sql = "SELECT COMPID, PLRID FROM " + StatsTable() + " WHERE PLRID = " + GetAutoNumberString();
  if (playByPlayOnly) {
    // Adds " AND COMPID IN ( SELECT COMPID from COMPETITIONS WHERE ENTRYMODE >= 2)", which keeps
    // only games entered in mode 2 or higher.
    sql += Format(" AND %s IN ( SELECT %s from %s WHERE %s >= %d)", "COMPID", "COMPID", "COMPETITIONS", "ENTRYMODE", 2);
  }
  // Grouping gives one row for each game however many statistics rows the player has in it, so the
  // ids handed back hold no duplicates.
  sql += " GROUP BY COMPID, PLRID";
  try {
    CTavrixDBRecordset recordset(GetDatabaseObject());
    recordset.Open(platform::dbOpenSnapshot, sql, 0);
    // Leaves before the array is cleared: without statistics the caller's old elements stay, and
    // no message appears.
    if (recordset.IsEOF()) return 0;
    if (!message.empty()) platform::ShowMessage(message, {}, platform::MB_OK | platform::MB_ICONWARNING);
    if (compIds) {
      compIds->clear();
      for (; !recordset.IsEOF(); recordset.MoveNext()) {
        platform::COleVariant comp = recordset.GetFieldValue("COMPID");
        comp.ChangeType(platform::VT_I4);
        compIds->push_back(static_cast<uint32_t>(comp.GetI4()));
      }
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBPlayerRec::MergePlridStats(uint32_t otherPlrid) {
  // An id of 0 is a record not stored. Without this test the player's rows could be moved to PLRID
  // 0, where no player owns them.
  if (m_ulPlrID == 0 || otherPlrid == 0) return 0;
  try {
    GetDatabaseObject()->Execute(
        Format("UPDATE %s set %s = %u WHERE %s = %u", "SEASON", "PLRID", m_ulPlrID, "PLRID", otherPlrid),
        platform::dbFailOnError);
    // Also reached when the other player had no rows, since an update that matches nothing is not
    // an error.
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBPlayerRec::GetArray(std::vector<CTavrixDBPlayerRec>& players, const TTmID& team, int activeOnly,
                                 const platform::StringArray* sortColumns, int includeTeamPlayer) {
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    platform::StringArray filters;
    if (team.IsValid()) filters.push_back(Format("[%s]=%u", "TMID", team.GetValue()));
    if (activeOnly) filters.push_back(Format("[%s]=YES", "PLRACTIVE"));
    // For team 7 with the active flag this gives "[TMID]=7 and [PLRACTIVE]=YES"; with neither
    // condition it is empty and every row is selected.
    recordset.m_strFilter = platform::Join(filters, " and ");
    if (sortColumns) recordset.m_strSort = platform::Join(*sortColumns, ", ");
    recordset.Open(platform::dbOpenForwardOnly, "SELECT * FROM ROSTERS", 0);
    std::unique_ptr<CTavrixDBPlayerRec> teamPlayer;
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      std::unique_ptr<CTavrixDBPlayerRec> player = NewRecord();
      // An unreadable row ends the loop, yet the players appended before it stay and the result is
      // still 1, so the caller cannot tell a short list by the return value.
      if (!player->GetFields(recordset)) break;
      // For a valid team the first pseudo-player is held back until the loop ends and any further
      // one is dropped. For an invalid team pseudo-players are appended in their place like other
      // rows, whatever the include flag says.
      if (!team.IsValid() || !player->IsTeamPlayer()) {
        players.push_back(*player);
      } else if (!teamPlayer) {
        teamPlayer = std::move(player);
      }
    }
    if (includeTeamPlayer && teamPlayer) players.push_back(*teamPlayer);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 1;
}

int CTavrixDBPlayerRec::GetArrayWithFilter(std::vector<CTavrixDBPlayerRec>& players, const std::string& filter) {
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    // Used as given; an empty criterion selects the whole table. Pseudo-players are not singled
    // out here, so a caller who does not want them must exclude them in the criterion.
    recordset.m_strFilter = filter;
    recordset.Open(platform::dbOpenForwardOnly, "SELECT * FROM ROSTERS", 0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      std::unique_ptr<CTavrixDBPlayerRec> player = NewRecord();
      if (!player->GetFields(recordset)) break;
      players.push_back(*player);
    }
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 1;
}
