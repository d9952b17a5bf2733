// What the live-entry mediator needs of a team's in-game list: showing the
// players on the field. The in-game list control implements it.
#pragma once

class TPlrIDArray;

class ITavrixInGameList {
 public:
  virtual ~ITavrixInGameList() = default;
  // Shows exactly these players as in the game.
  virtual void ShowPlayers(const TPlrIDArray& players) = 0;
  virtual void ClearPlayers() = 0;
};
