// The bar's game clock and the game-in-progress bar base.
#include "EntryBarFixture.h"
#include "engine/foundation/settings/VxRegistry.h"

namespace entry_testing {
namespace {

using EntryClockTest = EntryBarTest;

// The tick that reaches 00:00 does not stop the clock. The next tick finds it at zero and stops
// it, so "00:01" takes two ticks.
TEST_F(EntryClockTest, CountingDownStopsAtZero) {
  CTestEntryBar& bar = *m_bar;
  bar.SetGIPTime("00:01");
  Key(bar, Qt::Key_Space);
  EXPECT_TRUE(bar.IsClockRunning());
  EXPECT_TRUE(bar.GetClockTimer().isActive());
  EXPECT_EQ(bar.GetClockTimer().interval(), 1000);
  EXPECT_FALSE(m_gip.m_clock.isEnabled());  // not while the clock runs
  // The timer handler is called directly, so the test does not have to wait for real seconds.
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  EXPECT_EQ(m_gip.GetClockText(), "00:00");
  EXPECT_EQ(bar.m_time.text(), "00:00");
  EXPECT_TRUE(bar.IsClockRunning());
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  EXPECT_FALSE(bar.IsClockRunning());
  EXPECT_EQ(bar.GetMainPEDTimeClock(), TTime(0));
  EXPECT_TRUE(m_gip.m_clock.isEnabled());
  // Starting sends only the running flag, the first tick sends the new time, and stopping sends
  // the flag followed by the final time. The order matters, as the whole list is compared.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"running", "T"}, {"PlayClock", "00:00"}, {"running", "F"}, {"PlayClock", "00:00"}};
  EXPECT_EQ(m_webCast.m_options, expected);
}

TEST_F(EntryClockTest, SpaceStartsAndStopsAndCountingUpMovesOn) {
  CTestEntryBar& bar = *m_bar;
  bar.SetCountDownDirection(0);
  bar.SetGIPTime("09:59");
  Key(bar.m_offense, Qt::Key_Space);
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  EXPECT_EQ(bar.m_time.text(), "10:00");
  Key(bar.m_offense, Qt::Key_Space);
  EXPECT_FALSE(bar.IsClockRunning());
  EXPECT_EQ(bar.GetTimerID(), 0u);
}

// Capturing freezes the cell, not the clock. From 04:59 two more ticks take the clock to 04:57
// while the cell keeps 04:59. Entering the play ends the capture, and the next tick brings the
// cell to the clock's 04:56.
TEST_F(EntryClockTest, ACapturedTimeCellKeepsItsValueUntilEnter) {
  StartEvent();
  CTestEntryBar& bar = *m_bar;
  bar.SetGIPTime("05:00");
  Key(bar, Qt::Key_Space);
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  EXPECT_EQ(bar.m_time.text(), "04:59");
  Key(bar, Qt::Key_QuoteLeft);
  EXPECT_TRUE(bar.IsClockCaptured());
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  EXPECT_EQ(bar.m_time.text(), "04:59");
  EXPECT_EQ(m_gip.GetClockText(), "04:57");
  EnterShot();
  EXPECT_FALSE(bar.IsClockCaptured());
  bar.OnTimer(CTavrixPlayEntryDialog::kClockTimerId);
  EXPECT_EQ(bar.m_time.text(), "04:56");
}

TEST_F(EntryClockTest, AutomaticTimingMovesOnlyByTheInterfaceProgram) {
  CTestEntryBar& bar = *m_bar;
  CVxRegistry().SetAutomaticTiming(1);
  // The bar is told to read the changed setting here; the same call follows when the setting is
  // switched back.
  bar.UpdateInterfaceMode();
  EXPECT_FALSE(m_gip.m_clock.isEnabled());
  Key(bar, Qt::Key_Space);
  bar.TimeStartStop(CTavrixPlayEntryDialog::kClockStart);
  EXPECT_FALSE(bar.IsClockRunning());
  EXPECT_TRUE(m_webCast.m_options.empty());
  // The message carries seconds: 754 is 12 times 60 plus 34, shown as 12:34.
  bar.OnTimerMessagePseudo(754);
  EXPECT_EQ(bar.m_time.text(), "12:34");
  EXPECT_EQ(m_webCast.m_options.back(), (std::pair<std::string, std::string>{"PlayClock", "12:34"}));

  CVxRegistry().SetAutomaticTiming(0);
  bar.UpdateInterfaceMode();
  EXPECT_TRUE(m_gip.m_clock.isEnabled());
  bar.OnTimerMessagePseudo(100);  // ignored without automatic timing
  EXPECT_EQ(bar.m_time.text(), "12:34");
  // Manual timing alone would make the clock field editable, so edit mode is what keeps it
  // disabled here.
  bar.SetEditMode(1, 0);
  bar.SetGIPTimeEditable();
  EXPECT_FALSE(m_gip.m_clock.isEnabled());  // not in edit mode
}

TEST_F(EntryClockTest, WebcastStatusIconAndTips) {
  CTestGipBar gip;
  gip.SetWebCastStatus(CTavrixDlgBarGameInProgress::kRunning, 1);  // before an icon: only stored
  EXPECT_EQ(gip.GetWebCastStatus(), CTavrixDlgBarGameInProgress::kRunning);
  EXPECT_TRUE(gip.m_icon.pixmap().isNull());
  gip.SetWebCastImageWindowControl(&gip.m_icon);
  EXPECT_EQ(gip.m_icon.toolTip(), "Webcast status");
  // The tip stays at its general text because the status equals the stored one. Had the repeat
  // been processed, the tip would name the running webcast.
  gip.SetWebCastStatus(CTavrixDlgBarGameInProgress::kRunning, 1);  // the same again: nothing
  EXPECT_EQ(gip.m_icon.toolTip(), "Webcast status");
  struct Case {
    int status;
    // The stopped status comes first because the running one is already stored, and setting it
    // again would leave the tip untouched.
    const char* tip;
  } cases[] = {{1, "Webcast stopped"}, {2, "Webcast running"}, {0, "Webcast not available"}};
  for (const Case& c : cases) {
    gip.SetWebCastStatus(c.status, 1);
    EXPECT_EQ(gip.m_icon.toolTip().toStdString(), c.tip);
    EXPECT_FALSE(gip.m_icon.pixmap().isNull());
  }

  m_gip.SetWebCastImageWindowControl(&m_gip.m_icon);
  m_webCast.m_bRunning = 1;
  m_bar->UpdateWebCastStatus();
  EXPECT_EQ(m_gip.GetWebCastStatus(), 2);
  // The running flag is still 1, so a disabled webcast takes precedence over a running one.
  m_webCast.m_bEnabled = 0;
  m_bar->UpdateWebCastStatus();
  EXPECT_EQ(m_gip.GetWebCastStatus(), 0);
}

TEST_F(EntryClockTest, LeavingTheClockFieldReturnsTheKeyboardToTheEntryBar) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  // A widget in a hidden window cannot hold the keyboard focus, so the bar is shown before its
  // clock field is focused.
  m_gip.show();
  for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    m_gip.m_clock.setFocus();
    m_gip.SetClockText("07:30");
    bar.SetGIPTime(m_gip.GetClockText());
    // The cell is emptied after the time is set, so the 07:30 expected below can only be written
    // by leaving the clock field.
    bar.m_time.clear();
    Key(m_gip.m_clock, key);
    EXPECT_EQ(bar.m_time.text(), "07:30");
    EXPECT_TRUE(HasFocus(bar.m_offense));
  }
}

}  // namespace
}  // namespace entry_testing
