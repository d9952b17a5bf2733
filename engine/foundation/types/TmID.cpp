/*
 * Finds a team's opponent through GActiveTeam, whose header itself needs TTmID.
 */
#include "engine/foundation/types/TmID.h"

#include "engine/foundation/types/ActiveTeam.h"

TTmID TTmID::operator!() const { return GActiveTeam::GetCompetitor(*this); }
