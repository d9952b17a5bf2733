// What the season records ask of the open game: its season and competition,
// and its copies of the two teams and their rosters. The open game implements
// this and installs itself; until one is installed no game is open.
#pragma once

#include <string>

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixDBPlayerRec;
class CTavrixDBTeamRec;

class ITavrixOpenGame {
 public:
  virtual ~ITavrixOpenGame() = default;

  virtual int IsCompOpen() const = 0;
  virtual std::string GetOpenSeason() const = 0;
  virtual TCompID GetOpenCompID() const = 0;
  // 1 when the game holds the record's team (player) and copied it in.
  virtual int GetTeam(CTavrixDBTeamRec& team) const = 0;
  virtual int GetPlayer(CTavrixDBPlayerRec& player) = 0;
  // 1 with the first of the team's players that wears the jersey.
  virtual int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrID& player) = 0;

  // The installed open game, null when none is.
  static ITavrixOpenGame* Get() { return m_pOpenGame; }
  static void Install(ITavrixOpenGame* openGame) { m_pOpenGame = openGame; }
  // An open game is installed and has a competition open.
  static int IsGameOpen() { return m_pOpenGame && m_pOpenGame->IsCompOpen(); }

 private:
  static inline ITavrixOpenGame* m_pOpenGame = nullptr;  // not owned
};
