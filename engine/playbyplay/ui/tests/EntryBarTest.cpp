// The play entry bar's state machine, keys, entry, edit and find modes.
#include "EntryBarFixture.h"
#include "engine/foundation/tree/UndoableObjectAction.h"

namespace entry_testing {
namespace {

// The pair is built in halves: Shot supplies play 7 and Wide supplies sub-play 8, giving (7, 8).
// Enter is judged again after each click and each change of text. It needs both halves and the
// cells the current play requires, so moving from Shot to Foul disables it although the pair stays
// complete.
TEST_F(EntryBarTest, EnterWaitsForThePairAndTheRequiredCells) {
  CTestEntryBar& bar = *m_bar;
  EXPECT_FALSE(bar.GetEnterButton().isEnabled());
  Type(bar.m_offense, "7");
  Click(bar.m_btnShot);
  EXPECT_FALSE(bar.GetEnterButton().isEnabled());  // sub-play 0
  Click(bar.m_btnWide);
  EXPECT_TRUE(bar.GetEnterButton().isEnabled());  // the defender is optional for a shot
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(7, 8));
  Click(bar.m_btnFoul);  // a play button keeps the sub-play
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(5, 8));
  EXPECT_FALSE(bar.GetEnterButton().isEnabled());  // a foul needs the defender
  Type(bar.m_defense, "9");
  EXPECT_TRUE(bar.GetEnterButton().isEnabled());
  Key(bar.m_defense, Qt::Key_G, Qt::ShiftModifier);  // a sub-play button keeps the play
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(5, 9));
  bar.m_defense.clear();  // clearing a required cell disables Enter at once
  EXPECT_FALSE(bar.GetEnterButton().isEnabled());
}

// Goal is pressed after Shot and must not release it. Shot looks only at the play half of the
// pair, so a change of sub-play leaves its check at 1, while Foul, with another play, stays at 0.
TEST_F(EntryBarTest, PlayTypeButtonsCompareThePlayAlone) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  Click(bar.m_btnGoal);
  EXPECT_EQ(bar.m_btnShot.GetCheck(), 1);
  EXPECT_EQ(bar.m_btnGoal.GetCheck(), 1);
  EXPECT_EQ(bar.m_btnWide.GetCheck(), 0);
  EXPECT_EQ(bar.m_btnFoul.GetCheck(), 0);
}

TEST_F(EntryBarTest, KeyboardTable) {
  CTestEntryBar& bar = *m_bar;
  // An event is open here, so the missing play further down is due to the disabled Enter button
  // and not to a refusal by the mediator.
  StartEvent();
  Key(bar.m_offense, Qt::Key_S, Qt::NoModifier, true);  // a held key presses nothing again
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(0, 0));
  Key(bar.m_offense, Qt::Key_S, Qt::ShiftModifier);  // no modifier asked: not with Shift
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(0, 0));
  Key(bar.m_offense, Qt::Key_G);  // Shift asked: not without
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(0, 0));
  Key(bar.m_offense, Qt::Key_S);
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(7, 0));

  // Enter and Esc are swallowed while their buttons are disabled.
  Key(bar.m_offense, Qt::Key_Return);
  Key(bar.m_offense, Qt::Key_Escape);
  EXPECT_EQ(LastPlay(), nullptr);
  EXPECT_TRUE(m_mediator.m_log.empty());

  // Three of these four presses count, yet the log holds four entries, because one command writes
  // two. A repeat that got through would show up as an extra entry.
  Key(bar, Qt::Key_L, Qt::ControlModifier);
  Key(bar, Qt::Key_E, Qt::ControlModifier);
  Key(bar, Qt::Key_E, Qt::ControlModifier, true);  // Ctrl+E ignores auto-repeats
  Key(bar, Qt::Key_X, Qt::ControlModifier);
  // Editing the last play selects it.
  EXPECT_EQ(m_mediator.m_log, (std::vector<std::string>{"edit last", "select last", "select last", "delete last"}));
}

