/*
 * Fills the statistics cells of a player list by querying one player at a time into a shared
 * record, then formatting that record column by column. The headers must be set up first, because
 * that step builds the team query and gives both records their columns. A full refresh also sets
 * the game filter of the player record, which the refreshes for a play or a single player reuse.
 * Refreshes for the whole list or a play end with the totals row, which has its own record.
 */
#include "engine/playbyplay/lists/StatsController.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/formulas/Calculator.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/playbyplay/Segment.h"
#include "engine/database/formulas/ColumnQueries.h"
#include "platform/text/Text.h"

namespace {

using Columns = CTavrixColumnArray;

platform::COleVariant Int32(uint32_t value) { return platform::COleVariant(static_cast<int32_t>(value)); }

}  // namespace

// Null columns or the fixed-columns flag keep the present column set, but headers are still added
// and both queries are still pointed at the current table.
void CTavrixStatsController::InitializeStatsHeaders(const TTmID& team, const CTavrixColumnArray* columns) {
  m_tmid = team;
  if (!m_bFixedColumns && columns) {
    m_columns = *columns;
    SetStatColumns(m_playerRecord, m_columns);
    SetStatColumns(m_teamRecord, m_columns);
  }
  for (int column = 0; m_pList && column < m_columns.GetSize(); ++column)
    m_pList->AddListColumn(m_nStartColumn + column, m_columns.GetHeader(column), m_columns.GetJust(column),
                           m_columns.GetWidth(column));
  m_playerRecord.SetTable(m_strStatsTable);
  m_teamRecord.RemoveAllFilters();
  m_teamRecord.AddNewFilter("COMPID", Int32(GTavrixActiveCompClient::GetOpenCompIDValue()));
  m_teamRecord.AddNewFilter("TMID", Int32(team.GetValue()));
  m_teamRecord.AddNewGroup("TMID");
  m_teamRecord.RemoveAllTables();
  const std::string season = GTavrixNameGenerator::GetSeasonDBPath(GTavrixActiveCompClient::GetOpenSeason()).string();
  m_teamRecord.AddTable(season, m_strStatsTable, {}, {}, {}, {});
  m_teamRecord.AddTable(season, "ROSTERS", "PLRID", m_strStatsTable, "PLRID", {});
}

void CTavrixStatsController::UpdateStatRow(int row, CTavrixStatRecord& record) {
  if (!m_pList || row < 0) return;
  for (int column = 0; column < m_columns.GetSize(); ++column) {
    const std::string field = m_columns.GetStatsField(column);
    std::string text;
    // The time test comes first, so a time column that also holds a formula shows its stored field
    // as a time.
    if (m_columns.IsTimeColumn(column)) {
      text = CTavrixOleVariant(record.GetStatValue(field)).GetValueAsFormattedTimeString();
    } else if (m_columns.GetColumnType(column) == Columns::kStatColumn) {
      text = platform::Format("%2d", CTavrixOleVariant(record.GetStatValue(field)).GetValueAsInt());
    } else if (m_columns.GetColumnType(column) == Columns::kCalculatedColumn) {
      // A negative decimal count is raised to 0, since printf-style formatting ignores a negative
      // precision and would print six decimals. With 3 decimals, 0.5 shows as "0.500".
      text = platform::Format("%2.*f", std::max(m_columns.GetDecimal(column), 0),
                              UTavrixCalculator().ParseFormula(m_columns.GetFormula(column), record, 0));
    } else {
      continue;
    }
    m_pList->SetCellText(row, m_nStartColumn + column, text);
  }
}

// The old period filter goes first, so repeated calls leave one at most; with whole-game totals
// none is put back.
void CTavrixStatsController::SetPeriodFilter(CTavrixStatRecord& record) const {
  record.RemoveFilter("PERIODNUM");
  if (!m_bCompTotals)
    record.AddNewFilter("PERIODNUM", platform::COleVariant(int32_t{GTavrixActiveCompClient::GetOpenPeriod()}));
}

void CTavrixStatsController::GetPlayerStats(const TPlrID& player, CTavrixStatRecord& record, int requery) {
  record.ClearStats();
  record.RemoveFilter("PLRID");
  record.AddNewFilter("PLRID", Int32(player.GetValue()));
  record.GetRecord(0, requery);
}

