/*
 * Turns a variant into text and into loosely converted numbers. Format chooses between a clock
 * text, a date text and a printf text; a printf format must pass CheckFormat, and the value must
 * take the type of its letter, before PrintValue uses it. Format changes the object on the way, by
 * converting the value or replacing it with its clock text. The GetValueAs functions leave the
 * object alone, working on a copy where they need Format.
 */
#include "engine/foundation/values/OleVariant.h"

#include <algorithm>
#include <optional>

#include "engine/foundation/values/TruncateToInt32.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

using platform::COleDateTime;
using platform::VARTYPE;

namespace {

// Widths and precisions of formats from outside stay within three digits.
constexpr size_t kMaxFieldDigits = 3;
constexpr int32_t kMaxClockWidth = 999;
// A 32-bit value has at most ten digits; more decimals only add zeros.
constexpr int32_t kMaxClockDecimals = 9;
constexpr double kRealNudge = 1e-13;

// A checked printf format: the text handed to snprintf and the type that its
// one conversion prints.
struct CheckedFormat {
  std::string text;
  VARTYPE type;
};

// printf reads its argument by the letter alone, so the value must have the matching type first.
// VT_EMPTY marks a letter that is not accepted, such as "n" or "p".
VARTYPE TypeOfConversion(char letter) {
  switch (letter) {
    case 'C':
    case 'c':
    case 'd':
    case 'i':
      return platform::VT_I4;
    case 'E':
    case 'G':
    case 'e':
    case 'f':
    case 'g':
      return platform::VT_R8;
    case 'S':
    case 's':
      return platform::VT_BSTR;
    case 'X':
    case 'o':
    case 'u':
    case 'x':
      return platform::VT_UI4;
    default:
      return platform::VT_EMPTY;
  }
}

// Returns the start position when no digit stands there, so an absent width or precision counts as
// zero digits long.
size_t SkipDigits(const std::string& text, size_t at) {
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  return at;
}

// Accepts flags, a width, a precision, an "h" or "l" (dropped: the value is
// converted to the letter's own type) and the letter, for exactly one
// conversion that ends the format; "%%" elsewhere is a literal. Text is
// narrow UTF-8, so "S" and "C" print as "s" and "c".
std::optional<CheckedFormat> CheckFormat(const std::string& format) {
  // Literal text gathers here until the first conversion, which decides the result. "Cost: %8.2lf"
  // leaves "Cost: " here and returns "Cost: %8.2f" with VT_R8.
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    if (format[at] != '%') {
      text += format[at];
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '%') {
      // Both signs are kept, because the text still goes through printf.
      text += "%%";
      ++at;
      continue;
    }
    size_t end = at + 1;
    // A leading 0 is taken as a flag, so in "%08d" the width is 8. A "*" is neither flag nor digit
    // and gets the format refused, so printf never looks for a width argument that is not passed.
    while (end < format.size() &&
           std::string_view("-+ #0").find(format[end]) != std::string_view::npos)
      ++end;
    size_t digitsEnd = SkipDigits(format, end);
    if (digitsEnd - end > kMaxFieldDigits) return std::nullopt;
    end = digitsEnd;
    if (end < format.size() && format[end] == '.') {
      digitsEnd = SkipDigits(format, end + 1);
      // The 1 leaves out the point itself; "%.f", with no digits after it, is accepted.
      if (digitsEnd - end - 1 > kMaxFieldDigits) return std::nullopt;
      end = digitsEnd;
    }
    // Cut before the "h" or "l" is skipped, which is how that letter is dropped. Only one is
    // skipped, so "%lld" fails the next check.
    std::string spec = format.substr(at, end - at);
    if (end < format.size() && (format[end] == 'h' || format[end] == 'l')) ++end;
    // A "%" with nothing after its fields is refused here too, which keeps the read of the letter
    // inside the text.
    if (end + 1 != format.size()) return std::nullopt;  // not one conversion ending the text
    const char letter = format[end];
    const VARTYPE type = TypeOfConversion(letter);
    if (type == platform::VT_EMPTY) return std::nullopt;
    spec += letter == 'S' ? 's' : letter == 'C' ? 'c' : letter;
    return CheckedFormat{text + spec, type};
  }
  // Reached when the format has no conversion at all, so plain text is refused as well.
  return std::nullopt;
}

}  // namespace

CTavrixOleVariant& CTavrixOleVariant::operator=(const platform::COleVariant& value) {
  platform::COleVariant::operator=(value);
  return *this;
}

