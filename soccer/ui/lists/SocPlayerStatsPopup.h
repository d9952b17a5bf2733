// The lines of the statistics pop-up of a player (or of his team) in the
// open game: a header, then shots, goals, assists, corner kicks, penalty
// kicks, offsides, fouls, cards and blocks, read from the season's SEASON
// rows of the game.
#pragma once

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"
#include "soccer/ui/menu/PopupMenu.h"

class CVXSocPlayerStatsPopup {
 public:
  // A team player (or none) stands for the whole team.
  static VXSocMenuItems BuildLines(const TTmID& team, const TPlrID& player);
};
