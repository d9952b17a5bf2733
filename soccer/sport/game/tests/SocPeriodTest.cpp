/*
 * Checks how a period is named and what it writes to the game's tables. The naming tests write a
 * rules text, grow a game period by period, and compare the tree's own text with the names worked
 * out from the period number and the rules. The statistics tests apply periods and take them back
 * with SetStats, then read the recorded calls to see the score rows and the overtime count.
 */
#include <gtest/gtest.h>

#include "engine/database/rules/RulesClient.h"
#include "engine/database/rules/testing/RulesFixture.h"
#include "engine/playbyplay/Competition.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/game/tests/SocGameTreeFixture.h"

namespace {

// One row of expected texts for a period number. The overtime value is the distance from the last
// regular period in either direction: with four regular periods, period 1 gives 3, period 4 gives
// 0 and period 5 gives 1.
struct SNameCase {
  int32_t period;
  const char *tree, *name, *half, *shortName, *label;
  int32_t overtime;
};

class PeriodNamesTest : public RulesFixture {
 protected:
  PeriodNamesTest() {
    // The season and the rules pointer are static and outlive each test, so a value from an
    // earlier test would otherwise carry over.
    GTavrixRulesClient::m_sSeason.clear();
    GTavrixRulesClient::SetRules(&m_rules);
  }
  // The client holds a pointer to m_rules. The destructor body runs before the members are
  // destroyed, so the pointer is cleared while the rules still exist.
  ~PeriodNamesTest() override { GTavrixRulesClient::SetRules(nullptr); }

  // The cases must be in rising order of period, because the game only grows and its last period
  // is the one compared. A gap is filled: going from 1 to 3 adds two periods.
  void Check(std::initializer_list<SNameCase> cases) {
    CTavrixCompetition game;
    for (const SNameCase& c : cases) {
      while (game.NumberOfPeriods() < c.period) game.AddPeriod(new CVXSocPeriod(0), nullptr);
      const CVXSocPeriodNumbersNum names(c.period);
      EXPECT_EQ(game.GetTailPeriod()->GetString(), c.tree) << c.period;
      // Each period is created with 0, so the number reported here has to come from its place in
      // the game.
      EXPECT_EQ(game.GetTailPeriod()->GetPeriodNum(), c.period);
      EXPECT_EQ(names.GetPeriodName(), c.name) << c.period;
      EXPECT_EQ(names.GetHalfName(), c.half) << c.period;
      EXPECT_EQ(names.GetShortName(), c.shortName) << c.period;
      EXPECT_EQ(names.GetColumnLabel(), c.label) << c.period;
      EXPECT_EQ(names.GetOvertimeNumber(), c.overtime) << c.period;
    }
  }

  CTavrixRules m_rules;
};

TEST_F(PeriodNamesTest, TwoHalves) {
  WriteRules("", "NumberOfPeriods=2\r\n");
  Check({
      {1, "Period 1", "First Half", "First Half", "1st", "1", 1},
      {2, "Period 2", "Second Half", "Second Half", "2nd", "2", 0},
      {3, "Overtime 1", "Overtime 1 ", "Overtime 1 ", "OT1", "OT1", 1},
      {4, "Overtime 2", "Overtime 2 ", "Overtime 2 ", "OT2", "OT2", 2},
  });
}

TEST_F(PeriodNamesTest, FourQuarters) {
  WriteRules("", "NumberOfPeriods=4\r\n");
  Check({
      {1, "Period 1", "Period 1", "1st", "1st", "1", 3},
      {3, "Period 3", "Period 3", "3rd", "3rd", "3", 1},
      {4, "Period 4", "Period 4", "4th", "4th", "4", 0},
      // The tree counts overtimes past two periods whatever the rules say.
      {5, "Overtime 3", "Overtime 1 ", "OT1", "OT1", "OT1", 1},
  });
}

TEST_F(PeriodNamesTest, ManyRegularPeriodsAndTheDefault) {
  WriteRules("", "NumberOfPeriods=6\r\n");
  // With six regular periods the fifth is still an ordinary one; under the default of two it would
  // be an overtime.
  EXPECT_EQ(CVXSocPeriodNumbersNum(5).GetShortName(), "5th");
  EXPECT_EQ(CVXSocPeriodNumbersNum(5).GetHalfName(), "5th");
  GTavrixRulesClient::SetRules(nullptr);
  EXPECT_EQ(CVXSocPeriodNumbersNum(3).GetShortName(), "OT1") << "two periods without rules";
  EXPECT_EQ(CVXSocPeriodNumbersNum(0).GetPeriodName(), "Invalid Half");
}

class CVXSocPeriodStatsTest : public SocGameTreeFixture {};

// The number written is that of the periods beyond two. It is 0 with one period and 1 with three,
// and it drops back to 0 when the third is taken back, even though that period is still in the
// tree.
TEST_F(CVXSocPeriodStatsTest, OvertimesGoToNumPeriods) {
  CVXSocPeriod* first = AddPeriod();
  EXPECT_EQ(first->SetStats(1), 1);
  EXPECT_EQ(m_tables.m_log, (std::vector<std::string>{"add score 1", "numperiods 0"}));
  EXPECT_EQ(Writes("PLAYED").size(), 2u) << "the engine period marks both teams";

  AddPeriod();
  CVXSocPeriod* third = AddPeriod();
  m_tables.m_log.clear();
  EXPECT_EQ(third->SetStats(1), 1);
  EXPECT_EQ(m_tables.m_nNumPeriods, 1) << "the third period of a two-period game";
  m_tables.m_log.clear();
  EXPECT_EQ(third->SetStats(1), 1) << "already applied: nothing is written";
  EXPECT_TRUE(m_tables.m_log.empty());

  // Puts the score row in place directly, without a log line, so the second period finds it and
  // must not add another. It still writes the overtime count, which is 1 because of the third
  // period.
  m_tables.m_scores.push_back(2);
  CVXSocPeriod* second = dynamic_cast<CVXSocPeriod*>(third->GetPrev());
  EXPECT_EQ(second->SetStats(1), 1);
  EXPECT_EQ(m_tables.m_log, std::vector<std::string>{"numperiods 1"}) << "its rows exist";

  m_tables.m_log.clear();
  // Taking a period back returns 1, unlike an event, which returns 0.
  EXPECT_EQ(third->SetStats(-1), 1) << "the engine period's result";
  EXPECT_EQ(m_tables.m_log, (std::vector<std::string>{"delete score 3", "numperiods 0"}));
  m_tables.m_log.clear();
  EXPECT_EQ(third->SetStats(-1), 1) << "not applied: nothing to take back";
  EXPECT_TRUE(m_tables.m_log.empty());
}

TEST_F(CVXSocPeriodStatsTest, HasEventsAfterStarters) {
  CVXSocPeriod* period = AddPeriod();
  AddEvent(period, kEventHomeStarters, kHome);
  AddEvent(period, kEventVisitorStarters, kVisitor);
  // Two events are present, but line-ups do not count; the first other event changes the answer.
  EXPECT_FALSE(period->HasEventsAfterStarters());
  AddEvent(period, kEventStartOfPlay);
  EXPECT_TRUE(period->HasEventsAfterStarters());
}

}  // namespace
