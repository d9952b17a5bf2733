// The rows the Resolve dialog lists: which candidates show, with which cells.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/interchange/ui/ResolveBestGuess.h"

struct STavrixResolveRow {
  TResolveRowCells m_cells;
  uint32_t m_ulId = 0;  // TMID or PLRID
};

// Location, nickname and abbreviation, in the caller's order; inactive teams
// only while disabled ones are shown.
std::vector<STavrixResolveRow> ResolveTeamRows(const std::vector<CTavrixDBTeamRec>& teams, bool showDisabled);
// Jersey, first and last name; inactive players only while disabled ones are
// shown, a team's pseudo-player ("TM", "TEAM") only in report mode.
std::vector<STavrixResolveRow> ResolvePlayerRows(const std::vector<CTavrixDBPlayerRec>& players, bool showDisabled,
                                                 bool reportMode);
