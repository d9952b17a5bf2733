/*
 * Checks the variant's conversions, accessors and equality, and the date class they rely on. Two
 * tables drive the conversions: one lists a source, a target type and the expected variant, the
 * other a source, a target and the error code. Each row becomes a test of its own, named by its
 * first field. The remaining tests cover single rules, such as the difference between null and
 * empty, and the splitting, building and parsing of dates.
 */
#include "platform/variant/Variant.h"

#include <gtest/gtest.h>

#include "platform/error/Exception.h"
#include "platform/variant/OleDateTime.h"

namespace platform {

// Readable failures: the type and the value as text.
void PrintTo(const COleVariant& value, std::ostream* out) {
  // TryChangeType converts in place, so a copy is used. Null has no text form and prints as "?".
  COleVariant text = value;
  *out << "vt " << static_cast<VARTYPE>(value.vt) << " "
       << (text.TryChangeType(VT_BSTR) ? text.GetText() : "?");
}

namespace {

// The name becomes part of the test's name, so it must be unique within the table and use letters
// and digits only. The expected variant fixes the type as well as the value.
struct Conversion {
  const char* name;
  COleVariant from;
  VARTYPE to;
  COleVariant expected;
};

class VariantConversionTest : public ::testing::TestWithParam<Conversion> {};

// The comparison includes vt, so a right number under the wrong type fails too.
TEST_P(VariantConversionTest, ConvertsByOleRules) {
  COleVariant value = GetParam().from;
  value.ChangeType(GetParam().to);
  EXPECT_EQ(value, GetParam().expected);
}

// Expected values need the exact C++ type, hence int16_t{4} for VT_I2. The halves show rounding to
// even: 2.5 becomes 2 and 3.5 becomes 4. Date 2.75 is two days after 1899-12-30 plus three
// quarters of a day, so 1900-01-01 18:00, and 10.0 / 24 has day 0 and shows 10:00 on 1899-12-30.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantConversionTest,
    ::testing::Values(
        Conversion{"TextToInt", COleVariant(" 42 "), VT_I4, COleVariant(42)},
        Conversion{"TextWithGroupsToInt", COleVariant("1,234"), VT_I4, COleVariant(1234)},
        Conversion{"TextToReal", COleVariant("-2.5e1"), VT_R8, COleVariant(-25.0)},
        Conversion{"HalfRoundsToEven", COleVariant(2.5), VT_I4, COleVariant(2)},
        Conversion{"HalfRoundsToEvenUp", COleVariant(3.5), VT_I2, COleVariant(int16_t{4})},
        Conversion{"NegativeRealToInt", COleVariant(-1.6), VT_I4, COleVariant(-2)},
        Conversion{"IntToText", COleVariant(-17), VT_BSTR, COleVariant("-17")},
        Conversion{"RealToText", COleVariant(0.1), VT_BSTR, COleVariant("0.1")},
        Conversion{"SingleToText", COleVariant(2.5f), VT_BSTR, COleVariant("2.5")},
        Conversion{"TrueToText", COleVariant(true), VT_BSTR, COleVariant("-1")},
        Conversion{"TrueToInt", COleVariant(true), VT_I4, COleVariant(-1)},
        Conversion{"IntToBool", COleVariant(7), VT_BOOL, COleVariant(true)},
        Conversion{"TextTrueToBool", COleVariant("true"), VT_BOOL, COleVariant(true)},
        Conversion{"TextZeroToBool", COleVariant("0"), VT_BOOL, COleVariant(false)},
        Conversion{"CurrencyToText", COleVariant::Currency(125000), VT_BSTR, COleVariant("12.5")},
        Conversion{"RealToCurrency", COleVariant(1.23456), VT_CY, COleVariant::Currency(12346)},
        Conversion{"EmptyToInt", COleVariant(), VT_I4, COleVariant(0)},
        Conversion{"EmptyToText", COleVariant(), VT_BSTR, COleVariant("")},
        Conversion{"DateToText", COleVariant::Date(2.75), VT_BSTR,
                   COleVariant("1900-01-01 18:00:00")},
        Conversion{"TimeOnlyDateToText", COleVariant::Date(10.0 / 24), VT_BSTR,
                   COleVariant("1899-12-30 10:00:00")},
        Conversion{"IsoTextToDate", COleVariant("1900-01-01T18:00"), VT_DATE,
                   COleVariant::Date(2.75)},
        Conversion{"UsTextToDate", COleVariant("1/1/1900 6:00 PM"), VT_DATE,
                   COleVariant::Date(2.75)},
        Conversion{"DateToReal", COleVariant::Date(2.75), VT_R8, COleVariant(2.75)},
        Conversion{"UnsignedToByte", COleVariant(uint32_t{255}), VT_UI1,
                   COleVariant(uint8_t{255})}),
    [](const auto& info) { return std::string(info.param.name); });

// The error separates text or null that cannot be read as the target from a value that is readable
// but out of range.
struct Failure {
  const char* name;
  COleVariant from;
  VARTYPE to;
  int32_t error;
};

class VariantFailureTest : public ::testing::TestWithParam<Failure> {};

TEST_P(VariantFailureTest, ThrowsAndKeepsTheValue) {
  COleVariant value = GetParam().from;
  try {
    value.ChangeType(GetParam().to);
    // FAIL also returns from the test, so the checks after the catch block run only when an
    // exception was thrown.
    FAIL() << "no exception";
  } catch (const COleException& e) {
    EXPECT_EQ(e.m_sc, GetParam().error);
  }
  EXPECT_EQ(value, GetParam().from);
  // The value is still the original here, so this repeats the same failing conversion through the
  // variant's other entry point.
  EXPECT_FALSE(value.TryChangeType(GetParam().to));
}

// "2012-02-30" has the right form but names a day that February lacks, so it is a mismatch. "256"
// reads well as a number and only then exceeds 255, so it is an overflow, as is 40000 against
// 32767.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantFailureTest,
    ::testing::Values(Failure{"TrailingLetters", COleVariant("12abc"), VT_I4, DISP_E_TYPEMISMATCH},
                      Failure{"EmptyText", COleVariant(""), VT_R8, DISP_E_TYPEMISMATCH},
                      Failure{"LoneSign", COleVariant("-"), VT_I4, DISP_E_TYPEMISMATCH},
                      Failure{"BadDate", COleVariant("2012-02-30"), VT_DATE, DISP_E_TYPEMISMATCH},
                      Failure{"NullToInt", COleVariant::Null(), VT_I4, DISP_E_TYPEMISMATCH},
                      Failure{"NullToText", COleVariant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH},
                      Failure{"TooBigForShort", COleVariant(40000), VT_I2, DISP_E_OVERFLOW},
                      Failure{"NegativeToUnsigned", COleVariant(-1), VT_UI4, DISP_E_OVERFLOW},
                      Failure{"TooBigForByte", COleVariant("256"), VT_UI1, DISP_E_OVERFLOW},
                      Failure{"OutsideDates", COleVariant(1e9), VT_DATE, DISP_E_OVERFLOW}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VariantTest, TypedAccessorsRequireTheirType) {
  // A plain int literal selects the int32_t constructor, hence VT_I4.
  const COleVariant number(5);
  EXPECT_EQ(number.vt, VT_I4);
  EXPECT_EQ(number.GetI4(), 5);
  EXPECT_THROW(number.GetText(), COleException);
  EXPECT_TRUE(COleVariant(true).GetBool());
  EXPECT_EQ(COleVariant("x").GetText(), "x");
}

// Text is compared with its case, and null is not the same as empty.
TEST(VariantTest, EqualityNeedsTypeAndValue) {
  EXPECT_EQ(COleVariant(3), COleVariant(3));
  EXPECT_NE(COleVariant(3), COleVariant(int16_t{3}));
  EXPECT_NE(COleVariant("a"), COleVariant("A"));
  EXPECT_EQ(COleVariant::Null(), COleVariant::Null());
  EXPECT_NE(COleVariant::Null(), COleVariant());
}

TEST(VariantTest, ClearEmptiesAndEmptyBecomesNull) {
  COleVariant value("text");
  value.Clear();
  EXPECT_EQ(value.vt, VT_EMPTY);
  // This works only because the value was cleared first; text turned straight into null is a
  // mismatch.
  value.ChangeType(VT_NULL);
  EXPECT_EQ(value.vt, VT_NULL);
}

// In -1.25 the whole part goes back one day and the 0.25 adds six hours, giving 1899-12-29 06:00;
// the date is also built the other way round. 1e-7 of a day is under a hundredth of a second, so
// the last value rounds up to midnight of the next day.
TEST(OleDateTimeTest, SplitsAndBuildsDates) {
  const COleDateTime evening(2012, 9, 5, 19, 30, 0);
  EXPECT_EQ(evening.Format("%m/%d/%Y %I:%M%p"), "09/05/2012 07:30PM");
  EXPECT_EQ(evening.GetDayOfWeek(), 4);  // a Wednesday
  EXPECT_EQ(evening.ToIsoText(), "2012-09-05 19:30:00");

  // Before 1899-12-30 the fraction still counts forward from midnight.
  const COleDateTime before(-1.25);
  EXPECT_EQ(before.ToIsoText(), "1899-12-29 06:00:00");
  EXPECT_DOUBLE_EQ(COleDateTime(1899, 12, 29, 6, 0, 0).m_dt, -1.25);

  // Rounding to the second can carry into the next day.
  EXPECT_EQ(COleDateTime(1.0 - 1e-7).ToIsoText(), "1899-12-31 00:00:00");
}

TEST(OleDateTimeTest, RejectsImpossibleValues) {
  COleDateTime date;
  EXPECT_EQ(date.SetDateTime(2011, 2, 29, 0, 0, 0), 1);
  EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(date.Format("%Y"), "");
  // The same object takes a valid date after a refused one: 2012 is a leap year, 2011 is not.
  EXPECT_EQ(date.SetDateTime(2012, 2, 29, 0, 0, 0), 0);
  EXPECT_EQ(COleDateTime(3e6).GetStatus(), COleDateTime::invalid);
  // In turn: an hour past 23, a date without a year, an ISO date with one-digit parts, hour 13
  // with PM, and trailing text.
  for (const char* text : {"25:00", "1/2", "2012-1-5", "12/31/2012 13:00 PM", "10:00 x"}) {
    EXPECT_FALSE(date.ParseDateTime(text)) << text;
  }
}

// 12 AM is midnight, so the value is 0.0. A time alone stays on day 0, which lies in 1899. The
// year 12 is read as 2012, and 18:00:00.75 shows as 18:00:01 because the parts round to the
// nearest second.
TEST(OleDateTimeTest, ParsesTimeAloneAndKeepsOnlyWhatIsAsked) {
  COleDateTime date;
  ASSERT_TRUE(date.ParseDateTime("12:00 AM"));
  EXPECT_DOUBLE_EQ(date.m_dt, 0.0);
  ASSERT_TRUE(date.ParseDateTime("10:00"));
  EXPECT_EQ(date.GetYear(), 1899);
  ASSERT_TRUE(date.ParseDateTime("09/05/12 19:30", COleDateTime::VAR_DATEVALUEONLY));
  EXPECT_EQ(date.ToIsoText(), "2012-09-05 00:00:00");
  ASSERT_TRUE(date.ParseDateTime("2012-09-05 18:00:00.75", COleDateTime::VAR_TIMEVALUEONLY));
  EXPECT_EQ(date.ToIsoText(), "1899-12-30 18:00:01");
}

}  // namespace
}  // namespace platform
