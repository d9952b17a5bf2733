/*
 * Builds a player record in memory with just a name and league id; nothing is stored in the
 * database.
 */
#include "engine/ui/gridmodels/testing/PlayerLists.h"

namespace reconciliation_testing {

CTavrixDBPlayerRec Player(const std::string& last, const std::string& first, int32_t leagueId) {
  CTavrixDBPlayerRec player;
  player.m_sLastName = last;
  player.m_sFirstName = first;
  player.m_lLeagueID = leagueId;
  return player;
}

}  // namespace reconciliation_testing
