/*
 * Computes with exact mixed numbers and converts them from and to text. Results of typed text,
 * reals and operators are stored through Assign, which reduces the fraction and gives unit and
 * numerator one sign; Improper and the text functions rely on that form. Operators work in 128-bit
 * integers, and only Assign narrows to 32 bits, after reducing. A denominator of 0 passes through
 * unreduced and stands for an infinite or undefined value.
 */
#include "engine/foundation/values/Fraction.h"

#include "engine/foundation/values/TruncateToInt32.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr int32_t kRealDenominator = 10000;  // four decimal digits

// Euclid's method: 6 and 4 become 4 and 2, then 2 and 0, which gives 2. The sign of the result is
// only reliable for non-negative arguments.
template <typename T>
T GreatestCommonDivisor(T a, T b) {
  while (b != 0) {
    const T rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

// Returns false so that ConvertString can show the reason and refuse the text in one statement.
bool Reject(const char* message) {
  platform::ShowMessage(message, {}, platform::MB_OK);
  return false;
}

}  // namespace

TFraction::TFraction(int32_t unit) : m_nUnitNumber(unit) {}

TFraction::TFraction(double value) { ConvertReal(value); }

// During construction the virtual call runs TFraction's own SetFraction, never an override of a
// derived class.
TFraction::TFraction(const std::string& text) { SetFraction(text); }

TFraction& TFraction::operator=(int32_t unit) {
  Assign(unit, 0, 1);
  return *this;
}

TFraction& TFraction::operator=(double value) {
  ConvertReal(value);
  return *this;
}

void TFraction::SetFraction(double value) { ConvertReal(value); }

// Rejected text does not keep the old value: a fraction of 5 becomes 0.
void TFraction::SetFraction(const std::string& text) {
  if (!ConvertString(text)) Empty();
}

void TFraction::Empty() { Assign(0, 0, 1); }

void TFraction::Assign(Wide unit, Wide numerator, Wide denominator) {
  // The steps below need a positive denominator. Reciprocate can pass a negative one: for -7/4 it
  // passes 4 and -7, which become -4 and 7.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // A zero denominator stays as it is: the value is infinite or undefined.
  if (denominator != 0) {
    // Integer division truncates toward zero and the remainder keeps the numerator's sign, so -7/4
    // adds -1 to the unit and leaves -3.
    unit += numerator / denominator;
    numerator %= denominator;
    // The unit and the numerator share one sign.
    if (unit > 0 && numerator < 0) {
      --unit;
      numerator += denominator;
    } else if (unit < 0 && numerator > 0) {
      ++unit;
      numerator -= denominator;
    }
    // A whole number is stored over 1, so numbers of different origin, such as 4/4 and 1, end up
    // with the same parts.
    if (numerator == 0) {
      denominator = 1;
    } else {
      // With a negative numerator the divisor could come out negative and turn the signs round:
      // -2/4 would become 1/-2.
      const Wide magnitude = numerator < 0 ? -numerator : numerator;
      const Wide divisor = GreatestCommonDivisor(magnitude, denominator);
      numerator /= divisor;
      denominator /= divisor;
    }
  }
  m_nUnitNumber = static_cast<int32_t>(unit);
  m_nNumerator = static_cast<int32_t>(numerator);
  m_nDenominator = static_cast<int32_t>(denominator);
}

// 2.75 gives unit 2 and 7500/10000, which Assign reduces to 3/4. NaN ends as 0, because
// TruncateToInt32 gives 0 for both parts.
void TFraction::ConvertReal(double value) {
  const int32_t unit = TruncateToInt32(value);
  // Truncated, with a margin for the binary error of the real (2.3 - 2 is
  // 0.29999...), so a typed 2.3 gives 3/10 and not 2999/10000.
  const double scaled = (value - unit) * kRealDenominator;
  // The margin points away from zero on either side, so -2.3 gives -3/10 just as 2.3 gives 3/10.
  const int32_t numerator = TruncateToInt32(scaled + (scaled < 0 ? -1e-6 : 1e-6));
  Assign(unit, numerator, kRealDenominator);
}

bool TFraction::ConvertString(const std::string& text) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) {
    Assign(platform::AtoI(platform::Trim(text)), 0, 1);
    return true;
  }
  // The text holds a slash here, so it is not empty and back() is valid.
  if (text.back() == '/') return Reject("Invalid Fraction!  Needs A Denominator!");
  if (slash == 0) return Reject("Invalid Fraction!  Needs A Numerator!");

  // Taken from the untrimmed text, so "1/2 " is refused for its trailing blank, while leading
  // blanks are trimmed away and accepted.
  const std::string denominatorText = text.substr(slash + 1);
  const std::string trimmed = platform::Trim(text);
  const std::string before = trimmed.substr(0, trimmed.find('/'));
  // The first blank parts unit and numerator: "1 3/4" gives "1" and "3". In "1  1/2" the second
  // blank stays in the numerator, which is then refused.
  const size_t blank = before.find(' ');
  const std::string unitText = blank == std::string::npos ? "" : before.substr(0, blank);
  const std::string numeratorText = blank == std::string::npos ? before : before.substr(blank + 1);

  if (before.empty() || (blank != std::string::npos && blank + 1 == before.size())) {
    return Reject("Invalid Fraction!  Needs A Numerator!");
  }
  if (denominatorText.find(' ') != std::string::npos) {
    return Reject("Invalid Fraction!  Denominator Contains A Space!");
  }
  if (numeratorText.find(' ') != std::string::npos) {
    return Reject("Invalid Fraction!  Numerator Contains A Space!");
  }

  const int32_t unit = platform::AtoI(unitText);
  int32_t numerator = platform::AtoI(numeratorText);
  // "-1 3/4" is minus one and three quarters.
  if (platform::StartsWith(unitText, "-") && numerator > 0) numerator = -numerator;
  Assign(unit, numerator, platform::AtoI(denominatorText));
  return true;
}

