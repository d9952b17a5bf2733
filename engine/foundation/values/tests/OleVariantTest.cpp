/*
 * Pins down the exact text and numbers a CTavrixOleVariant gives for the COleVariant it is built
 * from. A parameter table drives Format through widths, printf-like formats and the clock option,
 * and a separate test shows that Format can change the object it is called on. The remaining tests
 * cover the clock functions and the GetValueAs getters, which follow rules of their own: the text
 * "12abc" prints nothing under %d, while " 12abc" reads as 12.
 */
#include "engine/foundation/values/OleVariant.h"

#include <gtest/gtest.h>

#include "platform/variant/OleDateTime.h"

namespace {

using platform::COleDateTime;
using platform::COleVariant;

// The name becomes the suffix of the generated test, so it must be unique in the table and hold
// only letters, digits and underscores. A width of 0 leaves the length to the format; with the
// clock option and no format the text is then 8 characters long.
struct FormatCase {
  const char* name;
  COleVariant value;
  int32_t width;
  const char* format;
  uint32_t options;
  const char* expected;
};

class OleVariantFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(OleVariantFormatTest, Prints) {
  // GetParam returns a const reference and Format may convert the value it prints, so each case
  // formats an object of its own.
  CTavrixOleVariant value(GetParam().value);
  EXPECT_EQ(value.Format(GetParam().width, GetParam().format, GetParam().options),
            GetParam().expected);
}

// With this option a number is printed as a clock time counted in seconds: 725 is 12 * 60 + 5 and
// prints as 12:05.
constexpr uint32_t kClock = CTavrixOleVariant::kClockOption;

// A width both pads and cuts: 123456 at width 4 keeps "3456", or "1234" when the format has a "-".
// Formats with %n, a second conversion, a "*" width, text after the conversion or a huge width
// give an empty string, while text before the conversion stays. In the clock cases the decimals
// scale the number, so 6512 with one decimal is 651.2 seconds, or 10:51.2; that text keeps its 7
// characters although "%6.1" asks for 6. The last case shows that width counts characters, not
// UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, OleVariantFormatTest,
    ::testing::Values(
        FormatCase{"IntegerAsReal", COleVariant(3), 0, "%5.1f", 0, "  3.0"},
        FormatCase{"RightAlignedKeepsRightmost", COleVariant(123456), 4, "%d", 0, "3456"},
        FormatCase{"LeftAlignedKeepsLeftmost", COleVariant(123456), 4, "%-d", 0, "1234"},
        FormatCase{"PaddedWithoutFormat", COleVariant(12), 6, "", 0, "    12"},
        FormatCase{"LeftAlignedPadsRight", COleVariant("ab"), 4, "%-s", 0, "ab  "},
        FormatCase{"UnknownLetter", COleVariant(3), 0, "%q", 0, ""},
        FormatCase{"TextAsNumber", COleVariant("42"), 0, "%03d", 0, "042"},
        FormatCase{"TextNotANumber", COleVariant("12abc"), 0, "%d", 0, ""},
        FormatCase{"RealAsHex", COleVariant(255.0), 0, "%X", 0, "FF"},
        FormatCase{"NumberAsWideText", COleVariant(7), 0, "No. %S", 0, "No. 7"},
        FormatCase{"LongModifierDropped", COleVariant(int16_t{-9}), 0, "%ld", 0, "-9"},
        FormatCase{"LiteralPercent", COleVariant(50), 0, "%%%d", 0, "%50"},
        FormatCase{"WritesMemory", COleVariant(5), 0, "%n", 0, ""},
        FormatCase{"TwoConversions", COleVariant(5), 0, "%d%s", 0, ""},
        FormatCase{"StarWidth", COleVariant(5), 0, "%*d", 0, ""},
        FormatCase{"ConversionNotLast", COleVariant(5), 0, "%d pts", 0, ""},
        FormatCase{"HugeWidth", COleVariant(5), 0, "%99999d", 0, ""},
        FormatCase{"BooleanPlain", COleVariant(true), 0, "", 0, "1"},
        FormatCase{"BooleanAsInteger", COleVariant(true), 0, "%d", 0, "-1"},
        FormatCase{"RealDefault", COleVariant(0.5), 0, "", 0, "0.500000"},
        FormatCase{"ByteAsCharacter", COleVariant(uint8_t{65}), 0, "", 0, "A"},
        FormatCase{"NullIgnoresFormat", COleVariant::Null(), 3, "%d", 0, "   "},
        FormatCase{"CurrencyPlain", COleVariant::Currency(10000), 0, "", 0, ""},
        FormatCase{"DateWithFormat", COleVariant::Date(COleDateTime(2012, 9, 5, 19, 30, 0).m_dt), 0,
                   "%m/%d/%Y", 0, "09/05/2012"},
        FormatCase{"ClockDefaultWidth", COleVariant(725), 0, "", kClock, "   12:05"},
        FormatCase{"ClockNegativeIsZero", COleVariant(-5), 0, "", kClock, "       0"},
        FormatCase{"ClockFormatWidthAndDecimals", COleVariant(6512), 0, "%6.1", kClock, "10:51.2"},
        FormatCase{"ClockWithHoursField", COleVariant(6512), 0, "%10.1", kClock, "   10:51.2"},
        FormatCase{"ClockWidthArgumentWins", COleVariant(65), 5, "%8", kClock, " 1:05"},
        FormatCase{"Unicode", COleVariant("Ñuñez"), 3, "", 0, "ñez"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OleVariantTest, FormattingConvertsInPlace) {
  CTavrixOleVariant value(COleVariant(3));
  value.Format(0, "%5.1f", 0);
  // Printing the integer 3 with a real format leaves the object itself holding a real, so a later
  // reader of the value sees the new type.
  EXPECT_EQ(value.vt, platform::VT_R8);

  CTavrixOleVariant clock(COleVariant(-5));
  EXPECT_EQ(clock.Format(0, "", CTavrixOleVariant::kClockOption), "       0");
  // The clock option goes further and replaces the number by the finished text, padding included.
  EXPECT_EQ(clock, COleVariant("       0"));

  CTavrixOleVariant text(COleVariant("abc"));
  // Text that is no number cannot be converted for %d: the result is empty and the stored text
  // stays as it was.
  EXPECT_EQ(text.Format(0, "%d", 0), "");
  EXPECT_EQ(text, COleVariant("abc"));
}

TEST(OleVariantTest, ClockTexts) {
  const struct {
    int32_t value, width, decimals;
    // The value counts units of the last decimal place: 1234 with 2 decimals is 12.34 seconds, and
    // 61005 with 3 is 61.005 seconds, or 1:01.005. Short results are filled with blanks on the
    // left up to the width.
    const char* expected;
  } cases[] = {
      {725, 8, 0, "   12:05"},  {65, 5, 0, " 1:05"},
      {3725, 8, 0, " 1:02:05"}, {0, 8, 0, "       0"},
      {7, 3, 0, "  7"},         {36005, 8, 0, "10:00:05"},
      {1234, 6, 2, " 12.34"},   {61005, 10, 3, "  1:01.005"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CTavrixOleVariant::NumToTime(c.value, c.width, c.decimals), c.expected)
        << c.value << " " << c.width << " " << c.decimals;
  }
  // Here the width selects the form and adds no blanks: 3725 seconds is 1:02:05 where 8 characters
  // are allowed, 62:05 in 5, and the bare seconds in 3.
  EXPECT_EQ(CTavrixOleVariant::NumToTimePadded(3725, 8), "1:02:05");
  EXPECT_EQ(CTavrixOleVariant::NumToTimePadded(3725, 5), "62:05");
  EXPECT_EQ(CTavrixOleVariant::NumToTimePadded(3725, 3), "3725");
  EXPECT_EQ(CTavrixOleVariant(COleVariant(125)).GetValueAsFormattedTimeString(), "2:05");
}

TEST(OleVariantTest, ValueAsString) {
  // 30 December 1899 is day 0 of OLE dates, so this value is only a fraction of a day; with option
  // 0 it gives no text.
  const COleDateTime timeOnly(1899, 12, 30, 10, 0, 0);
  EXPECT_EQ(CTavrixOleVariant(COleVariant::Date(timeOnly.m_dt)).GetValueAsString(0, 0), "");
  const CTavrixOleVariant evening(COleVariant::Date(COleDateTime(2012, 9, 5, 19, 30, 0).m_dt));
  // The second argument picks the part of a date to print: 1 the time, 2 the date, 0 both.
  EXPECT_EQ(evening.GetValueAsString(0, 1), "07:30PM");
  EXPECT_EQ(evening.GetValueAsString(0, 2), "09/05/2012");
  EXPECT_EQ(evening.GetValueAsString(0, 0), "09/05/2012 07:30PM");
  // The nudge keeps a stored 2.675 from printing as 2.67.
  EXPECT_EQ(CTavrixOleVariant(COleVariant(2.675)).GetValueAsString(2, 0), "2.68");
  // The decimals apply to reals; an unsigned integer prints without any.
  EXPECT_EQ(CTavrixOleVariant(COleVariant(uint32_t{17})).GetValueAsString(2, 0), "17");
  EXPECT_EQ(CTavrixOleVariant(COleVariant()).GetValueAsString(2, 0), "");
}

TEST(OleVariantTest, ValueAsNumber) {
  // Reals lose their fraction toward zero, so -2.9 gives -2, and text counts up to its first
  // unusable character. True is 1 here, though Format prints it as -1 under %d. The unsigned
  // 0xFFFFFFFF comes out as -1 even as a double, and dates and null give 0.
  const struct {
    COleVariant value;
    int32_t asInt;
    double asDouble;
  } cases[] = {
      {COleVariant(int16_t{-3}), -3, -3.0},
      {COleVariant(-2.9), -2, -2.9},
      {COleVariant(" 12abc"), 12, 12.0},
      {COleVariant("2.5"), 2, 2.5},
      {COleVariant(true), 1, 1.0},
      {COleVariant(uint8_t{200}), 200, 200.0},
      {COleVariant(uint32_t{0xFFFFFFFF}), -1, -1.0},
      {COleVariant::Date(2.5), 0, 0.0},
      {COleVariant::Null(), 0, 0.0},
  };
  for (const auto& c : cases) {
    const CTavrixOleVariant value(c.value);
    EXPECT_EQ(value.GetValueAsInt(), c.asInt);
    EXPECT_DOUBLE_EQ(value.GetValueAsDouble(), c.asDouble);
  }
}

}  // namespace
