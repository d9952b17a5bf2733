// The competition records the game dialog's work reads and writes.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/database/competitions/CompRec.h"

namespace games_records {

// The sport's record from the record factory; the engine's without one.
std::unique_ptr<CTavrixDBCompRec> NewCompRecord();
// The sport's record of the game, read from the season; null when the row
// cannot be read.
std::unique_ptr<CTavrixDBCompRec> ReadCompRecord(uint32_t compId);

}  // namespace games_records
