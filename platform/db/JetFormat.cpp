/*
 * Formats a stored value by a Jet format string, given by name or spelled out. FormatValue
 * replaces a known name by its custom format, then decides whether the value is treated as a date,
 * a number or a text. Dates are written by walking the format from left to right. Numbers first
 * choose a section by sign, then fill the span of digit placeholders and copy the characters
 * around it. All of these copy literals through one helper, so quotes and backslashes mean the
 * same in each.
 */
#include "platform/db/JetFormat.h"

#include <cmath>
#include <vector>

#include "platform/db/JetValue.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

namespace platform::jet {
namespace {

// Months count from 1, so the index is the month less one.
constexpr const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};
// Weekdays count from 1 for Sunday, so the index is the weekday less one.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The named formats and the custom formats they stand for.
std::string NamedFormat(const std::string& format) {
  static const std::pair<const char*, const char*> kNamed[] = {
      {"Currency", "$#,##0.00;($#,##0.00)"}, {"Fixed", "0.00"}, {"Standard", "#,##0.00"},
      {"Percent", "0.00%"}, {"Scientific", "0.00E+00"}, {"Long Date", "dddd, mmmm d, yyyy"},
      {"Medium Date", "d-mmm-yy"}, {"Short Date", "m/d/yyyy"}, {"Long Time", "h:nn:ss AM/PM"},
      {"Medium Time", "hh:nn AM/PM"}, {"Short Time", "hh:nn"}};
  for (const auto& [name, custom] : kNamed) {
    if (EqualsNoCase(format, name)) return custom;
  }
  // A format that is not in the table is taken as a custom format and returned unchanged.
  return format;
}

// Splits at ";" outside quotes.
std::vector<std::string> Sections(const std::string& format) {
  // The list starts with one section, so the first exists even for an empty format. Empty sections
  // are kept: "0;;" gives "0", "" and "", and the caller decides what an empty one means.
  std::vector<std::string> sections(1);
  bool quoted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '"') quoted = !quoted;
    if (c == '\\' && i + 1 < format.size()) {
      // The backslash is copied with its character, because Literal removes it later; stepping
      // over both keeps an escaped ";" from splitting and an escaped quote from opening a run.
      sections.back() += format.substr(i++, 2);
    } else if (c == ';' && !quoted) {
      sections.emplace_back();
    } else {
      sections.back() += c;
    }
  }
  return sections;
}

// Appends a literal at `i` (a quoted run, an escaped character or a single
// character) and advances past it.
void Literal(const std::string& format, size_t& i, std::string& out) {
  // A quoted run without a closing quote reaches to the end of the format, and a backslash at the
  // very end is output as itself. Each branch moves `i` forward, which the loops of the callers
  // need in order to end.
  if (format[i] == '"') {
    const size_t close = format.find('"', i + 1);
    out += format.substr(i + 1, (close == std::string::npos ? format.size() : close) - i - 1);
    i = close == std::string::npos ? format.size() : close + 1;
  } else if (format[i] == '\\' && i + 1 < format.size()) {
    out += format[i + 1];
    i += 2;
  } else {
    out += format[i++];
  }
}

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: in "1234567" before the
    // digits at 1 and 4, giving "1,234,567". The test of `i` prevents a leading comma.
    if (i && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

// One section of a number format applied to a non-negative number.
std::string FormatNumberSection(double number, const std::string& format) {
  // `first` and `last` bound the span the number replaces; quoted and escaped characters are
  // stepped over, so a "#" among them is not a placeholder. In "$#,##0.00" they are 1 and 8, which
  // leaves "$" as the text before the number.
  size_t first = std::string::npos;
  size_t last = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '"') {
      const size_t close = format.find('"', i + 1);
      if (close == std::string::npos) break;
      i = close;
    } else if (format[i] == '\\') {
      ++i;
    } else if (IsPlaceholder(format[i]) || (format[i] == '.' && first != std::string::npos)) {
      if (first == std::string::npos) first = i;
      last = i;
    }
  }
  // The sign itself stays in the format as a literal: 0.256 with "0.00%" becomes 25.6 and prints
  // as "25.60%".
  if (format.find('%') != std::string::npos) number *= 100.0;
  // A section without placeholders is pure text and the number does not appear, as in a zero
  // section that holds only a quoted word.
  if (first == std::string::npos) {
    std::string out;
    for (size_t i = 0; i < format.size();) Literal(format, i, out);
    return out;
  }
  const std::string pattern = format.substr(first, last - first + 1);
  const size_t point = pattern.find('.');
  const std::string whole = pattern.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : pattern.substr(point + 1);
  int minWhole = 0;
  // A "0" demands a digit and a "#" only allows one, so the zeros give the minimum count while
  // both together give the maximum number of decimals.
  for (char c : whole) minWhole += c == '0';
  int minFraction = 0;
  int maxFraction = 0;
  for (char c : fraction) {
    minFraction += c == '0';
    maxFraction += IsPlaceholder(c);
  }

  // Scientific: a mantissa with one whole digit and an exponent after E.
  std::string exponentText;
  const size_t e = format.find_first_of("Ee", last);
  if (e != std::string::npos && e + 1 < format.size() && (format[e + 1] == '+' || format[e + 1] == '-')) {
    int exponent = number == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(number)));
    number /= std::pow(10.0, exponent);
    if (std::round(number * std::pow(10.0, maxFraction)) >= 10.0 * std::pow(10.0, maxFraction)) {
      number /= 10.0;
      ++exponent;
    }
    size_t digits = 0;
    for (size_t i = e + 2; i < format.size() && IsPlaceholder(format[i]); ++i) ++digits;
    exponentText = std::string(1, format[e]) + (exponent < 0 ? "-" : (format[e + 1] == '+' ? "+" : "")) +
                   Format("%0*d", static_cast<int>(digits), std::abs(exponent));
    last = e + 1 + digits;
  }

  // Halves round away from zero, also where the binary value lies just below.
  const std::string fixed = Format("%.*f", maxFraction, number * (1.0 + 1e-12));
  const size_t dot = fixed.find('.');
  std::string wholeDigits = fixed.substr(0, dot);
  std::string fractionDigits = dot == std::string::npos ? std::string() : fixed.substr(dot + 1);
  // The number was printed with the maximum of decimals; zeros that only a "#" allowed are dropped
  // again. 2.5 with "0.0##" is first "2.500" and ends as "2.5", as one decimal is required.
  while (static_cast<int>(fractionDigits.size()) > minFraction && !fractionDigits.empty() && fractionDigits.back() == '0') {
    fractionDigits.pop_back();
  }
  // Without a "0" before the point, a zero whole part is left out: 0.5 with "#.00" prints as
  // ".50".
  if (wholeDigits == "0" && minWhole == 0) wholeDigits.clear();
  while (static_cast<int>(wholeDigits.size()) < minWhole) wholeDigits.insert(0, "0");
  // One comma anywhere in the whole part turns on grouping. It follows the padding, so added zeros
  // are grouped too: 12 with "0,000" becomes "0012" and then "0,012".
  if (whole.find(',') != std::string::npos) wholeDigits = GroupThousands(wholeDigits);

  std::string out;
  for (size_t i = 0; i < first;) Literal(format, i, out);
  out += wholeDigits;
  // The point stays even when no decimals are left: 2 with "0.##" prints as "2.".
  if (point != std::string::npos) out += "." + fractionDigits;
  out += exponentText;
  for (size_t i = last + 1; i < format.size();) Literal(format, i, out);
  return out;
}

