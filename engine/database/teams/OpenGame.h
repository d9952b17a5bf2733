// What the season records ask of the open game: its season and competition,
// and its copies of the two teams and their rosters. One of the open game's
// roles (engine/foundation/opengame); while none is installed no game is
// open: no competition, season "", and nothing is held.
#pragma once

#include <string>

#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixDBPlayerRec;
class CTavrixDBTeamRec;

// IsCompOpen and GetOpenSeason come with the season it works in.
class ITavrixOpenGame : public ITavrixOpenGameSeason {
 public:
  virtual TCompID GetOpenCompID() const = 0;
  // 1 when the game holds the record's team (player) and copied it in.
  virtual int GetTeam(CTavrixDBTeamRec& team) const = 0;
  virtual int GetPlayer(CTavrixDBPlayerRec& player) = 0;
  // 1 with the first of the team's players that wears the jersey.
  virtual int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrID& player) = 0;

  // The installed open game, or the stand-in for "no open game".
  static ITavrixOpenGame& Get();
  // The installed open game has a competition open.
  static int IsGameOpen() { return Get().IsCompOpen(); }
};
