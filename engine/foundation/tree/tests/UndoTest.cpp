// Undo records and the bounded chain of them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestNodes.h"
#include "engine/foundation/tree/UndoableAddObject.h"
#include "engine/foundation/tree/UndoableEditObject.h"

namespace {

// The live objects of the chain's records, newest first.
std::vector<IQelLibEditableObject*> ChainObjects(const IQelLibUndoableObjectAction* newest) {
  // Follows GetPrevious from the newest record until it gives null, so a null start yields an
  // empty list.
  std::vector<IQelLibEditableObject*> objects;
  for (; newest; newest = newest->GetPrevious()) objects.push_back(newest->GetObject());
  return objects;
}

// The push counts sit on both sides of the limit: 11 still fits, while 12 is the first to drop a
// record. After 12 pushes, kept is 11 and the expected objects run from plays[11] down to
// plays[1], so the record for plays[0] must be gone.
TEST(UndoChain, PushKeepsAtMostElevenRecordsDroppingTheOldest) {
  for (int pushes : {1, 10, 11, 12, 20}) {
    SCOPED_TRACE(pushes);
    // Declared before the chain so that it is destroyed after it: the records hold plain pointers
    // to these segments.
    std::vector<std::unique_ptr<CTestSegment>> plays;
    IQelLibUndoableObjectAction* newest = nullptr;
    for (int i = 0; i < pushes; ++i) {
      plays.push_back(std::make_unique<CTestSegment>(i + 1, 0, 0));
      newest = IQelLibUndoableObjectAction::PushAction(
          newest, new UQelLibUndoableEditObject(plays.back().get()));
    }
    // The head changes with each push, so ownership is taken once, after the last one.
    std::unique_ptr<IQelLibUndoableObjectAction> chain(newest);
    int kept = std::min(pushes, 11);
    EXPECT_EQ(chain->NumberOfActions(), kept);
    std::vector<IQelLibEditableObject*> expected;
    for (int i = pushes - 1; i >= pushes - kept; --i) expected.push_back(plays[i].get());
    EXPECT_EQ(ChainObjects(chain.get()), expected);
  }
}

// Builds c, b, a from newest to oldest, so the first deletion must take the record for a. A return
// of 1 means a record was removed; 0 means only the newest is left, which stays.
TEST(UndoChain, DeleteOldestAndDetach) {
  CTestSegment a(1, 0, 0), b(2, 0, 0), c(3, 0, 0);
  IQelLibUndoableObjectAction* newest = nullptr;
  for (CTestSegment* play : {&a, &b, &c})
    newest = IQelLibUndoableObjectAction::PushAction(newest, new UQelLibUndoableEditObject(play));
  std::unique_ptr<IQelLibUndoableObjectAction> chain(newest);
  EXPECT_EQ(chain->DeleteOldestAction(), 1);
  EXPECT_EQ(ChainObjects(chain.get()), (std::vector<IQelLibEditableObject*>{&c, &b}));

  // Popping the newest hands its older chain over.
  std::unique_ptr<IQelLibUndoableObjectAction> older(chain->DetachPrevious());
  EXPECT_EQ(chain->NumberOfActions(), 1);
  EXPECT_EQ(chain->DeleteOldestAction(), 0);
  EXPECT_EQ(older->GetObject(), &b);
}

TEST(UndoableEdit, SnapshotIsTheStateBeforeTheEditAndUndoRedoSwap) {
  CTestSegment play(3, 1, 11);
  // The record must be made before the edit, because it takes its snapshot on construction; made
  // later, it would hold play 4 and undo nothing.
  UQelLibUndoableEditObject record(&play);
  play.m_play.SetPlay(4);  // the edit

  EXPECT_EQ(static_cast<CTestSegment*>(record.GetSnapshot())->m_play.GetPlay(), 3);
  EXPECT_EQ(record.Redo(), 0);  // nothing undone yet
  EXPECT_EQ(play.m_play.GetPlay(), 4);

  EXPECT_EQ(record.Undo(), 1);
  EXPECT_EQ(play.m_play.GetPlay(), 3);
  // A repeated undo still reports 1 but must not swap again, or the play would go back to 4.
  EXPECT_EQ(record.Undo(), 1);  // once only
  EXPECT_EQ(play.m_play.GetPlay(), 3);

  // Redo can bring back 4 only because the undo kept the edited state when it restored the 3.
  EXPECT_EQ(record.Redo(), 1);
  EXPECT_EQ(play.m_play.GetPlay(), 4);
  EXPECT_EQ(record.IsUndone(), 0);
  EXPECT_EQ(record.Redo(), 0);
}

// An add record whose undo takes the object out.
class CUndoAdd : public UQelLibUndoableAddObject {
 public:
  using UQelLibUndoableAddObject::UQelLibUndoableAddObject;
  // Makes UndoAction reachable through the public Undo, so the test can drive the removal
  // directly.
  int Undo() override { return UndoAction(); }
};

TEST(UndoableAdd, UndoActionTakesTheObjectOutAndTheRecordDeletesIt) {
  CTestEvent event(1, 7);
  auto* first = new CTestSegment(1, 0, 0);
  auto* added = new CTestSegment(2, 0, 0);
  auto* last = new CTestSegment(3, 0, 0);
  event.AddObject(first, nullptr);
  event.AddObject(added, first);
  event.AddObject(last, added);
  {
    // The inner scope ends the record's life before the last checks, which look at the event once
    // the removed object has been deleted.
    CUndoAdd record(added);
    EXPECT_EQ(record.Undo(), 1);
    EXPECT_EQ(record.IsUndone(), 1);
    // The neighbours are linked to each other, while the snapshot keeps the old links to both.
    EXPECT_EQ(first->GetNext(), last);
    EXPECT_EQ(last->GetPrev(), first);
    EXPECT_EQ(added->m_statsCalls, std::vector<int>{-1});  // PreDelete took the statistics back
    EXPECT_EQ(record.GetSnapshot()->GetPrev(), first);     // its place is remembered
    EXPECT_EQ(record.GetSnapshot()->GetNext(), last);
    EXPECT_EQ(record.Redo(), 0);
  }  // deletes the removed object, not its remembered neighbours
  // Reading the neighbours here also shows that the record's destructor left them alive and
  // linked.
  EXPECT_EQ(event.NumberOfObjects(0), 2);
  EXPECT_EQ(first->GetNext(), last);
}

}  // namespace
