// The names of a period number on screens, in reports, in tweets and in the
// line score, after the season's number of regular periods.
#pragma once

#include <cstdint>
#include <string>

class CVXSocPeriodNumbersNum {
 public:
  // The season's "NumberOfPeriods" (default 2) is read once, here.
  explicit CVXSocPeriodNumbersNum(int32_t period);

  // The season's "NumberOfPeriods", 2 without rules.
  static int32_t RegularPeriods();

  int32_t GetPeriodNum() const { return m_nPeriod; }
  // |n - regular periods|.
  int32_t GetOvertimeNumber() const;
  // "First Half", "Period 3", "Overtime 1 ".
  std::string GetPeriodName() const;
  // "First Half" and "Second Half" for two regular periods, else the short name.
  std::string GetHalfName() const;
  // "1st", "2nd", ..., "OT1".
  std::string GetShortName() const;
  // "1", "2", ..., "OT1".
  std::string GetColumnLabel() const;

 private:
  bool IsOvertime() const { return m_nPeriod > m_nRegularPeriods; }
  std::string OvertimeName() const;

  int32_t m_nPeriod;
  int32_t m_nRegularPeriods;
};
