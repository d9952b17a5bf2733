/*
 * Evaluates Jet's operators, comparisons and Like patterns on stored values, and converts those
 * values between numbers, text and OLE dates. The operators deal with null first, and those that
 * need a number get it through RequireNumber, which raises a DAO error for a text that is none.
 * Dates are stored as text, so Add and Subtract turn them into day counts with ToOleDate,
 * calculate, and write a resulting date back with DateValue. Like decodes both of its arguments to
 * code points, so one pattern element stands for one code point and not one byte. The functions
 * keep no state between calls.
 */
#include "platform/db/JetValue.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/db/DaoError.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

namespace platform::jet {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

// Folds the letters a to z only; an accented letter matches in Like only in the same case.
char32_t Fold(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Matches one pattern element at `p` against `c`; sets `length` to the
// element's length in the pattern. A "[" without its "]" is a literal.
bool MatchElement(const std::u32string& pattern, size_t p, char32_t c, size_t& length) {
  const char32_t element = pattern[p];
  length = 1;
  if (element == '?') return true;
  if (element == '#') return IsDigit(c);
  if (element == '[') {
    const size_t close = pattern.find(']', p + 1);
    if (close != std::u32string::npos) {
      // The caller advances by this length, so a whole set such as "[a-c]" counts as one element
      // of 5.
      length = close - p + 1;
      size_t i = p + 1;
      const bool negate = i < close && pattern[i] == '!';
      if (negate) ++i;
      bool found = false;
      for (; i < close; ++i) {
        // A range needs a character on both sides of the "-" inside the brackets. In "[a-c]" the
        // bracket closes at 4 and 1 + 2 < 4, so it is a range; in "[a-]" it closes at 3, so "a"
        // and "-" are taken literally.
        if (i + 2 < close && pattern[i + 1] == '-') {
          if (Fold(c) >= Fold(pattern[i]) && Fold(c) <= Fold(pattern[i + 2])) found = true;
          // Together with the loop's own step this passes the three characters of the range.
          i += 2;
        } else if (Fold(c) == Fold(pattern[i])) {
          found = true;
        }
      }
      return close == p + 1 ? false : found != negate;
    }
  }
  return Fold(c) == Fold(element);
}

bool BothText(const DbValue& a, const DbValue& b) {
  return a.type == DbValue::Type::Text && b.type == DbValue::Type::Text;
}

// A stored date text that is not also a number.
std::optional<double> DateOperand(const DbValue& value) {
  if (value.type != DbValue::Type::Text || ToNumber(value)) return std::nullopt;
  return ToOleDate(value);
}

bool BothIntegers(const DbValue& a, const DbValue& b) {
  return a.type == DbValue::Type::Integer && b.type == DbValue::Type::Integer;
}

}  // namespace

std::u32string CodePoints(std::string_view text) {
  std::u32string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the lead byte give the sequence length. A continuation byte in lead
    // position fits none of the forms and gets length 1.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is also taken byte by byte, which keeps the loop
    // below from reading past the end.
    if (length == 1 || i + static_cast<size_t>(length) > text.size()) {
      result.push_back(lead);
      ++i;
      continue;
    }
    // Masks off the length bits of the lead byte, then each further byte adds six bits. For C3 A9
    // the mask is 0x1F, leaving 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    result.push_back(code);
    i += static_cast<size_t>(length);
  }
  return result;
}

