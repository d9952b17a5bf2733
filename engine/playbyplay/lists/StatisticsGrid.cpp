/*
 * Shows a team's statistics with one row per player and a team row below them, and writes edits of
 * single cells back to the database. InitializeColumns has to come first, then UpdateStatsList,
 * which fills the rows from one query grouped by player and one grouped by team. An edit passes
 * the entry-mode gate and is stored, and then the dependent columns and the team cell are computed
 * anew from the stored values instead of refilling the grid. Storage goes through the virtual
 * GetStat, AddToStat, SetStat and FormulaValue, so a derived grid can keep its values elsewhere.
 */
#include "engine/playbyplay/lists/StatisticsGrid.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/formulas/ColumnQueries.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/playbyplay/lists/StatText.h"
#include "engine/playbyplay/search/TavrixEntryMode.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

using Columns = CTavrixColumnArray;

// Limits the columns handled in one call of UpdateCells, not the depth of its recursion.
constexpr size_t kMaxDependants = 20;

CTavrixDBActiveComp* Game() { return GTavrixActiveCompClient::GetActiveComp(); }

bool IsNumberKind(int kind) {
  return kind == Columns::kStatColumn || kind == Columns::kTimeColumn || kind == Columns::kCalculatedColumn;
}

// A whole number read from a formula result; false for no value.
bool FormulaNumber(const platform::COleVariant& value, int& number) {
  // Empty and null results fall to the default case and leave the number untouched, so a caller
  // can tell "no value" from 0.
  switch (value.vt) {
    case platform::VT_I2:
    case platform::VT_I4:
    case platform::VT_UI1:
    case platform::VT_R4:
    case platform::VT_R8:
      number = CTavrixOleVariant(value).GetValueAsInt();
      return true;
    default:
      return false;
  }
}

}  // namespace

void CTavrixStatisticsGrid::InitializeColumns(const CTavrixColumnArray* columns, int showAll) {
  m_bShowAllPlayers = showAll;
  m_cells.DeleteAllRows();
  m_cells.DeleteAllColumns();
  m_nPlayerRows = 0;
  // Without columns the list stays empty, but m_columns keeps its former definitions.
  if (!columns) return;
  m_columns = *columns;
  for (int column = 0; column < m_columns.GetSize(); ++column)
    m_cells.AddListColumn(column, m_columns.GetHeader(column), m_columns.GetJust(column), m_columns.GetWidth(column));
  m_columns.UpdateDependencies();
}

std::string CTavrixStatisticsGrid::FillSeason() const {
  return m_bCareer ? GTavrixSeasonDBClient::GetOpenSeasonName() : GTavrixActiveCompClient::GetOpenSeason();
}

// Serves both fills: grouped by PLRID the query gives a row per player, grouped by TMID a single
// row for the team. A career fill has neither the game nor the period filter. In the game-totals
// view only the period filter is dropped, so the columns' aggregates run over all periods of the
// game.
void CTavrixStatisticsGrid::OpenFillQuery(CTavrixRecordSet& query, bool byPlayer) const {
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(FillSeason()).string();
  SelectColumns(query, m_columns);
  // UpdateStatsList reads the player id by this position, so a field added after it would be taken
  // for the id.
  if (byPlayer) query.AddField("PLRID", SQL_NONE, {}, {}, 0, "ROSTERS");  // the last field
  query.AddTable(database, "ROSTERS");
  query.AddTable(database, m_strStatsTable, "PLRID", "ROSTERS", "PLRID");
  if (!m_bCareer)
    query.AddWhereCriteria(m_strStatsTable + ".COMPID", "=", GTavrixActiveCompClient::GetOpenCompIDValue());
  query.AddWhereCriteria("ROSTERS.TMID", "=", m_tmid.GetValue());
  if (!m_bCareer && UTavrixEntryMode::GetViewMode() != EM_BOX_GAME_TOTALS)
    query.AddWhereCriteria(m_strStatsTable + ".PERIODNUM", "=",
                           static_cast<uint32_t>(GTavrixActiveCompClient::GetOpenPeriod()));
  query.AddGroupByField(byPlayer ? "PLRID" : "TMID", "ROSTERS");
  query.OpenBuildString(platform::dbOpenSnapshot);
}

