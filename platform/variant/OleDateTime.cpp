/*
 * Converts between calendar dates, text and OLE dates, which are doubles counting days from
 * 1899-12-30 with the time of day as the fraction. SetDateTime checks the fields and builds the
 * number; ParseDateTime reads text through a Reader and then relies on SetDateTime for the range
 * check. In the other direction Split takes the number apart, and the getters, Format and
 * ToIsoText all build on it. An object marked invalid yields -1 or empty text from them.
 */
#include "platform/variant/OleDateTime.h"

#include <cmath>
#include <ctime>
#include <locale.h>

#include "platform/text/Text.h"

namespace platform {
namespace {

constexpr double kMinDate = -657434.0;  // 100-01-01
constexpr double kMaxDate = 2958466.0;  // 10000-01-01, exclusive
constexpr int kSecondsPerDay = 86400;

// Days from 0000-03-01 of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  year -= month <= 2;
  // Division rounds toward zero, so negative years are shifted first to round down: year -1 gives
  // era -1, not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yoe = year - era * 400;
  // Yields the days before the month, counted from March: April is month 1, and (153 * 1 + 2) / 5
  // = 31, the length of March.
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

// The inverse of DaysFromCivil, working with the same March-based years and 400-year eras of
// 146097 days.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  // The corrections take out the leap days before dividing by 365. For the last day of an era,
  // 146096 - 100 + 4 - 1 = 145999 gives year 399, where the plain division would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// 1899-12-30, day 0 of OLE dates.
const int64_t kEpochFromCivil = DaysFromCivil(1899, 12, 30);

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; SetDateTime checks it before calling.
int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// A cursor over the text being parsed.
struct Reader {
  std::string_view text;
  size_t pos = 0;

  bool AtEnd() const { return pos >= text.size(); }
  // Answering '\0' at the end lets Take and the digit loops stop there without a bounds check of
  // their own.
  char Peek() const { return AtEnd() ? '\0' : text[pos]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos;
    return true;
  }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') ++pos;
  }
  // Reads 1 to maxDigits digits; the count read, 0 when none.
  int Number(int maxDigits, int& value) {
    int count = 0;
    value = 0;
    while (count < maxDigits && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (text[pos++] - '0');
      ++count;
    }
    return count;
  }
};

// "H:MM[:SS[.fff]][ AM|PM]".
bool ReadTime(Reader& in, int& hour, int& minute, double& seconds) {
  if (in.Number(2, hour) == 0 || !in.Take(':') || in.Number(2, minute) != 2) return false;
  seconds = 0.0;
  if (in.Take(':')) {
    int whole = 0;
    if (in.Number(2, whole) != 2) return false;
    seconds = whole;
    if (in.Take('.')) {
      double scale = 0.1;
      if (in.Peek() < '0' || in.Peek() > '9') return false;
      while (in.Peek() >= '0' && in.Peek() <= '9') {
        seconds += (in.text[in.pos++] - '0') * scale;
        scale /= 10;
      }
    }
  }
  in.SkipBlanks();
  const std::string_view rest = in.text.substr(in.pos);
  const bool am = StartsWithNoCase(rest, "AM");
  const bool pm = StartsWithNoCase(rest, "PM");
  if (am || pm) {
    if (hour < 1 || hour > 12) return false;
    // 12 AM becomes 0 and 12 PM becomes 12, since 12 % 12 is 0 before the half day is added.
    hour = hour % 12 + (pm ? 12 : 0);
    in.pos += 2;
  }
  return hour < 24 && minute < 60 && seconds < 60.0;
}

// "YYYY-MM-DD" or "M/D/YYYY" (or "M/D/YY").
bool ReadDate(Reader& in, int& year, int& month, int& day) {
  int first = 0;
  const int digits = in.Number(4, first);
  if (digits == 4 && in.Take('-')) {
    year = first;
    return in.Number(2, month) == 2 && in.Take('-') && in.Number(2, day) == 2;
  }
  if (digits == 0 || digits > 2 || !in.Take('/')) return false;
  month = first;
  if (in.Number(2, day) == 0 || !in.Take('/')) return false;
  const int yearDigits = in.Number(4, year);
  if (yearDigits == 2) {
    // Two-digit years split at 30: 29 is read as 2029 and 30 as 1930.
    year += year < 30 ? 2000 : 1900;
  } else if (yearDigits != 4) {
    return false;
  }
  return true;
}

// Format uses the C locale so that month and day names do not change with the program's locale. It
// is created once and kept.
locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

COleDateTime::COleDateTime(double oleDate) : m_dt(oleDate) {
  // Written as a negated range so that NaN, for which both comparisons are false, is invalid too.
  if (!(oleDate >= kMinDate && oleDate < kMaxDate)) m_status = invalid;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return COleDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    m_dt = 0.0;
    m_status = invalid;
    return 1;
  }
  const double days = static_cast<double>(DaysFromCivil(year, month, day) - kEpochFromCivil);
  const double time = (hour * 3600 + minute * 60 + second) / static_cast<double>(kSecondsPerDay);
  // Before day 0 the time is subtracted, because the fraction counts forward in the day whatever
  // the sign: 06:00 on 1899-12-29 is -1.25, not -0.75.
  m_dt = days >= 0 ? days + time : days - time;
  m_status = valid;
  return 0;
}

