// Jet's functions and Format as the SQL the engine writes calls them.
#include <gtest/gtest.h>

#include "platform/db/tests/DbFixture.h"

namespace platform::testing {
namespace {

// One row of the table: a list of Jet expressions to select together and the row text expected
// back, with one value for each expression, in the same order.
struct FunctionCase {
  const char* expression;
  const char* expected;
};

class JetFunctionTest : public SeasonDbTest, public ::testing::WithParamInterface<FunctionCase> {};

// Runs once for each case. SELECT without FROM gives a single row, which Rows returns as one
// string: values are joined with |, Null reads NULL and an empty text leaves nothing, so "5|3|"
// ends in an empty third value.
TEST_P(JetFunctionTest, GivesJetValue) {
  const std::vector<std::string> rows = Rows(m_db, std::string("SELECT ") + GetParam().expression);
  // Must be an ASSERT, because rows[0] below may only be read when a row came back.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], GetParam().expected) << GetParam().expression;
}

// The expected values pin rules that are easy to break. Halves round to the even neighbour:
// CInt(2.5) is 2, CInt(3.5) is 4. Int goes down and Fix toward zero, so -2.5 gives -3 and -2. A
// failed conversion, a number too big for 16 bits (40000) and a division by zero give Null instead
// of an error. Like yields -1 for true. LCase changes only ASCII letters, so À stays. Weekday
// counts from Sunday as 1, making a Saturday 7, and a time alone falls on 1899-12-30.
INSTANTIATE_TEST_SUITE_P(
    Functions, JetFunctionTest,
    ::testing::Values(
        FunctionCase{"Nz(NULL, 5), Nz(3, 5), Nz(NULL)", "5|3|"},
        FunctionCase{"Val(' 12abc'), Val('1 2.5'), Val('abc'), Val('-3e2x')", "12|12.5|0|-300"},
        FunctionCase{"CInt(2.5), CInt(3.5), CInt('-7'), CLng(123456.5)", "2|4|-7|123456"},
        FunctionCase{"CInt(40000), CInt('x')", "NULL|NULL"},
        FunctionCase{"CDbl('1.5') * 2, CStr(12) & 'x', CStr(0.5)", "3|12x|0.5"},
        FunctionCase{"UCase('abc'), LCase('ÀBC'), Len('héllo'), Len(NULL)", "ABC|Àbc|5|NULL"},
        FunctionCase{"Left('Eagles', 3), Right('Eagles', 2), Mid('Eagles', 2, 3), Mid('Eagles', 4), Left$('ab', 9)",
                     "Eag|es|agl|les|ab"},
        FunctionCase{"InStr('Eagles', 'g'), InStr(3, 'abcabc', 'B'), InStr('abc', 'z')", "3|5|0"},
        FunctionCase{"'[' & Trim('  a b  ') & ']', '[' & LTrim('  a') & RTrim('b  ') & ']'", "[a b]|[ab]"},
        FunctionCase{"Int(-2.5), Fix(-2.5), Abs(-3), Sgn(-4), Sgn(0), Round(2.5), Round(2.25, 1), Round(0.375, 2)", "-3|-2|3|-1|0|2|2.2|0.38"},
        FunctionCase{"IIf(IsNull(NULL), 'y', 'n'), IsNull(1)", "y|0"},
        FunctionCase{"Format(0.25, 'Percent'), Format(1234.5, 'Standard'), Format(3, '0.000'), Format(0.5, '#.00')",
                     "25.00%|1,234.50|3.000|.50"},
        FunctionCase{"Format(-2, '0;(0)'), Format(0, '0;(0);\"none\"'), Format(1.5, 'Fixed')", "(2)|none|1.50"},
        FunctionCase{"Format(#9/7/2024 19:05#, 'mm/dd/yyyy h:nn AM/PM'), Format(#9/7/2024#, 'mmm d, yyyy')",
                     "09/07/2024 7:05 PM|Sep 7, 2024"},
        FunctionCase{"Format(#9/7/2024#, 'Long Date'), Format(#15:30#, 'Short Time')", "Saturday, September 7, 2024|15:30"},
        FunctionCase{"Year(#9/7/2024#), Month(#9/7/2024#), Day(#9/7/2024#), Weekday(#9/7/2024#)", "2024|9|7|7"},
        FunctionCase{"DateSerial(2024, 13, 1), #10:15#", "2025-01-01 00:00:00|1899-12-30 10:15:00"},
        FunctionCase{"Str(5), Space(2) & 'x', Chr(65), Asc('a')", " 5|  x|A|97"},
        FunctionCase{"2 ^ 3, 7 / 2, 1 / 0, 5 \\ 0", "8|3.5|NULL|NULL"},
        FunctionCase{"'a' Like '[a-c]', 'x' Like '[a-c]', '5' Like '#', 'ab' Like 'a?'", "-1|0|-1|-1"},
        FunctionCase{"NULL + 1, NULL & NULL, 'a' & NULL", "NULL|NULL|a"},
        FunctionCase{"Mid(NULL, 2), InStr('abc', NULL), Round(2.5, NULL), Format(NULL, 'Fixed')",
                     "NULL|NULL|NULL|NULL"}));

}  // namespace
}  // namespace platform::testing
