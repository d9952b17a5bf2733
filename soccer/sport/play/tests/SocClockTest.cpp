/*
 * Checks the conversion between the elapsed time stored with a play and the count-down time shown
 * for it. Stored time runs on through the game, so a period's end is measured from the kick-off:
 * 2700, 5400, 6000 and 6600 s with the lengths passed in the first tests. The rules tests leave
 * the lengths out, so they come from the rules text, and there period 0 stands for the open
 * period.
 */
#include <gtest/gtest.h>

#include "engine/database/rules/RulesClient.h"
#include "engine/database/rules/testing/RulesFixture.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "soccer/sport/play/PlayGameData.h"
#include "soccer/sport/play/SocClock.h"

namespace {

struct SClockCase {
  int period;
  int32_t stored, shown;
};

// Halves of 45 minutes (2700 s), overtimes of 10 minutes (600 s).
constexpr SClockCase kCases[] = {
    {1, 0, 2700},   {1, 600, 2100}, {1, 2700, 0},   {2, 2700, 2700}, {2, 4000, 1400}, {2, 5400, 0},
    {3, 5400, 600}, {3, 5700, 300}, {4, 6000, 600}, {4, 6600, 0},    {5, 6700, 6700}, {0, 100, 100},
};

// Both directions subtract from the end of the period, so converting twice restores the start
// value: in period 3, 6000 - 5700 shows 300, and 6000 - 300 gives 5700 again. Periods 0 and 5 pass
// through unchanged.
TEST(UVXSocClockTest, ConvertsBetweenStoredAndShownTime) {
  for (const SClockCase& c : kCases) {
    TTime time(c.stored);
    UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, c.period, 2700, 600);
    EXPECT_EQ(time.GetTotalSeconds(), c.shown) << "period " << c.period << " stored " << c.stored;
    UVXSocClock::ConvertClockTime(time, UVXSocClock::kShownToStored, c.period, 2700, 600);
    EXPECT_EQ(time.GetTotalSeconds(), c.stored) << "period " << c.period << " shown " << c.shown;
  }
}

TEST(UVXSocClockTest, ShownTimeOfAHalfIsTheDistanceToItsEnd) {
  // Stored past the end of the first half still shows a positive time.
  TTime time(2760);
  UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 1, 2700, 600);
  EXPECT_EQ(time.GetTotalSeconds(), 60);
  // The way back cannot tell on which side of the end the shown time lay: 60 becomes 2700 - 60 =
  // 2640, not the 2760 it came from.
  UVXSocClock::ConvertClockTime(time, UVXSocClock::kShownToStored, 1, 2700, 600);
  EXPECT_EQ(time.GetTotalSeconds(), 2640);
}

TEST(UVXSocClockTest, TimesAtTheLimitsOfTheFileStopThere) {
  // A clock whose top byte is 0x80 in the file reads as the lowest 32-bit time.
  struct SLimitCase {
    int32_t stored;
    int period, direction;
    int32_t converted;
  };
  constexpr int32_t kLowest = INT32_MIN;
  constexpr int32_t kHighest = INT32_MAX;
  // Showing a half drops the sign, so 2700 - INT32_MAX appears as INT32_MAX - 2700. Overtimes and
  // the way back to stored time keep it, which is why the last two results are negative.
  constexpr SLimitCase kLimits[] = {
      {kLowest, 1, UVXSocClock::kStoredToShown, kHighest}, {kLowest, 1, UVXSocClock::kShownToStored, kHighest},
      {kLowest, 2, UVXSocClock::kStoredToShown, kHighest}, {kLowest, 3, UVXSocClock::kStoredToShown, kHighest},
      {kLowest, 4, UVXSocClock::kShownToStored, kHighest}, {kHighest, 1, UVXSocClock::kStoredToShown, kHighest - 2700},
      {kHighest, 2, UVXSocClock::kShownToStored, 5400 - kHighest}, {kHighest, 4, UVXSocClock::kStoredToShown, 6600 - kHighest},
  };
  for (const SLimitCase& c : kLimits) {
    TTime time(c.stored);
    UVXSocClock::ConvertClockTime(time, c.direction, c.period, 2700, 600);
    EXPECT_EQ(time.GetTotalSeconds(), c.converted) << "period " << c.period << " stored " << c.stored;
  }
}

class OpenPeriod : public IVXSocPlayGameData {
 public:
  int GetOpenPeriod() const override { return m_nPeriod; }
  int m_nPeriod = 2;
};

class UVXSocClockRulesTest : public RulesFixture {
 protected:
  UVXSocClockRulesTest() {
    GTavrixRulesClient::m_sSeason.clear();
    GTavrixRulesClient::SetRules(&m_rules);
  }
  // The rules pointer is static and outlives the test, so it is cleared here, before m_rules is
  // destroyed.
  ~UVXSocClockRulesTest() override { GTavrixRulesClient::SetRules(nullptr); }
  CTavrixRules m_rules;
  OpenPeriod m_game;
  CScopedOpenGameRoles m_installed{CTavrixOpenGameRoles().Add<IVXSocPlayGameData>(&m_game)};
};

TEST_F(UVXSocClockRulesTest, TakesTheSeasonsLengthsAndTheOpenPeriod) {
  WriteRules("", "PeriodLength=40\r\nOvertimeLength=5\r\nCountUpOrDown=0\r\n");
  EXPECT_FALSE(UVXSocClock::CountsUp());
  TTime time(4000);
  UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 0);
  EXPECT_EQ(time.GetTotalSeconds(), 800) << "open period 2: |4000 - 4800|";
  time = TTime(4900);
  UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 3);
  EXPECT_EQ(time.GetTotalSeconds(), 200) << "2 x 2400 + 300 - 4900";
}

TEST_F(UVXSocClockRulesTest, HugeLengthsInTheRulesStopAtTheLimits) {
  // The length is in minutes; times 60 it no longer fits in 32 bits, so the result must clamp and
  // not wrap.
  WriteRules("", "PeriodLength=2000000000\r\nOvertimeLength=5\r\n");
  TTime time(0);
  UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 1);
  EXPECT_EQ(time.GetTotalSeconds(), INT32_MAX);
}

TEST_F(UVXSocClockRulesTest, MissingRulesTakeTheDefaults) {
  WriteRules("", "CountUpOrDown=1\r\n");
  // Counting up does not switch the conversion off: 600 still becomes 2100 below, from a default
  // half of 2700 s.
  EXPECT_TRUE(UVXSocClock::CountsUp());
  TTime time(600);
  UVXSocClock::ConvertClockTime(time, UVXSocClock::kStoredToShown, 1);
  EXPECT_EQ(time.GetTotalSeconds(), 2100);
}

}  // namespace
