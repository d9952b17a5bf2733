/*
 * Words a period number as a half, period, ordinal or overtime. The number of regular periods is
 * read from the rules once, at construction, and the names depend on it: two means halves, another
 * number plain periods.
 */
#include "soccer/sport/game/PeriodNumbersNum.h"

#include <cstdlib>

#include "engine/database/rules/RulesClient.h"
#include "platform/text/Text.h"

using platform::Format;

CVXSocPeriodNumbersNum::CVXSocPeriodNumbersNum(int32_t period)
    : m_nPeriod(period), m_nRegularPeriods(RegularPeriods()) {}

int32_t CVXSocPeriodNumbersNum::RegularPeriods() {
  return GTavrixRulesClient::GetIntRule("NumberOfPeriods", 2);
}

// With 2 regular periods, period 4 is overtime 2.
int32_t CVXSocPeriodNumbersNum::GetOvertimeNumber() const {
  return std::abs(m_nPeriod - m_nRegularPeriods);
}

std::string CVXSocPeriodNumbersNum::OvertimeName() const {
  return Format("Overtime %d ", GetOvertimeNumber());
}

std::string CVXSocPeriodNumbersNum::GetPeriodName() const {
  if (IsOvertime()) return OvertimeName();
  if (m_nRegularPeriods != 2) return Format("Period %d", m_nPeriod);
  return m_nPeriod == 1 ? "First Half" : m_nPeriod == 2 ? "Second Half" : "Invalid Half";
}

std::string CVXSocPeriodNumbersNum::GetHalfName() const {
  if (m_nRegularPeriods != 2) return GetShortName();
  // Here anything but periods 1 and 2 is worded as overtime: period 3 gives "Overtime 1 ",
  // trailing blank included.
  return m_nPeriod == 1 ? "First Half" : m_nPeriod == 2 ? "Second Half" : OvertimeName();
}

std::string CVXSocPeriodNumbersNum::GetShortName() const {
  if (IsOvertime()) return Format("OT%d", m_nPeriod - m_nRegularPeriods);
  switch (m_nPeriod) {
    case 1:
      return "1st";
    case 2:
      return "2nd";
    case 3:
      return "3rd";
    case 4:
      return "4th";
  }
  return Format("%dth", m_nPeriod);
}

std::string CVXSocPeriodNumbersNum::GetColumnLabel() const {
  return IsOvertime() ? Format("OT%d", GetOvertimeNumber()) : Format("%d", m_nPeriod);
}