TEST_F(EntryBarTest, EnterHandsThePlayToTheMediator) {
  StartEvent();
  // EnterShot types and enters the shot through the bar, then returns the play that was stored, or
  // null if there is none.
  CTavrixSegment* play = EnterShot();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->GetPlayTuple(), TPlayTuple(7, 8));
  // The play stores player ids, not the typed jerseys: number 7 of the home team is player 11.
  EXPECT_EQ(play->GetPlayer(0), TPlrID(11));
  EXPECT_EQ(play->GetPlayer(1), TPlrID(22));
  EXPECT_EQ(m_bar->m_offense.text(), "");  // the players are cleared
  // This is the bar's own log, separate from the mediator's. After a stored play the pair falls
  // back to (0, 0), which also disables Enter until a new pair is chosen.
  EXPECT_EQ(m_bar->m_log.back(), "start next");
  EXPECT_EQ(m_bar->GetPlayPair(), TPlayTuple(0, 0));
  EXPECT_FALSE(m_bar->GetEnterButton().isEnabled());
}

TEST_F(EntryBarTest, ARefusedPlayClearsThePlayersAndRestoresTheMediator) {
  EnterShot();  // no event yet: the mediator refuses
  EXPECT_EQ(LastPlay(), nullptr);
  EXPECT_EQ(m_mediator.m_log, std::vector<std::string>{"restore"});
  EXPECT_EQ(m_bar->m_offense.text(), "");
}

// Two players share number 5, so Enter has to ask which one is meant. With no answer set, the
// selection yields nobody and the entry stops before anything reaches the mediator. Unlike a
// refused play, the jersey and the pair stay in place for another try.
TEST_F(EntryBarTest, AnUnresolvedJerseyStoresNothingAndKeepsTheEntry) {
  StartEvent();
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  Click(bar.m_btnWide);
  Type(bar.m_offense, "5");  // Cole and Dunn wear it
  Key(bar.m_offense, Qt::Key_Return);
  EXPECT_EQ(m_select.m_prompts, std::vector<std::string>{"Select Appropriate Offensive Player"});
  EXPECT_EQ(m_select.m_nOffered, 2);
  EXPECT_EQ(LastPlay(), nullptr);
  EXPECT_EQ(bar.m_offense.text(), "5");
  EXPECT_EQ(bar.GetPlayPair(), TPlayTuple(7, 8));

  // The second Enter works on the entry kept from the first one. Nothing is typed again, and only
  // the selector's answer has changed.
  m_select.m_answer = TPlrID(14);
  Key(bar.m_offense, Qt::Key_Return);
  ASSERT_NE(LastPlay(), nullptr);
  EXPECT_EQ(LastPlay()->GetPlayer(0), TPlrID(14));
  EXPECT_EQ(LastPlay()->GetPlayer(1), TPlrID());  // an empty cell gives 0
}

// Differs from an ordinary segment only in reporting itself as a null play, so it can be shown in
// the bar with a normal pair.
class CNullPlay : public CTavrixSegment {
 public:
  using CTavrixSegment::CTavrixSegment;
  int IsNullPlay() const override { return 1; }
};

