// The central-service profile through which the open game is synchronised
// or its files submitted.
#pragma once

#include <cstdint>

#include "engine/centralsync/VentoraProfile.h"

class CTavrixGameSyncProfile {
 public:
  // The profile to use for the open game: a profile of the open season for
  // either team ("Sync Single" first), or for a tournament game a tournament
  // profile. A profile of another type is refused more than a day after the
  // game unless `anytime`, and is returned as a "Sync Single" one except for
  // a tournament game. The empty profile when none fits; the refusals are
  // shown with `showMessages`.
  static CTavrixVentoraProfile GetSingleGameSyncProfile(int showMessages, int anytime);
  // The game's tournament id, read through the sport's competition record.
  static uint32_t GetCompTourneyId(uint32_t compId);
};
