// The soccer game-in-progress bar on a soccer game open for entry, with the
// soccer rules installed: its preparation, period, counters and clock, and
// the counters the mediator shows after each play.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/formats/SocRules.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"

namespace {

class SocGIPBarTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // The base fixture is complete by now, so this replaces the rules it installed with the soccer
  // rules, which the bar and the period numbers then use.
  SocGIPBarTest() {
    m_socRules.LoadRules(kSeason);
    GTavrixRulesClient::SetRules(&m_socRules);
    m_gip.resize(m_gip.sizeHint());
  }
  ~SocGIPBarTest() override {
    // The mediator and the rules client may still point at m_gip and m_socRules. Both are
    // destroyed right after this body, so the base fixture's own objects are put back first.
    m_mediator.SetGIPBar(&m_gipBar);
    GTavrixRulesClient::SetRules(&m_rules);
  }
  // The season's rules with the given lines, loaded at once.
  void SetSocRules(const std::string& lines) {
    SetRules(lines);
    // The rules client already points at m_socRules, so loading it again is enough for the new
    // lines to take effect.
    m_socRules.LoadRules(kSeason);
  }
  std::string Text(const char* number) const {
    const auto* label = m_gip.findChild<QLabel*>(number);
    // A label that is not found gives a text of its own, so it can't be mistaken for an empty one.
    return label ? label->text().toStdString() : "<none>";
  }
  QLineEdit& Clock() { return *m_gip.findChild<QLineEdit*>("1030"); }

  // Must stay above m_gip: members are built in the order declared, and Qt needs its application
  // object before any widget.
  QApplication& m_application = testing_support::TestApplication();
  CVXSocRules m_socRules;
  CVXSocDlgBarGameInProgress m_gip;
};

TEST_F(SocGIPBarTest, TheBarIsPreparedOnlyWhileRulesAreLoaded) {
  GTavrixRulesClient::SetRules(nullptr);
  m_gip.ShowGIP(GIPRec());
  EXPECT_EQ(m_gip.IsInitialized(), 0);
  // The length limit is set by InitializeBar, so a longer limit shows that it did not get that
  // far.
  EXPECT_GT(Clock().maxLength(), CVXSocDlgBarGameInProgress::kClockLength);
  GTavrixRulesClient::SetRules(&m_socRules);
  m_gip.ShowPeriod(CVXSocPeriodNumbersNum(1));
  EXPECT_EQ(m_gip.IsInitialized(), 1);
  m_gip.EnableClock(1);
  Clock().clear();
  // Key events, unlike setText, act as a user would and need an enabled field. The sixth digit is
  // refused by the limit of five.
  QTest::keyClicks(&Clock(), "123456");
  EXPECT_EQ(Clock().text().toStdString(), "12345");
}

TEST_F(SocGIPBarTest, PeriodsBeyondTheRegularOnesAreOvertimes) {
  SetSocRules("NumberOfPeriods=2\r\n");
  const struct {
    int m_nPeriod;
    const char* m_sCaption;
    const char* m_sNumber;
  } cases[] = {{1, "Period", "1"}, {2, "Period", "2"}, {3, "OT", "1"}, {4, "OT", "2"}};
  // Two regular periods put the border between 2 and 3: periods 3 and 4 count as overtimes 1 and
  // 2.
  for (const auto& entry : cases) {
    m_gip.ShowPeriod(CVXSocPeriodNumbersNum(entry.m_nPeriod));
    EXPECT_EQ(Text("1031"), entry.m_sCaption) << entry.m_nPeriod;
    EXPECT_EQ(Text("1032"), entry.m_sNumber) << entry.m_nPeriod;
  }
}

