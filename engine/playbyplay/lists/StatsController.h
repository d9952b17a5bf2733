// The statistics controller of a player list: the statistics columns after
// the jersey and name, kept current for the open game (its open period unless
// whole-game totals are asked), and an optional "Totals" row.
#pragma once

#include <string>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/playbyplay/lists/ListController.h"

class CTavrixSegment;

class CTavrixStatsController : public ITavrixListController {
 public:
  CTavrixStatsController() = default;
  CTavrixStatsController(const CTavrixStatsController&) = default;
  CTavrixStatsController& operator=(const CTavrixStatsController&) = default;

  // Columns from the start column on, and the team query.
  virtual void InitializeStatsHeaders(const TTmID& team, const CTavrixColumnArray* columns);
  void PopulateList() override { UpdateStats(); }
  void UpdatePlayer(const TPlrID& player) override;
  virtual void UpdateStatRow(int row, CTavrixStatRecord& record);
  // Every row (or, without the roster, the team's players anew), then the totals.
  virtual void UpdateStats();
  // The rows of the play's players, then the totals.
  virtual void UpdateStats(const CTavrixSegment* play);
  // One "Totals" row, always last, when kept.
  virtual void UpdateTeamTotals(int unused = 0);
  // The player's statistics of the open game; `requery` reads the game's rows again.
  void GetPlayerStats(const TPlrID& player, CTavrixStatRecord& record, int requery);

  void SetIsEditable(int editable) { m_bEditable = editable; }
  void ShowStatsOnly(int only) { m_bStatsOnly = only; }
  void ShowTeamTotals(int totals) { m_bTeamTotals = totals; }
  void SetShowCompTotals(int whole) { m_bCompTotals = whole; }
  void UseRoster(int roster) { m_bUseRoster = roster; }
  void SetStartColumn(int column) { m_nStartColumn = column; }
  void SetSeasonTable(const std::string& table) { m_strStatsTable = table; }
  // The roster controller that adds the rows of players this one lists.
  void SetRosterController(CTavrixRosterController* roster) { m_pRoster = roster; }

 private:
  void SetPeriodFilter(CTavrixStatRecord& record) const;
  // The row of a player of a play or a refill; -1 when he gets none.
  int RowFor(const TPlrID& player, CTavrixStatRecord& record, int sorted);

  CTavrixRosterController* m_pRoster = nullptr;  // not owned
  int m_bEditable = 0;
  int m_bStatsOnly = 0;
  int m_bTeamTotals = 0;
  int m_bCompTotals = 0;
  int m_bUseRoster = 1;
  int m_bFixedColumns = 0;
  int m_nStartColumn = 0;
  std::string m_strStatsTable = "SEASON";
  CTavrixColumnArray m_columns;
  CTavrixStatRecord m_playerRecord;
  CTavrixStatRecord m_teamRecord;
};
