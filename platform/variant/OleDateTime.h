// An OLE date and time: days since 1899-12-30 with the time of day as the
// fraction. Before that day the whole part counts backwards while the
// fraction still runs forward (-1.25 is 1899-12-29 06:00). A time without a
// date keeps the day 1899-12-30. Valid from 100-01-01 to 9999-12-31.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  // Flags of ParseDateTime: keep only the time or only the date.
  static constexpr uint32_t VAR_TIMEVALUEONLY = 0x1;
  static constexpr uint32_t VAR_DATEVALUEONLY = 0x2;

  COleDateTime() = default;
  COleDateTime(double oleDate);
  COleDateTime(int year, int month, int day, int hour, int minute, int second);

  static COleDateTime GetCurrentTime();

  // 0 on success; an impossible date or time leaves the value invalid and returns 1.
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  void SetStatus(DateTimeStatus status) { m_status = status; }
  DateTimeStatus GetStatus() const { return m_status; }

  // Reads "YYYY-MM-DD[( |T)HH:MM[:SS[.fff]]]", "M/D/YYYY[ H:MM[:SS][ AM|PM]]"
  // (two-digit years: 00-29 are 20xx, 30-99 are 19xx) or a time alone
  // "H:MM[:SS][ AM|PM]". False, with the value invalid, for anything else.
  bool ParseDateTime(std::string_view text, uint32_t flags = 0);

  // The parts, rounded to the nearest second; -1 when not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  // 1 for Sunday to 7 for Saturday.
  int GetDayOfWeek() const;

  // strftime formatting in the C locale; "" when not valid.
  std::string Format(const char* format) const;
  // "YYYY-MM-DD HH:MM:SS", the form dates are stored in; "" when not valid.
  std::string ToIsoText() const;

  double m_dt = 0.0;

 private:
  struct Parts {
    int year, month, day, hour, minute, second, weekday, yearday;
  };
  bool Split(Parts& parts) const;

  DateTimeStatus m_status = valid;
};

}  // namespace platform
