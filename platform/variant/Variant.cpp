/*
 * Holds one tagged OLE value and converts it between the OLE types. Constructors and factories set
 * vt together with the matching union member or m_text, and the typed accessors check the tag
 * through Require before they read. ChangeType and TryChangeType share Convert, which settles
 * empty and null first, then text targets, and passes the other targets through a double that is
 * narrowed to the wanted type. The new value is built aside and assigned to *this only on success,
 * so a failed conversion changes nothing.
 */
#include "platform/variant/Variant.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/error/Exception.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

namespace platform {
namespace {

// Reads a whole text as a number: blanks around it, a sign, digits (with ","
// between digits as thousands separators), a "." fraction and an exponent.
std::optional<double> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  std::string clean;
  size_t i = 0;
  const auto digit = [&](size_t at) {
    return at < trimmed.size() && trimmed[at] >= '0' && trimmed[at] <= '9';
  };
  if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) clean += trimmed[i++];
  bool anyDigit = false;
  // At the end of the text trimmed[i] yields a null character, so the comma test needs no bounds
  // check. A comma counts only between two digits, and the group length is not checked: "1,234"
  // becomes 1234, while "1," stops at the comma and fails the whole-text test below.
  while (digit(i) || (trimmed[i] == ',' && anyDigit && digit(i + 1))) {
    if (trimmed[i] != ',') clean += trimmed[i];
    anyDigit = true;
    ++i;
  }
  if (i < trimmed.size() && trimmed[i] == '.') {
    clean += trimmed[i++];
    while (digit(i)) {
      clean += trimmed[i++];
      anyDigit = true;
    }
  }
  // Empty text, a lone sign and a lone point end here; ".5" and "5." have a digit and pass.
  if (!anyDigit) return std::nullopt;
  if (i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
    clean += trimmed[i++];
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) clean += trimmed[i++];
    if (!digit(i)) return std::nullopt;
    while (digit(i)) clean += trimmed[i++];
  }
  // "12abc" stops at i = 2 of 5, so a leading number is not enough.
  if (i != trimmed.size()) return std::nullopt;
  return std::strtod(clean.c_str(), nullptr);
}

// Ten-thousandths as text without trailing zeros: 125000 is "12.5".
std::string CurrencyText(int64_t value) {
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also works for the lowest int64, whose positive counterpart
  // does not fit in an int64.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : value;
  // The sign is written apart because the quotient can lose it: -5000 has the quotient 0 and must
  // become "-0.5".
  std::string text =
      Format("%s%llu", negative ? "-" : "", static_cast<unsigned long long>(magnitude / 10000));
  // The padding to four digits keeps the zeros after the point: 10500 splits into "1" and "0500",
  // which gives "1.05".
  std::string fraction = Format("%04llu", static_cast<unsigned long long>(magnitude % 10000));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

// Rounds half to even, as OLE does when a real becomes an integer.
double RoundHalfEven(double value) { return std::nearbyint(value); }

bool InRange(double value, double low, double high) { return value >= low && value <= high; }

}  // namespace

COleVariant::COleVariant(int16_t value) : vt(VT_I2) { m_value.m_i2 = value; }
COleVariant::COleVariant(int32_t value) : vt(VT_I4) { m_value.m_i4 = value; }
COleVariant::COleVariant(float value) : vt(VT_R4) { m_value.m_r4 = value; }
COleVariant::COleVariant(double value) : vt(VT_R8) { m_value.m_r8 = value; }
// True is stored as -1, so it turns into the number -1 and the text "-1", not 1.
COleVariant::COleVariant(bool value) : vt(VT_BOOL) {
  m_value.m_bool = value ? VARIANT_TRUE : VARIANT_FALSE;
}
COleVariant::COleVariant(uint8_t value) : vt(VT_UI1) { m_value.m_ui1 = value; }
COleVariant::COleVariant(uint32_t value) : vt(VT_UI4) { m_value.m_ui4 = value; }
// A null pointer becomes empty text, not a null variant.
COleVariant::COleVariant(const char* text) : vt(VT_BSTR), m_text(text ? text : "") {}
COleVariant::COleVariant(std::string text) : vt(VT_BSTR), m_text(std::move(text)) {}
COleVariant::COleVariant(std::string_view text) : vt(VT_BSTR), m_text(text) {}

COleVariant COleVariant::Null() {
  COleVariant v;
  v.vt = VarTypeField(VT_NULL);
  return v;
}

COleVariant COleVariant::Currency(int64_t tenThousandths) {
  COleVariant v;
  v.vt = VarTypeField(VT_CY);
  v.m_value.m_cy = tenThousandths;
  return v;
}

// The range is not checked here; a date outside it shows up when it is converted to text.
COleVariant COleVariant::Date(double oleDate) {
  COleVariant v;
  v.vt = VarTypeField(VT_DATE);
  v.m_value.m_date = oleDate;
  return v;
}

