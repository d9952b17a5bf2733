// The start and end of a soccer period in minutes from the start of the
// game, after the season's "PeriodLength" (default 45) and
// "OvertimeLength" (default 10): 1: 0-PL, 2: PL-2PL, 3: 2PL-2PL+OT, 4 and
// later: 2PL+OT-2(PL+OT).
#pragma once

#include <cstdint>

class UVXSocPeriodTimes {
 public:
  // In seconds of elapsed match time.
  static int32_t StartOf(int period);
  static int32_t EndOf(int period);
  // The same with the lengths given in minutes.
  static int32_t StartOf(int period, int32_t periodLength, int32_t overtimeLength);
  static int32_t EndOf(int period, int32_t periodLength, int32_t overtimeLength);
};
