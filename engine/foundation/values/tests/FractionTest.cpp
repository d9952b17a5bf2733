/*
 * Checks that typed text, real numbers and arithmetic all lead to the same reduced form of
 * TFraction, and that its texts read back as the same number. ExpectParts compares the stored
 * parts one by one, so a result of equal value that is not reduced or has mixed signs fails. A
 * ScopedPromptRecorder collects the message boxes, which lets the tests compare the reason given
 * for rejected text.
 */
#include "engine/foundation/values/Fraction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/PromptRecorder.h"

namespace {

struct Parts {
  int32_t unit, numerator, denominator;
};

void ExpectParts(const TFraction& f, Parts expected) {
  EXPECT_EQ(f.GetUnitNumber(), expected.unit);
  EXPECT_EQ(f.GetNumerator(), expected.numerator);
  EXPECT_EQ(f.GetDenominator(), expected.denominator);
}

struct Typed {
  const char* text;
  Parts parts;
  const char* expanded;
};

TEST(FractionTest, TypedTextIsReadAndReduced) {
  const Typed cases[] = {
      {"1 1/2", {1, 1, 2}, "1 1/2"},     {"3/2", {1, 1, 2}, "1 1/2"},
      {"6/4", {1, 1, 2}, "1 1/2"},       {"4/4", {1, 0, 1}, "1"},
      {"-4/4", {-1, 0, 1}, "-1"},        {" 7 ", {7, 0, 1}, "7"},
      {"2/8", {0, 1, 4}, "1/4"},         {"-7/4", {-1, -3, 4}, "-1 3/4"},
      {"-1 3/4", {-1, -3, 4}, "-1 3/4"}, {"-3/4", {0, -3, 4}, "-3/4"},
  };
  // Lives across the whole loop, so the single check at the end shows that none of the texts was
  // rejected.
  platform::ScopedPromptRecorder prompt;
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    const TFraction f{std::string(c.text)};
    ExpectParts(f, c.parts);
    EXPECT_EQ(f.GetFractionExpanded(), c.expanded);
    // The printed form is typed in again. Both numbers come from the same parts, so they can be
    // compared exactly.
    EXPECT_EQ(TFraction(f.GetFractionExpanded()).GetReal(), f.GetReal());
  }
  EXPECT_TRUE(prompt->Texts().empty());
}

TEST(FractionTest, MalformedTextIsRejectedWithItsReason) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1 /2", "Invalid Fraction!  Needs A Numerator!"},
      {"/2", "Invalid Fraction!  Needs A Numerator!"},
      {" /2", "Invalid Fraction!  Needs A Numerator!"},
      {"1/", "Invalid Fraction!  Needs A Denominator!"},
      {"1/2 3", "Invalid Fraction!  Denominator Contains A Space!"},
      {"1/2 ", "Invalid Fraction!  Denominator Contains A Space!"},
      {"1  1/2", "Invalid Fraction!  Numerator Contains A Space!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A new recorder for each case, so the count of 1 covers this text alone.
    platform::ScopedPromptRecorder prompt;
    // Starts from 5 to show that a rejected text clears the value instead of leaving it.
    TFraction f(5);
    f.SetFraction(std::string(c.text));
    ExpectParts(f, {0, 0, 1});
    ASSERT_EQ(prompt->m_boxes.size(), 1u);
    EXPECT_EQ(prompt->m_boxes[0].text, c.message);
    EXPECT_EQ(prompt->m_boxes[0].buttons, platform::MB_OK);
  }
}

TEST(FractionTest, RealNumbersTakeFourTruncatedDigits) {
  ExpectParts(TFraction(0.5), {0, 1, 2});
  ExpectParts(TFraction(0.25), {0, 1, 4});
  ExpectParts(TFraction(-1.5), {-1, -1, 2});
  // Rounding would give 3334; truncation gives 3333, which shares no factor with 10000.
  ExpectParts(TFraction(0.33339), {0, 3333, 10000});
  // 2.3 - 2 falls just short of 0.3 in binary, so this needs the margin in ConvertReal.
  ExpectParts(TFraction(2.3), {2, 3, 10});
  TFraction f;
  f = 2.75;
  ExpectParts(f, {2, 3, 4});
  // The integer assignment must also reset the fraction, or the 3/4 of the previous value would
  // remain.
  f = 3;
  ExpectParts(f, {3, 0, 1});
}