// The sections are for positive, negative and zero numbers in that order, and a missing or empty
// one falls back to the first. The negative section gets the number without its sign and must show
// it itself: -5 with "$#,##0.00;($#,##0.00)" prints as "($5.00)".
std::string FormatNumber(double number, const std::string& format) {
  const std::vector<std::string> sections = Sections(format);
  if (number < 0 && sections.size() > 1 && !sections[1].empty()) return FormatNumberSection(-number, sections[1]);
  if (number == 0 && sections.size() > 2 && !sections[2].empty()) return FormatNumberSection(0, sections[2]);
  const std::string text = FormatNumberSection(std::fabs(number), sections[0]);
  // The minus is added only if a digit other than zero remains after rounding, so -0.001 with
  // "0.00" prints as "0.00" and not "-0.00".
  return number < 0 && text.find_first_of("123456789") != std::string::npos ? "-" + text : text;
}

bool StartsAt(const std::string& format, size_t i, const char* token) {
  // Near the end of the format the piece compared is shorter than the token and so does not match.
  return EqualsNoCase(std::string_view(format).substr(i, std::string_view(token).size()), token);
}

// The length of the run of `c` (without case) at `i`.
size_t Run(const std::string& format, size_t i) {
  size_t n = 0;
  while (i + n < format.size() && std::tolower(static_cast<unsigned char>(format[i + n])) ==
                                      std::tolower(static_cast<unsigned char>(format[i]))) {
    ++n;
  }
  return n;
}

