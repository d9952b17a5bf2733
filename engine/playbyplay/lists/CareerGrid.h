// The logic of the career statistics grid: the statistics grid with every
// value kept in the players' career rows (RECTYPE 13) of the grid's table,
// formula columns computed over those rows. Career entry needs no open game:
// it edits without the entry-mode gate and marks no game started.
#pragma once

#include <string>

#include "engine/playbyplay/lists/StatisticsGrid.h"

class CTavrixRecordSet;

class CTavrixCareerGrid : public CTavrixStatisticsGrid {
 public:
  static constexpr int kCareerRecordType = 13;

  explicit CTavrixCareerGrid(ITavrixListCells& cells) : CTavrixStatisticsGrid(cells) { SetCareer(1); }

  int CheckEntryMode(int, int) override { return 1; }
  void CheckCompStarted() override {}
  int DecrementStat(int row, int column) override { return IncrementStat(row, column, -1); }
  // Raw columns over the player rows' cells, formula columns over the team's rows.
  double SumColumn(int column) override;

 protected:
  int GetStat(const TPlrID& player, const std::string& field, int& value) override;
  int AddToStat(const TPlrID& player, const std::string& field, int delta, int allowNegative) override;
  int SetStat(const TPlrID& player, const std::string& field, int value, int allowNegative) override;
  platform::COleVariant FormulaValue(int column, const TPlrID& player, int periodFilter) override;
  // "12:30" and 1230 alike: the colons are dropped.
  int SetCalcCell(int row, int column, const std::string& text) override;
  int SetCalcCell(int row, int column, int value) override;
  // A time column holding a formula takes its value as a formula cell does.
  int SetTimeCell(int row, int column, const std::string& text) override;
  int SetTimeCell(int row, int column, int value) override;
  std::string TeamTextAfterEdit(int column) override;

 private:
  // Writes the player's career row: the value set, or added when `add`;
  // the row is made when missing. A negative result without permission is
  // not written.
  int WriteStat(const TPlrID& player, const std::string& field, int value, int add, int allowNegative);
  std::string SeasonName() const;
  // The player's career row, as an updatable cursor.
  void OpenCareerRow(CTavrixRecordSet& rows, const TPlrID& player) const;
};
