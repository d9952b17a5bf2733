// The logic of the line score: the open game's score by period, visitor in
// row 0 and home in row 1, a "Team" column, one column per period and a
// total column. Filled from the game's PERIODS rows; a step or a typed value
// changes one team's score of one period. The sport gives the number of
// period columns and the caption of the total column.
#pragma once

#include <string>

#include "engine/database/competitions/CompRec.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/lists/EditableView.h"
#include "engine/playbyplay/lists/ListCells.h"

class CTavrixLineScoreGrid {
 public:
  // A PERIODS score is one byte.
  static constexpr int kMaxScore = 255;

  // Reads the open game's record.
  explicit CTavrixLineScoreGrid(ITavrixListCells& cells);
  virtual ~CTavrixLineScoreGrid() = default;
  CTavrixLineScoreGrid(const CTavrixLineScoreGrid&) = delete;
  CTavrixLineScoreGrid& operator=(const CTavrixLineScoreGrid&) = delete;

  virtual int GetPeriodColumnCount() const = 0;
  virtual std::string GetTotalColumnText() const = 0;
  virtual std::string GetPeriodString(int period) const;
  int PeriodToColumn(int period) const { return period; }
  int GetPeriodCount() const;
  void SetView(ITavrixEditableView* view) { m_pView = view; }

  // Builds the columns and fills both rows.
  void InitializeList(int editable, int sumScores);
  void UpdateStatsList();
  // The open period lies beyond the period columns.
  int NeedsColumn() const;
  void InsertExtraColumns();

  int IsEditable(int row, int column) const;
  int IncrementStat(int row, int column, int n);
  int DecrementStat(int row, int column);
  // A negative period is the open one; 1 when changed.
  int IncrementTeamScore(const TTmID& team, int period, int delta);
  int DecrementTeamScore(const TTmID& team, int period);
  // A typed score of the cell; a value beyond a byte is refused (0).
  int SetEditCell(int row, int column, const std::string& text);

  TTmID RowTeam(int row) const;
  int IsOpenPeriodColumn(int column) const;

 private:
  int PeriodScore(const TTmID& team, int period) const;

  ITavrixListCells& m_cells;
  CTavrixDBCompRec m_compRec;
  ITavrixEditableView* m_pView = nullptr;
  int m_bScoresEditable = 1;
  int m_bSumScores = 1;
};
