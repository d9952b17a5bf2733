#include "soccer/sport/mediator/SocPeriodTimes.h"

#include "engine/database/rules/RulesClient.h"

namespace {

constexpr int32_t kDefaultPeriodLength = 45;
constexpr int32_t kDefaultOvertimeLength = 10;

int32_t PeriodLength() { return GTavrixRulesClient::GetIntRule("PeriodLength", kDefaultPeriodLength); }
int32_t OvertimeLength() {
  return GTavrixRulesClient::GetIntRule("OvertimeLength", kDefaultOvertimeLength);
}

}  // namespace

int32_t UVXSocPeriodTimes::StartOf(int period) { return StartOf(period, PeriodLength(), OvertimeLength()); }

int32_t UVXSocPeriodTimes::EndOf(int period) { return EndOf(period, PeriodLength(), OvertimeLength()); }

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
