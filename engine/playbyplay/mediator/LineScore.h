// What the live-entry mediator needs of the line score. The line-score list
// control implements it.
#pragma once

#include "engine/foundation/types/TmID.h"

class ITavrixLineScore {
 public:
  virtual ~ITavrixLineScore() = default;
  // Redraws the background that marks the open period.
  virtual void RedrawBackground() = 0;
  virtual void SetActiveTeam(const TTmID& team) = 0;
  // Refills the scores from the database.
  virtual void UpdateStatsList() = 0;
};