// Formats the query's current row, with one text per column at the column's own index. Times are
// read as whole seconds and other numbers as doubles, so that their decimals survive.
std::vector<std::string> CTavrixStatisticsGrid::ReadColumnTexts(CTavrixRecordSet& query) const {
  std::vector<std::string> texts(m_columns.GetSize());
  for (int column = 0; column < m_columns.GetSize(); ++column) {
    const int kind = m_columns.GetColumnType(column);
    const std::string field = m_columns.GetStatsField(column);
    if (kind == Columns::kTimeColumn) {
      texts[column] = statlists::FormatTime(query.GetFieldValueAsInt(field));
    } else if (IsNumberKind(kind)) {
      texts[column] = statlists::FormatDecimals(query.GetFieldValueAsDouble(field), m_columns.GetDecimal(column));
    } else {
      texts[column] = query.GetFieldValueAsString(field, m_columns.GetDecimal(column), 0);
    }
  }
  return texts;
}

// Gives a player or team without a stored row the same look as a stored zero: "0:00" for a time,
// "0.00" for a number with two decimals and an empty text for the other kinds.
std::string CTavrixStatisticsGrid::ZeroCellText(int column) const {
  const int kind = m_columns.GetColumnType(column);
  if (kind == Columns::kTimeColumn) return statlists::FormatTime(0);
  return IsNumberKind(kind) ? statlists::ZeroText(m_columns.GetDecimal(column)) : std::string();
}

