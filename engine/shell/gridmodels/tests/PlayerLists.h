// Roster players for the reconciliation tests: names and league ids only.
#pragma once

#include <string>

#include "engine/database/teams/PlayerRec.h"

namespace reconciliation_testing {

inline CTavrixDBPlayerRec Player(const std::string& last, const std::string& first, int32_t leagueId) {
  CTavrixDBPlayerRec player;
  player.m_sLastName = last;
  player.m_sFirstName = first;
  player.m_lLeagueID = leagueId;
  return player;
}

}  // namespace reconciliation_testing
