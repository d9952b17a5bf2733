/*
 * Converts a period number to the elapsed second at which it starts or ends, the one-argument
 * forms supplying the season's lengths to the others.
 */
#include "soccer/sport/mediator/SocPeriodTimes.h"

#include "soccer/sport/play/SocClock.h"

int32_t UVXSocPeriodTimes::StartOf(int period) {
  return StartOf(period, UVXSocClock::PeriodLength(), UVXSocClock::OvertimeLength());
}

int32_t UVXSocPeriodTimes::EndOf(int period) {
  return EndOf(period, UVXSocClock::PeriodLength(), UVXSocClock::OvertimeLength());
}

// With lengths 45 and 10, period 3 starts at 2 * 45 * 60 = 5400; numbers below 2 give 0.
int32_t UVXSocPeriodTimes::StartOf(int period, int32_t periodLength, int32_t overtimeLength) {
  int32_t minutes = 0;
  if (period == 2) minutes = periodLength;
  else if (period == 3) minutes = 2 * periodLength;
  else if (period >= 4) minutes = 2 * periodLength + overtimeLength;
  return minutes * 60;
}

int32_t UVXSocPeriodTimes::EndOf(int period, int32_t periodLength, int32_t overtimeLength) {
  int32_t minutes = periodLength;
  if (period == 2) minutes = 2 * periodLength;
  else if (period == 3) minutes = 2 * periodLength + overtimeLength;
  else if (period >= 4) minutes = 2 * (periodLength + overtimeLength);
  return minutes * 60;
}
