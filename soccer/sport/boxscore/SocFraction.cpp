/*
 * Narrows the general fraction to halves, thirds and sixths and converts it to and from the whole
 * sixths that the grid stores. Text, decimals and other fractions pass through ResetWhenInvalid,
 * which shows a message and empties a value with another denominator; a count of sixths needs no
 * such check.
 */
#include "soccer/sport/boxscore/SocFraction.h"

#include "platform/ui/Prompt.h"

CVXSocFraction::CVXSocFraction(const std::string& text) {
  TFraction::SetFraction(text);
  ResetWhenInvalid(false);
}

CVXSocFraction::CVXSocFraction(const TFraction& value) : TFraction(value) { ResetWhenInvalid(false); }

CVXSocFraction::CVXSocFraction(double value) : TFraction(value) { ResetWhenInvalid(false); }

CVXSocFraction::CVXSocFraction(int32_t sixths) : TFraction(TFraction(sixths) / 6) {}

void CVXSocFraction::SetFraction(double value) {
  TFraction::SetFraction(value);
  ResetWhenInvalid(true);
}

void CVXSocFraction::SetFraction(const std::string& text) {
  TFraction::SetFraction(text);
  ResetWhenInvalid(true);
}

int CVXSocFraction::IsValid() const {
  const int32_t denominator = GetDenominator();
  // A zero numerator passes with whatever denominator, so whole numbers are valid.
  return GetNumerator() == 0 || denominator == 2 || denominator == 3 || denominator == 6;
}

int32_t CVXSocFraction::GetSixths() const {
  if (GetDenominator() == 0) return 0;
  // 2 1/3 becomes 2 * 3 + 1 = 7 thirds, then 7 * 6 / 3 = 14 sixths. The 64-bit product keeps large
  // numbers from overflowing before the division.
  const int64_t improper = static_cast<int64_t>(GetUnitNumber()) * GetDenominator() + GetNumerator();
  return static_cast<int32_t>(improper * 6 / GetDenominator());
}

void CVXSocFraction::ShowInvalidMessage() const { platform::ShowMessage(kInvalidMessage, {}, platform::MB_OK); }

void CVXSocFraction::ResetWhenInvalid(bool sayReset) {
  if (IsValid()) return;
  if (sayReset) {
    platform::ShowMessage(kResetMessage, {}, platform::MB_OK);
  } else {
    ShowInvalidMessage();
  }
  Empty();
}
