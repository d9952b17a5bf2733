/*
 * Checks the period clock's functions with tables of inputs and expected results, mostly for
 * 45-minute periods and 10-minute overtimes. The same periods are run through a clock that counts
 * down and one that counts up, since start clocks and the check of the final time depend on the
 * direction. No open game or season is needed, because the rules are passed in.
 */
#include "soccer/sport/periods/SocPeriodClock.h"

#include <gtest/gtest.h>

namespace {

using Clock = UVXSocPeriodClock;

const Clock::SRules kDown{45, 10, false};
const Clock::SRules kUp{45, 10, true};

// The two directions part only from period 3 on: counting down it starts at 600, the overtime's
// length, counting up at 5400, the time already played. Periods 0 and 4 get the general question.
TEST(SocPeriodClockTest, QuestionsNumbersAndClocksOfTheNextPeriod) {
  struct Case {
    int period;
    const char* question;
    int next;
    int32_t down, up;
  } const cases[] = {
      {0, "Start next period?", 2, 2700, 2700},
      {1, "End period 1 and begin next period?", 2, 2700, 2700},
      {2, "End regulation and begin overtime?", 3, 600, 5400},
      {3, "End overtime 1 and begin next overtime?", 4, 600, 6000},
      {4, "Start next period?", 5, 600, 6000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Clock::NextPeriodQuestion(c.period), c.question);
    EXPECT_EQ(Clock::NextPeriodNumber(c.period), c.next);
    EXPECT_EQ(Clock::StartClock(c.next, kDown), c.down) << c.period;
    EXPECT_EQ(Clock::StartClock(c.next, kUp), c.up) << c.period;
  }
  // Other lengths: 40-minute halves, 15-minute overtimes.
  const Clock::SRules longer{40, 15, true};
  // With these lengths the results are 40 * 60 = 2400, 40 * 120 = 4800 and (2 * 40 + 15) * 60 =
  // 5700, so constants fitted to 45 and 10 minutes would fail here.
  EXPECT_EQ(Clock::StartClock(2, longer), 2400);
  EXPECT_EQ(Clock::StartClock(3, longer), 4800);
  EXPECT_EQ(Clock::StartClock(4, longer), 5700);
}

TEST(SocPeriodClockTest, DefaultEndTimesAndWhenTheScoreboardIsAsked) {
  // Indexed by period. Period 0 ends like period 1, and period 5 like period 4.
  const int32_t ends[] = {2700, 2700, 5400, 6000, 6600, 6600};
  for (int period = 0; period <= 5; ++period) EXPECT_EQ(Clock::DefaultEndTime(period, kDown), ends[period]);
  // Regulation never asks, whatever the clock shows; the lines after it test both edges of the
  // range 1 to 49999 for overtimes.
  EXPECT_FALSE(Clock::AsksForEndTime(2, 450));
  EXPECT_TRUE(Clock::AsksForEndTime(3, 1));
  EXPECT_TRUE(Clock::AsksForEndTime(4, 49999));
  EXPECT_FALSE(Clock::AsksForEndTime(3, 0));
  EXPECT_FALSE(Clock::AsksForEndTime(3, 50000));
}

// The rows sit on the edges of the ranges. Counting down, 09:59 passes and 10:00 does not, and
// 03:15 in period 4 is stored as 6600 - 195 = 6405. Counting up, 100:00 still belongs to period 3
// and 100:01 is the first second of period 4.
TEST(SocPeriodClockTest, FinalScoreboardTimes) {
  const char* const kFormat = "Please use the correct format ##:##";
  const char* const kDownRange = "That time was out of range must be less than 10 minutes.";
  struct Case {
    const Clock::SRules& rules;
    int period;
    const char* text;
    const char* error;  // null: accepted
    int32_t stored;
  } const cases[] = {
      // Counting down: a reading below the overtime's length, converted.
      {kDown, 3, "03:15", nullptr, 5805},
      {kDown, 3, "09:59", nullptr, 5401},
      {kDown, 3, "00:00", nullptr, 6000},
      {kDown, 4, "03:15", nullptr, 6405},
      {kDown, 3, "03.15", nullptr, 5805},
      {kDown, 3, "03/15", nullptr, 5805},
      {kDown, 3, "7:30", kFormat, 0},
      {kDown, 3, "", kFormat, 0},
      {kDown, 3, "07-30", kFormat, 0},
      {kDown, 3, "0a:30", kFormat, 0},
      {kDown, 3, "100:00", kFormat, 0},
      {kDown, 3, "12:00", kDownRange, 0},
      {kDown, 3, "10:00", kDownRange, 0},
      // Counting up: the elapsed reading as it stands, within the overtime.
      {kUp, 3, "95:30", nullptr, 5730},
      {kUp, 3, "90:01", nullptr, 5401},
      {kUp, 3, "100:00", nullptr, 6000},
      {kUp, 4, "100:01", nullptr, 6001},
      {kUp, 4, "110:00", nullptr, 6600},
      {kUp, 3, "90:00", "That time was out of range must be between 90:01 and 100:00.", 0},
      {kUp, 3, "03:15", "That time was out of range must be between 90:01 and 100:00.", 0},
      {kUp, 3, "100:01", "That time was out of range must be between 90:01 and 100:00.", 0},
      {kUp, 4, "100:00", "That time was out of range must be between 100:01 and 110:00.", 0},
      {kUp, 3, "1000:00", kFormat, 0},
      {kUp, 3, "9:30", kFormat, 0},
  };
  for (const Case& c : cases) {
    const Clock::SEndTime result = Clock::CheckEndTime(c.text, c.period, c.rules);
    const std::string what =
        std::string(c.rules.m_bCountsUp ? "up " : "down ") + std::to_string(c.period) + " '" + c.text + "'";
    EXPECT_EQ(result.m_bAccepted, c.error == nullptr) << what;
    EXPECT_EQ(result.m_sError, c.error ? c.error : "") << what;
    // A refused time has no meaningful stored value, so it is compared for accepted rows only.
    if (!c.error) {
      EXPECT_EQ(result.m_nStored, c.stored) << what;
    }
  }
}

}  // namespace
