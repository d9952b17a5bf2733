/*
 * Checks how soccer fractions are read from text, sixths and real numbers, and which message an
 * invalid value shows. A prompt recorder in each test collects the messages instead of the
 * fractions' values alone being compared.
 */
#include "soccer/sport/boxscore/SocFraction.h"

#include <gtest/gtest.h>

#include "platform/ui/PromptRecorder.h"

namespace {

// Each text is checked as sixths and as reduced text: 3/6 gives 3 sixths and shows 1/2. 1/4 and
// 7/5 have denominators that sixths cannot express, so they give 0 and one message.
TEST(SocFractionTest, TextsSixthsAndTheInvalidMessages) {
  platform::ScopedPromptRecorder prompt;
  const struct {
    const char* text;
    int32_t sixths;
    const char* shown;
    bool invalid;
  } cases[] = {
      {"1 1/2", 9, "1 1/2", false}, {"3/6", 3, "1/2", false}, {"2/3", 4, "2/3", false}, {"5/6", 5, "5/6", false},
      {"2", 12, "2", false},        {"1/4", 0, "0", true},    {"7/5", 0, "0", true},
  };
  for (const auto& test : cases) {
    prompt->Clear();
    const CVXSocFraction fraction{std::string(test.text)};
    EXPECT_EQ(fraction.GetSixths(), test.sixths) << test.text;
    EXPECT_EQ(fraction.GetFractionExpanded(), test.shown) << test.text;
    EXPECT_EQ(prompt->Texts(), test.invalid ? std::vector<std::string>{CVXSocFraction::kInvalidMessage}
                                            : std::vector<std::string>{})
        << test.text;
  }
}

TEST(SocFractionTest, SixthsReduceAndSettersResetWithTheirOwnMessage) {
  platform::ScopedPromptRecorder prompt;
  // The int32_t type selects the constructor that counts sixths, so 9 is 9/6, or 1 1/2; a double
  // is the value itself, so 0.5 is 3 sixths.
  EXPECT_EQ(CVXSocFraction(int32_t{9}).GetFractionExpanded(), "1 1/2");
  EXPECT_EQ(CVXSocFraction(int32_t{4}).GetFractionExpanded(), "2/3");
  EXPECT_EQ(CVXSocFraction(int32_t{0}).GetFractionExpanded(), "0");
  EXPECT_EQ(CVXSocFraction(0.5).GetSixths(), 3);
  EXPECT_TRUE(prompt->Texts().empty());

  CVXSocFraction fraction(int32_t{3});
  fraction.SetFraction(std::string("3/4"));
  EXPECT_EQ(fraction.GetSixths(), 0);
  fraction.SetFraction(0.25);
  // Two entries, one for the text 3/4 and one for the number 0.25.
  EXPECT_EQ(prompt->Texts(), std::vector<std::string>(2, CVXSocFraction::kResetMessage));
  fraction.SetFraction(std::string("1/3"));
  EXPECT_EQ(fraction.GetSixths(), 2);
}

}  // namespace
