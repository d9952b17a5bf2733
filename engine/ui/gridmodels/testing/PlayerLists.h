// Roster players for the reconciliation tests: names and league ids only.
#pragma once

#include <string>

#include "engine/database/teams/PlayerRec.h"

namespace reconciliation_testing {

CTavrixDBPlayerRec Player(const std::string& last, const std::string& first, int32_t leagueId);

}  // namespace reconciliation_testing