TEST(FractionTest, NegativeValuesHaveOneReading) {
  const TFraction f{std::string("-7/4")};
  EXPECT_DOUBLE_EQ(f.GetReal(), -1.75);
  EXPECT_EQ(f.GetFractionAbbr(), "-7/4");
  EXPECT_EQ(f.GetFractionAbbrHTML(), "-1 <SUP>3</SUP>/<SUB>4</SUB>");
  // The units cancel to 0 and the sign survives in the numerator alone, -3/4.
  EXPECT_DOUBLE_EQ((f + TFraction(1)).GetReal(), -0.75);
  EXPECT_DOUBLE_EQ((f * TFraction(2)).GetReal(), -3.5);
  // A result with mixed signs comes out with one sign: 1 - 1/4 is 3/4.
  ExpectParts(TFraction(1) + TFraction(std::string("-1/4")), {0, 3, 4});
  // Here the denominators differ, 4 and 1, so the subtraction takes the cross-multiplied path: (1
  // * 1 - 4 * 1) / 4.
  ExpectParts(TFraction(std::string("1/4")) - TFraction(1), {0, -3, 4});
}

TEST(FractionTest, Arithmetic) {
  // Goes through std::string to reach the text constructor, so the cases below read like formulas.
  const auto F = [](const char* text) { return TFraction{std::string(text)}; };
  ExpectParts(F("3/4") - F("1/4"), {0, 1, 2});
  ExpectParts(F("1/2") - F("1/3"), {0, 1, 6});
  // The fraction adds up to 2/2, which must move into the unit and leave 0 over 1.
  ExpectParts(F("1/2") + F("1/2"), {1, 0, 1});
  ExpectParts(F("1/2") / F("1/4"), {2, 0, 1});
  // 3/2 * 2/3 is 6/6, so the product has to be reduced to a whole number.
  ExpectParts(F("1 1/2") * F("2/3"), {1, 0, 1});
  // The plain 1 picks the int32_t overload; the 0.5 in the next case picks the double one, which
  // turns it into 5000/10000 and so 1/2.
  ExpectParts(F("1/3") + 1, {1, 1, 3});
  ExpectParts(F("1/2") * 0.5, {0, 1, 4});
  TFraction r = F("2 1/3");
  r.Reciprocate();
  ExpectParts(r, {0, 3, 7});
}

TEST(FractionTest, ZeroDenominatorStaysAndReadsAsInfinite) {
  platform::ScopedPromptRecorder prompt;
  // "1/0" is accepted as typed text, and its parts are stored without reduction.
  ExpectParts(TFraction(std::string("1/0")), {0, 1, 0});
  EXPECT_TRUE(std::isinf(TFraction(std::string("1/0")).GetReal()));
  TFraction zero;
  zero.Reciprocate();
  EXPECT_EQ(zero.GetDenominator(), 0);
  // The division multiplies by the reciprocal of 0, which is 1/0, so no integer division by zero
  // takes place.
  EXPECT_TRUE(std::isinf((TFraction(1) / TFraction(0)).GetReal()));
}

TEST(FractionTest, Texts) {
  const TFraction f{std::string("1 1/2")};
  // The plain short form is improper, while the HTML short form below is mixed.
  EXPECT_EQ(f.GetFractionAbbr(), "3/2");
  EXPECT_EQ(f.GetFractionExpanded(), "1 1/2");
  EXPECT_EQ(f.GetFractionExpandedHTML(), "1 1/2");
  EXPECT_EQ(f.GetFractionAbbrHTML(), "1 <SUP>1</SUP>/<SUB>2</SUB>");
  EXPECT_EQ(TFraction(std::string("1/2")).GetFractionAbbrHTML(), "<SUP>1</SUP>/<SUB>2</SUB>");
  // Whole numbers drop the fraction in the other forms, but the denominator on its own still reads
  // "1".
  EXPECT_EQ(TFraction(4).GetDenominatorString(), "1");
  EXPECT_EQ(TFraction(4).GetFractionAbbrHTML(), "4");
  EXPECT_EQ(TFraction(4).GetFractionAbbr(), "4");
}

}  // namespace