// The record must already hold this player's figures, because the statistics-only test reads them.
// A result of -1 is harmless to pass on: UpdateStatRow ignores negative rows.
int CTavrixStatsController::RowFor(const TPlrID& player, CTavrixStatRecord& record, int sorted) {
  if (m_bUseRoster) return FindRow(player);
  if (player.GetTeam() != m_tmid) return -1;
  if (m_bStatsOnly && !record.HasNonZeroNums()) return -1;
  return m_pRoster ? m_pRoster->AddPlayer(player, sorted) : -1;
}

void CTavrixStatsController::UpdateStats() {
  if (!m_pList) return;
  m_playerRecord.RemoveAllFilters();
  m_playerRecord.AddNewFilter("COMPID", Int32(GTavrixActiveCompClient::GetOpenCompIDValue()));
  SetPeriodFilter(m_playerRecord);
  if (m_bUseRoster) {
    for (int row = 0; row < m_pList->GetRowCount(); ++row) {
      // Row data 0 marks a row without a player, such as the totals row.
      if (m_pList->GetRowData(row) == 0) continue;
      GetPlayerStats(TPlrID(m_pList->GetRowData(row)), m_playerRecord, row == 0);
      UpdateStatRow(row, m_playerRecord);
    }
  } else {
    std::vector<CTavrixDBPlayerRec> players;
    const platform::StringArray order{"NUMBER"};
    CTavrixDBPlayerRec::GetArray(players, m_tmid, 1, &order, 1);
    // This removes the totals row too; UpdateTeamTotals adds it again below the players.
    m_pList->DeleteAllRows();
    for (const CTavrixDBPlayerRec& player : players) {
      GetPlayerStats(TPlrID(player.GetAutoNumber()), m_playerRecord, 0);
      UpdateStatRow(RowFor(TPlrID(player.GetAutoNumber()), m_playerRecord, 0), m_playerRecord);
    }
  }
  UpdateTeamTotals();
}

void CTavrixStatsController::UpdateStats(const CTavrixSegment* play) {
  if (!m_pList || !play) return;
  SetPeriodFilter(m_playerRecord);
  TPlrIDArray players;
  play->GetPlridArray(players);
  for (int index = 0; index < players.GetSize(); ++index) {
    const TPlrID player = players.GetAt(index);
    if (!player.IsValid() || (m_bUseRoster && FindRow(player) < 0)) continue;
    GetPlayerStats(player, m_playerRecord, 1);
    UpdateStatRow(RowFor(player, m_playerRecord, 1), m_playerRecord);
  }
  UpdateTeamTotals();
}

// Works only in roster mode and leaves the totals row as it was.
void CTavrixStatsController::UpdatePlayer(const TPlrID& player) {
  if (!player.IsValid() || !m_bUseRoster || player.GetTeam() != m_tmid) return;
  SetPeriodFilter(m_playerRecord);
  const int row = FindRow(player);
  if (row < 0) return;
  GetPlayerStats(player, m_playerRecord, 1);
  UpdateStatRow(row, m_playerRecord);
}

void CTavrixStatsController::UpdateTeamTotals(int) {
  if (!m_bTeamTotals || !m_pList) return;
  SetPeriodFilter(m_teamRecord);
  m_teamRecord.ClearStats();
  m_teamRecord.GetRecord(1, 0);
  // Going upwards keeps the indexes still to be visited valid, and the last row is spared because
  // it may be the current totals row. Say a player was added as row 4 below totals in row 3: row 3
  // is deleted, the player becomes row 3, its name is not "Totals", and a new totals row is added
  // as row 4.
  for (int row = m_pList->GetRowCount() - 2; row >= 0; --row)
    if (m_pList->GetRowData(row) == 0) m_pList->DeleteRow(row);
  int totals = m_pList->GetRowCount() - 1;
  if (totals < 0 || m_pList->GetCellText(totals, 1) != "Totals") {
    totals = AddRowItem(m_pList->GetRowCount(), 0, " ", -1, 0);
    AddRowItem(totals, 1, "Totals", -1, 0);
  }
  UpdateStatRow(totals, m_teamRecord);
}
