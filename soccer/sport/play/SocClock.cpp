#include "soccer/sport/play/SocClock.h"

#include <cstdlib>

#include "engine/database/rules/RulesClient.h"
#include "soccer/sport/play/PlayGameData.h"

bool UVXSocClock::CountsUp() { return GTavrixRulesClient::GetIntRule("CountUpOrDown", 0) == 1; }

int32_t UVXSocClock::PeriodLength() { return GTavrixRulesClient::GetIntRule("PeriodLength", 45); }

int32_t UVXSocClock::OvertimeLength() { return GTavrixRulesClient::GetIntRule("OvertimeLength", 10); }

void UVXSocClock::ConvertClockTime(TTime& time, int direction, int period) {
  if (period < 1) period = IVXSocPlayGameData::Get().GetOpenPeriod();
  ConvertClockTime(time, direction, period, PeriodLength() * 60, OvertimeLength() * 60);
}

void UVXSocClock::ConvertClockTime(TTime& time, int direction, int period, int32_t periodLength,
                                   int32_t overtimeLength) {
  const int32_t t = time.GetTotalSeconds();
  const bool toShown = direction == kStoredToShown;
  switch (period) {
    case 1:
      time = TTime(toShown ? std::abs(t - periodLength) : periodLength - t);
      break;
    case 2:
      time = TTime(toShown ? std::abs(t - 2 * periodLength) : 2 * periodLength - t);
      break;
    // In overtime both directions are the same reflection.
    case 3:
      time = TTime(2 * periodLength + overtimeLength - t);
      break;
    case 4:
      time = TTime(2 * periodLength + 2 * overtimeLength - t);
      break;
    default:
      break;
  }
}
