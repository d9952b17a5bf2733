// The automatic career update of one team: its players' career rows
// (SEASON_TOTALS, record type 13) rebuilt from the season's game statistics.
// The application's career hook uses it.
#pragma once

#include <cstdint>
#include <string>

class CTavrixCareerStats {
 public:
  // Replaces the team's record-type-13 rows in the open season database with
  // per-player season totals: games played and started counted per game,
  // the "LONG" columns at their largest game value, the others summed.
  // Returns the number of rows inserted. The season name is not used (the
  // caller has opened that season). Both statements run in one
  // transaction; a database error rolls them back and reaches the caller.
  static int32_t UpdateCareerStatsAuto(const std::string& season, uint32_t team);
};
