/*
 * Reads the clock rules and mirrors a time between elapsed match seconds and seconds left in a
 * period. The short ConvertClockTime fills in the open period and the season's lengths, then hands
 * over to the long one, which does the arithmetic. Neither looks at CountsUp, so the caller must
 * decide whether to convert at all.
 */
#include "soccer/sport/play/SocClock.h"

#include <cstdlib>

#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/types/Saturated.h"
#include "soccer/sport/play/PlayGameData.h"

bool UVXSocClock::CountsUp() { return GTavrixRulesClient::GetIntRule("CountUpOrDown", 0) == 1; }

int32_t UVXSocClock::PeriodLength() { return GTavrixRulesClient::GetIntRule("PeriodLength", 45); }

int32_t UVXSocClock::OvertimeLength() { return GTavrixRulesClient::GetIntRule("OvertimeLength", 10); }

void UVXSocClock::ConvertClockTime(TTime& time, int direction, int period) {
  if (period < 1) period = IVXSocPlayGameData::Get().GetOpenPeriod();
  ConvertClockTime(time, direction, period, SaturatedInt32(int64_t{PeriodLength()} * 60),
                   SaturatedInt32(int64_t{OvertimeLength()} * 60));
}

void UVXSocClock::ConvertClockTime(TTime& time, int direction, int period, int32_t periodLength,
                                   int32_t overtimeLength) {
  // In 64 bits: a time or length read from a file may be any 32-bit value.
  const int64_t t = time.GetTotalSeconds();
  const int64_t half = periodLength;
  const int64_t overtime = overtimeLength;
  const bool toShown = direction == kStoredToShown;
  switch (period) {
    case 1:
      // With a half of 2700 seconds, a stored 600 is shown as 2100, and 2700 - 2100 gives 600
      // back.
      time = TTime(SaturatedInt32(toShown ? std::abs(t - half) : half - t));
      break;
    case 2:
      time = TTime(SaturatedInt32(toShown ? std::abs(t - 2 * half) : 2 * half - t));
      break;
    // In overtime both directions are the same reflection.
    case 3:
      // With an overtime of 600 seconds this period ends at 6000, so 5500 becomes 500 and 500
      // becomes 5500.
      time = TTime(SaturatedInt32(2 * half + overtime - t));
      break;
    case 4:
      time = TTime(SaturatedInt32(2 * half + 2 * overtime - t));
      break;
    default:
      break;
  }
}
