/*
 * Reads and changes players' career statistics in the open season's database and works out the
 * grid's column totals. Each access opens its own record set on the stats table, limited to the
 * career record type. Edited cells end in WriteStat: a plain time goes straight to its field,
 * while a calculated cell is turned into a new value or a difference for the formula's first
 * variable. Totals come either from the cell texts or from the formula run over the whole team.
 * Times travel as digits without a colon, so 12:34 is 1234 until it is converted to seconds for
 * storing.
 */
#include "engine/playbyplay/lists/CareerGrid.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/playbyplay/lists/StatText.h"
#include "platform/text/Text.h"

namespace {

using Columns = CTavrixColumnArray;

std::string WithoutColons(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ':'), text.end());
  return text;
}

// A career statistic of the current row, read as a 16-bit value.
int ReadField(CTavrixRecordSet& rows, const std::string& field) {
  return static_cast<int16_t>(CTavrixOleVariant(rows.GetRecordSet()->GetFieldValue(field)).GetValueAsInt());
}

}  // namespace

std::string CTavrixCareerGrid::SeasonName() const { return GTavrixSeasonDBClient::GetOpenSeasonName(); }

void CTavrixCareerGrid::OpenCareerRow(CTavrixRecordSet& rows, const TPlrID& player) const {
  rows.Open(platform::dbOpenDynaset,
            platform::Format("SELECT * from %s WHERE %s = %u AND %s = %d", m_strStatsTable.c_str(), "PLRID",
                             player.GetValue(), "RECTYPE", kCareerRecordType));
}

