// What the soccer tables' records share: the loading of one game's rows (or
// one player's rows of a game) into an array, and the game the loaders and
// writers mean by a competition id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "platform/error/Exception.h"

namespace soc_tables {

// The competition itself, or the open game's for 0 and -1 (0 when no game is open).
uint32_t ResolveCompID(const TCompID& competition);

// The filter of a game's rows, narrowed to one player when the id is valid.
std::string RowsFilter(uint32_t compId, const TPlrID& player);

// Empties the array and fills it with the rows of the game (the open game for
// 0 and -1) and of the player when valid, in the order of `sort` and then
// PLRID when a player is given. False only when no game is known; a
// database error is shown and loads what was read before it.
template <typename Record>
int LoadRows(std::vector<Record>& rows, const TCompID& competition, const TPlrID& player, const std::string& sort) {
  rows.clear();
  const uint32_t compId = ResolveCompID(competition);
  if (compId == 0) return 0;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.m_strFilter = RowsFilter(compId, player);
    recordset.m_strSort = player.IsValid() ? sort + ", PLRID" : sort;
    Record record;
    recordset.Open(platform::dbOpenDynaset, "SELECT * FROM " + record.GetTableName(), 0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      if (record.GetFields(recordset)) rows.push_back(record);
    }
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
  return 1;
}

}  // namespace soc_tables
