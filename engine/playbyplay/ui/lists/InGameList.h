// Who is on the field for one team: a player list of a fixed number of
// positions in a large font, filled by its in-game controller. The mediator
// shows the players in the game through ITavrixInGameList.
#pragma once

#include "engine/playbyplay/lists/InGameController.h"
#include "engine/playbyplay/mediator/InGameList.h"
#include "engine/playbyplay/ui/lists/PlayerList.h"

class CTavrixInGameList : public CTavrixPlayerList, public ITavrixInGameList {
 public:
  explicit CTavrixInGameList(int rows = 1, QWidget* parent = nullptr) : CTavrixPlayerList(parent), m_nRows(rows) {}

  void SetInGameController(CTavrixInGameController* controller);
  // The team, the font, and every position empty.
  virtual void InitializeList(const TTmID& team);
  void SetTMID(const TTmID& team);
  int GetRows() const { return m_nRows; }

  // ITavrixInGameList.
  void ShowPlayers(const TPlrIDArray& players) override;
  void ClearPlayers() override;

 private:
  // Arial 24, semi-bold.
  void SetIngameFont();

  CTavrixInGameController* m_pInGameController = nullptr;  // not owned
  int m_nRows;
};
