// The soccer game clock: plays store the elapsed match time; unless the
// season's rule "CountUpOrDown" is 1 the clock is shown counting down within
// each period (two halves of "PeriodLength" minutes, default 45, then
// overtimes of "OvertimeLength" minutes, default 10).
#pragma once

#include <cstdint>

#include "engine/foundation/types/Time.h"

class UVXSocClock {
 public:
  enum eDirection { kShownToStored = 0, kStoredToShown = 1 };

  // True when the season's clock counts up ("CountUpOrDown" is 1).
  static bool CountsUp();
  // The season's "PeriodLength" and "OvertimeLength" in minutes.
  static int32_t PeriodLength();
  static int32_t OvertimeLength();
  // Converts in place between the stored and the shown clock of a period
  // with the season's lengths; a period below 1 means the open period.
  // Periods above 4 are left unchanged. Results beyond the 32-bit range
  // stop at its limits.
  static void ConvertClockTime(TTime& time, int direction, int period);
  // The same with the lengths given in seconds.
  static void ConvertClockTime(TTime& time, int direction, int period, int32_t periodLength,
                               int32_t overtimeLength);
};
