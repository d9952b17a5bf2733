// Look-ups of the identifier types in the season records.
#pragma once

#include "engine/foundation/types/CompID.h"

namespace id_lookups {

// False when the competition is the open game of the open season, after
// saying so when asked.
int CanDelete(const TCompID& competition, int showMessage);

}  // namespace id_lookups