std::string Utf8(std::u32string_view codePoints) {
  std::string text;
  for (char32_t c : codePoints) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::optional<double> ToNumber(const DbValue& value) {
  switch (value.type) {
    case DbValue::Type::Integer: return static_cast<double>(value.integer);
    case DbValue::Type::Real: return value.real;
    case DbValue::Type::Text: {
      const std::string text = Trim(value.text);
      if (text.empty()) return std::nullopt;
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      // The number must reach to the end of the trimmed text, so "12 kg" is no number. strtod also
      // accepts "nan" and "inf" and returns infinity for an overflow such as "1e999"; these are
      // refused here.
      if (end != text.c_str() + text.size() || std::isnan(number) || std::isinf(number)) {
        return std::nullopt;
      }
      return number;
    }
    default: return std::nullopt;
  }
}

double RequireNumber(const DbValue& value) {
  const std::optional<double> number = ToNumber(value);
  if (!number) ThrowDaoError(kDaoTypeMismatch);
  return *number;
}

std::string NumberText(double number) {
  // Below 1e15 a whole number has at most 15 digits and fits a long long, so 2.0 gives "2". From
  // 1e15 on the general format applies and gives "1E+15".
  if (std::nearbyint(number) == number && std::fabs(number) < 1e15) {
    return Format("%lld", static_cast<long long>(number));
  }
  return Format("%.15G", number);
}

std::string ToText(const DbValue& value) {
  switch (value.type) {
    case DbValue::Type::Integer: return std::to_string(value.integer);
    case DbValue::Type::Real: return NumberText(value.real);
    case DbValue::Type::Null: return std::string();
    default: return value.text;
  }
}

DbValue NumberValue(double number) {
  // The limit lies below 2^53, about 9.007e15, up to which a double holds whole numbers exactly,
  // so the conversion to an integer loses nothing.
  if (std::nearbyint(number) == number && std::fabs(number) < 9.0e15) {
    return DbValue::Integer(static_cast<int64_t>(number));
  }
  return DbValue::Real(number);
}

DbValue Add(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  // Tested before the dates and numbers below, so "1" + "2" gives "12" and two date texts are
  // joined too.
  if (BothText(a, b)) return DbValue::Text(a.text + b.text);
  if (BothIntegers(a, b)) return DbValue::Integer(a.integer + b.integer);
  // A date plus a number moves the date by that many days, with fractions as time of day. The
  // other operand must be a number, or RequireNumber raises the type mismatch.
  if (const auto date = DateOperand(a)) return DateValue(*date + RequireNumber(b));
  if (const auto date = DateOperand(b)) return DateValue(*date + RequireNumber(a));
  const double sum = RequireNumber(a) + RequireNumber(b);
  // A real operand keeps the result real. A number text with an integer goes through NumberValue
  // instead, so "2" + 3 gives the integer 5.
  return a.type == DbValue::Type::Real || b.type == DbValue::Type::Real ? DbValue::Real(sum)
                                                                         : NumberValue(sum);
}

DbValue Subtract(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  if (BothIntegers(a, b)) return DbValue::Integer(a.integer - b.integer);
  if (const auto date = DateOperand(a)) {
    // Two dates give the days between them as a real: 1 March 2024 less 28 February 2024 is 2. A
    // date less a number is again a date, while a number less a date text ends in the type
    // mismatch.
    if (const auto other = DateOperand(b)) return DbValue::Real(*date - *other);
    return DateValue(*date - RequireNumber(b));
  }
  return DbValue::Real(RequireNumber(a) - RequireNumber(b));
}

DbValue Multiply(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  if (BothIntegers(a, b)) return DbValue::Integer(a.integer * b.integer);
  return DbValue::Real(RequireNumber(a) * RequireNumber(b));
}

DbValue Divide(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  const double divisor = RequireNumber(b);
  // The divisor is tested before the dividend is read, so a zero divisor gives null even where the
  // dividend is a text that is no number.
  if (divisor == 0.0) return DbValue();
  return DbValue::Real(RequireNumber(a) / divisor);
}

DbValue IntegerDivide(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  const double divisor = RoundHalfEven(RequireNumber(b));
  if (divisor == 0.0) return DbValue();
  return DbValue::Integer(static_cast<int64_t>(std::trunc(RoundHalfEven(RequireNumber(a)) / divisor)));
}

DbValue Modulo(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  const auto divisor = static_cast<int64_t>(RoundHalfEven(RequireNumber(b)));
  if (divisor == 0) return DbValue();
  // The remainder takes the sign of the dividend, so -7 Mod 3 gives -1.
  return DbValue::Integer(static_cast<int64_t>(RoundHalfEven(RequireNumber(a))) % divisor);
}

DbValue Power(const DbValue& a, const DbValue& b) {
  if (a.IsNull() || b.IsNull()) return DbValue();
  return NumberValue(std::pow(RequireNumber(a), RequireNumber(b)));
}

DbValue Concat(const DbValue& a, const DbValue& b) {
  if (a.IsNull() && b.IsNull()) return DbValue();
  return DbValue::Text(ToText(a) + ToText(b));
}

DbValue Negate(const DbValue& a) {
  if (a.IsNull()) return DbValue();
  if (a.type == DbValue::Type::Integer) return DbValue::Integer(-a.integer);
  return DbValue::Real(-RequireNumber(a));
}

int Compare(const DbValue& a, const DbValue& b) {
  // Two texts are compared as text even if both are numbers: "10" comes before "9", but "10" comes
  // after the integer 9. If either side is no number, both are compared as text.
  if (!BothText(a, b)) {
    const std::optional<double> x = ToNumber(a);
    const std::optional<double> y = ToNumber(b);
    if (x && y) return *x < *y ? -1 : (*x > *y ? 1 : 0);
  }
  const int order = CompareNoCase(ToText(a), ToText(b));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::optional<bool> Truth(const DbValue& value) {
  if (value.IsNull()) return std::nullopt;
  if (value.type == DbValue::Type::Text) {
    const std::string text = Trim(value.text);
    // The words are tested first because RequireNumber would raise the type mismatch for them, as
    // it does for other texts that are no number.
    if (EqualsNoCase(text, "True")) return true;
    if (EqualsNoCase(text, "False")) return false;
  }
  return RequireNumber(value) != 0.0;
}

DbValue Bool(bool value) { return DbValue::Integer(value ? kTrue : kFalse); }

bool Like(std::string_view textUtf8, std::string_view patternUtf8) {
  const std::u32string text = CodePoints(textUtf8);
  const std::u32string pattern = CodePoints(patternUtf8);
  size_t t = 0;
  size_t p = 0;
  size_t starP = std::u32string::npos;
  size_t starT = 0;
  while (t < text.size()) {
    size_t length = 1;
    if (p < pattern.size() && pattern[p] == '*') {
      // Remembers the place after the star and lets the star match nothing at first. Only the
      // latest star is kept, since an earlier one never needs to take more once the part after it
      // has matched.
      starP = ++p;
      starT = t;
    } else if (p < pattern.size() && MatchElement(pattern, p, text[t], length)) {
      p += length;
      ++t;
    } else if (starP != std::u32string::npos) {
      // On a mismatch the latest star takes one more character and matching resumes behind it. For
      // "aab" Like "*ab" the first try fails at the second "a"; the star then takes one "a" and
      // "ab" matches the rest.
      p = starP;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The text is used up here, so a pattern element left over other than a star means no match.
  return p == pattern.size();
}

// The default rounding mode rounds halves to even.
double RoundHalfEven(double number) { return std::nearbyint(number); }

std::optional<double> ToOleDate(const DbValue& value) {
  if (value.IsNumber()) return value.AsReal();
  if (value.type != DbValue::Type::Text) return std::nullopt;
  COleDateTime date;
  if (!date.ParseDateTime(Trim(value.text))) return std::nullopt;
  return date.m_dt;
}

DbValue DateValue(double oleDate) {
  const std::string text = COleDateTime(oleDate).ToIsoText();
  // An empty text from ToIsoText means the date has no text form, so it is reported as an overflow
  // rather than stored as "".
  if (text.empty()) ThrowDaoError(kDaoOverflow);
  return DbValue::Text(text);
}

}  // namespace platform::jet
