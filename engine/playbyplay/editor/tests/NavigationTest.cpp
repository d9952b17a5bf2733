// What the editor makes of keys, clicks and hovering, and the marks, texts
// and selection it keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"

namespace editor_testing {
namespace {

using Objects = std::vector<ITavrixEditableObject*>;

// Each row sets its own starting selection and sends one key, so the rows do not depend on each
// other. The keys are the virtual key codes 37 left, 38 up, 39 right and 40 down; 36 stands for a
// key the editor ignores.
TEST_F(EditorTest, ArrowKeysMoveTheSelectionAndShowAPlay) {
  BuildGame();
  struct Case {
    const char* name;
    ITavrixEditableObject* from;
    uint32_t key;
    ITavrixEditableObject* selected;
    ITavrixEditableObject* shown;  // null: nothing shown
  };
  // What is selected and what is shown can differ: down from the last play of the first period
  // selects the period that follows, while the play shown is m_plays[3] inside it.
  const Case cases[] = {
      {"left to the event", m_plays[1], 37, m_events[0], m_plays[0]},
      {"up to the play before", m_plays[2], 38, m_plays[1], m_plays[1]},
      {"up on the first play", m_plays[0], 38, m_plays[0], nullptr},
      {"right into the event", m_events[1], 39, m_plays[2], m_plays[2]},
      {"right on a play", m_plays[0], 39, m_plays[0], nullptr},
      {"down to the next period", m_plays[2], 40, Root()->GetTailPeriod(), m_plays[3]},
      {"down on the last play", m_plays[3], 40, m_plays[3], nullptr},
      {"another key", m_plays[1], 36, m_plays[1], nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_editor.SetSelectedObject(c.from);
    // The mediator's record grows from row to row, so it is emptied to compare this key's effect
    // alone.
    m_mediator->m_shown.clear();
    m_editor.OnKeyDown(c.key, 1, 0);
    EXPECT_EQ(m_editor.GetSelectedObject(), c.selected);
    // An object's index is the handle of its tree item, so the tree's selection can be checked
    // against the object.
    EXPECT_EQ(m_items.GetSelectedItem(), c.selected->GetIndex());
    EXPECT_EQ(m_mediator->m_shown, c.shown ? Objects{c.shown} : Objects{});
  }
}

TEST_F(EditorTest, ARepeatedKeyMovesOncePerRepeatAndNothingMovesWithoutASelection) {
  BuildGame();
  m_editor.OnKeyDown(38, 1, 0);
  EXPECT_TRUE(m_mediator->m_shown.empty());

  m_editor.SetSelectedObject(m_plays[3]);
  // The second argument is the repeat count. Two steps up from m_plays[3] pass m_plays[2] and end
  // on m_plays[1], and both are shown on the way.
  m_editor.OnKeyDown(38, 2, 0);
  EXPECT_EQ(m_editor.GetSelectedObject(), m_plays[1]);
  EXPECT_EQ(m_mediator->m_shown, (Objects{m_plays[2], m_plays[1]}));
}

TEST_F(EditorTest, AClickOnALabelShowsTheObjectAndSelectsIt) {
  BuildGame();
  m_editor.OnLeftButtonDown(m_plays[2]->GetIndex());
  EXPECT_EQ(m_mediator->m_shown, Objects{m_plays[2]});
  EXPECT_EQ(m_editor.GetSelectedObject(), m_plays[2]);
  EXPECT_EQ(m_bar.m_log.back(), "focus");

  // Showing refused, or a click beside the labels: no selection.
  m_mediator->m_nShowResult = 0;
  // m_plays[2] is still selected here, so a refused click does not fall back to the earlier
  // selection but clears it.
  m_editor.OnLeftButtonDown(m_plays[1]->GetIndex());
  EXPECT_EQ(m_editor.GetSelectedItem(), 0u);
  m_mediator->m_nShowResult = 1;
  m_editor.SetSelectedObject(m_plays[1]);
  // Handle 0 means that no label was hit. A play is selected first so that the clearing can be
  // seen.
  m_editor.OnLeftButtonDown(0);
  EXPECT_EQ(m_editor.GetSelectedItem(), 0u);
  // The two are m_plays[2] and the refused m_plays[1]: the mediator records a request it turns
  // down, and neither SetSelectedObject nor the click on 0 asks it to show anything.
  EXPECT_EQ(m_mediator->m_shown.size(), 2u);

  m_bar.m_log.clear();
  m_editor.OnLeftButtonDoubleClick();
  EXPECT_EQ(m_bar.m_log, std::vector<std::string>{"focus"});
}

TEST_F(EditorTest, HoveringTellsTheMediatorWhenThePointerReachesOrLeavesALabel) {
  BuildGame();
  const uint32_t play = m_plays[0]->GetIndex();
  m_editor.OnMouseMove(play);
  m_editor.OnMouseMove(play);  // resting on the same label
  EXPECT_EQ(m_mediator->m_status, Objects{m_plays[0]});
  EXPECT_EQ(m_editor.GetHoverItem(), play);

  // Moving straight from one label to another reports the new object alone; null is reported when
  // the pointer ends on no label.
  m_editor.OnMouseMove(m_events[0]->GetIndex());
  m_editor.OnMouseMove(0);
  EXPECT_EQ(m_mediator->m_status, (Objects{m_plays[0], m_events[0], nullptr}));
  EXPECT_EQ(m_editor.GetHoverItem(), 0u);
}

TEST_F(EditorTest, WithoutAMediatorNothingIsShownAndDeletingStillWorks) {
  BuildGame();
  m_mediator.reset();
  m_editor.OnLeftButtonDown(m_plays[0]->GetIndex());
  EXPECT_EQ(m_editor.GetSelectedItem(), 0u);
  m_editor.OnMouseMove(m_plays[0]->GetIndex());
  // Deletion does not depend on the mediator, and the selection moves to the play after the
  // deleted one.
  EXPECT_EQ(m_editor.DeleteObject(m_plays[0], 1), 1);
  EXPECT_EQ(m_editor.GetSelectedObject(), m_plays[1]);
  EXPECT_EQ(m_editor.SelectLastObject(), 0);
}

TEST_F(EditorTest, MarksAreBoldItemsAndClearMarksUnmarksTheWholeGame) {
  BuildGame();
  // MarkAll reaches the plays below the event, which is why m_plays[1] is bold too, but not the
  // neighbouring event.
  m_editor.MarkAll(m_events[0], 1);
  m_editor.MarkObject(m_plays[3], 1);
  EXPECT_TRUE(m_items.Find(m_events[0]->GetIndex())->bold);
  EXPECT_TRUE(m_items.Find(m_plays[1]->GetIndex())->bold);
  EXPECT_FALSE(m_items.Find(m_events[1]->GetIndex())->bold);

  m_editor.ClearMarks();
  EXPECT_EQ(m_items.Dump().find("[b]"), std::string::npos) << m_items.Dump();
}

TEST_F(EditorTest, ANewItemTextGoesToTheWebcastsAsAChangedLine) {
  BuildGame();
  m_webCast.m_bNative = 0;
  m_editor.SetItemText(m_plays[0]->GetIndex(), "Play 1 changed");

  EXPECT_EQ(m_items.Find(m_plays[0]->GetIndex())->text, "Play 1 changed");
  EXPECT_TRUE(m_webCast.m_lines.empty());
  // With m_bNative at 0 the first webcast gets no line, so the single line is looked for in m_pda.
  ASSERT_EQ(m_pda.m_lines.size(), 1u);
  const CRecordingWebCast::AddedLine& line = m_pda.m_lines[0];
  EXPECT_EQ(line.parent, -3);
  EXPECT_EQ(line.index, -3);
  EXPECT_EQ(line.item, m_plays[0]->GetIndex());
  EXPECT_EQ(line.team, kHome);
  EXPECT_EQ(line.text, "Play 1 changed");
  EXPECT_EQ(line.extra, "extra 1");
}

TEST_F(EditorTest, SelectLastObjectSelectsAndShowsTheLastPlayOnly) {
  BuildGame();
  EXPECT_EQ(m_editor.SelectLastObject(), 1);
  EXPECT_EQ(m_editor.GetSelectedObject(), m_plays[3]);
  EXPECT_EQ(m_mediator->m_shown, Objects{m_plays[3]});

  m_mediator->m_nShowResult = 0;
  EXPECT_EQ(m_editor.SelectLastObject(), 0);

  // An event without plays as the last object makes the call fail; it does not search back for
  // m_plays[3]. The selection is emptied beforehand to show that the failed call sets none.
  AddEvent(Root()->GetTailPeriod(), 4);  // the game now ends with an event
  m_editor.SetSelectedObject(nullptr);
  EXPECT_EQ(m_editor.SelectLastObject(), 0);
  EXPECT_EQ(m_editor.GetSelectedItem(), 0u);
}

}  // namespace
}  // namespace editor_testing
