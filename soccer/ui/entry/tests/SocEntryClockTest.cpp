// The keypad's clock: shown counting down within the period, stored as
// elapsed match time.
#include "SocEntryBarFixture.h"
#include "soccer/sport/play/SocClock.h"

namespace soc_entry_testing {
namespace {

TEST_F(SocEntryBarTest, TheClockIsStoredAsElapsedTimeAndShownAgainAsEntered) {
  StartGame();
  const struct {
    const char* rules;
    int period;
    int32_t stored;
  } cases[] = {
      {"", 2, 3600},                    // 2 x 45:00 - 30:00
      {"", 1, 900},                     // 45:00 - 30:00
      {"OvertimeLength=5\r\n", 3, 3900},  // 90:00 + 5:00 - 30:00
      {"", 5, 1800},                    // beyond the overtimes: as shown
      {"CountUpOrDown=1\r\n", 2, 1800},  // counting up: as shown
  };
  for (const auto& test : cases) {
    SetRules(test.rules);
    ASSERT_EQ(m_mediator.SetOpenPeriod(test.period), 1);
    Type("1002", "10");
    Control<QLineEdit>("1028").clear();
    Type("1028", "30:00");
    Enter();
    ASSERT_NE(LastPlay(), nullptr);
    EXPECT_EQ(LastPlay()->GetTime().GetTotalSeconds(), test.stored) << test.period << " " << test.rules;

    // Shown for editing in the same period: the time as entered.
    ASSERT_EQ(m_mediator.SetOpenPeriod(test.period), 1);
    Bar().ShowSegment(LastPlay());
    EXPECT_EQ(Text("1028"), "30:00") << test.period << " " << test.rules;
    Bar().OnCancel();
  }
}

TEST_F(SocEntryBarTest, APlaySelectedInTheGameShowsItsClockAsEntered) {
  StartGame();
  Type("1002", "10");
  Control<QLineEdit>("1028").clear();
  Type("1028", "12:34");
  Enter();
  ASSERT_EQ(LastPlay()->GetTime().GetTotalSeconds(), 45 * 60 - (12 * 60 + 34));
  Type("1028", "01:00");  // the clock moves on
  ASSERT_EQ(m_mediator.ShowObject(LastPlay()), 1);
  EXPECT_TRUE(Bar().InEditMode());
  EXPECT_EQ(Text("1028"), "12:34");
  EXPECT_EQ(Text("1002"), "10");
  EXPECT_GE(m_testView.m_nShotsDrawn, 1);
}

TEST_F(SocEntryBarTest, ConvertingTheClockFollowsTheRules) {
  SetRules("PeriodLength=40\r\n");
  TTime time(1800);
  CVXSocDlgBarPlayEntry::ConvertClockTime(time, UVXSocClock::kShownToStored, 2);
  EXPECT_EQ(time.GetTotalSeconds(), 3000);
  CVXSocDlgBarPlayEntry::ConvertClockTime(time, UVXSocClock::kStoredToShown, 2);
  EXPECT_EQ(time.GetTotalSeconds(), 1800);
}

}  // namespace
}  // namespace soc_entry_testing
