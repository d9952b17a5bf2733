// A competition's writes that keep its statistics consistent: entry-mode
// change and deletion.
#pragma once

#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/EntryMode.h"

namespace competition_writes {

// Changes the stored entry mode and keeps the statistics consistent with it;
// 0 when the row cannot be read or the mode of a started game would rise.
int ChangeEntryMode(const TCompID& competition, eEntryMode mode);
// Deletes the game's statistics through the sport's competition record.
int DeleteStats(const TCompID& competition);
// Deletes the game's statistics and then its row; refuses the open game.
int Delete(const TCompID& competition);

}  // namespace competition_writes
