// The logic of the box-score statistics grid: one row per player of a team, a
// team totals row and one column per column definition. It fills the rows
// from the season database, decides which cells may be selected and edited
// (the entry-mode gate included), writes typed values and steps through the
// single-statistic accessors, and rewrites the edited cell, its dependants and
// the team total itself. The grid control shows it through ITavrixListCells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/lists/EditableView.h"
#include "engine/playbyplay/lists/ListCells.h"
#include "platform/variant/Variant.h"

class CTavrixRecordSet;

class CTavrixStatisticsGrid {
 public:
  // Row kinds.
  enum : int { kPlayerRow = 1, kTeamRow = 2, kPeriodRow = 3 };
  // Background of a cell.
  enum class EBackground { kDefault, kButtonFace, kEditableCalculated, kStripe };

  explicit CTavrixStatisticsGrid(ITavrixListCells& cells) : m_cells(cells) {}
  virtual ~CTavrixStatisticsGrid() = default;
  CTavrixStatisticsGrid(const CTavrixStatisticsGrid&) = delete;
  CTavrixStatisticsGrid& operator=(const CTavrixStatisticsGrid&) = delete;

  void SetStatsTable(const std::string& table) { m_strStatsTable = table; }
  const std::string& GetStatsTable() const { return m_strStatsTable; }
  void SetTeam(const TTmID& team) { m_tmid = team; }
  const TTmID& GetTeam() const { return m_tmid; }
  void SetCareer(int career) { m_bCareer = career; }
  void SetCheckCompStarted(int check) { m_bCheckCompStarted = check; }
  // The view holding the grid; may be null.
  void SetView(ITavrixEditableView* view) { m_pView = view; }
  CTavrixColumnArray& GetColumnArray() { return m_columns; }
  const CTavrixColumnArray& GetColumnArray() const { return m_columns; }
  int GetPlayerRows() const { return m_nPlayerRows; }
  int GetShowAllPlayers() const { return m_bShowAllPlayers; }

  // Replaces rows and columns with the definitions' columns; fills no rows.
  void InitializeColumns(const CTavrixColumnArray* columns, int showAll);
  // Refills every row. Answers the players left out, for the add-player box
  // ("NUMBER LASTNAME", the player id), and whether that box is offered.
  struct SFill {
    ListEntries m_addable;
    bool m_bOfferAddPlayer = false;
  };
  SFill UpdateStatsList();
  // A row for the player below the last player row, zeros in its statistics; 1.
  int AddPlayer(const TPlrID& player);
  int GetNextPlayerRow() const { return m_nPlayerRows; }

  int GetRowType(int row) const;
  int IsCellSelectable(int row, int column) const;
  int IsNegativeColumn(int column) const { return m_columns.AllowNegative(column); }
  virtual int IsCellEditable(int row, int column);
  // Whether typed characters go into the cell.
  int IsEditable(int row, int column);
  // The gate before every edit: 1 allowed.
  virtual int CheckEntryMode(int showMessages, int column);
  int CheckFieldEntryMode(int column) const;
  // Marks the open game started (when the grid checks it).
  virtual void CheckCompStarted();
  // Status 1, and PLAYED and STARTED 1 for both teams' pseudo-players.
  static void MarkGameStarted();

  // A committed typed value of the cell; the cell then shows what was typed.
  int SetEditCell(int row, int column, const std::string& text);
  // Steps the cell: 1 when taken (or on a summary row), 0 when refused.
  virtual int IncrementStat(int row, int column, int n);
  virtual int DecrementStat(int row, int column);
  virtual double SumColumn(int column);
  // Recalculates the listed cells of the row, their team totals and, in
  // turn, their own dependants (at most 20 a level).
  virtual void UpdateCells(int row, const std::vector<int32_t>& columns);
  int UpdateCell(int row, int column, const std::string& text);

  EBackground GetBackground(int row, int column) const;

 protected:
  TPlrID RowPlayer(int row) const { return TPlrID(m_cells.GetRowData(row)); }
  int TeamRow() const { return m_nPlayerRows; }
  int ShownOnTeamRow(int column) const { return m_columns.IsSelectable(column, kTeamRow); }
  // The statistic an edit of the column's formula changes, for time columns
  // that hold a formula as well.
  std::string FirstVariable(int column) const;

  // The statistic of the player (the field of the open game's row of the
  // open period here); 1 when read.
  virtual int GetStat(const TPlrID& player, const std::string& field, int& value);
  virtual int AddToStat(const TPlrID& player, const std::string& field, int delta, int allowNegative);
  virtual int SetStat(const TPlrID& player, const std::string& field, int value, int allowNegative);
  // The column's formula over the player's rows, or the team's for an
  // invalid player; `periodFilter` 0 leaves the period out.
  virtual platform::COleVariant FormulaValue(int column, const TPlrID& player, int periodFilter);
  std::string FormulaText(int column, const TPlrID& player, int periodFilter = 1);

  virtual int SetRawCell(int row, int column, int value);
  virtual int SetTimeCell(int row, int column, int value);
  virtual int SetTimeCell(int row, int column, const std::string& text);
  virtual int SetCalcCell(int row, int column, int value);
  virtual int SetCalcCell(int row, int column, const std::string& text);
  virtual int SetStartedCell(int row, int column, const std::string& text);
  // The team cell's text after a typed value.
  virtual std::string TeamTextAfterEdit(int column);
  // The period condition of the formula query.
  virtual int FormulaPeriod() const;

  ITavrixListCells& m_cells;
  CTavrixColumnArray m_columns;
  TTmID m_tmid;
  ITavrixEditableView* m_pView = nullptr;
  std::string m_strStatsTable = "SEASON";
  int m_bShowAllPlayers = 0;
  int m_bCheckCompStarted = 1;
  int m_nPlayerRows = 0;
  int m_bCareer = 0;

 private:
  // The team totals cell of the column after a step or a recalculation.
  void RewriteTeamCell(int column);
  // The season the grid shows: the open game's, in career mode the open season.
  std::string FillSeason() const;
  // The query of the grid's values, grouped by player or by team.
  void OpenFillQuery(CTavrixRecordSet& query, bool byPlayer) const;
  // Each column's value on the query's row as the grid shows it.
  std::vector<std::string> ReadColumnTexts(CTavrixRecordSet& query) const;
  // What a cell shows without a row: "0:00", the zero with the decimals, or nothing.
  std::string ZeroCellText(int column) const;
  void FillTeamRow();
};
