// A game entered through the mediator and the real play-by-play editor: the
// document, the tree and the mediator's positions stay in step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediatorFixture.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"

namespace mediator_testing {
namespace {

// Takes its panes, document and mediator from GameTest but works with the real tree editor in
// place of the linking mock, so the tests can compare the tree text as well as the mediator's
// positions.
class MediatorEditorTest : public GameTest {
 protected:
  // Period 1: a start of play with a home play, both line-ups entered
  // afterwards, then a visiting substitution.
  void EnterGame() {
    m_mediator.Initialize();
    m_mediator.AddPeriod(new CTavrixPeriod(1));
    m_mediator.AddEvent(new CTavrixEvent(kEventStartOfPlay, TTmID(kHome)));
    m_play = new CTavrixSegment(TTmID(kHome), TPlayTuple(2, 1));
    // An ASSERT that fails here only leaves EnterGame; the test body that called it still goes on.
    ASSERT_EQ(m_mediator.AddSegment(m_play), 1);
    // Entered after the play, yet this line-up's event goes to the front of the period. The home
    // line-up that follows goes behind it, which gives the order of kEnteredTree.
    ASSERT_EQ(m_mediator.AddStarter(new CTavrixSegment(TTmID(kVisitor), TPlayTuple(8, 1))), 1);
    ASSERT_EQ(m_mediator.AddStarter(new CTavrixSegment(TTmID(kHome), TPlayTuple(8, 1))), 1);
    m_sub = new CTavrixSegment(TTmID(kVisitor), TPlayTuple(6, 1));
    ASSERT_EQ(m_mediator.AddSub(m_sub), 1);
  }

  CTavrixMemoryTreeItems m_items;
  // Declared after m_items because it is constructed over them, and so it is also destroyed before
  // them.
  CTavrixPbpTreeCtrl m_editor{m_items};
  CTavrixSegment* m_play = nullptr;
  CTavrixSegment* m_sub = nullptr;
};

// Each level is indented by two spaces. Plays all print as "A Play", so a dump proves where plays
// hang and how many there are, not which ones they are; the tests compare pointers for that.
const char* const kEnteredTree =
    "Visitors at Home Town\n"
    "  A Period\n"
    "    VIS starters\n"
    "      A Play\n"
    "    HOM starters\n"
    "      A Play\n"
    "    Start of a play\n"
    "      A Play\n"
    "    Substitutions\n"
    "      A Play\n";

TEST_F(MediatorEditorTest, LineupsGoInFrontOfThePeriodAndSubstitutionsIntoTheirOwnEvent) {
  EnterGame();
  EXPECT_EQ(m_items.Dump(), kEnteredTree);
  EXPECT_EQ(m_mediator.GetCurrentSegment(), m_sub);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), m_sub->GetParent());
  EXPECT_EQ(m_mediator.GetStartersEvent(TTmID(kVisitor)), Root()->GetHeadPeriod()->GetHeadEvent());
}

TEST_F(MediatorEditorTest, DeletingAPlaySelectsTheOneLeftAndMovesTheCurrentPlay) {
  EnterGame();
  EXPECT_EQ(m_mediator.DeleteObject(m_sub), 1);
  // The play deleted was the current one, so the position falls back to the play of the event in
  // front.
  EXPECT_EQ(m_mediator.GetCurrentSegment(), m_play);
  EXPECT_EQ(m_mediator.m_changed.size(), 1u);  // the substitutions event lost its play
  EXPECT_EQ(m_bar.m_pShown, m_play);
}

TEST_F(MediatorEditorTest, ADeletedLineupIsNoLongerItsTeamsStarters) {
  const char* const kNewLineup = "Visitors at Home Town\n  A Period\n    HOM starters\n      A Play\n";
  // The line-up alone, or the period that holds it; no play is left to select.
  for (bool wholePeriod : {false, true}) {
    SCOPED_TRACE(wholePeriod);
    // Both turns share one fixture, so each starts from an emptied document and freshly
    // initialized positions.
    m_document.DeleteContents();
    m_mediator.Initialize();
    m_mediator.AddPeriod(new CTavrixPeriod(1));
    ASSERT_EQ(m_mediator.AddStarter(new CTavrixSegment(TTmID(kHome), TPlayTuple(8, 1))), 1);
    CTavrixEvent* starters = m_mediator.GetStartersEvent(TTmID(kHome));
    ASSERT_NE(starters, nullptr);

    auto* doomed = wholePeriod ? static_cast<ITavrixEditableObject*>(starters->GetParent()) : starters;
    // The answer 0 means that no play is left to select, not that the deletion failed: the line-up
    // is gone right after it.
    EXPECT_EQ(m_mediator.DeleteObject(doomed), 0);
    EXPECT_EQ(m_mediator.GetStartersEvent(TTmID(kHome)), nullptr);
    // The deleted period took its events with it, so the next line-up needs a new period to go
    // into.
    if (wholePeriod) m_mediator.AddPeriod(new CTavrixPeriod(1));
    ASSERT_EQ(m_mediator.AddStarter(new CTavrixSegment(TTmID(kHome), TPlayTuple(8, 2))), 1);
    EXPECT_EQ(m_items.Dump(), kNewLineup);
  }
}

TEST_F(MediatorEditorTest, RebuildCompShowsTheSameTreeAgainWithOneChangeMessage) {
  EnterGame();
  // Drops the messages posted while the game was entered, so that the count below is the rebuild's
  // alone.
  m_prompt->Clear();
  m_mediator.RebuildComp(1);
  EXPECT_EQ(m_items.Dump(), kEnteredTree);
  EXPECT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_mediator.GetCurrentSegment(), m_sub);
}

}  // namespace
}  // namespace mediator_testing
