/*
 * Runs the period commands against the soccer mediator fixture, with scripted answers in place of
 * the message boxes and the two windows. A test starts a game, plays on to the period it needs,
 * queues the answers and then calls the command. It then looks at the return value, the clocks
 * shown, the stored NUMPERIODS, the End of Competition plays in the document and the boxes that
 * appeared. Answers have to be queued before the command runs, because the command asks for them
 * while it is running.
 */
#include "soccer/sport/periods/SocPeriodCommands.h"

#include <gtest/gtest.h>

#include <deque>
#include <iterator>
#include <optional>

#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

using soc_mediator_testing::SocMediatorTest;

// Answers the end-time prompt from a script (nullopt: Cancel) and records
// what it offered and whether the goalie decision ran.
class ScriptedWindows : public IVXSocPeriodWindows {
 public:
  // The offered text is recorded before the answer is looked up, so a cancelled prompt counts as
  // an offer too. An empty script also cancels, which keeps the command's loop of repeated
  // questions from running on forever.
  bool AskEndTime(std::string& text) override {
    m_offered.push_back(text);
    if (m_answers.empty() || !m_answers.front()) return false;
    text = *m_answers.front();
    m_answers.pop_front();
    return true;
  }
  void RunGoalieDecision() override { ++m_nGoalieRuns; }

  std::deque<std::optional<std::string>> m_answers;
  std::vector<std::string> m_offered;
  int m_nGoalieRuns = 0;
};

class SocPeriodCommandsTest : public SocMediatorTest {
 protected:
  // Both line-ups and a foul in period 1: the period is in progress.
  void StartGame() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(EnterBothStarters());
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
    // Drops what the set-up logged, so that later checks see the command's own effects.
    ClearLogs();
  }
  // Yes to the question, then the next period with the line-ups of the one
  // before and a foul in it.
  void PlayNextPeriod() {
    m_prompt->Answer(platform::IDYES);
    ASSERT_EQ(m_commands.StartNextPeriod(), 1);
    // The new period needs line-ups and a play before it counts as in progress, which
    // CanStartNextPeriod asks for.
    m_mediator.UsePreviousStarters();
    const int period = GTavrixActiveCompClient::GetOpenPeriod();
    // One minute into the period in elapsed time, for example 5400 + 60 = 5460 in period 3.
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, UVXSocPeriodTimes::StartOf(period) + 60));
    ClearLogs();
  }
  // The game's End of Competition plays as "type sub-type seconds".
  std::vector<std::string> EndPlays() {
    std::vector<std::string> plays;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
      if (auto* play = dynamic_cast<CVXSocSegment*>(node); play && play->GetPlayType() == SOC_PLAY_END_OF_COMPETITION)
        plays.push_back(platform::Format("%d %d %d", play->GetPlayType(), play->GetSubPlayType(),
                                         play->GetTime().GetTotalSeconds()));
    return plays;
  }

  // Declared before m_commands, which keeps a reference to it, so it is built first and destroyed
  // last.
  ScriptedWindows m_windows;
  CVXSocPeriodCommands m_commands{m_mediator, m_windows};
};

// Both clock directions.
class SocPeriodSequenceTest : public SocPeriodCommandsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SocPeriodSequenceTest, EachPeriodStartsAtItsClockAndOvertimesAreCounted) {
  const bool up = GetParam();
  // Set before the game starts, so that the commands read the wanted clock direction from the
  // season's rules.
  SetRules(up ? "CountUpOrDown=1\r\n" : "");
  // A step gives the period just started, its start clock and NUMPERIODS afterwards. Period 2
  // leaves the count at "0" because only overtimes are counted.
  struct Step {
    int period;
    const char* clock;
    const char* numPeriods;
  } const steps[] = {
      {2, "45:00", "0"},
      {3, up ? "90:00" : "10:00", "1"},
      {4, up ? "100:00" : "10:00", "2"},
  };
  StartGame();
  for (const Step& step : steps) {
    ASSERT_TRUE(m_commands.CanStartNextPeriod()) << step.period;
    m_prompt->Answer(platform::IDYES);
    ASSERT_EQ(m_commands.StartNextPeriod(), 1);
    EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), step.period);
    EXPECT_EQ(m_gipBar.m_sClock, step.clock);
    // Both the game-in-progress bar and the entry bar must show the same start clock.
    EXPECT_EQ(m_bar.m_sMainClockText, step.clock);
    EXPECT_EQ(Stored(m_comp, "NUMPERIODS"), step.numPeriods);
    m_mediator.UsePreviousStarters();
    // Puts a play into the new period, without which the check at the top of the next round would
    // fail.
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, UVXSocPeriodTimes::StartOf(step.period) + 60));
  }
  EXPECT_FALSE(m_commands.CanStartNextPeriod()) << "no period after the second overtime";
}

