// The right-click menu of a player on the field: the fouls, cards and
// offside it enters for him, and the team's other active players, who come
// in for him as substitutes.
#pragma once

#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"
#include "soccer/ui/menu/PopupMenu.h"

class CVXSocSegment;

class CVXSocInGameMenu {
 public:
  enum : int64_t { kIncomingSub = 0, kFoul = -2, kYellowCard = -3, kRedCard = -4, kOffside = -5 };

  // The plays, then "Incoming Sub:" and the team's active players by
  // jersey who are not on the field (the team player left out).
  static VXSocMenuItems BuildLines(const TTmID& team, const std::vector<TPlrID>& onField);
  // The new play a command makes for the player at the clock (elapsed
  // seconds); a chosen player comes in for him, in the position the
  // outgoing player had. Null for any other command.
  static CVXSocSegment* MakePlay(int64_t command, const TTmID& team, const TPlrID& player, const TTime& clock,
                                 const std::string& outgoingPosition);
};
