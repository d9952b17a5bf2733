// Deleting through the editor: statistics, tree item, webcast lines and the
// node go together; the next play is selected; a deleted event's
// game-in-progress state flows on; items removed and rebuilt without
// changing the document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"

namespace editor_testing {
namespace {

TEST_F(EditorTest, DeletingAPlayRemovesItEverywhereAndSelectsTheNextPlay) {
  BuildGame();
  m_plays[0]->SetStats(1);
  // Both ids are read before the deletion, because the play must not be touched after it.
  const uint32_t item = m_plays[0]->GetIndex();
  const uint32_t webCastId = m_plays[0]->GetWebCastId();

  ASSERT_EQ(m_editor.DeleteObject(m_plays[0], 1), 1);

  EXPECT_EQ(m_events[0]->NumberOfSegments(), 1);
  EXPECT_EQ(m_items.Find(item), nullptr);
  EXPECT_EQ(SavedTree().find("Play 1"), std::string::npos);
  EXPECT_EQ(m_webCast.m_deletedLines, std::vector<int32_t>{static_cast<int32_t>(item)});
  EXPECT_EQ(m_pda.m_deletedLines, std::vector<int32_t>{static_cast<int32_t>(item)});
  EXPECT_EQ(m_webCast.m_deleted, std::vector<std::string>{"plays:" + std::to_string(webCastId)})
      << "the root name of the CSTV list";
  // The change is reported for the event that stays, not for the play that is gone.
  EXPECT_EQ(m_mediator->m_changed, std::vector<ITavrixEditableObject*>{m_events[0]});
  EXPECT_EQ(m_mediator->m_nRestored, 1);
  EXPECT_EQ(m_mediator->m_shown, std::vector<ITavrixEditableObject*>{m_plays[1]});
  EXPECT_EQ(m_editor.GetSelectedObject(), m_plays[1]);
}

TEST_F(EditorTest, DeletingTheLastPlaySelectsThePlayBeforeIt) {
  BuildGame();
  // Play 4 is the only play of Event 3, so the play before it is found across the period boundary,
  // in Event 2.
  ASSERT_EQ(m_editor.DeleteSegment(m_plays[3], 1), 1);
  EXPECT_EQ(m_editor.GetSelectedObject(), m_plays[2]);
  EXPECT_EQ(m_mediator->m_shown, std::vector<ITavrixEditableObject*>{m_plays[2]});
}

TEST_F(EditorTest, DeletingTheOnlyPlayLeavesEditModeAndReturnsZero) {
  // Built by hand, since BuildGame would leave other plays to select.
  CTavrixEvent* event = AddEvent(AddPeriod(1), 1);
  CEditorTestPlay* play = AddPlay(event, 1);
  m_bar.m_bEditMode = 1;

  // The 0 does not mean that the deletion failed: the play is gone, as the checks below show, but
  // there is no other play to go on with.
  EXPECT_EQ(m_editor.DeleteObject(play, 1), 0);

  EXPECT_EQ(m_bar.m_bEditMode, 0);
  EXPECT_TRUE(m_bar.Logged("edit mode 0 1"));
  EXPECT_EQ(event->NumberOfSegments(), 0);
  EXPECT_TRUE(m_mediator->m_shown.empty());
  EXPECT_EQ(m_items.Dump(), "Visitors at Home Town\n  Period 1\n    Event 1\n");
}

TEST_F(EditorTest, DeletingWithoutSelectingNextLeavesEditMode) {
  BuildGame();
  m_bar.m_bEditMode = 1;
  // The second argument asks for no selection, so the result is 0 although Play 1 remains.
  EXPECT_EQ(m_editor.DeleteObject(m_plays[1], 0), 0);
  EXPECT_EQ(m_bar.m_bEditMode, 0);
  EXPECT_EQ(m_events[0]->NumberOfSegments(), 1);
  EXPECT_TRUE(m_mediator->m_shown.empty());
}

TEST_F(EditorTest, DeletingAnEventBetweenTwoHandsTheStateOfTheEarlierOneOn) {
  BuildGame();
  auto* third = AddEvent(static_cast<CTavrixPeriod*>(m_events[0]->GetParent()), 4);
  // Both ways of deleting must hand the state on. Each pass inserts a fresh middle event, because
  // the previous one was deleted.
  for (bool throughDeleteEvent : {false, true}) {
    SCOPED_TRACE(throughDeleteEvent);
    // Reset so that the second pass cannot succeed on the value left by the first.
    third->m_nStartState = -1;
    auto* middle = new CEditorTestEvent(5);
    ASSERT_EQ(m_editor.InsertEvent(middle, third), 1);  // between Event 2 and Event 4
    const int result =
        throughDeleteEvent ? m_editor.DeleteEvent(middle, 1) : m_editor.DeleteObject(middle, 1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m_events[1]->GetNext(), third);
    // An event hands on ten times its number, so Event 2 gives 20; a 50 would come from the
    // deleted Event 5.
    EXPECT_EQ(third->m_nStartState, 20);  // after Event 2
  }
}

TEST_F(EditorTest, DeletingAPeriodTakesItsEventsAndPlaysAlong) {
  BuildGame();
  // Read now, because deleting the period takes Play 4 with it.
  const uint32_t play = m_plays[3]->GetIndex();
  CTavrixPeriod* second = Root()->GetTailPeriod();
  // The mediator keeps Event 3 as a line-up: it forgets it only with its period.
  const TTmID team = m_events[2]->GetTeamid();
  m_mediator->SetStartersEvent(m_events[2]);
  // Deleting a play elsewhere must leave the line-up alone, which separates this case from the
  // period's deletion below.
  ASSERT_EQ(m_editor.DeleteObject(m_plays[0], 0), 0);
  EXPECT_EQ(m_mediator->GetStartersEvent(team), m_events[2]);
  // From here on m_events[2] and m_plays[3] point to deleted nodes and must not be used.
  ASSERT_EQ(m_editor.DeletePeriod(second, 1), 1);
  EXPECT_EQ(m_mediator->GetStartersEvent(team), nullptr);
  EXPECT_EQ(Root()->NumberOfPeriods(), 1);
  EXPECT_EQ(m_items.Find(play), nullptr);
  // The last event is Event 2 again: a new play without a place goes there.
  auto* next = new CEditorTestPlay(9);
  ASSERT_EQ(m_editor.AddSegment(next, 0u, 0u), 1);
  EXPECT_EQ(next->GetParent(), m_events[1]);
}

TEST_F(EditorTest, RemovingChildrenClearsTheirItemsAndLinesButNotTheDocument) {
  BuildGame();
  EXPECT_EQ(m_editor.RemoveChildren(m_plays[0]), 0);  // a play has none

  // The handles are noted first, because the items they name are about to go and the withdrawn
  // lines are checked against them.
  const std::vector<uint32_t> items = {m_plays[0]->GetIndex(), m_plays[1]->GetIndex()};
  ASSERT_EQ(m_editor.RemoveChildren(m_events[0]), 1);
  EXPECT_TRUE(m_items.GetChildItems(m_events[0]->GetIndex()).empty());
  EXPECT_EQ(m_events[0]->NumberOfSegments(), 2);
  const std::vector<int32_t> lines = {static_cast<int32_t>(items[0]),
                                      static_cast<int32_t>(items[1])};
  EXPECT_EQ(m_webCast.m_deletedLines, lines);
  EXPECT_EQ(m_pda.m_deletedLines, lines);
  EXPECT_EQ(m_webCast.m_deleted.size(), 2u);
  // Only the display was cleared; the file still holds the whole game.
  EXPECT_EQ(SavedTree(), kGame);
}

TEST_F(EditorTest, RebuildingAnObjectShowsItsChildrenAgainAsNewItems) {
  BuildGame();
  const uint32_t oldItem = m_plays[0]->GetIndex();
  // Set directly on the node, so the tree keeps the old text until the rebuild.
  m_events[0]->m_nNumber = 7;  // a changed text

  m_editor.RebuildObject(m_events[0]);

  std::string expected = kGame;
  expected.replace(expected.find("Event 1"), 7, "Event 7");
  EXPECT_EQ(m_items.Dump(), expected);
  // The memory tree never reuses a handle, so a different one proves that the item was made anew.
  EXPECT_NE(m_plays[0]->GetIndex(), oldItem);
  EXPECT_EQ(m_items.GetChildItems(m_events[0]->GetIndex()),
            (std::vector<uint32_t>{m_plays[0]->GetIndex(), m_plays[1]->GetIndex()}));
  // Play 2 is the last child put back, so it is the item scrolled to last.
  EXPECT_EQ(m_items.m_nLastVisible, m_plays[1]->GetIndex());
  EXPECT_EQ(m_webCast.m_deletedLines.size(), 2u);
  // Two new lines appended under the event, then the event's new text.
  ASSERT_EQ(m_webCast.m_lines.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(m_webCast.m_lines[i].parent, static_cast<int32_t>(m_events[0]->GetIndex()));
    EXPECT_EQ(m_webCast.m_lines[i].index, -1);
    EXPECT_EQ(m_webCast.m_lines[i].item, m_plays[i]->GetIndex());
    EXPECT_EQ(m_webCast.m_lines[i].extra, "extra " + std::to_string(i + 1));
  }
  // A parent and index of -3 mean a new text for an existing line, unlike the plays' lines, which
  // name their parent and are appended with -1.
  EXPECT_EQ(m_webCast.m_lines[2].parent, -3);
  EXPECT_EQ(m_webCast.m_lines[2].index, -3);
  EXPECT_EQ(m_webCast.m_lines[2].text, "Event 7");
  EXPECT_EQ(m_pda.m_lines.size(), 3u);
}

TEST_F(EditorTest, RemovingAnObjectClearsTheItemsOfItsSubtree) {
  BuildGame();
  const uint32_t item = m_events[0]->GetIndex();
  ASSERT_EQ(m_editor.RemoveObject(m_events[0]), 1);
  EXPECT_EQ(m_items.Find(item), nullptr);
  // The event and the plays below it lose their handles, though the nodes themselves stay in the
  // document.
  EXPECT_EQ(m_events[0]->GetIndex(), 0u);
  EXPECT_EQ(m_plays[1]->GetIndex(), 0u);
  // Only the event's own line is withdrawn, whereas RemoveChildren withdraws one line for each
  // play.
  EXPECT_EQ(m_webCast.m_deletedLines, std::vector<int32_t>{static_cast<int32_t>(item)});
  EXPECT_EQ(m_pda.m_deletedLines, std::vector<int32_t>{static_cast<int32_t>(item)});
  EXPECT_EQ(SavedTree(), kGame);
}

}  // namespace
}  // namespace editor_testing
