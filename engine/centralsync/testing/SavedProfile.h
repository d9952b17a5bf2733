// A synchronisation profile stored for a test: its season, team and type.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/centralsync/VentoraProfile.h"

namespace centralsync_testing {

inline void SaveProfile(uint32_t id, const std::string& season, uint32_t team, int32_t type) {
  CTavrixVentoraProfile profile(id);
  profile.SetSeason(season);
  profile.SetTeamId(team);
  profile.SetType(type);
  ASSERT_EQ(profile.Save(), 1);
}

}  // namespace centralsync_testing