std::string FormatDate(const COleDateTime& date, const std::string& format) {
  // The hour usually stands before its AM/PM mark, so the whole format is searched before the
  // first hour is written.
  const bool twelveHour = FindNoCase(format, "AM/PM") != std::string::npos ||
                          FindNoCase(format, "A/P") != std::string::npos;
  std::string out;
  bool afterHour = false;
  for (size_t i = 0; i < format.size();) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
    const size_t n = Run(format, i);
    // Tested before the single letters, since the "M" of the mark would otherwise be read as a
    // month. The mark follows the case of its first letter: "am/pm" gives "pm".
    if (StartsAt(format, i, "AM/PM") || StartsAt(format, i, "A/P")) {
      const bool pm = date.GetHour() >= 12;
      const bool full = StartsAt(format, i, "AM/PM");
      const bool lower = std::islower(static_cast<unsigned char>(format[i]));
      std::string mark = full ? (pm ? "PM" : "AM") : (pm ? "P" : "A");
      out += lower ? ToLower(mark) : mark;
      i += full ? 5 : 3;
    } else if (c == 'y') {
      out += n >= 4 ? Format("%04d", date.GetYear()) : Format("%02d", date.GetYear() % 100);
      i += n >= 4 ? 4 : std::min<size_t>(n, 2);
    } else if (c == 'm' || c == 'n') {
      // "m" means minutes when it follows an hour and is at most two long, otherwise the month:
      // minutes in "h:mm", month in "m/d/yyyy". Separators leave `afterHour` set, and the next run
      // of "m" or "n" clears it.
      const bool minute = c == 'n' || (afterHour && n <= 2);
      if (minute) {
        out += n >= 2 ? Format("%02d", date.GetMinute()) : Format("%d", date.GetMinute());
      } else if (n >= 4) {
        out += kMonths[date.GetMonth() - 1];
      } else if (n == 3) {
        out += std::string(kMonths[date.GetMonth() - 1]).substr(0, 3);
      } else {
        out += n == 2 ? Format("%02d", date.GetMonth()) : Format("%d", date.GetMonth());
      }
      i += std::min<size_t>(n, 4);
      afterHour = false;
    } else if (c == 'd') {
      if (n >= 4) {
        out += kDays[date.GetDayOfWeek() - 1];
      } else if (n == 3) {
        out += std::string(kDays[date.GetDayOfWeek() - 1]).substr(0, 3);
      } else {
        out += n == 2 ? Format("%02d", date.GetDay()) : Format("%d", date.GetDay());
      }
      i += std::min<size_t>(n, 4);
    } else if (c == 'h') {
      int hour = date.GetHour();
      // On the twelve-hour clock 0 and 12 both print as 12, and 13 prints as 1.
      if (twelveHour) hour = hour % 12 == 0 ? 12 : hour % 12;
      out += n >= 2 ? Format("%02d", hour) : Format("%d", hour);
      i += std::min<size_t>(n, 2);
      afterHour = true;
    } else if (c == 's') {
      out += n >= 2 ? Format("%02d", date.GetSecond()) : Format("%d", date.GetSecond());
      i += std::min<size_t>(n, 2);
    } else if (c == 'w') {
      out += std::to_string(date.GetDayOfWeek());
      i += 1;
    } else if (c == 'q') {
      // Whole division gives the quarter: May is (5 - 1) / 3 + 1 = 2.
      out += std::to_string((date.GetMonth() - 1) / 3 + 1);
      i += 1;
    } else {
      Literal(format, i, out);
    }
  }
  return out;
}

// 1899-12-30 is day zero of OLE dates and stands for a time without a date, so 14:05 on it prints
// as "2:05:00 PM". Midnight is left out after a date. If both parts are zero the date is still
// printed, so the result is not empty.
std::string GeneralDate(const COleDateTime& date) {
  const bool hasTime = date.GetHour() || date.GetMinute() || date.GetSecond();
  const bool hasDate = !(date.GetYear() == 1899 && date.GetMonth() == 12 && date.GetDay() == 30);
  std::string text = hasDate || !hasTime ? FormatDate(date, "m/d/yyyy") : std::string();
  if (hasTime) text += (text.empty() ? "" : " ") + FormatDate(date, "h:nn:ss AM/PM");
  return text;
}

bool LooksLikeDateFormat(const std::string& format) {
  // A digit placeholder anywhere rules out a date format, whatever letters stand beside it.
  return format.find_first_of("0#") == std::string::npos && format.find_first_of("dDyYhHnNsSmM") != std::string::npos;
}

}  // namespace

DbValue FormatValue(const DbValue& value, const std::string& formatText) {
  if (value.IsNull()) return DbValue();
  const std::string format = NamedFormat(formatText);
  const std::optional<double> number = ToNumber(value);
  // Text counts as a date only if it does not read as a number and ToOleDate accepts it. With
  // "Short Date", a stored "2024-05-01 00:00:00" then prints as "5/1/2024".
  const bool isDateText = !number && value.type == DbValue::Type::Text && ToOleDate(value);
  if (isDateText || (number && LooksLikeDateFormat(format))) {
    const COleDateTime date(*ToOleDate(value));
    if (format.empty() || EqualsNoCase(format, "General Date")) return DbValue::Text(GeneralDate(date));
    return DbValue::Text(FormatDate(date, format));
  }
  if (number) {
    if (EqualsNoCase(format, "Yes/No")) return DbValue::Text(*number != 0 ? "Yes" : "No");
    if (EqualsNoCase(format, "True/False")) return DbValue::Text(*number != 0 ? "True" : "False");
    if (EqualsNoCase(format, "On/Off")) return DbValue::Text(*number != 0 ? "On" : "Off");
    if (format.empty() || EqualsNoCase(format, "General Number")) return DbValue::Text(NumberText(*number));
    return DbValue::Text(FormatNumber(*number, format));
  }
  const std::string text = ToText(value);
  // For text that is neither date nor number only ">" and "<" have an effect; with other formats
  // it is returned as it is.
  if (format == ">") return DbValue::Text(ToUpper(text));
  if (format == "<") return DbValue::Text(ToLower(text));
  return DbValue::Text(text);
}

}  // namespace platform::jet
