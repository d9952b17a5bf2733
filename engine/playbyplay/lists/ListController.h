// The controllers that fill a player list: the interface they share, and the
// roster controller, which owns the player rows and the jersey and name
// columns.
#pragma once

#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/lists/ListCells.h"

class ITavrixListController {
 public:
  ITavrixListController() = default;
  ITavrixListController(const ITavrixListController&) = default;
  ITavrixListController& operator=(const ITavrixListController&) = default;
  virtual ~ITavrixListController() = default;

  void SetPlayerList(ITavrixListCells* list) { m_pList = list; }
  ITavrixListCells* GetPlayerList() const { return m_pList; }
  void SetTMID(const TTmID& team) { m_tmid = team; }
  const TTmID& GetTMID() const { return m_tmid; }

  virtual void PopulateList() = 0;
  virtual void UpdatePlayer(const TPlrID& player) = 0;
  // Column 0 inserts a row, another column sets a cell of it; the row.
  virtual int AddRowItem(int row, int column, const std::string& text, int image, uint32_t itemData);

 protected:
  // The row whose item data is the player, or -1.
  int FindRow(const TPlrID& player) const;

  ITavrixListCells* m_pList = nullptr;  // not owned
  TTmID m_tmid;
};

class CTavrixRosterController : public ITavrixListController {
 public:
  // Column 0 "No", column 1 the team's abbreviation at the width (0: its own).
  void InitializeRosterHeaders(const TTmID& team, int width);
  // The team's active players by jersey, the pseudo-player only when shown.
  void PopulateList() override;
  // An active player's jersey and name are shown again; an inactive one's row goes.
  void UpdatePlayer(const TPlrID& player) override;
  // A player of the team gets a row, among the rows by the text order of the
  // sort column when sorted, else at the end; the row, or -1.
  virtual int AddPlayer(const TPlrID& player, int sorted);
  virtual int IsFull() const { return 0; }
  // The mouse was released over the list: the mediator shows the player.
  virtual void LeftButtonUp(const TPlrID& selected);
  void ShowBothNames(int both) { m_bShowBothNames = both; }
  void ShowTeamPlayer(int show) { m_bShowTeamPlayer = show; }

 protected:
  std::string NameText(const CTavrixDBPlayerRec& player) const;

  int m_bShowBothNames = 0;
  int m_bSortByName = 0;
  int m_bShowTeamPlayer = 0;
  std::vector<CTavrixDBPlayerRec> m_players;
};
