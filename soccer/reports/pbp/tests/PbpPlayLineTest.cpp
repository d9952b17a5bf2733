/*
 * Checks which play descriptions count as timed: a clock of at least two minute digits, a colon
 * and two second digits must lead the text, and what follows the clock and its blank is the play's
 * line.
 */
#include <gtest/gtest.h>

#include "soccer/reports/pbp/PbpPlayLine.h"

namespace {

TEST(UVXSocPbpPlayLineTest, OnlyPlaysWithAClockHaveALine) {
  struct Case {
    const char* description;
    bool timed;
    const char* text;
  } const cases[] = {
      {"05:03 Foul on Bo Ames (XYZ)", true, "Foul on Bo Ames (XYZ)"},
      {"00:00 GOAL by Bo Ames (XYZ)", true, "GOAL by Bo Ames (XYZ)"},
      // From the hundredth minute on the clock has three digits.
      {"100:05 GOAL by Bo Ames (XYZ)", true, "GOAL by Bo Ames (XYZ)"},
      {"1234:59 Foul", true, "Foul"},
      {"12:30", true, ""},
      {"End of Period", false, ""},
      {"End of Competition", false, ""},
      {"Bo Ames is starting", false, ""},
      {"5:03 Foul", false, ""},
      {"12:3 Foul", false, ""},
      {"12-30 Foul", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string text = "unchanged";
    EXPECT_EQ(UVXSocPbpPlayLine::TakeTimedText(c.description, text), c.timed) << c.description;
    // The text is compared only for timed descriptions; what a refused one leaves in it is not
    // pinned down here.
    if (c.timed) {
      EXPECT_EQ(text, c.text) << c.description;
    }
  }
}

}  // namespace
