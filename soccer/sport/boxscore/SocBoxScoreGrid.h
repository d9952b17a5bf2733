// The logic of one team's box-score statistics list: the engine's statistics
// grid with the soccer rules on top. Shots not on goal follow the shots on
// goal, post and crossbar in game-totals entry; goalkeeper minutes are kept
// in seconds and shown as a clock; fractional shutouts are kept in sixths;
// and below the team row one row per period shows the team's totals of that
// period, which a game entered by game totals edits in PERIODTOTALS.
#pragma once

#include <cstdint>
#include <string>

#include "engine/playbyplay/lists/StatisticsGrid.h"

class CVXSocDBPeriodTotRec;

class CVXSocBoxScoreGrid : public CTavrixStatisticsGrid {
 public:
  explicit CVXSocBoxScoreGrid(ITavrixListCells& cells) : CTavrixStatisticsGrid(cells) {}

  // The team, and period rows for the season's regular periods plus the
  // game's overtimes; the columns replace the grid's.
  void Initialize(const TTmID& team, int overtimes, const CTavrixColumnArray* columns, int showAll);
  // The period rows alone: the season's regular periods and the overtimes.
  void SetPeriods(int overtimes);
  int GetRegularPeriods() const { return m_nRegularPeriods; }
  int GetPeriodRowCount() const { return m_nRegularPeriods + m_nOvertimes; }

  // Refills every row: the engine's rows, then the soccer rows and cells.
  SFill UpdateStatsList();
  // After the engine's fill: goalkeeper minutes, period rows, shutouts.
  void FillSoccerRows();

  int IncrementStat(int row, int column, int n) override;
  int DecrementStat(int row, int column) override;
  // A typed value; 0 when the entry-mode check refuses it or (in a period
  // row) nothing was stored, so the cell shows its text again.
  int SetEditCell(int row, int column, const std::string& text);

  // A period row's cell stepped or typed in a game entered by game totals.
  int StepPeriodTotal(int row, int column, int n);
  int SetPeriodTotalCell(int row, int column, const std::string& text);
  // Shows one period's totals in its row; column -1 every totals column, a
  // period below 1 the open period.
  void UpdatePeriodRow(int period, int column);
  // The team row's sum of the players' shutouts in the column.
  void UpdateFractionTotal(int column);

  // Whether the column takes a fraction's blank and slash as typed keys.
  int IsFractionColumn(int column) const { return m_columns.GetStatsField(column) == "SHO"; }

  // Seconds as the goalkeeper minutes show them: 330 is " 5:30".
  static std::string FormatGoalieMinutes(int32_t seconds);

 private:
  struct SShots {
    int32_t snog = 0, sog = 0, post = 0, crossbar = 0;
    int32_t OnGoalPostCrossbar() const { return sog + post + crossbar; }
  };
  SShots ReadShots(const TPlrID& player);
  int PeriodOfRow(int row) const { return row - TeamRow(); }
  bool IsPeriodRow(int row) const { return GetRowType(row) == kPeriodRow && row > TeamRow(); }
  // The PERIODTOTALS member a period-row column steps or sets; null for none.
  static int32_t* PeriodTotalField(CVXSocDBPeriodTotRec& totals, const std::string& stat);
  // Writes the period row back and shows it.
  int StorePeriodTotal(CVXSocDBPeriodTotRec& totals, int column);

  int StepGoalieMinutes(int row, int column, int n);
  void SetGoalieMinutes(int row, int column, const std::string& text);
  // The team row's goalkeeper minutes after a player's changed.
  void ShowTeamGoalieMinutes(int column);
  // A shot on goal, post or crossbar stepped in game-totals entry takes the
  // place of a shot not on goal.
  int StepOnGoalShot(int row, int column, int n);
  // A typed one moves the difference from the shots not on goal.
  void SetOnGoalShot(int row, int column, const std::string& text);
  // After a player's step or typed value in by-period entry, the open
  // period's row of the column.
  void ShowOpenPeriodTotal(int column);
  // The player's shutouts as a fraction in the cell, and the team's sum.
  void ShowShutouts(int row, int column);

  void FillGoalieMinutes();
  void AddPeriodRows();
  void FillShutouts();
  // The player's shutouts in sixths as the fill shows them.
  int32_t FilledShutouts(const TPlrID& player);

  int m_nRegularPeriods = 2;
  int m_nOvertimes = 0;
};
