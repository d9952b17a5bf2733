// The players of one soccer team on the field, in the view's one-row strip:
// the eleven positions side by side, each a column of the list's one row
// showing the jersey with the player mark or the goalkeeper mark. To the
// list's logic every position is a row (ITavrixListCells is transposed
// onto the table). A click makes the list's team active; a right click on a
// player opens the menu of his plays and substitutes.
#pragma once

#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/playbyplay/ui/lists/InGameList.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/ui/lists/SocInGameController.h"

class QTableWidgetItem;

class CVXSocInGameListCtrl : public CTavrixInGameList, public IVXSocInGameList {
 public:
  explicit CVXSocInGameListCtrl(QWidget* parent = nullptr);

  // The team, every position empty, the strip one row high.
  void InitializeList(const TTmID& team) override;
  // Every position holds a player.
  int IsFull() const override;
  // The players listed whose records read, the goalkeeper last.
  void GetPlayersInGame(std::vector<CTavrixDBPlayerRec>& players) const;
  // Shows the players listed again.
  void ReshowPlayers();
  TTmID GetTeam() const { return m_controller.GetTMID(); }
  TPlrID GetSelectedPlayer() const override;

  // IVXSocInGameList.
  void ShowPlayers(const TPlrIDArray& players) override { CTavrixInGameList::ShowPlayers(players); }
  void ClearPlayers() override { CTavrixInGameList::ClearPlayers(); }
  void MarkGoalie(const CVXSocSegment* play) override;

  // ITavrixListCells: position r is column r of the table's one row.
  int GetRowCount() const override { return columnCount(); }
  int GetColumnCount() const override { return rowCount(); }
  int AddListColumn(int column, const std::string& heading, int justify, int width) override;
  void DeleteAllColumns() override { setRowCount(0); }
  std::string GetColumnHeading(int column) const override { return column == 0 ? m_sHeading : std::string(); }
  int InsertRow(int row, uint32_t itemData, int image = -1) override;
  void DeleteRow(int row) override;
  int DeleteAllItems() override;
  std::string GetCellText(int row, int column) const override;
  void SetCellText(int row, int column, const std::string& text) override;
  uint32_t GetRowData(int row) const override;
  void SetRowData(int row, uint32_t itemData) override;
  int GetRowImage(int row) const override;
  void SetRowImage(int row, int image) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The menu of the position's player: his play or a substitution goes to
  // the mediator.
  void OnRightButtonDown(int position, const QPoint& global);
  // The position's cell, made when missing; null outside the positions.
  QTableWidgetItem* Position(int position);
  const QTableWidgetItem* Position(int position) const;
  void KeepOneRowHigh();

  CVXSocInGameController m_controller;
  std::string m_sHeading;
};
