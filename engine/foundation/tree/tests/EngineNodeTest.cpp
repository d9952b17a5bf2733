// The engine node's statistics flag, its editor and webcast hooks, and the
// editor interface's object helpers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestNodes.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/tree/EditorClient.h"
#include "engine/foundation/tree/testing/MockEditor.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/foundation/tree/FieldRegion.h"
#include "engine/foundation/tree/PbpEditor.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/tree/WebCastPbpClient.h"

namespace {

using ::testing::_;
using ::testing::NiceMock;

// Zero leaves the flag as it was, a positive number sets it and a negative one clears it. The flag
// holds 0 or 1, not a count: 5 on a clear node gives 1, and -2 on a set node gives 0, not -1. The
// return value is the flag after the call.
TEST(EngineNode, SetStatsFollowsTheSignOfItsArgument) {
  struct Case {
    int before, n, after;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 5, 1}, {1, -2, 0}, {0, -1, 0}};
  for (const Case& c : cases) {
    ITavrixEditableObject node;
    if (c.before) node.SetStats(1);
    EXPECT_EQ(node.SetStats(c.n), c.after);
    EXPECT_EQ(node.GetStatsSet(), c.after);
  }
}

TEST(EngineNode, AcceptChangesAndPreDeleteTakeStatisticsBack) {
  CTestSegment play(3, 1, 11);
  play.SetStats(1);
  // SetStats(1) above was recorded as well; without clearing, the lists below would begin with an
  // extra 1.
  play.m_statsCalls.clear();
  EXPECT_EQ(play.AcceptChanges(CTestSegment(3, 1, 11)), 1);  // the same: nothing to save
  // The old content leaves the statistics (-1) before the new content enters them (1). This pair
  // runs even when the content is equal.
  EXPECT_EQ(play.m_statsCalls, (std::vector<int>{-1, 1}));
  EXPECT_EQ(play.GetStatsSet(), 1);

  play.m_statsCalls.clear();
  // The result 0 tells that nothing was saved, not that the change was refused: the new content is
  // in the node, as m_play shows.
  EXPECT_EQ(play.AcceptChanges(CTestSegment(4, 2, 12)), 0);  // no document to save in
  EXPECT_EQ(play.m_statsCalls, (std::vector<int>{-1, 1}));
  EXPECT_EQ(play.m_play, TPlayTuple(4, 2));

  play.m_statsCalls.clear();
  EXPECT_EQ(play.PreDelete(), 0);
  // No 1 follows here, so the node stays out of the statistics once it is about to go.
  EXPECT_EQ(play.m_statsCalls, std::vector<int>{-1});
  EXPECT_EQ(play.GetStatsSet(), 0);
}

TEST(EngineNode, CopiesKeepHandleAndFlagsButAreNewToTheWebcast) {
  CTestEvent event(1, 7);
  event.SetIndex(44);
  event.SetStats(1);
  std::unique_ptr<ITavrixEditableObject> clone(event.Clone());
  EXPECT_EQ(clone->GetRuntimeClass(), event.GetRuntimeClass());
  EXPECT_EQ(clone->GetIndex(), 44u);
  EXPECT_EQ(clone->GetStatsSet(), 1);
  // A clone shares the handle 44 with its source, yet gets a webcast id of its own, so the two can
  // be told apart there.
  EXPECT_NE(clone->GetWebCastId(), event.GetWebCastId());
  EXPECT_NE(event.GetWebCastId(), 0u);

  CTestEvent assigned;
  // Read before the assignment, because the target has to keep this id. The source carries handle
  // 44 and a set flag, so the zeros below show that neither came across.
  uint32_t id = assigned.GetWebCastId();
  assigned = event;  // content only
  EXPECT_EQ(assigned.m_nTeam, 7u);
  EXPECT_EQ(assigned.GetIndex(), 0u);
  EXPECT_EQ(assigned.GetStatsSet(), 0);
  EXPECT_EQ(assigned.GetWebCastId(), id);
}