INSTANTIATE_TEST_SUITE_P(BothClocks, SocPeriodSequenceTest, ::testing::Bool());

TEST_F(SocPeriodCommandsTest, StartNextPeriodAsksAndShowsTheStartClock) {
  StartGame();
  // Answering No must leave period 1 open, with the question as the only box shown.
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(m_commands.StartNextPeriod(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"End period 1 and begin next period?"});
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1);

  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  ASSERT_EQ(m_commands.StartNextPeriod(), 1);
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
  EXPECT_EQ(m_gipBar.m_sClock, "45:00");
  EXPECT_EQ(m_bar.m_sMainClockText, "45:00");
  EXPECT_TRUE(m_view.Logged("refresh field"));
}

TEST_F(SocPeriodCommandsTest, StartNextPeriodIsEnabledOnlyWhileAPeriodIsInProgress) {
  EXPECT_FALSE(m_commands.CanStartNextPeriod()) << "nothing entered";
  StartGame();
  EXPECT_TRUE(m_commands.CanStartNextPeriod());
  m_bar.m_bEditMode = 1;
  EXPECT_FALSE(m_commands.CanStartNextPeriod()) << "edit mode";
  m_bar.m_bEditMode = 0;
  m_prompt->Answer(platform::IDYES);
  ASSERT_EQ(m_commands.StartNextPeriod(), 1);
  // Once the period has been started, the command stays disabled until something is entered in it.
  EXPECT_FALSE(m_commands.CanStartNextPeriod()) << "the new period has no plays";
}

