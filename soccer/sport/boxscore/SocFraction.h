// A fraction of a shutout: shutouts are shared among the goalkeepers of a
// game in sixths, so the only valid values are whole numbers and multiples of
// 1/2, 1/3 and 1/6. An invalid value says so and becomes zero.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/values/Fraction.h"

class CVXSocFraction : public TFraction {
 public:
  static constexpr const char* kInvalidMessage = "Invalid Fraction!  Must Be A Multiple Of 1/6!";
  static constexpr const char* kResetMessage = "Invalid Fraction!  Must Be A Multiple Of 1/6!\nReseting To Zero.";

  CVXSocFraction() = default;
  // Typed text, another fraction, a real number: an invalid value shows the
  // first message and becomes zero.
  explicit CVXSocFraction(const std::string& text);
  explicit CVXSocFraction(const TFraction& value);
  explicit CVXSocFraction(double value);
  // A count of sixths: 9 is 1 1/2.
  explicit CVXSocFraction(int32_t sixths);

  // An invalid value shows the second message and becomes zero.
  void SetFraction(double value) override;
  void SetFraction(const std::string& text) override;

  // A zero numerator, or a denominator of 2, 3 or 6.
  virtual int IsValid() const;
  // The whole part of six times the value.
  virtual int32_t GetSixths() const;
  virtual void ShowInvalidMessage() const;

 private:
  // Zero, after the first message or (`sayReset`) the second, when the
  // value is not valid.
  void ResetWhenInvalid(bool sayReset);
};