std::string CTavrixOleVariant::Format(int32_t width, const std::string& format, uint32_t options) {
  // Empty and null values ignore the format and print as "", or count as 0 in a clock text.
  const bool useFormat = !format.empty() && vt != platform::VT_EMPTY && vt != platform::VT_NULL;
  std::string text;
  bool leftAligned = false;
  if (options & kClockOption) {
    text = FormatClock(format, useFormat);
  } else if (useFormat && vt == platform::VT_DATE) {
    text = COleDateTime(GetDate()).Format(format.c_str());
    leftAligned = format.find('-') != std::string::npos;
  } else if (useFormat) {
    const std::optional<CheckedFormat> checked = CheckFormat(format);
    // The format is checked first, so a refused one leaves the value unconverted. Both failures
    // return "" without padding it to the width.
    if (!checked || !TryChangeType(checked->type)) return {};
    text = PrintValue(checked->text);
    leftAligned = format.find('-') != std::string::npos;
  } else {
    text = PrintValue({});
  }
  // The cast to size_t needs a positive width; 0 or less leaves the text at its own length.
  return width >= 1 ? platform::FitToWidth(text, static_cast<size_t>(width), leftAligned) : text;
}

// "%11.2f" asks for width 11 and 2 decimals. The value then counts hundredths, so 372345 becomes "
// 1:02:03.45". The letter of the format plays no part.
std::string CTavrixOleVariant::FormatClock(const std::string& format, bool useFormat) {
  int32_t decimals = 0;
  int32_t width = 0;
  if (useFormat) {
    const size_t dot = format.find('.', 1);
    if (dot != std::string::npos && dot + 1 < format.size()) {
      decimals = platform::AtoI(format.substr(dot + 1));
    }
    const size_t digit = format.find_first_of("0123456789");
    if (digit != std::string::npos && digit != 0) width = platform::AtoI(format.substr(digit));
  }
  decimals = std::clamp(decimals, 0, kMaxClockDecimals);
  width = std::min(width, kMaxClockWidth);
  // The default leaves room for "hh:mm:ss", 8 characters, plus the point and the decimals: 2
  // decimals make 11. It depends on the clamped decimals, so it is set after them.
  if (width < 1) width = decimals == 0 ? 8 : decimals + 9;
  // Negative values count as 0, since NumToTime splits the value by division and remainder and has
  // no place for a sign.
  const int32_t value = std::max(GetValueAsInt(), 0);
  *this = platform::COleVariant(NumToTime(value, width, decimals));
  return GetText();
}

// Prints the value with the checked format, or by type with the default one.
std::string CTavrixOleVariant::PrintValue(const std::string& format) const {
  const auto pick = [&](const char* fallback) {
    return format.empty() ? fallback : format.c_str();
  };
  // With a format, the value already has one of the types of TypeOfConversion: VT_I4, VT_R8,
  // VT_BSTR or VT_UI4. The other types come here only with an empty format, so their cases need
  // not honour one.
  switch (vt) {
    case platform::VT_I2:
      return platform::Format(pick("%d"), GetI2());
    case platform::VT_I4:
      return platform::Format(pick("%d"), GetI4());
    case platform::VT_R4:
      return platform::Format(pick("%f"), GetR4() + kRealNudge);
    case platform::VT_R8:
      return platform::Format(pick("%f"), GetR8() + kRealNudge);
    case platform::VT_DATE:
      return COleDateTime(GetDate()).Format("%c");
    case platform::VT_BSTR:
      return platform::Format(pick("%s"), GetText().c_str());
    case platform::VT_UI1:
      return platform::Format("%c", GetUI1());
    case platform::VT_UI4:
      return platform::Format(pick("%u"), GetUI4());
    case platform::VT_BOOL:
      return GetBool() ? "1" : "0";
    default:
      return {};
  }
}

std::string CTavrixOleVariant::GetValueAsString(int32_t decimals, int32_t dateMode) const {
  switch (vt) {
    case platform::VT_R4:
      return platform::Format("%.*f", decimals, GetR4() + kRealNudge);
    case platform::VT_R8:
      return platform::Format("%.*f", decimals, GetR8() + kRealNudge);
    case platform::VT_DATE: {
      const COleDateTime date(GetDate());
      // Day 0 of an OLE date is 30 December 1899, so a time stored without a date falls in that
      // year.
      if (date.GetStatus() == COleDateTime::valid && date.GetYear() == 1899) return {};
      return date.Format(dateMode == 1   ? "%I:%M%p"
                         : dateMode == 2 ? "%m/%d/%Y"
                                         : "%m/%d/%Y %I:%M%p");
    }
    default:
      // Format may change its object, so it runs on a copy to keep this function const.
      return CTavrixOleVariant(*this).Format(0, {}, 0);
  }
}