TEST_F(SocPeriodCommandsTest, GameFinishedRefusesInEditModeAndWhenNotConfirmed) {
  StartGame();
  EXPECT_TRUE(m_commands.CanFinishGame());
  m_bar.m_bEditMode = 1;
  // No answer is queued here, because edit mode is refused before the question is asked.
  EXPECT_EQ(m_commands.GameFinished(), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Please get out of EDIT mode before setting the Game Finished statistics!"});
  m_bar.m_bEditMode = 0;
  m_prompt->Clear();
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(m_commands.GameFinished(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure you want to end the game?"});
  EXPECT_TRUE(EndPlays().empty());
  EXPECT_EQ(m_windows.m_nGoalieRuns, 0);
  EXPECT_FALSE(GTavrixActiveCompClient::IsCompFinished());
}

TEST_F(SocPeriodCommandsTest, GameFinishedInRegulationWritesTheEndOfTheGameUnasked) {
  EXPECT_FALSE(m_commands.CanFinishGame()) << "no line-ups";
  StartGame();
  PlayNextPeriod();
  // A running clock in period 2 must not bring up the prompt, which is kept for overtimes.
  m_gipBar.m_sClock = "07:30";
  m_prompt->Answer(platform::IDYES);
  ASSERT_EQ(m_commands.GameFinished(), 1);
  // Type 14, sub-type 25 and the end of the second half, 2 * 45 * 60 = 5400 seconds, not the 07:30
  // on the bar.
  EXPECT_EQ(EndPlays(), std::vector<std::string>{"14 25 5400"});
  EXPECT_TRUE(m_windows.m_offered.empty());
  EXPECT_EQ(m_windows.m_nGoalieRuns, 1);
  EXPECT_TRUE(GTavrixActiveCompClient::IsCompFinished());
  EXPECT_FALSE(m_commands.CanFinishGame());
  EXPECT_FALSE(m_commands.CanStartNextPeriod());
}

// One way of ending a game in the first overtime: the season's rules, the clock on the bar, the
// scorer's answers, the refusals they cause and the play expected at the end.
struct SOvertimeEnd {
  const char* rules;
  const char* clock;  // the game-in-progress bar's clock
  std::vector<std::optional<std::string>> answers;
  std::vector<std::string> errors;
  const char* end;  // null: cancelled
};

// Counting down, the accepted 03:15 ends the game at 6000 - 195 = 5805; counting up, 95:45 is kept
// as 95 * 60 + 45 = 5745. The rows without answers expect no prompt and the full overtime, 6000.
// The row with nullopt cancels after one refusal and must add no play.
const SOvertimeEnd kOvertimeEnds[] = {
    {"",
     "07:30",
     {"7:30", "12:00", "03:15"},
     {"Please use the correct format ##:##", "That time was out of range must be less than 10 minutes."},
     "14 25 5805"},
    {"", "", {}, {}, "14 25 6000"},
    {"", "00:00", {}, {}, "14 25 6000"},
    {"", "07:30", {"7:30", std::nullopt}, {"Please use the correct format ##:##"}, nullptr},
    {"CountUpOrDown=1\r\n",
     "95:30",
     {"90:00", "95:45"},
     {"That time was out of range must be between 90:01 and 100:00."},
     "14 25 5745"},
};

class SocOvertimeEndTest : public SocPeriodCommandsTest, public ::testing::WithParamInterface<int> {};

TEST_P(SocOvertimeEndTest, GameFinishedInOvertimeTakesTheScoreboardTime) {
  const SOvertimeEnd& c = kOvertimeEnds[GetParam()];
  SetRules(c.rules);
  StartGame();
  // Called twice to get from period 1 to period 3, the first overtime.
  PlayNextPeriod();
  PlayNextPeriod();
  ASSERT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 3);
  m_gipBar.m_sClock = c.clock;
  m_windows.m_answers.assign(c.answers.begin(), c.answers.end());
  m_prompt->Answer(platform::IDYES);

  EXPECT_EQ(m_commands.GameFinished(), c.end ? 1 : 0);
  // The question, then each refusal as an error box (the game's end may
  // ask more of its own afterwards).
  std::vector<std::string> expected = {"Are you sure you want to end the game?"};
  expected.insert(expected.end(), c.errors.begin(), c.errors.end());
  // Makes sure that the resize below only cuts off later boxes and never pads the list with empty
  // texts.
  ASSERT_GE(m_prompt->m_boxes.size(), expected.size());
  std::vector<std::string> shown = m_prompt->Texts();
  shown.resize(expected.size());
  EXPECT_EQ(shown, expected);
  // Starts at 1 because box 0 is the Yes/No question, which has other buttons.
  for (size_t i = 1; i < expected.size(); ++i) {
    EXPECT_EQ(m_prompt->m_boxes[i].buttons, platform::MB_OK | platform::MB_ICONERROR);
  }
  if (!c.answers.empty()) {
    EXPECT_EQ(m_windows.m_offered.front(), c.clock) << "the prompt offers the bar's clock";
  }
  // One offer for each scripted answer, a cancel included, shows that the prompt came back after a
  // refusal and stopped after an accepted time.
  EXPECT_EQ(m_windows.m_offered.size(), c.answers.size());
  EXPECT_EQ(EndPlays(), c.end ? std::vector<std::string>{c.end} : std::vector<std::string>{});
  EXPECT_EQ(m_windows.m_nGoalieRuns, c.end ? 1 : 0);
  EXPECT_EQ(GTavrixActiveCompClient::IsCompFinished(), c.end != nullptr);
}

// The range follows the table's size, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, SocOvertimeEndTest, ::testing::Range(0, static_cast<int>(std::size(kOvertimeEnds))));

}  // namespace
