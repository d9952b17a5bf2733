// What the soccer lists ask of live entry: the soccer mediator, the view,
// the entry bar's clock and whether entry is idle.
#pragma once

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"
#include "engine/foundation/types/TmID.h"

class CVXSocPlaybyPlayMediator;

class UVXSocLiveEntry {
 public:
  // The registered soccer mediator; null when none.
  static CVXSocPlaybyPlayMediator* Mediator();
  // The mediator gives the player the position "G".
  static bool IsGoalkeeper(const TPlrID& player);
  // The view makes the team active (a click in one of its lists).
  static void SelectTeam(const TTmID& team);
  // The entry bar's main clock as a play stores it: converted from the
  // count-down display unless the season's clock counts up.
  static TTime EntryClock();
  // The entry bar edits no stored play and the game is not finished.
  static bool EntryIdle();
};
