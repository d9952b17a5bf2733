/*
 * Tests inserting a period in front of the selected object and deleting the selected period, with
 * its plays moved to a neighbour or removed. The fixture builds periods from line-ups and fouls; a
 * test then selects an object, since both operations work on the mediator's selection, and queues
 * the dialog choice or the answer the deletion will ask for. The results are compared as tree
 * shapes, or as full tree text where clock times and positions matter, and the file is checked
 * against the live tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

using soc_mediator_testing::SocMediatorTest;

constexpr const char* kRemovePlays = "This action will permanently remove plays.\nDo you wish to continue?";

class SocPeriodEditingTest : public SocMediatorTest {
 protected:
  // Two players a side on the field, then a plays event of home fouls at
  // the clock times given.
  std::vector<CVXSocSegment*> StartPeriod(std::vector<int32_t> fouls) {
    // The function returns a value, so it can only use EXPECT: a failed entry does not stop it,
    // and callers that need a play must check the pointer.
    EXPECT_EQ(EnterBothStarters(2), 1);
    std::vector<CVXSocSegment*> plays;
    for (int32_t seconds : fouls) plays.push_back(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, seconds));
    return plays;
  }
  // Period 1 closed at 45:00, period 2 with its own line-ups and a foul.
  void TwoPeriods() {
    // The closing play of period 1 comes from AddPeriod(), not from StartPeriod(), so period 2
    // ends without one.
    StartPeriod({600});
    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    StartPeriod({3000});
    ASSERT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5 E5 p13 P2 E8 p12 p12 E9 p12 p12 E1 p5");
  }
  // Counts from 1: Period(1) is the head and Period(2) takes one step. A number past the last
  // period gives null.
  CTavrixPeriod* Period(int number) {
    CTavrixPeriod* period = Root()->GetHeadPeriod();
    for (int i = 1; period && i < number; ++i) period = dynamic_cast<CTavrixPeriod*>(period->GetNext());
    return period;
  }
  void Select(ITavrixEditableObject* object) { m_mediator.SetSelectedObject(object); }
  std::string Home(int index) const { return std::to_string(m_homePlayers[index]); }
  // A side's line-up of two as the tree shows it: the keeper (20), then the
  // second player at `position`; each play's players end in `others`.
  std::string LineupText(bool home, int32_t position, const std::string& others, int32_t seconds) const {
    const std::vector<uint32_t>& players = home ? m_homePlayers : m_visitorPlayers;
    std::string text = platform::Format("  event %d 2 %u\n", home ? 8 : 9, home ? m_home : m_visitor);
    // The first of the two players always has position 20 and only the second one uses `position`.
    // The ids follow `others` inside the brackets, so " 0 0 0" shows four player slots where ""
    // shows one.
    for (int i = 0; i < 2; ++i)
      text += platform::Format("    play 12 %d [%u%s] %d\n", i ? position : 20, players[i], others.c_str(), seconds);
    return text;
  }
};

// The split leaves the foul at 600 in period 1 and closes it at 2700. The selected foul and the
// one after it move to period 2 and their clocks run on from there: 1200 + 2700 = 3900 and 1500 +
// 2700 = 4200. Period 2 also gets line-ups of its own at 2700, the visitor's first.
TEST_F(SocPeriodEditingTest, PeriodInsertedBeforeTheSecondPlayOfAnEvent) {
  const std::vector<CVXSocSegment*> fouls = StartPeriod({600, 1200, 1500});
  const std::string homeTeamPlayer = std::to_string(m_homeTeamPlayer);
  Select(fouls[1]);
  ClearLogs();

  EXPECT_EQ(m_mediator.InsertPeriodBeforeSelection(), 1);
  const std::string plays = "  event 1 1 " + std::to_string(m_home) + "\n";
  const std::string foul = "    play 5 25 [" + Home(1) + "] ";
  const std::string expected = "competition\n"
                               "period 1\n" +
                               LineupText(true, 21, "", 0) +
                               LineupText(false, 21, "", 0) +
                               plays + foul + "600\n" +
                               "    play 13 0 [" + homeTeamPlayer + " 0 0 0] 2700\n" +
                               "period 2\n" +
                               LineupText(false, 24, " 0 0 0", 2700) +
                               LineupText(true, 24, " 0 0 0", 2700) +
                               plays + foul + "3900\n" + foul + "4200\n";
  EXPECT_EQ(LiveTree(), expected);
  EXPECT_EQ(FileTree(), expected);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocPeriodEditingTest, APeriodInsertedEarlierLeavesTheClocksOfLaterPeriods) {
  TwoPeriods();
  CVXSocSegment* second = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 3300);
  ASSERT_NE(second, nullptr);
  // The tail event of period 1 is the one that closes it, so the plays event is the one before,
  // and its last leaf is the foul.
  auto* firstHalfFoul = dynamic_cast<CVXSocSegment*>(Period(1)->GetTailEvent()->GetPrev()->GetLastChildLeaf());
  ASSERT_NE(firstHalfFoul, nullptr);
  Select(firstHalfFoul);

  EXPECT_EQ(m_mediator.InsertPeriodBeforeSelection(), 1);
  // The foul clocked in period 1 runs on from its end; period 2's plays,
  // now in period 3, keep the clocks they were entered with.
  EXPECT_EQ(firstHalfFoul->GetTime().GetTotalSeconds(), 600 + 2700);
  EXPECT_EQ(second->GetPeriodNum(), 3);
  EXPECT_EQ(second->GetTime().GetTotalSeconds(), 3300);
  EXPECT_EQ(FileTree(), LiveTree());
}

// Three attempts are refused but only two messages appear, so one refusal is silent. None of them
// may change the tree.
TEST_F(SocPeriodEditingTest, InsertPeriodRefusesWhatItCannotSplitAt) {
  StartPeriod({600});
  const std::string before = LiveTree();
  EXPECT_EQ(m_mediator.InsertPeriodBeforeSelection(), 0);  // nothing selected
  Select(Period(1));
  EXPECT_EQ(m_mediator.InsertPeriodBeforeSelection(), 0);
  // A line-up with nothing but line-ups after it.
  ASSERT_EQ(m_mediator.DeleteObject(Period(1)->GetTailEvent()), 1);
  Select(Period(1)->GetHeadEvent());
  EXPECT_EQ(m_mediator.InsertPeriodBeforeSelection(), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Please select a play, not a period!\nInsert Period failed!",
                                                         "Invalid object selected.\nInsert Period failed!"}));
  EXPECT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12");
}

// An empty period has no plays to move, so the choice dialog is skipped and just the question is
// asked. With yes, the E5 and p13 of period 1 go too, which leaves that period open again.
TEST_F(SocPeriodEditingTest, DeletingTheLastPeriodRemovesTheClosingPlayBeforeIt) {
  StartPeriod({600});
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5 E5 p13 P2");
  Select(Period(2));

  m_prompt->Answer(platform::IDNO);
  m_mediator.DeleteSelectedPeriod();
  EXPECT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5 E5 p13 P2");

  // The period is still selected after the no, so the second call acts on it without another
  // Select().
  m_prompt->Answer(platform::IDYES);
  m_mediator.DeleteSelectedPeriod();
  EXPECT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5");
  EXPECT_EQ(FileTree(), LiveTree());
  ASSERT_EQ(m_prompt->m_boxes.size(), 2u);
  EXPECT_EQ(m_prompt->m_boxes[1].text, kRemovePlays);
  // The second button is the default, so No is what a careless key press gives.
  EXPECT_EQ(m_prompt->m_boxes[1].buttons, platform::MB_YESNO | platform::MB_DEFBUTTON2);
  EXPECT_EQ(m_dialogs.Count("delete period dialog"), 0);
}

// The events of period 2 are appended to period 1 with their line-ups, and the E5 between them is
// dropped because the joined period no longer ends there. Nothing is lost but that closing play,
// so no question is asked.
TEST_F(SocPeriodEditingTest, PlaysMovedToThePreviousPeriod) {
  TwoPeriods();
  Select(Period(2));
  m_dialogs.m_deleteChoice = IVXSocLineupDialogs::kMoveToPrevious;
  m_mediator.DeleteSelectedPeriod();
  EXPECT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5 E8 p12 p12 E9 p12 p12 E1 p5");
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_TRUE(m_bar.Logged("edit mode 0 1"));
}

// Ends in the same shape as a move to the previous period: the plays of period 1 stand in front of
// those of period 2, and its closing play is gone.
TEST_F(SocPeriodEditingTest, PlaysMovedToTheNextPeriod) {
  TwoPeriods();
  Select(Period(1));
  ClearLogs();
  m_dialogs.m_deleteChoice = IVXSocLineupDialogs::kMoveToNext;
  m_mediator.DeleteSelectedPeriod();
  EXPECT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5 E8 p12 p12 E9 p12 p12 E1 p5");
  EXPECT_EQ(FileTree(), LiveTree());
  // Period 1 went: the in-game lists are emptied.
  EXPECT_TRUE(m_homeInGame.Logged("clear"));
  EXPECT_TRUE(m_visitorInGame.Logged("clear"));
}

TEST_F(SocPeriodEditingTest, PlaysDeletedWithTheirPeriodOrKeptOnCancel) {
  TwoPeriods();
  const std::string before = LiveTree();
  Select(Period(2));
  // The fixture's dialog cancels unless a choice is set, and a cancel leaves the tree alone and
  // asks nothing.
  m_mediator.DeleteSelectedPeriod();  // the dialog is cancelled
  EXPECT_EQ(LiveTree(), before);
  EXPECT_TRUE(m_prompt->Texts().empty());

  // Choosing to delete the plays still needs a yes to the question that follows. The dialog count
  // of 2 covers the cancelled call and this one.
  m_dialogs.m_deleteChoice = IVXSocLineupDialogs::kDeletePlays;
  m_prompt->Answer(platform::IDYES);
  m_mediator.DeleteSelectedPeriod();
  EXPECT_EQ(Shape(), "P1 E8 p12 p12 E9 p12 p12 E1 p5");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kRemovePlays});
  EXPECT_EQ(m_dialogs.Count("delete period dialog"), 2);
}

}  // namespace
