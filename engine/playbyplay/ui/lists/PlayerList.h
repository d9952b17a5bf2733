// A read-only list of one team's players: jersey and name, then the open
// game's statistics, filled by a roster and a statistics controller that the
// derived list owns and attaches. Rows select whole; releasing the mouse
// shows the row's player in the entry bar through the mediator.
#pragma once

#include "engine/playbyplay/lists/ListController.h"
#include "engine/playbyplay/lists/StatsController.h"
#include "engine/ui/lists/ListCtrl.h"

class CTavrixSegment;

class CTavrixPlayerList : public CTavrixListCtrl {
 public:
  explicit CTavrixPlayerList(QWidget* parent = nullptr) : CTavrixListCtrl(0, parent) {}

  void SetRosterController(CTavrixRosterController* roster) { m_pRosterController = roster; }
  void SetStatsController(CTavrixStatsController* stats) { m_pStatsController = stats; }
  void InitializeList(const TTmID& team, const CTavrixColumnArray* columns, int nameWidth);

  virtual int AddPlayer(const TPlrID& player, int sorted);
  virtual void ClearPlayers() {}
  int FindPlayer(const TPlrID& player) const;
  TPlrID GetPlayer(int row) const { return TPlrID(GetRowData(row)); }
  // The current row's player, or id 0.
  virtual TPlrID GetSelectedPlayer() const;
  virtual int IsFull() const { return m_pRosterController ? m_pRosterController->IsFull() : 0; }
  virtual void SetShowCompTotals(int whole);
  virtual void UpdatePlayer(const TPlrID& player);
  virtual void UpdateRoster() {}
  virtual void UpdateStats() {}
  virtual void UpdateStats(const CTavrixSegment* /*play*/) {}
  int NumberOfPlayers() const { return GetRowCount(); }
  // Exchanges jersey, name, image and item data of two rows; nothing for the
  // same row or a "TM" row.
  void SwapItems(int first, int second);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  CTavrixRosterController* m_pRosterController = nullptr;  // not owned
  CTavrixStatsController* m_pStatsController = nullptr;    // not owned
};
