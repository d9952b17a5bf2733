// A database value as the engine prints and reads it: printf-style text with
// a column width, clock texts of values that count seconds, fixed date texts,
// and loose conversions to integer and real numbers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/variant/Variant.h"

class CTavrixOleVariant : public platform::COleVariant {
 public:
  // Bit of Format's options: print the value as a clock text.
  static constexpr uint32_t kClockOption = 0x1;

  CTavrixOleVariant() = default;
  CTavrixOleVariant(const platform::COleVariant& value) : platform::COleVariant(value) {}
  CTavrixOleVariant(const CTavrixOleVariant&) = default;
  CTavrixOleVariant& operator=(const CTavrixOleVariant&) = default;
  CTavrixOleVariant& operator=(const platform::COleVariant& value);
  ~CTavrixOleVariant() override { Clear(); }

  // The value as text, fitted to the width when it is 1 or more. A format
  // text is a printf format of exactly one conversion ending the text, whose
  // letter (C c d i E G e f g S s X o u x) decides the type the value is
  // converted to in place; "%%" is a literal. Any other format gives "".
  // Dates take the format as a strftime format instead. With kClockOption
  // the value becomes its clock text (NumToTime), the format giving width
  // and decimals.
  std::string Format(int32_t width, const std::string& format, uint32_t options);

  // Reals with the decimals; dates by date mode (1 time, 2 date, else both),
  // "" for a time without a date; everything else as Format prints it.
  std::string GetValueAsString(int32_t decimals, int32_t dateMode) const;
  int32_t GetValueAsInt() const;
  double GetValueAsDouble() const;
  // Minutes and seconds of the value in seconds.
  std::string GetValueAsFormattedTimeString() const;

  // "h:mm:ss" for a width of 7 or more, "s" below 4, else "m:ss".
  static std::string NumToTimePadded(uint32_t seconds, int32_t width);
  // Fixed-width clock text of a value that counts 10^-decimals seconds.
  static std::string NumToTime(int32_t value, int32_t width, int32_t decimals);

 private:
  std::string FormatClock(const std::string& format, bool useFormat);
  std::string PrintValue(const std::string& format) const;
};
