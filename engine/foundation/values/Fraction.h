// An exact mixed number: a whole part and a proper fraction, kept reduced.
// The value is always unit + numerator / denominator. A negative value keeps
// its sign in both the unit and the numerator (-7/4 is unit -1 and -3/4), and
// its texts carry the sign once ("-1 3/4", "-7/4"), so every reading of a
// fraction, typed, printed or computed, gives the same number.
#pragma once

#include <cstdint>
#include <string>

class TFraction {
 public:
  TFraction() = default;
  TFraction(int32_t unit);
  TFraction(double value);
  // Typed text: "n", "n/d" or "u n/d"; rejected text shows why and gives 0.
  TFraction(const std::string& text);
  TFraction(const TFraction& other) = default;
  virtual ~TFraction() = default;

  TFraction& operator=(const TFraction& other) = default;
  TFraction& operator=(int32_t unit);
  TFraction& operator=(double value);

  // The real number is taken with four decimal digits, truncated.
  virtual void SetFraction(double value);
  virtual void SetFraction(const std::string& text);

  void Empty();

  TFraction operator+(const TFraction& other) const;
  TFraction operator-(const TFraction& other) const;
  TFraction operator*(const TFraction& other) const;
  TFraction operator/(const TFraction& other) const;
  TFraction operator+(int32_t other) const { return *this + TFraction(other); }
  TFraction operator-(int32_t other) const { return *this - TFraction(other); }
  TFraction operator*(int32_t other) const { return *this * TFraction(other); }
  TFraction operator/(int32_t other) const { return *this / TFraction(other); }
  TFraction operator+(double other) const { return *this + TFraction(other); }
  TFraction operator-(double other) const { return *this - TFraction(other); }
  TFraction operator*(double other) const { return *this * TFraction(other); }
  TFraction operator/(double other) const { return *this / TFraction(other); }

  void Reciprocate();

  int32_t GetUnitNumber() const { return m_nUnitNumber; }
  int32_t GetNumerator() const { return m_nNumerator; }
  int32_t GetDenominator() const { return m_nDenominator; }
  // Infinite or undefined for a denominator of 0.
  double GetReal() const;

  std::string GetUnitNumberString() const;
  std::string GetNumeratorString() const;
  std::string GetDenominatorString() const;
  // Improper form "7/4"; the unit alone when there is no fraction.
  std::string GetFractionAbbr() const;
  // Mixed form "1 3/4", "3/4" or "1".
  std::string GetFractionExpanded() const;
  std::string GetFractionExpandedHTML() const;
  // "1 <SUP>3</SUP>/<SUB>4</SUB>".
  std::string GetFractionAbbrHTML() const;

 private:
  // Wide enough for the products of the arithmetic.
  using Wide = __int128;

  // Stores the value reduced, with whole units taken out of the fraction.
  void Assign(Wide unit, Wide numerator, Wide denominator);

  void ConvertReal(double value);
  // Reads typed text; false (after showing the reason) when it is rejected.
  bool ConvertString(const std::string& text);
  // The value as one improper numerator over the denominator.
  Wide Improper() const;
  // The numerator as printed after a unit: without its sign when the unit has it.
  int32_t ShownNumerator() const;

  int32_t m_nUnitNumber = 0;
  int32_t m_nNumerator = 0;
  int32_t m_nDenominator = 1;
};
