// A detached soccer play made from its player slots, for the tests and the
// benchmarks that build or enter plays.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/types/PlrIDArray.h"
#include "soccer/sport/play/SocSegment.h"

// A new play with the given player slots (0 for an empty slot) at the clock
// time in seconds of elapsed match time; the caller owns it.
inline CVXSocSegment* NewSocPlay(int32_t playType, int32_t subPlayType, const std::vector<uint32_t>& players,
                                 int32_t seconds) {
  TPlrIDArray playerSlots;
  for (uint32_t player : players) playerSlots.Add(TPlrID(player));
  return new CVXSocSegment(&playerSlots, playType, subPlayType, seconds);
}