// The shared sign makes a plain sum correct: 1 and 3/4 give 7, -1 and -3/4 give -7.
TFraction::Wide TFraction::Improper() const {
  return static_cast<Wide>(m_nUnitNumber) * m_nDenominator + m_nNumerator;
}

TFraction TFraction::operator+(const TFraction& other) const {
  TFraction sum;
  if (m_nDenominator == other.m_nDenominator) {
    sum.Assign(static_cast<Wide>(m_nUnitNumber) + other.m_nUnitNumber,
               static_cast<Wide>(m_nNumerator) + other.m_nNumerator, m_nDenominator);
  } else {
    // 1/2 + 1/3 becomes (1 * 3 + 1 * 2) / 6. The units are added apart, and Assign carries whole
    // units over from the fraction.
    sum.Assign(static_cast<Wide>(m_nUnitNumber) + other.m_nUnitNumber,
               static_cast<Wide>(m_nNumerator) * other.m_nDenominator +
                   static_cast<Wide>(other.m_nNumerator) * m_nDenominator,
               static_cast<Wide>(m_nDenominator) * other.m_nDenominator);
  }
  return sum;
}

// Works on improper numerators, so nothing has to be borrowed from the unit: 1/4 - 1 is (1 - 4) /
// 4, or -3/4.
TFraction TFraction::operator-(const TFraction& other) const {
  TFraction difference;
  if (m_nDenominator == other.m_nDenominator) {
    difference.Assign(0, Improper() - other.Improper(), m_nDenominator);
  } else {
    difference.Assign(0, Improper() * other.m_nDenominator - other.Improper() * m_nDenominator,
                      static_cast<Wide>(m_nDenominator) * other.m_nDenominator);
  }
  return difference;
}

TFraction TFraction::operator*(const TFraction& other) const {
  TFraction product;
  product.Assign(0, Improper() * other.Improper(),
                 static_cast<Wide>(m_nDenominator) * other.m_nDenominator);
  return product;
}

// Inverts a copy, so the operand stays unchanged. Dividing by 0 multiplies by 1/0 and keeps the
// denominator 0.
TFraction TFraction::operator/(const TFraction& other) const {
  TFraction reciprocal(other);
  reciprocal.Reciprocate();
  return *this * reciprocal;
}

// Both arguments are evaluated before Assign writes to the members. 2 1/3 is 7/3 and becomes 3/7;
// 0 becomes 1/0.
void TFraction::Reciprocate() { Assign(0, m_nDenominator, Improper()); }

double TFraction::GetReal() const {
  // The cast makes this a floating-point division, which gives infinity or NaN for a denominator
  // of 0 where an integer division would be undefined.
  return static_cast<double>(m_nNumerator) / m_nDenominator + m_nUnitNumber;
}

std::string TFraction::GetUnitNumberString() const { return platform::Format("%d", m_nUnitNumber); }

std::string TFraction::GetNumeratorString() const { return platform::Format("%d", m_nNumerator); }

std::string TFraction::GetDenominatorString() const {
  return m_nNumerator == 0 ? "1" : platform::Format("%d", m_nDenominator);
}

int32_t TFraction::ShownNumerator() const {
  // With unit 0 the numerator is the only place for the sign, so -3/4 keeps it.
  return m_nUnitNumber < 0 && m_nNumerator < 0 ? -m_nNumerator : m_nNumerator;
}

std::string TFraction::GetFractionAbbr() const {
  if (m_nNumerator == 0) return GetUnitNumberString();
  // %d takes an int, so the 128-bit result has to be cast before it is passed.
  return platform::Format("%d/%d", static_cast<int32_t>(Improper()), m_nDenominator);
}

std::string TFraction::GetFractionExpanded() const {
  if (m_nNumerator == 0) return GetUnitNumberString();
  if (m_nUnitNumber == 0) return platform::Format("%d/%d", m_nNumerator, m_nDenominator);
  return platform::Format("%d %d/%d", m_nUnitNumber, ShownNumerator(), m_nDenominator);
}

std::string TFraction::GetFractionExpandedHTML() const { return GetFractionExpanded(); }

std::string TFraction::GetFractionAbbrHTML() const {
  if (m_nNumerator == 0) return GetUnitNumberString();
  if (m_nUnitNumber == 0) {
    return platform::Format("<SUP>%d</SUP>/<SUB>%d</SUB>", m_nNumerator, m_nDenominator);
  }
  return platform::Format("%d <SUP>%d</SUP>/<SUB>%d</SUB>", m_nUnitNumber, ShownNumerator(),
                          m_nDenominator);
}
