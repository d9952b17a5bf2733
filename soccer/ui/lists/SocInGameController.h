// The in-game controller of a soccer team: eleven positions, the goalkeeper
// marked with image 1.
#pragma once

#include "engine/playbyplay/lists/InGameController.h"

class CVXSocSegment;

class CVXSocInGameController : public CTavrixInGameController {
 public:
  static constexpr int kPositions = 11;

  CVXSocInGameController() { SetPositions(kPositions); }

  // The mediator gives the player the position "G".
  int IsGoalie(const TPlrID& player) const override;
  // A goalkeeper's substitution marks the incoming player's row.
  void MarkGoalie(const CVXSocSegment* play);
};