int CTavrixCareerGrid::GetStat(const TPlrID& player, const std::string& field, int& value) {
  // On this 0 the caller's value is left untouched. A player without a career row is no failure:
  // the result is 1 and the value 0.
  if (field.empty() || !player.IsValid()) return 0;
  CTavrixRecordSet rows(SeasonName(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  OpenCareerRow(rows, player);
  value = rows.IsEOF() ? 0 : ReadField(rows, field);
  return 1;
}

int CTavrixCareerGrid::WriteStat(const TPlrID& player, const std::string& field, int value, int add,
                                 int allowNegative) {
  if (field.empty() || !player.IsValid()) return 0;
  CTavrixRecordSet rows(SeasonName(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  OpenCareerRow(rows, player);
  const bool missing = rows.IsEOF() != 0;
  // When adding, a missing row counts as 0. A stored 5 with a value of -8 gives -3, which is
  // refused below unless negatives are allowed; that check comes before AddNew and Edit, so a
  // refusal writes nothing.
  const int result = add ? (missing ? 0 : ReadField(rows, field)) + value : value;
  if (result < 0 && !allowNegative) return 0;
  if (missing) {
    rows.AddNew();
    // OpenCareerRow finds a row by these two fields; without them the next write would miss this
    // row and add another.
    rows.SetFieldValue("PLRID", platform::COleVariant(static_cast<int32_t>(player.GetValue())));
    rows.SetFieldValue("RECTYPE", platform::COleVariant(int32_t{kCareerRecordType}));
  } else {
    rows.Edit();
  }
  rows.SetFieldValue(field, platform::COleVariant(static_cast<int32_t>(result)));
  rows.Update();
  return 1;
}

int CTavrixCareerGrid::AddToStat(const TPlrID& player, const std::string& field, int delta, int allowNegative) {
  return WriteStat(player, field, delta, 1, allowNegative);
}

int CTavrixCareerGrid::SetStat(const TPlrID& player, const std::string& field, int value, int allowNegative) {
  return WriteStat(player, field, value, 0, allowNegative);
}

platform::COleVariant CTavrixCareerGrid::FormulaValue(int column, const TPlrID& player, int) {
  const std::string& table = m_strStatsTable;
  std::string sql = platform::Format(
      "SELECT %s AS Formula FROM %s INNER JOIN ROSTERS ON %s.PLRID = ROSTERS.PLRID WHERE %s.RECTYPE = %d",
      m_columns.GetFormula(column).c_str(), table.c_str(), table.c_str(), table.c_str(), kCareerRecordType);
  // A valid player restricts the formula to that player's rows; an invalid id asks for one result
  // over all players of the grid's team, joined through ROSTERS.
  sql += player.IsValid()
             ? platform::Format(" AND %s.PLRID = %u GROUP BY %s.PLRID", table.c_str(), player.GetValue(), table.c_str())
             : platform::Format(" AND ROSTERS.TMID = %u GROUP BY ROSTERS.TMID", m_tmid.GetValue());
  CTavrixRecordSet query(SeasonName(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.Open(platform::dbOpenSnapshot, sql);
  return query.IsEOF() ? platform::COleVariant() : query.GetFieldValue(0);
}

int CTavrixCareerGrid::SetCalcCell(int row, int column, const std::string& text) {
  return SetCalcCell(row, column, statlists::ParseNumber(WithoutColons(text)));
}

int CTavrixCareerGrid::SetCalcCell(int row, int column, int value) {
  const TPlrID player = RowPlayer(row);
  // A time is not adjusted by a difference: the typed minutes and seconds replace the first
  // variable, in seconds.
  if (m_columns.IsTimeColumn(column))
    return SetStat(player, FirstVariable(column), statlists::MinutesSecondsToSeconds(value), IsNegativeColumn(column));
  // A formula's result has no field of its own, so the edit goes into its first variable. If the
  // formula now gives 10 and 12 is typed, 2 is added to that variable.
  const platform::COleVariant current = FormulaValue(column, player, 0);
  int difference = 0;
  switch (current.vt) {
    case platform::VT_I2:
    case platform::VT_I4:
    case platform::VT_UI1:
    case platform::VT_R4:
    case platform::VT_R8:
      difference = value - CTavrixOleVariant(current).GetValueAsInt();
      break;
    default:
      break;
  }
  return AddToStat(player, FirstVariable(column), difference, IsNegativeColumn(column));
}

int CTavrixCareerGrid::SetTimeCell(int row, int column, const std::string& text) {
  return SetTimeCell(row, column, statlists::ParseNumber(WithoutColons(text)));
}

int CTavrixCareerGrid::SetTimeCell(int row, int column, int value) {
  // The value is passed on unconverted, because SetCalcCell turns a time into seconds itself.
  if (!m_columns.GetFormula(column).empty()) return SetCalcCell(row, column, value);
  return SetStat(RowPlayer(row), m_columns.GetStatsField(column), statlists::MinutesSecondsToSeconds(value), 0);
}

double CTavrixCareerGrid::SumColumn(int column) {
  if (column < 0 || column >= m_columns.GetSize()) return 0;
  const int kind = m_columns.GetColumnType(column);
  if (kind == Columns::kStatColumn) {
    // The running value starts at 0, as the grid's totals always have.
    std::vector<int> values{0};
    for (int row = 0; row < m_nPlayerRows; ++row)
      values.push_back(statlists::ParseNumber(m_cells.GetCellText(row, column)));
    return statlists::CombineValues(m_columns.GetSQLType(column), values);
  }
  if (kind != Columns::kCalculatedColumn) return 0;
  // The invalid id selects the team form of the query, so the formula works on the team's rows
  // together and not on the players' finished results.
  const platform::COleVariant value = FormulaValue(column, TPlrID(), 0);
  // A text result such as "12:34" becomes 1234, the digit form that TeamTextAfterEdit takes apart.
  if (value.vt == platform::VT_BSTR) return std::atof(WithoutColons(value.GetText()).c_str());
  // No matching row, or a formula without a result, counts as 0.
  if (value.vt == platform::VT_EMPTY || value.vt == platform::VT_NULL) return 0;
  return CTavrixOleVariant(value).GetValueAsDouble();
}

std::string CTavrixCareerGrid::TeamTextAfterEdit(int column) {
  if (!m_columns.IsTimeColumn(column)) return CTavrixStatisticsGrid::TeamTextAfterEdit(column);
  const int sum = static_cast<int>(SumColumn(column));
  // The last two digits are the seconds: 1234 gives "12:34", and 905 gives " 9:05" with a leading
  // blank.
  return platform::Format("%2d:%2.2d", sum / 100, sum % 100);
}