// The accessors never convert: a variant holding VT_I2 refuses GetI4 even though the value would
// fit.
void COleVariant::Require(VARTYPE type) const {
  if (vt != type) throw COleException(DISP_E_TYPEMISMATCH, "Type mismatch.");
}

int16_t COleVariant::GetI2() const {
  Require(VT_I2);
  return m_value.m_i2;
}
int32_t COleVariant::GetI4() const {
  Require(VT_I4);
  return m_value.m_i4;
}
float COleVariant::GetR4() const {
  Require(VT_R4);
  return m_value.m_r4;
}
double COleVariant::GetR8() const {
  Require(VT_R8);
  return m_value.m_r8;
}
int64_t COleVariant::GetCurrency() const {
  Require(VT_CY);
  return m_value.m_cy;
}
double COleVariant::GetDate() const {
  Require(VT_DATE);
  return m_value.m_date;
}
// The reference is to the variant's own string, so copy the text before changing or clearing the
// variant.
const std::string& COleVariant::GetText() const {
  Require(VT_BSTR);
  return m_text;
}
bool COleVariant::GetBool() const {
  Require(VT_BOOL);
  return m_value.m_bool != 0;
}
uint8_t COleVariant::GetUI1() const {
  Require(VT_UI1);
  return m_value.m_ui1;
}
uint32_t COleVariant::GetUI4() const {
  Require(VT_UI4);
  return m_value.m_ui4;
}

void COleVariant::Clear() {
  vt = VarTypeField(VT_EMPTY);
  m_value = {};
  m_text.clear();
}

// A DISP_E_BADVARTYPE result also carries the mismatch text, but the exception keeps its own code.
void COleVariant::ChangeType(VARTYPE type) {
  const int32_t result = Convert(type);
  if (result == DISP_E_OVERFLOW) throw COleException(result, "Overflow.");
  if (result != 0) throw COleException(result, "Type mismatch.");
}

bool COleVariant::TryChangeType(VARTYPE type) noexcept { return Convert(type) == 0; }