int32_t CTavrixOleVariant::GetValueAsInt() const {
  switch (vt) {
    case platform::VT_I2:
      return GetI2();
    case platform::VT_I4:
      return GetI4();
    case platform::VT_UI4:
      return static_cast<int32_t>(GetUI4());
    case platform::VT_R4:
      return TruncateToInt32(GetR4());
    case platform::VT_R8:
      return TruncateToInt32(GetR8());
    case platform::VT_BSTR:
      return platform::AtoI(GetText());
    case platform::VT_BOOL:
      return GetBool() ? 1 : 0;
    case platform::VT_UI1:
      return GetUI1();
    default:
      return 0;
  }
}

double CTavrixOleVariant::GetValueAsDouble() const {
  switch (vt) {
    case platform::VT_I2:
      return GetI2();
    case platform::VT_I4:
      return GetI4();
    case platform::VT_UI4:
      // Goes through int32_t so that this function and GetValueAsInt agree: 4294967295 reads as -1
      // in both.
      return static_cast<int32_t>(GetUI4());
    case platform::VT_R4:
      return GetR4();
    case platform::VT_R8:
      return GetR8();
    case platform::VT_BSTR:
      return platform::AtoF(GetText());
    case platform::VT_BOOL:
      return GetBool() ? 1.0 : 0.0;
    case platform::VT_UI1:
      return GetUI1();
    default:
      return 0.0;
  }
}

std::string CTavrixOleVariant::GetValueAsFormattedTimeString() const {
  // Width 4 selects "m:ss", where minutes run past 59: 3725 seconds give "62:05".
  return NumToTimePadded(static_cast<uint32_t>(GetValueAsInt()), 4);
}

// The width only selects the layout and pads nothing: 3725 gives "1:02:05" for 7, "62:05" for 4
// and "3725" for 3.
std::string CTavrixOleVariant::NumToTimePadded(uint32_t seconds, int32_t width) {
  if (width >= 7) {
    return platform::Format("%u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
  }
  if (width < 4) return platform::Format("%u", seconds);
  return platform::Format("%u:%02u", seconds / 60, seconds % 60);
}

std::string CTavrixOleVariant::NumToTime(int32_t value, int32_t width, int32_t decimals) {
  decimals = std::clamp(decimals, 0, kMaxClockDecimals);
  // The decimals and their point come off the width first. Width 11 with 2 decimals leaves 8,
  // which is 2 each for hours, minutes and seconds plus two colons.
  const int32_t integerWidth = decimals != 0 ? width - decimals - 1 : width;
  const bool hasHours = integerWidth >= 7;
  const bool hasMinutes = integerWidth >= 4;
  const int32_t hourWidth = hasHours ? integerWidth - 6 : 0;
  const int32_t minuteWidth = hasHours ? 2 : hasMinutes ? integerWidth - 3 : 0;
  const int32_t secondWidth = hasMinutes ? 2 : integerWidth;

  // Becomes 10^decimals, which splits the count: 372345 with 2 decimals is 3723 seconds and a
  // fraction of 45.
  int64_t units = 1;
  for (int32_t i = 0; i < decimals; ++i) units *= 10;
  const long long fraction = value % units;
  long long seconds = value / units;
  // A field without room is not split off, and its time stays in the next smaller one: 3725 in
  // width 5 gives "62:05".
  const long long hours = hasHours ? seconds / 3600 : 0;
  seconds -= hours * 3600;
  const long long minutes = hasMinutes ? seconds / 60 : 0;
  seconds -= minutes * 60;

  std::string text;
  // Leading fields that are zero become blanks, colon included, so the columns keep their places:
  // 65 in width 8 gives "    1:05".
  if (hasHours) {
    text +=
        hours != 0 ? platform::Format("%*lld:", hourWidth, hours) : std::string(hourWidth + 1, ' ');
  }
  if (hasMinutes) {
    // After an hour the precision fills the minutes with zeros, so 3600 gives " 1:00:00".
    if (hours != 0) {
      text += platform::Format("%*.*lld:", minuteWidth, minuteWidth, minutes);
    } else if (minutes != 0) {
      text += platform::Format("%*lld:", minuteWidth, minutes);
    } else {
      text += std::string(minuteWidth + 1, ' ');
    }
  }
  // Seconds get a leading zero only behind a larger field; 5 on its own prints as " 5".
  text += hours != 0 || minutes != 0
              ? platform::Format("%*.*lld", secondWidth, secondWidth, seconds)
              : platform::Format("%*lld", secondWidth, seconds);
  // The precision keeps leading zeros of the fraction: 5 with 2 decimals gives ".05", not ".5".
  if (decimals != 0) text += platform::Format(".%*.*lld", decimals, decimals, fraction);
  return text;
}