CTavrixStatisticsGrid::SFill CTavrixStatisticsGrid::UpdateStatsList() {
  SFill fill;
  m_cells.DeleteAllRows();
  m_nPlayerRows = 0;
  std::vector<CTavrixDBPlayerRec> roster;
  const platform::StringArray order{"NUMBER", "PLRID"};
  CTavrixDBPlayerRec::GetArray(roster, m_tmid, 0, &order, 1);

  // The players' values by id, and the players with a value that is not 0.
  std::map<uint32_t, std::vector<std::string>> rows;
  std::set<uint32_t> nonZero;
  CTavrixRecordSet players(FillSeason(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  OpenFillQuery(players, true);
  // If the query did not open, the loop is skipped and each player counts as having no values.
  for (; players.IsOpen() && !players.IsEOF(); players.MoveNext()) {
    const auto id = static_cast<uint32_t>(players.GetFieldValueAsInt(players.GetSelectedFieldsCount() - 1));
    rows[id] = ReadColumnTexts(players);
    if (HasNonZeroStats(players, m_columns)) nonZero.insert(id);
  }

  const TCompID game(GTavrixActiveCompClient::GetOpenCompIDValue());
  for (const CTavrixDBPlayerRec& player : roster) {
    const uint32_t id = player.GetAutoNumber();
    // An inactive player still appears when he has records, in this game or, for a career grid, at
    // all. Otherwise his numbers would be part of the team row without a row of his own.
    if (!player.m_bPlrActive && !(m_bCareer ? player.HasRecords(nullptr, {}, 0) : player.HasRecord(game))) continue;
    const auto found = rows.find(id);
    // Unless all players are shown, one without a value other than 0 is handed back as addable
    // instead of getting a row. AddPlayer can give him one later.
    if (!m_bShowAllPlayers && !nonZero.count(id)) {
      fill.m_addable.push_back({player.m_sNumber + " " + player.m_sLastName, id});
      continue;
    }
    // The count serves as the insert position, so player rows fill 0 to m_nPlayerRows - 1 without
    // gaps even when roster entries are skipped.
    const int row = m_cells.InsertRow(m_nPlayerRows++, id);
    for (int column = 0; column < m_columns.GetSize(); ++column) {
      if (!m_columns.IsSelectable(column, kPlayerRow)) continue;
      const int kind = m_columns.GetColumnType(column);
      std::string text;
      if (kind == Columns::kJerseyColumn) {
        text = player.m_sNumber;
      } else if (kind == Columns::kNameColumn) {
        text = player.m_sLastName;
      } else {
        text = found != rows.end() ? found->second[column] : ZeroCellText(column);
      }
      m_cells.SetCellText(row, column, text);
    }
  }
  // The team row is inserted at index m_nPlayerRows, so it has to wait until the player rows are
  // complete.
  FillTeamRow();

  // With messages off and no column given, the gate only answers and does not prompt, which a mere
  // refill must not do. The two extra rows follow the team row and carry the period marker as item
  // data.
  if (!m_bShowAllPlayers && CheckEntryMode(0, -1)) {
    fill.m_bOfferAddPlayer = true;
    m_cells.InsertRow(m_nPlayerRows + 1, ITavrixListCells::kPeriodRowData);
    m_cells.InsertRow(m_nPlayerRows + 2, ITavrixListCells::kPeriodRowData);
  }
  return fill;
}

void CTavrixStatisticsGrid::FillTeamRow() {
  CTavrixRecordSet team(FillSeason(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  OpenFillQuery(team, false);
  const bool hasRow = team.IsOpen() && !team.IsEOF();
  // A team without stored statistics yields no row. The list of texts is then empty and must not
  // be indexed, hence the hasRow test in the loop.
  const std::vector<std::string> texts = hasRow ? ReadColumnTexts(team) : std::vector<std::string>();
  const int row = m_cells.InsertRow(m_nPlayerRows, ITavrixListCells::kTeamRowData);
  for (int column = 0; column < m_columns.GetSize(); ++column) {
    if (!ShownOnTeamRow(column)) continue;
    const int kind = m_columns.GetColumnType(column);
    std::string text;
    if (kind == Columns::kJerseyColumn) {
      text = "+";
    } else if (kind == Columns::kNameColumn) {
      text = "Team Totals";
    } else if (hasRow) {
      text = texts[column];
    } else {
      text = kind == Columns::kStartedColumn ? " " : ZeroCellText(column);
    }
    m_cells.SetCellText(row, column, text);
  }
}

// Adds a row of zeros for the player and writes nothing to the database. The caller has to make
// sure he has no row yet, as that is not tested here.
int CTavrixStatisticsGrid::AddPlayer(const TPlrID& player) {
  CTavrixDBPlayerRec record(player.GetValue());
  record.GetRecord();
  const int row = m_cells.InsertRow(GetNextPlayerRow(), player.GetValue());
  for (int column = 0; column < m_columns.GetSize(); ++column) {
    if (!m_columns.IsSelectable(column, kPlayerRow)) continue;
    const int kind = m_columns.GetColumnType(column);
    std::string text;
    if (kind == Columns::kTimeColumn) {
      text = statlists::FormatTime(0);
    } else if (kind == Columns::kStatColumn || kind == Columns::kCalculatedColumn) {
      text = "0";
    } else if (kind == Columns::kJerseyColumn) {
      text = record.m_sNumber;
    } else if (kind == Columns::kNameColumn) {
      text = record.m_sLastName;
    }
    m_cells.SetCellText(row, column, text);
  }
  // SumColumn walks the rows up to this count, so the new row takes part in team values from now
  // on.
  ++m_nPlayerRows;
  return 1;
}

// Finds the stored field that receives an edit of a formula column. A column of another kind that
// holds a formula, such as a time column, has the formula put into a temporary one-column array,
// which then names its first variable.
std::string CTavrixStatisticsGrid::FirstVariable(int column) const {
  if (m_columns.GetColumnType(column) == Columns::kCalculatedColumn || m_columns.GetFormula(column).empty())
    return m_columns.GetNthVariable(column, 0);
  CTavrixColumnArray formula;
  formula.AddColumn({}, {}, 0, {}, SQL_NONE, 0, m_columns.GetFormula(column));
  return formula.GetNthVariable(0, 0);
}

// The item data alone tells the kinds of row apart. Whatever is not one of the two markers is
// taken for a player id.
int CTavrixStatisticsGrid::GetRowType(int row) const {
  const uint32_t data = m_cells.GetRowData(row);
  if (data == ITavrixListCells::kTeamRowData) return kTeamRow;
  if (data == ITavrixListCells::kPeriodRowData) return kPeriodRow;
  return kPlayerRow;
}

int CTavrixStatisticsGrid::IsCellSelectable(int row, int column) const {
  if (row < 0 || column < 0 || row >= m_cells.GetRowCount()) return 0;
  return m_columns.IsSelectable(column, GetRowType(row));
}

// Tests the ranges before the gate, so a click outside the columns raises no prompt. The gate runs
// with messages on and may ask the user or change the entry mode, so this belongs to a user's
// action and not to drawing. Team and period rows pass for number and started columns, and
// SetEditCell then returns 1 for them without writing.
int CTavrixStatisticsGrid::IsCellEditable(int row, int column) {
  if (row < 0 || column < 0 || column >= m_columns.GetSize()) return 0;
  if (!CheckEntryMode(1, column)) return 0;
  const int kind = m_columns.GetColumnType(column);
  if (!IsNumberKind(kind) && kind != Columns::kStartedColumn) return 0;
  return GetRowType(row) != kPlayerRow || m_columns.IsEditable(column, kPlayerRow);
}

int CTavrixStatisticsGrid::IsEditable(int row, int column) {
  return row >= 0 && CheckEntryMode(1, column) && m_columns.IsEditable(column, GetRowType(row));
}

// Lets PLAYED and STARTED through in the by-period view when the game's entry mode is play-by-play
// or above it, although the two modes then differ and CheckEntryMode would otherwise ask for a
// change.
int CTavrixStatisticsGrid::CheckFieldEntryMode(int column) const {
  const std::string field = m_columns.GetStatsField(column);
  return GTavrixActiveCompClient::GetEntryMode() >= EM_PLAY_BY_PLAY &&
         UTavrixEntryMode::GetViewMode() == EM_BOX_BY_PERIOD && (field == "PLAYED" || field == "STARTED");
}

// Decides whether an edit may go ahead, 1 for yes. The exempt fields come first, then the
// comparison of the game's entry mode with the view's, and last the test for a finished game. With
// showMessages 0 it refuses silently and changes nothing. A column of -1 skips the field
// exemption.
int CTavrixStatisticsGrid::CheckEntryMode(int showMessages, int column) {
  if (column >= 0 && CheckFieldEntryMode(column)) return 1;
  const int viewMode = UTavrixEntryMode::GetViewMode();
  if (GTavrixActiveCompClient::GetEntryMode() != viewMode) {
    if (!showMessages || !UTavrixEntryMode::AskChangeEntryMode()) return 0;
    const TCompID open(GTavrixActiveCompClient::GetOpenCompIDValue());
    if (!competition_writes::ChangeEntryMode(open, static_cast<eEntryMode>(viewMode))) return 1;
    // The game record is read again so that it holds the entry mode just written.
    Game()->GetRecord();
    // For sport code "BA" the view is refreshed and 0 returned, so the edit that led to the change
    // is not applied and has to be made again.
    if (platform::CompareNoCase(GTavrixNameGenerator::GetSportCode(), "BA") == 0) {
      if (m_pView) m_pView->UpdateView();
      return 0;
    }
    return 1;
  }
  if (GTavrixActiveCompClient::IsCompFinished()) {
    if (showMessages) platform::ShowMessage(UTavrixEntryMode::kFinishedMessage, {}, platform::MB_OK);
    return 0;
  }
  return 1;
}

void CTavrixStatisticsGrid::CheckCompStarted() {
  if (m_bCheckCompStarted) MarkGameStarted();
}

// Can run after each edit, since it writes only what is not yet in place: the status when it is
// not CS_INCOMPLETE, and PLAYED and STARTED of both teams' team players while they are 0. The line
// score calls it as well.
void CTavrixStatisticsGrid::MarkGameStarted() {
  if (Game()->GetActiveComp().GetStatus() != CS_INCOMPLETE)
    GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_INCOMPLETE);
  for (const TTmID& team : {Game()->GetHomeTMID(), Game()->GetVisitorTMID()}) {
    const TPlrID teamPlayer = Game()->GetTeamPlayer(team);
    for (const char* field : {"PLAYED", "STARTED"}) {
      CTavrixDBSeasonSingleStat stat(field, 1);
      int value = 0;
      stat.GetStat(teamPlayer, value);
      if (value == 0) stat.SetStat(teamPlayer, 1);
    }
  }
}

int CTavrixStatisticsGrid::SetEditCell(int row, int column, const std::string& text) {
  if (!IsCellEditable(row, column)) return 0;
  // Edits on team and period rows count as handled but store nothing.
  if (GetRowType(row) != kPlayerRow) return 1;
  switch (m_columns.GetColumnType(column)) {
    case Columns::kTimeColumn:
      SetTimeCell(row, column, text);
      break;
    case Columns::kCalculatedColumn:
      SetCalcCell(row, column, text);
      break;
    case Columns::kStartedColumn:
      SetStartedCell(row, column, text);
      break;
    default:
      SetRawCell(row, column, statlists::ParseNumber(text));
      break;
  }
  // The value is in the database by now. Dependent cells and the team cell are computed from
  // stored values, so they would show the old state if they were updated before the switch.
  std::vector<int32_t> dependants;
  m_columns.GetDependents(column, dependants);
  UpdateCells(row, dependants);
  if (ShownOnTeamRow(column)) m_cells.SetCellText(TeamRow(), column, TeamTextAfterEdit(column));
  CheckCompStarted();
  // Shows the typed text instead of reading the value back, except that "5" in a time column
  // becomes "0:05".
  m_cells.SetCellText(row, column, m_columns.IsTimeColumn(column) ? statlists::TypedTimeText(text) : text);
  return 1;
}

// Shows the team value without decimals, while RewriteTeamCell uses the column's own. A started
// column has no sum and gets a blank.
std::string CTavrixStatisticsGrid::TeamTextAfterEdit(int column) {
  const double sum = SumColumn(column);
  switch (m_columns.GetColumnType(column)) {
    case Columns::kTimeColumn:
      return statlists::FormatTime(static_cast<int>(sum));
    case Columns::kStartedColumn:
      return " ";
    default:
      return platform::Format("%.0f", sum);
  }
}

// Steps a value by n and shows what the database then holds. IsCellEditable lets summary rows
// through, so the column is asked again for the actual kind of row. A summary row that passes
// returns 1 without a write. When the store refuses the step, 0 is returned before any cell, the
// team row or the game's status is touched.
int CTavrixStatisticsGrid::IncrementStat(int row, int column, int n) {
  if (!IsCellEditable(row, column)) return 0;
  const int rowKind = GetRowType(row);
  if (!m_columns.IsEditable(column, rowKind)) return 0;
  if (rowKind != kPlayerRow) return 1;
  const TPlrID player = RowPlayer(row);
  const int kind = m_columns.GetColumnType(column);
  const int allowNegative = IsNegativeColumn(column);
  if (kind == Columns::kStatColumn || kind == Columns::kTimeColumn) {
    if (!AddToStat(player, m_columns.GetStatsField(column), n, allowNegative)) return 0;
  } else if (kind == Columns::kCalculatedColumn) {
    // A formula has no field of its own, so the step goes to its first variable. For A + B with A
    // = 3 and B = 4, a step of 1 stores A = 4 and the cell shows 8.
    if (!AddToStat(player, FirstVariable(column), n, allowNegative)) return 0;
  } else {
    return 0;
  }
  std::vector<int32_t> dependants;
  m_columns.GetDependents(column, dependants);
  UpdateCells(row, dependants);
  int value = 0;
  if (kind == Columns::kCalculatedColumn) {
    // Read back after the write, since a formula need not change by the same n as its variable.
    m_cells.SetCellText(row, column, FormulaText(column, player));
  } else {
    GetStat(player, m_columns.GetStatsField(column), value);
    m_cells.SetCellText(row, column,
                        kind == Columns::kTimeColumn ? statlists::FormatTime(value) : platform::Format("%d", value));
  }
  if (ShownOnTeamRow(column)) RewriteTeamCell(column);
  CheckCompStarted();
  return 1;
}

void CTavrixStatisticsGrid::RewriteTeamCell(int column) {
  const int kind = m_columns.GetColumnType(column);
  std::string text;
  if (kind == Columns::kCalculatedColumn) {
    // An empty player id makes the formula run over the whole team instead of one player.
    text = FormulaText(column, TPlrID());
  } else if (kind == Columns::kTimeColumn) {
    text = statlists::FormatTime(static_cast<int>(SumColumn(column)));
  } else {
    text = statlists::FormatDecimals(SumColumn(column), m_columns.GetDecimal(column));
  }
  m_cells.SetCellText(TeamRow(), column, text);
}

// Adds the lower limit to IncrementStat: a raw value below 1 is refused unless the column may go
// negative. Formula columns skip this test, and AddToStat receives the permission instead. The
// team row returns 1 unchanged, and so does a period row unless the game's entry mode is game
// totals.
int CTavrixStatisticsGrid::DecrementStat(int row, int column) {
  if (!CheckEntryMode(1, column) || column < 0 || column >= m_columns.GetSize() || row < 0) return 0;
  const int kind = m_columns.GetColumnType(column);
  if (!IsNumberKind(kind)) return 0;
  const int rowKind = GetRowType(row);
  if (rowKind == kTeamRow) return 1;
  if (rowKind == kPeriodRow && GTavrixActiveCompClient::GetEntryMode() != EM_BOX_GAME_TOTALS) return 1;
  if (rowKind == kPlayerRow && kind != Columns::kCalculatedColumn) {
    int value = 0;
    GetStat(RowPlayer(row), m_columns.GetStatsField(column), value);
    if (value < 1 && !IsNegativeColumn(column)) return 0;
  }
  return IncrementStat(row, column, -1);
}

// Raw columns are combined from the player rows in the grid with the column's own aggregate, so a
// maximum column gives the highest value and not a sum. Formula columns are computed in the
// database over the team's rows, without a period filter.
double CTavrixStatisticsGrid::SumColumn(int column) {
  if (column < 0 || column >= m_columns.GetSize()) return 0;
  const int kind = m_columns.GetColumnType(column);
  if (kind == Columns::kStatColumn || kind == Columns::kTimeColumn) {
    std::vector<int> values;
    for (int row = 0; row < m_nPlayerRows; ++row) {
      int value = 0;
      // A failed read is left out instead of counted as 0. With 3, 5 and one player without a
      // value, a minimum column gives 3.
      if (GetStat(RowPlayer(row), m_columns.GetStatsField(column), value)) values.push_back(value);
    }
    return statlists::CombineValues(m_columns.GetSQLType(column), values);
  }
  if (kind != Columns::kCalculatedColumn) return 0;
  const platform::COleVariant value = FormulaValue(column, TPlrID(), 0);
  int number = 0;
  // Floating results are returned before FormulaNumber, which reads whole numbers and would lose
  // the fraction.
  if (value.vt == platform::VT_R4 || value.vt == platform::VT_R8) return CTavrixOleVariant(value).GetValueAsDouble();
  return FormulaNumber(value, number) ? number : 0;
}

// Refreshes the given columns in the player's row and the team row, then does the same for the
// columns that depend on them, so a formula built on another formula follows too. The dependencies
// must be free of cycles, because columns already done are not remembered. An entry of -1 ends the
// list early.
void CTavrixStatisticsGrid::UpdateCells(int row, const std::vector<int32_t>& columns) {
  const TPlrID player = RowPlayer(row);
  for (size_t i = 0; i < columns.size() && i < kMaxDependants && columns[i] != -1; ++i) {
    const int column = columns[i];
    const int kind = m_columns.GetColumnType(column);
    if (kind == Columns::kStatColumn) {
      int value = 0;
      GetStat(player, m_columns.GetStatsField(column), value);
      m_cells.SetCellText(row, column, platform::Format("%d", value));
    } else if (kind == Columns::kCalculatedColumn) {
      m_cells.SetCellText(row, column, FormulaText(column, player));
    }
    if (ShownOnTeamRow(column)) {
      // The team cell is computed anew and not moved by the difference, because maxima, minima and
      // ratios do not follow a change one for one.
      m_cells.SetCellText(TeamRow(), column,
                          kind == Columns::kStatColumn
                              ? statlists::FormatDecimals(SumColumn(column), m_columns.GetDecimal(column))
                              : FormulaText(column, TPlrID()));
    }
    std::vector<int32_t> dependants;
    m_columns.GetDependents(column, dependants);
    UpdateCells(row, dependants);
  }
}

// Refreshes the display after a value was stored elsewhere, and writes nothing to the database
// itself. A given text is shown as it is, while an empty one means the value is read back. Rows
// other than player rows return 0.
int CTavrixStatisticsGrid::UpdateCell(int row, int column, const std::string& text) {
  if (GetRowType(row) != kPlayerRow) return 0;
  std::vector<int32_t> dependants;
  m_columns.GetDependents(column, dependants);
  UpdateCells(row, dependants);
  std::string shown = text;
  if (shown.empty()) {
    int value = 0;
    if (m_columns.GetColumnType(column) == Columns::kStatColumn) {
      GetStat(RowPlayer(row), m_columns.GetStatsField(column), value);
      shown = platform::Format("%d", value);
    } else {
      shown = FormulaText(column, RowPlayer(row));
    }
  }
  m_cells.SetCellText(row, column, shown);
  if (ShownOnTeamRow(column)) RewriteTeamCell(column);
  return 1;
}

// The kind of row is decided before the column, so the team row has one colour throughout. On
// player rows a formula column shows by its colour whether it can be edited, and the other known
// kinds are striped on even rows, beginning with row 0.
CTavrixStatisticsGrid::EBackground CTavrixStatisticsGrid::GetBackground(int row, int column) const {
  const int rowKind = GetRowType(row);
  if (rowKind == kPeriodRow) return EBackground::kDefault;
  if (rowKind == kTeamRow) return EBackground::kButtonFace;
  switch (m_columns.GetColumnType(column)) {
    case Columns::kCalculatedColumn:
      return m_columns.IsEditable(column, kPlayerRow) ? EBackground::kEditableCalculated : EBackground::kButtonFace;
    case Columns::kStatColumn:
    case Columns::kTimeColumn:
    case Columns::kStartedColumn:
    case Columns::kJerseyColumn:
    case Columns::kNameColumn:
    case Columns::kTextColumn:
    case Columns::kColumnType65536:
    case Columns::kColumnType131072:
      return row % 2 == 0 ? EBackground::kStripe : EBackground::kDefault;
    default:
      return EBackground::kDefault;
  }
}

int CTavrixStatisticsGrid::GetStat(const TPlrID& player, const std::string& field, int& value) {
  return CTavrixDBSeasonSingleStat(field, 1).GetStat(player, value);
}

// The permission for negative values is not used here. It is part of the signature for grids whose
// own store checks it, such as the career grid.
int CTavrixStatisticsGrid::AddToStat(const TPlrID& player, const std::string& field, int delta, int) {
  return CTavrixDBSeasonSingleStat(field, 1).AddToStat(player, delta);
}

int CTavrixStatisticsGrid::SetStat(const TPlrID& player, const std::string& field, int value, int) {
  return CTavrixDBSeasonSingleStat(field, 1).SetStat(player, value);
}

// Returns 0 for "no period filter", which applies in each entry mode other than by-period.
int CTavrixStatisticsGrid::FormulaPeriod() const {
  return GTavrixActiveCompClient::GetEntryMode() == EM_BOX_BY_PERIOD ? GTavrixActiveCompClient::GetOpenPeriod() : 0;
}

// Runs the column's formula as an SQL expression over the open game and returns one value, for the
// player or, with an invalid id, for the team. Because of the GROUP BY the formula has to
// aggregate its fields. The team value therefore comes from the summed fields: SUM(A) / SUM(B)
// over players with 1 of 2 and 1 of 4 gives 2 / 6, not the sum or mean of their ratios.
platform::COleVariant CTavrixStatisticsGrid::FormulaValue(int column, const TPlrID& player, int periodFilter) {
  const std::string& table = m_strStatsTable;
  std::string sql = platform::Format(
      "SELECT %s AS Formula FROM ROSTERS INNER JOIN %s ON ROSTERS.PLRID = %s.PLRID WHERE %s.COMPID = %u",
      m_columns.GetFormula(column).c_str(), table.c_str(), table.c_str(), table.c_str(),
      GTavrixActiveCompClient::GetOpenCompIDValue());
  sql += player.IsValid() ? platform::Format(" AND %s.PLRID = %u", table.c_str(), player.GetValue())
                          : platform::Format(" AND ROSTERS.TMID = %u", m_tmid.GetValue());
  const int period = periodFilter ? FormulaPeriod() : 0;
  if (period > 0) sql += platform::Format(" AND %s.PERIODNUM = %d", table.c_str(), period);
  sql += player.IsValid() ? platform::Format(" GROUP BY %s.PLRID", table.c_str()) : " GROUP BY ROSTERS.TMID";
  CTavrixRecordSet query(GTavrixActiveCompClient::GetOpenSeason(), GTavrixNameGenerator::GetCommonTavrixAppPath());
  query.Open(platform::dbOpenSnapshot, sql);
  // With no matching rows the result is an empty variant, which FormulaText shows as zero and
  // SetCalcCell takes as nothing to adjust.
  return query.IsEOF() ? platform::COleVariant() : query.GetFieldValue(0);
}

std::string CTavrixStatisticsGrid::FormulaText(int column, const TPlrID& player, int periodFilter) {
  const platform::COleVariant value = FormulaValue(column, player, periodFilter);
  // An aggregate over null fields gives null even when rows exist, so both cases are shown as zero
  // with the column's decimals.
  if (value.vt == platform::VT_EMPTY || value.vt == platform::VT_NULL)
    return statlists::ZeroText(m_columns.GetDecimal(column));
  return statlists::FormatDecimals(CTavrixOleVariant(value).GetValueAsDouble(), m_columns.GetDecimal(column));
}

int CTavrixStatisticsGrid::SetRawCell(int row, int column, int value) {
  return SetStat(RowPlayer(row), m_columns.GetStatsField(column), value, IsNegativeColumn(column));
}

int CTavrixStatisticsGrid::SetTimeCell(int row, int column, int value) {
  // Times are stored in seconds, and negative ones are not permitted. Two typed digits stay
  // seconds even from 60 up: 90 is stored as 90, which FormatTime shows as "1:30".
  return SetStat(RowPlayer(row), m_columns.GetStatsField(column), statlists::MinutesSecondsToSeconds(value), 0);
}

int CTavrixStatisticsGrid::SetTimeCell(int row, int column, const std::string& text) {
  return SetTimeCell(row, column, statlists::ParseNumber(text));
}

int CTavrixStatisticsGrid::SetCalcCell(int row, int column, const std::string& text) {
  return SetCalcCell(row, column, statlists::ParseNumber(text));
}

// Reaches the typed result by adding the difference to the formula's first variable. If the
// formula shows 7 with a first variable of 3, typing 10 adds 3 and stores 6. This fits formulas
// that rise by one with that variable, so only such columns should be editable. A formula without
// a number, or one already at the value, returns 1 without a write.
int CTavrixStatisticsGrid::SetCalcCell(int row, int column, int value) {
  int current = 0;
  if (!FormulaNumber(FormulaValue(column, RowPlayer(row), 1), current) || value == current) return 1;
  return AddToStat(RowPlayer(row), FirstVariable(column), value - current, IsNegativeColumn(column));
}

// Stores the text in the column's own field and derives the flags from it: a text that is not
// blank sets STARTED and PLAYED to 1. A blank one clears STARTED only, since a player who did not
// start may still have played. The first write that fails ends the sequence, and earlier ones
// stay.
int CTavrixStatisticsGrid::SetStartedCell(int row, int column, const std::string& text) {
  const TPlrID player = RowPlayer(row);
  if (!CTavrixDBSeasonSingleStat(m_columns.GetStatsField(column), 1).SetField(player, text)) return 0;
  const bool started = !platform::Trim(text).empty();
  if (!SetStat(player, "STARTED", started ? 1 : 0, 0)) return 0;
  return started ? SetStat(player, "PLAYED", 1, 0) : 1;
}
