// The roster controller of an in-game list: a fixed number of positions, each
// a player on the field shown by his jersey (in jersey text order) or an
// empty position of four blanks.
#pragma once

#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/lists/ListController.h"

class CTavrixInGameController : public CTavrixRosterController {
 public:
  // Every position empty.
  void PopulateList() override;
  virtual void ShowPlayers(const TPlrIDArray& players);
  // Every row an empty position, filled up to the position count.
  virtual void ClearPlayers();
  // The image of the player's row: 1 for a goalkeeper.
  virtual int IsGoalie(const TPlrID& player) const = 0;
  virtual int GetDefaultItemImage(int /*row*/) const { return 0; }
  void SetPositions(int positions) { m_nPositions = positions; }
  int GetPositions() const { return m_nPositions; }

 protected:
  int m_nPositions = 0;

 private:
  void AddEmptyPosition(int row);
};