bool COleDateTime::ParseDateTime(std::string_view text, uint32_t flags) {
  const std::string trimmed = Trim(text);
  Reader in{trimmed};
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0;
  double seconds = 0.0;
  // A time alone has its colon within the first three characters.
  const size_t colon = trimmed.find(':');
  const bool timeOnly = colon != std::string::npos && colon <= 2;
  bool ok = true;
  if (timeOnly) {
    ok = ReadTime(in, hour, minute, seconds);
  } else {
    ok = ReadDate(in, year, month, day);
    if (ok && !in.AtEnd()) {
      if (!in.Take('T')) in.SkipBlanks();
      ok = ReadTime(in, hour, minute, seconds);
    }
  }
  in.SkipBlanks();
  // SetDateTime runs only once the whole text has been read. It is given 0 seconds, as the seconds
  // may have a fraction and are added below, away from zero for negative dates.
  if (!ok || !in.AtEnd() || SetDateTime(year, month, day, hour, minute, 0) != 0) {
    m_dt = 0.0;
    m_status = invalid;
    return false;
  }
  const double fraction = seconds / kSecondsPerDay;
  m_dt += m_dt >= 0 ? fraction : -fraction;
  // The date flag keeps the whole days; the time flag keeps the fraction, made positive for dates
  // before day 0.
  if (flags & VAR_DATEVALUEONLY) m_dt = std::trunc(m_dt);
  if (flags & VAR_TIMEVALUEONLY) m_dt = std::fabs(m_dt - std::trunc(m_dt));
  return true;
}

bool COleDateTime::Split(Parts& parts) const {
  if (m_status != valid) return false;
  int64_t days = static_cast<int64_t>(std::trunc(m_dt));
  int64_t seconds = std::llround(std::fabs(m_dt - std::trunc(m_dt)) * kSecondsPerDay);
  // Rounding to whole seconds can reach midnight: a fraction of 0.999999 is 86399.91 seconds,
  // rounds to 86400 and becomes 00:00:00 of the next day.
  if (seconds >= kSecondsPerDay) {
    ++days;
    seconds -= kSecondsPerDay;
  }
  const int64_t civil = days + kEpochFromCivil;
  CivilFromDays(civil, parts.year, parts.month, parts.day);
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  // 1899-12-30 was a Saturday.
  parts.weekday = static_cast<int>(((days % 7) + 7 + 6) % 7);
  parts.yearday = static_cast<int>(civil - DaysFromCivil(parts.year, 1, 1));
  return true;
}

int COleDateTime::GetYear() const {
  Parts p;
  return Split(p) ? p.year : -1;
}

int COleDateTime::GetMonth() const {
  Parts p;
  return Split(p) ? p.month : -1;
}

int COleDateTime::GetDay() const {
  Parts p;
  return Split(p) ? p.day : -1;
}

int COleDateTime::GetHour() const {
  Parts p;
  return Split(p) ? p.hour : -1;
}

int COleDateTime::GetMinute() const {
  Parts p;
  return Split(p) ? p.minute : -1;
}

int COleDateTime::GetSecond() const {
  Parts p;
  return Split(p) ? p.second : -1;
}

// Counts from 1 for Sunday to 7 for Saturday. Day 0 gives weekday (0 + 7 + 6) % 7 = 6 in Split,
// hence 7.
int COleDateTime::GetDayOfWeek() const {
  Parts p;
  return Split(p) ? p.weekday + 1 : -1;
}

std::string COleDateTime::Format(const char* format) const {
  Parts p;
  if (!Split(p) || format == nullptr || *format == '\0') return {};
  std::tm tm{};
  tm.tm_year = p.year - 1900;
  tm.tm_mon = p.month - 1;
  tm.tm_mday = p.day;
  tm.tm_hour = p.hour;
  tm.tm_min = p.minute;
  tm.tm_sec = p.second;
  tm.tm_wday = p.weekday;
  tm.tm_yday = p.yearday;
  std::string out(64, '\0');
  // strftime answers 0 both for a buffer too small and for an empty result.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const size_t length = strftime_l(out.data(), out.size(), format, &tm, CLocale());
    if (length > 0) {
      out.resize(length);
      return out;
    }
    // The buffer grows from 64 characters to 1048576 at the eighth try; after that the result is
    // taken to be empty.
    out.resize(out.size() * 4);
  }
  return {};
}

std::string COleDateTime::ToIsoText() const {
  Parts p;
  if (!Split(p)) return {};
  // Qualified because the member Format would otherwise hide the function. ParseDateTime can read
  // this layout back.
  return platform::Format("%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                          p.second);
}

}  // namespace platform