TEST(EngineNode, IndexesFlagsAndOrdinals) {
  CTestPeriod period;
  auto* event = new CTestEvent(1, 7);
  // Children come from new because a parent deletes its subtree; the period itself can live on the
  // stack.
  auto* second = new CTestEvent(5, 0);
  period.AddObject(event, nullptr);
  period.AddObject(second, nullptr);
  auto* play = new CTestSegment(1, 0, 0);
  event->AddObject(play, nullptr);
  for (ITavrixEditableObject* node : std::vector<ITavrixEditableObject*>{&period, event, play}) {
    node->SetIndex(9);
    node->SetStats(1);
  }
  // With 0 the reset does not go down, so the event keeps its 9. With 1 it reaches the grandchild
  // too.
  period.ResetIndex(0);
  EXPECT_EQ(event->GetIndex(), 9u);
  period.ResetIndex(1);
  EXPECT_EQ(event->GetIndex(), 0u);
  EXPECT_EQ(play->GetIndex(), 0u);
  period.ResetStatsSetFlag(1);
  EXPECT_EQ(play->GetStatsSet(), 0);
  // Ordinals count from 0 among siblings, unlike NumberInList, which counts from 1.
  EXPECT_EQ(event->GetOrdinalIndex(), 0u);
  EXPECT_EQ(second->GetOrdinalIndex(), 1u);
}

class WithEditor : public ::testing::Test {
 protected:
  // The document is set through a static call and would otherwise carry over into the next test.
  // TearDown runs while m_editor still exists.
  void TearDown() override { ITavrixEditableObject::SetDocument(nullptr); }
  NiceMock<MockEditor> m_editor;
};

TEST_F(WithEditor, RegistersItselfWhileItLives) {
  EXPECT_EQ(GTavrixEditorClient::GetEditor(), &m_editor);
  {
    // The newest editor serves first; when it is destroyed at the end of this block, the earlier
    // one takes over again.
    NiceMock<MockEditor> newer;
    EXPECT_EQ(GTavrixEditorClient::GetEditor(), &newer);
  }
  EXPECT_EQ(GTavrixEditorClient::GetEditor(), &m_editor) << "the one before serves again";
}

TEST_F(WithEditor, UpdateChildrenRefreshesShownItemsAndAddsTheOthers) {
  CTestPeriod period;
  // Handles are given by hand: period 1, shown 2, play 3. The hidden event keeps handle 0, which
  // marks it as not shown.
  period.SetIndex(1);
  auto* shown = new CTestEvent(1, 7);
  auto* hidden = new CTestEvent(5, 0);
  period.AddObject(shown, nullptr);
  period.AddObject(hidden, nullptr);
  shown->SetIndex(2);
  auto* play = new CTestSegment(1, 0, 0);
  shown->AddObject(play, nullptr);
  play->SetIndex(3);

  // Added after its previous sibling: the handles of the parent and of after.
  EXPECT_CALL(m_editor, SetItemText(2u, "An object"));
  EXPECT_CALL(m_editor, AddObject(hidden, 1u, 2u));
  EXPECT_CALL(m_editor, SetItemText(3u, _)).Times(0);
  // With 0 the update stops at direct children, so the play with handle 3 is left alone although
  // it is shown.
  period.UpdateChildren(0);
  ::testing::Mock::VerifyAndClearExpectations(&m_editor);

  EXPECT_CALL(m_editor, SetItemText(2u, _));
  EXPECT_CALL(m_editor, SetItemText(3u, _));
  // Expected a second time because the mock gave the hidden event no handle, so it still counts as
  // not shown.
  EXPECT_CALL(m_editor, AddObject(hidden, 1u, 2u));
  period.UpdateChildren(1);
}

TEST_F(WithEditor, UpdateAndRebuildObjectGoToTheEditor) {
  CTestSegment play(1, 0, 0);
  // gMock tries newer expectations first. The one for handle 6 below therefore takes the second
  // call, while this one catches a call made without a handle.
  EXPECT_CALL(m_editor, SetItemText(_, _)).Times(0);
  play.UpdateObject();  // not shown
  play.SetIndex(6);
  EXPECT_CALL(m_editor, SetItemText(6u, "An object"));
  play.UpdateObject();
  EXPECT_CALL(m_editor, RebuildObject(&play));
  play.RebuildObject();
}