TEST_F(EntryBarTest, EditingAStoredPlayChangesItWithOneUndoStep) {
  StartEvent();
  CTavrixSegment* play = EnterShot();
  ASSERT_NE(play, nullptr);
  // The time is set before the edit so that the checks below can tell whether replacing the play
  // pair carries the stored minutes and seconds through unchanged.
  play->SetPlayMinutes(12);
  play->SetPlaySeconds(34);
  CTestEntryBar& bar = *m_bar;
  ASSERT_EQ(bar.ShowObject(play), 1);
  EXPECT_TRUE(bar.GetEditMode());
  EXPECT_EQ(bar.m_offense.text(), "7");
  EXPECT_EQ(bar.m_offenseName.text(), "Adams");
  EXPECT_EQ(bar.m_offenseName.GetBackground(), QColor(255, 255, 0));
  EXPECT_TRUE(bar.GetCancelButton().isVisible());
  EXPECT_TRUE(bar.GetEnterButton().isEnabled());
  Screenshot();  // edit mode

  Key(bar, Qt::Key_X, Qt::ControlModifier);  // deletes nothing in edit mode
  EXPECT_TRUE(m_mediator.m_log.empty());
  // Only the play half changes, so the stored (7, 8) must come out as (5, 8).
  Click(bar.m_btnFoul);
  Key(bar.m_offense, Qt::Key_Return);
  EXPECT_FALSE(bar.GetEditMode());
  EXPECT_EQ(play->GetPlayTuple(), TPlayTuple(5, 8));
  EXPECT_EQ(play->GetPlayMinutes(), 12);
  EXPECT_EQ(play->GetPlaySeconds(), 34);
  ASSERT_NE(m_mediator.PeekAction(), nullptr);
  EXPECT_EQ(m_mediator.PeekAction()->GetObject(), play);
  // The action on top has no predecessor, so the whole edit is a single step: one undo covers it.
  EXPECT_EQ(m_mediator.PeekAction()->GetPrevious(), nullptr);
  EXPECT_EQ(m_mediator.m_changed, std::vector<ITavrixEditableObject*>{play});
  EXPECT_EQ(m_mediator.m_log.back(), "restore");

  // This play lives on the stack while the bar belongs to the fixture, so Esc ends edit mode
  // before the play goes out of scope.
  CNullPlay null(TTmID(kHome), TPlayTuple(7, 8));
  bar.ShowObject(&null);
  EXPECT_FALSE(bar.GetEnterButton().isEnabled());
  Key(bar, Qt::Key_Escape);
  EXPECT_FALSE(bar.GetEditMode());
}

TEST_F(EntryBarTest, FindModeShowsAMatchOrSaysThereIsNone) {
  StartEvent();
  CTavrixSegment* play = EnterShot();
  CTestEntryBar& bar = *m_bar;
  bar.SetFindMode(1);
  EXPECT_FALSE(bar.GetEnterButton().isVisible());
  EXPECT_TRUE(bar.findChild<QPushButton*>("Find")->isVisible());
  // No sub-play is chosen, yet the search finds the stored (7, 8): a search does not need the
  // complete pair that Enter demands.
  Click(bar.m_btnShot);
  Type(bar.m_offense, "7");
  Screenshot();  // find mode
  Click(*bar.findChild<QPushButton*>("Find"));
  EXPECT_EQ(bar.GetDisplayedPlay(), play);
  EXPECT_EQ(m_editor.GetSelectedObject(), play);
  EXPECT_TRUE(bar.findChild<QPushButton*>("Change")->isEnabled());
  // The search goes on from the play already displayed. With one stored play there is nothing
  // further, so the prompt appears and the bar leaves find mode.
  Click(*bar.findChild<QPushButton*>("Find"));  // no further match
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Can't find specified play"});
  EXPECT_FALSE(bar.GetFindMode());
}

TEST_F(EntryBarTest, RowsFollowTheClientHeight) {
  m_bar->resize(720, 128);
  const std::vector<QRect>& rows = m_bar->GetRowRects();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].top(), 4);
  EXPECT_EQ(rows[1].top(), 25);
  // QRect::bottom() is the last pixel inside, so 1 is added to get the edge. Row 1 runs from 25 to
  // 45, which is 20 pixels, and the right edge 716 is the width of 720 less the margin of 4.
  EXPECT_EQ(rows[1].bottom() + 1, 45);
  EXPECT_EQ(rows[1].left(), 4);
  EXPECT_EQ(rows[1].right() + 1, 716);
}

TEST_F(EntryBarTest, IdleWithAPlayChosen) {
  Click(m_bar->m_btnShot);
  Screenshot();
}

}  // namespace
}  // namespace entry_testing