TEST_F(SocGIPBarTest, OnlyChangedCountersRedrawTheBar) {
  EXPECT_EQ(Text("1543"), "12");  // the template's text until the first record
  // The last six values are corner kicks, fouls and offsides, home before visitor in each pair.
  // The first two are not shown by this bar.
  m_gip.ShowGIP(GIPRec(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ((std::vector<std::string>{Text("1040"), Text("1039"), Text("1544"), Text("1543"), Text("1043"),
                                      Text("1042")}),
            (std::vector<std::string>{"3", "4", "5", "6", "7", "8"}));
  // A mark that a redraw would overwrite.
  m_gip.findChild<QLabel*>("1040")->setText("x");
  // Only the first two values differ, so the mark survives.
  m_gip.ShowGIP(GIPRec(9, 9, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(Text("1040"), "x");
  // One changed count, the visitor's offsides from 8 to 9, rewrites all six labels, so the mark
  // gives way to 3.
  m_gip.ShowGIP(GIPRec(9, 9, 3, 4, 5, 6, 7, 9));
  EXPECT_EQ(Text("1040"), "3");
  EXPECT_EQ(Text("1042"), "9");
  m_gip.ResetGIP();
  EXPECT_EQ(Text("1543"), "0");
  m_gip.SetTeamNames("Home Town", "Away Town");
  EXPECT_EQ(Text("1034"), "Home Town");
  EXPECT_EQ(Text("1033"), "Away Town");
}

TEST_F(SocGIPBarTest, OnlyTheFirstClockTextAfterTheBarIsBuiltIsConverted) {
  // Counting down from 45:00: 5:00 of the match shows 40:00.
  m_gip.SetClockText("05:00");
  EXPECT_EQ(m_gip.GetClockText(), "40:00");
  m_gip.SetClockText("05:00");
  EXPECT_EQ(m_gip.GetClockText(), "05:00");
  // A reset prepares the bar again but doesn't make the next clock text a first one, so 06:00
  // stays 06:00.
  m_gip.ResetGIP();
  m_gip.SetClockText("06:00");
  EXPECT_EQ(m_gip.GetClockText(), "06:00");

  SetSocRules("CountUpOrDown=1\r\n");
  // Needs a new bar, because m_gip has already had its first clock text and would not convert
  // whatever the rules say.
  CVXSocDlgBarGameInProgress countingUp;
  countingUp.SetClockText("05:00");
  EXPECT_EQ(countingUp.GetClockText(), "05:00");
}

TEST_F(SocGIPBarTest, TheEnabledClockSetsTheGameClockOnEveryChange) {
  m_gip.ShowGIP(GIPRec());
  m_gip.show();
  m_gip.EnableClock(0);
  Clock().setFocus();
  // A disabled field takes no keys, so nothing reaches the entry bar.
  QTest::keyClicks(&Clock(), "7");
  EXPECT_FALSE(m_bar.Logged("gip time 7"));
  m_gip.EnableClock(1);
  Clock().clear();
  // Four keys make four edits, and each one sends the text typed so far.
  QTest::keyClicks(&Clock(), "12:3");
  for (const char* text : {"gip time 1", "gip time 12", "gip time 12:", "gip time 12:3"})
    EXPECT_TRUE(m_bar.Logged(text)) << text;
}

TEST_F(SocGIPBarTest, TheMediatorShowsTheCountersAfterEachPlay) {
  m_mediator.SetGIPBar(&m_gip);
  m_gip.SetTeamNames(TTmID(m_home).GetAbbr(), TTmID(m_visitor).GetAbbr());
  // Replaces the template's sample counts with zeros, so the numbers below come from the plays.
  m_gip.ResetGIP();
  ASSERT_TRUE(EnterBothStarters());
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {m_visitorPlayers[8]}, 700));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {m_visitorPlayers[9]}, 800));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 900));
  // The home team has two fouls; the visitors have one corner kick and one offside, which appear
  // in the guest labels 1039 and 1042.
  EXPECT_EQ((std::vector<std::string>{Text("1544"), Text("1543"), Text("1040"), Text("1039"), Text("1043"),
                                      Text("1042"), Text("1031"), Text("1032")}),
            (std::vector<std::string>{"2", "0", "0", "1", "0", "1", "Period", "1"}));
  m_gip.SetWebCastStatus(CTavrixDlgBarGameInProgress::kRunning, 1);
  m_gip.SetClockText("15:00");
  m_gip.show();
  QApplication::processEvents();
  testing_support::SaveScreenshot(m_gip, "SocGIPBarTest.Bar");
}

}  // namespace