TEST_F(WithEditor, ObjectHelpersPassHandles) {
  CTestCompetition root;
  auto* period = new CTestPeriod(1);
  root.AddObject(period, nullptr);
  auto* event = new CTestEvent(1, 7);
  period->AddObject(event, nullptr);
  root.SetIndex(10);
  period->SetIndex(11);
  event->SetIndex(12);
  CTestEvent next;
  CTestPeriod nextPeriod;

  // Handles go in the order after, parent. The second call passes no parent, so the helper takes
  // it from the event: 11 again, hence two equal calls.
  EXPECT_CALL(m_editor, AddEvent(&next, 12u, 11u)).Times(2);
  m_editor.AddEvent(&next, event, period);
  m_editor.AddEvent(&next, event, nullptr);  // the parent of after
  // A null object turns into handle 0.
  EXPECT_CALL(m_editor, AddEvent(&next, 0u, 0u));
  m_editor.AddEvent(&next, nullptr, nullptr);
  EXPECT_CALL(m_editor, AddSegment(&next, 0u, 12u));
  m_editor.AddSegment(&next, nullptr, event);
  EXPECT_CALL(m_editor, DeleteEvent(12u, 1));
  m_editor.DeleteEvent(event, 1);

  // A period goes under the document's root.
  struct CDocs : ITavrixActiveCompDocument {
    IQelLibEditableObjectDocument* GetDocument() override { return &m_doc; }
    CTestPbpDoc m_doc;
  } game;
  // The root is set by hand so that it can carry handle 20, the parent handle expected from
  // AddPeriod.
  game.m_doc.SetRoot(new CTestCompetition);
  static_cast<ITavrixEditableObject*>(game.m_doc.GetRoot())->SetIndex(20);
  {
    CScopedOpenGameRoles installed(CTavrixOpenGameRoles().Add<ITavrixActiveCompDocument>(&game));
    // AddObject takes the parent before after, the reverse of AddEvent and AddSegment: 20 is the
    // root and 11 the period.
    EXPECT_CALL(m_editor, AddObject(&nextPeriod, 20u, 11u));
    m_editor.AddPeriod(&nextPeriod, period);
    EXPECT_EQ(m_editor.GetDocument(), &game.m_doc);
    EXPECT_EQ(ITavrixEditableObject::GetDocument(), &game.m_doc);
  }
  // The editor outlives the games it edits: it follows the open one.
  EXPECT_EQ(m_editor.GetDocument(), nullptr);
  // A second game shows that the editor looks the document up anew instead of keeping the first
  // one.
  CDocs nextGame;
  CScopedOpenGameRoles installed(CTavrixOpenGameRoles().Add<ITavrixActiveCompDocument>(&nextGame));
  EXPECT_EQ(m_editor.GetDocument(), &nextGame.m_doc);
}

using FakeBar = CRecordingEntryBar;

class LeftHalf : public ITavrixFieldRegion {
 public:
  // Only x counts: 10 is inside, 70 is outside, and the edge at 50 is outside too.
  int IsInRegion(const Point& point) override { return point.x < 50; }
};

TEST(FieldRegion, ClickInsideSwitchesThePlayEntryBar) {
  FakeBar bar;
  auto installed = GTavrixPlayDialogClient::Install(&bar);
  LeftHalf region;
  region.SetPosTuple(TPlayTuple(6, 2));
  EXPECT_EQ(region.OnClick({70, 5}), 0);
  EXPECT_EQ(region.OnClick({10, 5}), 1);
  // A single entry proves that the click at 70 sent nothing and the click at 10 sent the region's
  // tuple once.
  EXPECT_EQ(bar.m_tuples, std::vector<TPlayTuple>{TPlayTuple(6, 2)});
  installed.Reset();
  // The result tells whether the click hit the region, so it stays 1 with no entry bar installed.
  EXPECT_EQ(region.OnClick({10, 5}), 1);
}

}  // namespace
