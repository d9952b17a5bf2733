// What the live-entry mediator needs of the sport's play-by-play view. The
// view implements it.
#pragma once

#include "engine/foundation/types/TmID.h"

class ITavrixPbpView {
 public:
  virtual ~ITavrixPbpView() = default;
  virtual void SetActiveTeam(const TTmID& team) = 0;
};