int32_t COleVariant::Convert(VARTYPE type) noexcept {
  if (type == vt) return 0;
  if (type == VT_EMPTY) {
    Clear();
    return 0;
  }
  // Only an empty variant can become null; null to null has already returned above.
  if (type == VT_NULL) {
    if (vt != VT_EMPTY) return DISP_E_TYPEMISMATCH;
    vt = VarTypeField(VT_NULL);
    return 0;
  }
  // This comes after the VT_EMPTY case, so null can still be emptied but not turned into a value.
  if (vt == VT_NULL) return DISP_E_TYPEMISMATCH;

  COleVariant result;
  if (type == VT_BSTR) {
    switch (vt) {
      case VT_EMPTY:
        result = COleVariant("");
        break;
      case VT_I2:
        result = COleVariant(Format("%d", m_value.m_i2));
        break;
      case VT_I4:
        result = COleVariant(Format("%d", m_value.m_i4));
        break;
      // Seven significant digits suit a float: 0.1f prints as "0.1", where fifteen would show the
      // digits of its binary approximation.
      case VT_R4:
        result = COleVariant(Format("%.7G", m_value.m_r4));
        break;
      case VT_R8:
        result = COleVariant(Format("%.15G", m_value.m_r8));
        break;
      case VT_CY:
        result = COleVariant(CurrencyText(m_value.m_cy));
        break;
      case VT_DATE: {
        const std::string text = COleDateTime(m_value.m_date).ToIsoText();
        // ToIsoText answers "" for a date outside the valid range, which is reported as a
        // mismatch, not an overflow.
        if (text.empty()) return DISP_E_TYPEMISMATCH;
        result = COleVariant(text);
        break;
      }
      case VT_BOOL:
        result = COleVariant(Format("%d", m_value.m_bool));
        break;
      case VT_UI1:
        result = COleVariant(Format("%u", m_value.m_ui1));
        break;
      case VT_UI4:
        result = COleVariant(Format("%u", m_value.m_ui4));
        break;
      default:
        return DISP_E_BADVARTYPE;
    }
    *this = std::move(result);
    return 0;
  }

  // Every other target is a number: read the source as a real first.
  double number = 0.0;
  switch (vt) {
    case VT_EMPTY:
      break;
    case VT_I2:
      number = m_value.m_i2;
      break;
    case VT_I4:
      number = m_value.m_i4;
      break;
    case VT_R4:
      number = m_value.m_r4;
      break;
    case VT_R8:
      number = m_value.m_r8;
      break;
    case VT_CY:
      number = static_cast<double>(m_value.m_cy) / 10000.0;
      break;
    case VT_DATE:
      number = m_value.m_date;
      break;
    case VT_BOOL:
      number = m_value.m_bool;
      break;
    case VT_UI1:
      number = m_value.m_ui1;
      break;
    case VT_UI4:
      number = m_value.m_ui4;
      break;
    case VT_BSTR: {
      // For a date target the text must be a date or time; there is no fallback to a number, so
      // "2.75" fails.
      if (type == VT_DATE) {
        COleDateTime date;
        if (!date.ParseDateTime(m_text)) return DISP_E_TYPEMISMATCH;
        number = date.m_dt;
        break;
      }
      // Other text goes through ParseNumber, so "0" is false, "7" is true and "yes" is a mismatch.
      if (type == VT_BOOL &&
          (EqualsNoCase(Trim(m_text), "True") || EqualsNoCase(Trim(m_text), "False"))) {
        number = EqualsNoCase(Trim(m_text), "True") ? -1.0 : 0.0;
        break;
      }
      const std::optional<double> parsed = ParseNumber(m_text);
      if (!parsed) return DISP_E_TYPEMISMATCH;
      number = *parsed;
      break;
    }
    default:
      return DISP_E_BADVARTYPE;
  }
  // NaN would fail the range checks but pass as true for VT_BOOL and unchanged for VT_R8, so it is
  // refused for all targets here.
  if (std::isnan(number)) return DISP_E_OVERFLOW;

  // The integer limits are tested after rounding: for VT_I2, 32767.4 becomes 32767 and fits, while
  // 32767.5 becomes 32768 and overflows. For VT_UI1, -0.5 rounds to zero and is accepted.
  const double whole = RoundHalfEven(number);
  switch (type) {
    case VT_I2:
      if (!InRange(whole, INT16_MIN, INT16_MAX)) return DISP_E_OVERFLOW;
      result = COleVariant(static_cast<int16_t>(whole));
      break;
    case VT_I4:
      if (!InRange(whole, INT32_MIN, INT32_MAX)) return DISP_E_OVERFLOW;
      result = COleVariant(static_cast<int32_t>(whole));
      break;
    case VT_UI1:
      if (!InRange(whole, 0, UINT8_MAX)) return DISP_E_OVERFLOW;
      result = COleVariant(static_cast<uint8_t>(whole));
      break;
    case VT_UI4:
      if (!InRange(whole, 0, UINT32_MAX)) return DISP_E_OVERFLOW;
      result = COleVariant(static_cast<uint32_t>(whole));
      break;
    case VT_R4:
      if (!InRange(number, -FLT_MAX, FLT_MAX)) return DISP_E_OVERFLOW;
      result = COleVariant(static_cast<float>(number));
      break;
    case VT_R8:
      result = COleVariant(number);
      break;
    // Scaling comes before rounding, so four decimals survive: 1.23456 becomes 12345.6 and is
    // stored as 12346.
    case VT_CY: {
      const double scaled = RoundHalfEven(number * 10000.0);
      // 2^63 is exactly representable; the largest int64 is not.
      if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0)) {
        return DISP_E_OVERFLOW;
      }
      result = Currency(static_cast<int64_t>(scaled));
      break;
    }
    // COleDateTime only checks the range; the number is stored as it came, with no rounding to
    // seconds.
    case VT_DATE:
      if (COleDateTime(number).GetStatus() != COleDateTime::valid) return DISP_E_OVERFLOW;
      result = Date(number);
      break;
    // This tests the unrounded number, so 0.3 is true although it would round to 0.
    case VT_BOOL:
      result = COleVariant(number != 0.0);
      break;
    // The source is read before the target is checked, so text that is no number gives a mismatch
    // even for an unknown target type.
    default:
      return DISP_E_BADVARTYPE;
  }
  *this = std::move(result);
  return 0;
}

// Nothing is converted, so 3 as VT_I4 differs from 3 as VT_I2. Two nulls are equal, and a real
// holding NaN does not equal itself.
bool COleVariant::operator==(const COleVariant& other) const {
  if (vt != other.vt) return false;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_I2:
      return m_value.m_i2 == other.m_value.m_i2;
    case VT_I4:
      return m_value.m_i4 == other.m_value.m_i4;
    case VT_R4:
      return m_value.m_r4 == other.m_value.m_r4;
    case VT_R8:
      return m_value.m_r8 == other.m_value.m_r8;
    case VT_CY:
      return m_value.m_cy == other.m_value.m_cy;
    case VT_DATE:
      return m_value.m_date == other.m_value.m_date;
    case VT_BSTR:
      return m_text == other.m_text;
    case VT_BOOL:
      return m_value.m_bool == other.m_value.m_bool;
    case VT_UI1:
      return m_value.m_ui1 == other.m_value.m_ui1;
    case VT_UI4:
      return m_value.m_ui4 == other.m_value.m_ui4;
    default:
      return false;
  }
}

}  // namespace platform
