// Links, tree operations and document-order walks of the editable tree.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestNodes.h"
#include "engine/foundation/tree/CriteriaIdentity.h"
#include "engine/foundation/tree/CriteriaSimilar.h"
#include "engine/foundation/tree/DocumentIterator.h"

namespace {

using Objects = std::vector<const IQelLibEditableObject*>;

// Counts the destructor runs of the instances.
class CCountedNode : public CTestSegment {
 public:
  // The counter belongs to the test and must outlive the nodes, so it is declared before whatever
  // owns them.
  explicit CCountedNode(int* deaths) : m_pDeaths(deaths) {}
  ~CCountedNode() override { ++*m_pDeaths; }
  int* m_pDeaths;
};

// A detached event with `count` plays numbered 1, 2, ...
std::unique_ptr<CTestEvent> EventWithPlays(int count) {
  auto event = std::make_unique<CTestEvent>(1, 7);
  IQelLibEditableObject* last = nullptr;
  for (int i = 1; i <= count; ++i) {
    auto* play = new CTestSegment(i, 0, 0);
    // On the first pass last is null and the play is appended; after that each play goes behind
    // the one before it.
    event->AddObject(play, last);
    last = play;
  }
  return event;
}

Objects Children(const IQelLibEditableObject& parent) {
  Objects children;
  // Follows the forward links alone, so the tests check GetPrev and GetParent separately.
  for (const IQelLibEditableObject* child = parent.GetHeadChild(); child; child = child->GetNext())
    children.push_back(child);
  return children;
}

TEST(EditableTree, AddObjectLinksTheChildWhereAsked) {
  CTestEvent event;
  auto* first = new CTestSegment(1, 0, 0);
  event.AddObject(first, nullptr);
  EXPECT_EQ(event.GetHeadChild(), first);
  EXPECT_EQ(first->GetPrev(), nullptr);
  EXPECT_EQ(first->GetNext(), nullptr);
  EXPECT_EQ(first->GetParent(), &event);

  auto* last = new CTestSegment(3, 0, 0);
  event.AddObject(last, nullptr);  // no after: goes last
  auto* middle = new CTestSegment(2, 0, 0);
  event.AddObject(middle, first);
  auto* tail = new CTestSegment(4, 0, 0);
  event.AddObject(tail, last);  // after the last child stays last
  // Added in the order 1, 3, 2, 4 but linked as 1, 2, 3, 4: the null after appended 3, and 2 was
  // put between its neighbours.
  EXPECT_EQ(Children(event), (Objects{first, middle, last, tail}));
  EXPECT_EQ(last->GetPrev(), middle);
  EXPECT_EQ(tail->GetPrev(), last);
  EXPECT_EQ(event.GetTailChild(), tail);
  // Positions count from 1, so the fourth child answers 4.
  EXPECT_EQ(tail->NumberInList(), 4);
  EXPECT_EQ(middle->GetHeadofList(), first);
  EXPECT_EQ(middle->GetTailofList(), tail);
}

TEST(EditableTree, AddObjectAfterBringsTheFollowingSiblingsAlong) {
  auto event = EventWithPlays(2);
  IQelLibEditableObject* first = event->GetHeadChild();
  IQelLibEditableObject* second = first->GetNext();
  auto* a = new CTestSegment(10, 0, 0);
  auto* b = new CTestSegment(11, 0, 0);
  a->SetNext(b);
  b->SetPrev(a);
  // The chain a, b goes in as a whole, so the old second child has to be hooked up behind b, not
  // behind a.
  event->AddObject(a, first);
  EXPECT_EQ(Children(*event), (Objects{first, a, b, second}));
  EXPECT_EQ(second->GetPrev(), b);
  EXPECT_EQ(b->GetParent(), event.get());

  // Without an after-object only the child itself is added.
  CTestEvent other;
  auto* c = new CTestSegment(12, 0, 0);
  auto* d = new CTestSegment(13, 0, 0);
  c->SetNext(d);
  other.AddObject(c, nullptr);
  EXPECT_EQ(Children(other), (Objects{c}));
  // The other event left d out, so it still belongs to the test, whereas c is deleted with its
  // parent.
  delete d;
}

TEST(EditableTree, DeleteAndRemoveTakeOnlyDirectChildren) {
  int deaths = 0;
  CTestPeriod period;
  auto* event = new CTestEvent(1, 7);
  period.AddObject(event, nullptr);
  auto* play = new CCountedNode(&deaths);
  event->AddObject(play, nullptr);

  // An object that is not a direct child is refused with 0 and left untouched, even when it sits
  // deeper in the same tree.
  EXPECT_EQ(period.DeleteObject(play), 0);  // a grandchild
  EXPECT_EQ(period.RemoveObject(play), 0);
  EXPECT_EQ(play->DeleteObject(event), 0);  // no children at all
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(event->GetHeadChild(), play);

  auto* second = new CCountedNode(&deaths);
  auto* third = new CCountedNode(&deaths);
  event->AddObject(second, nullptr);
  event->AddObject(third, nullptr);
  // RemoveObject unlinks without deleting and hands the node back to the caller. Its links must be
  // cleared, because deleting a node also deletes the siblings after it: with the link to third
  // intact, the delete below would bring deaths to 2.
  EXPECT_EQ(event->RemoveObject(second), 1);
  EXPECT_EQ(second->GetParent(), nullptr);
  EXPECT_EQ(second->GetNext(), nullptr);
  EXPECT_EQ(second->GetPrev(), nullptr);
  EXPECT_EQ(third->GetPrev(), play);
  delete second;
  EXPECT_EQ(deaths, 1);

  // Deleting the head child moves the head; the sibling after it survives.
  event->DeleteObject(play);
  // One more than before: the deleted head did not take its following sibling along, since it was
  // unlinked first.
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(event->GetHeadChild(), third);
  EXPECT_EQ(third->GetPrev(), nullptr);
}

TEST(EditableTree, DeletingANodeDeletesItsSubtreeAndFollowingSiblings) {
  int deaths = 0;
  auto event = std::make_unique<CTestEvent>(1, 7);
  // Plain pointers for reference; the tree owns the nodes. Once plays[1] is deleted, entries 1 to
  // 3 are dangling and only plays[0] may be used.
  std::vector<CCountedNode*> plays;
  for (int i = 0; i < 4; ++i) {
    plays.push_back(new CCountedNode(&deaths));
    event->AddObject(plays.back(), nullptr);
  }
  plays[1]->AddObject(new CCountedNode(&deaths), nullptr);

  // Unlinked by hand, the second play takes the rest of the chain with it.
  plays[0]->SetNext(nullptr);
  delete plays[1];
  EXPECT_EQ(deaths, 4);  // plays 1 to 3 and the child of play 1
  EXPECT_EQ(Children(*event), (Objects{plays[0]}));

  event->DeleteChildren();
  // The four from before plus plays[0]. The event itself survives with no children left.
  EXPECT_EQ(deaths, 5);
  EXPECT_EQ(event->GetHeadChild(), nullptr);
}

TEST(EditableTree, AppendPrependAndRebuild) {
  auto event = EventWithPlays(2);
  IQelLibEditableObject* first = event->GetHeadChild();
  IQelLibEditableObject* second = first->GetNext();

  auto* x = new CTestSegment(20, 0, 0);
  auto* y = new CTestSegment(21, 0, 0);
  x->SetNext(y);
  // Append takes x and the sibling behind it. Only the forward link was set by hand, yet y ends up
  // with the right parent and back link.
  event->Append(x);
  auto* p = new CTestSegment(30, 0, 0);
  event->Prepend(p);
  EXPECT_EQ(Children(*event), (Objects{p, first, second, x, y}));
  for (const IQelLibEditableObject* child : Children(*event))
    EXPECT_EQ(child->GetParent(), event.get());
  EXPECT_EQ(y->GetPrev(), x);
  EXPECT_EQ(first->GetPrev(), p);

  CTestEvent empty;
  auto* only = new CTestSegment(40, 0, 0);
  // With no tail to hang on to, the appended node becomes the head.
  empty.Append(only);
  EXPECT_EQ(empty.GetHeadChild(), only);
  EXPECT_EQ(only->GetParent(), &empty);
}

TEST(EditableTree, CountsAndLeaves) {
  CTestCompetition competition;
  auto* period = new CTestPeriod(1);
  competition.AddObject(period, nullptr);
  auto event = EventWithPlays(3);
  // The period takes ownership in the next line; e stays as a plain pointer for the checks.
  CTestEvent* e = event.release();
  period->AddObject(e, nullptr);
  period->AddObject(new CTestEvent(5, 0), nullptr);

  EXPECT_EQ(competition.NumberOfObjects(0), 1);
  // 0 counts direct children, here the one period. 1 counts the whole subtree without the node
  // itself: 1 period, 2 events and 3 plays make 6.
  EXPECT_EQ(competition.NumberOfObjects(1), 6);
  EXPECT_EQ(e->NumberOfObjects(1), 3);
  EXPECT_EQ(competition.GetFirstChildLeaf(), e->GetHeadChild());
  // The path goes down the last children: the period, then its second event, which has no plays
  // and so is the leaf. The last play of the first event is not it.
  EXPECT_EQ(competition.GetLastChildLeaf(), period->GetTailChild());
  // A node without children is its own leaf.
  EXPECT_EQ(e->GetTailChild()->GetLastChildLeaf(), e->GetTailChild());
}

TEST(EditableTree, HasObjectUnderIdentityAndSimilarity) {
  CTestPeriod period;
  auto* event = new CTestEvent(1, 7);
  period.AddObject(event, nullptr);
  auto* play = new CTestSegment(3, 1, 11);
  event->AddObject(play, nullptr);
  // Same content as play but not in the tree. Without criteria HasObject looks for the very same
  // object and misses it; under similarity it matches play.
  CTestSegment outsider(3, 1, 11);
  UQelLibCriteriaSimilar similar;

  struct Case {
    const IQelLibEditableObject* object;
    IQelLibSearchCriteria* criteria;
    int deep;
    int expected;
  } cases[] = {
      {event, nullptr, 0, 1},     {play, nullptr, 0, 0},       {play, nullptr, 1, 1},
      {&outsider, nullptr, 1, 0}, {&outsider, &similar, 1, 1}, {nullptr, nullptr, 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(period.HasObject(c.object, c.criteria, c.deep), c.expected);
  // The search starts below the node, so a node does not find itself.
  EXPECT_EQ(play->HasObject(play, nullptr, 1), 0);  // no children
}

TEST(EditableTree, CriteriaCloneKeepsClassAndDirection) {
  // The argument 0 makes the criteria run in reverse; the copy, held through the base class, has
  // to keep that.
  UQelLibCriteriaSimilar similar(0);
  std::unique_ptr<IQelLibSearchCriteria> copy(similar.Clone());
  EXPECT_TRUE(copy->IsReverse());
  CTestSegment a(1, 0, 0);
  CTestEvent b;
  // Objects of different classes are not similar.
  EXPECT_EQ(copy->Equals(&a, &b), 0);
  EXPECT_EQ(copy->Equals(&a, &a), 1);
  // The source is a temporary that is gone after this line, so the clone must stand on its own.
  std::unique_ptr<IQelLibSearchCriteria> identity(UQelLibCriteriaIdentity().Clone());
  // Equal content is not enough for identity: the twin is another object.
  CTestSegment twin(a);
  EXPECT_TRUE(identity->IsForward());
  EXPECT_EQ(identity->Equals(&a, &twin), 0);
}

TEST(EditableTree, DeepCloneCopiesTheSubtreeOnly) {
  CTestPeriod period(2);
  auto event = EventWithPlays(3);
  CTestEvent* e = event.release();
  period.AddObject(e, nullptr);
  // A sibling behind e gives the clone something to leave out; its GetNext must be null.
  period.AddObject(new CTestEvent(5, 0), nullptr);

  std::unique_ptr<IQelLibEditableObject> clone(e->DeepClone());
  EXPECT_EQ(clone->GetNext(), nullptr);
  EXPECT_EQ(clone->GetParent(), nullptr);
  ExpectSameTree(e, clone.get());
  EXPECT_EQ(clone->NumberOfObjects(1), 3);
  EXPECT_NE(clone->GetHeadChild(), e->GetHeadChild());

  // A plain copy is detached and has no children.
  CTestEvent copy(*e);
  EXPECT_EQ(copy.GetHeadChild(), nullptr);
  // Equality looks at class and content, not at children: the copy has none and e has three, yet
  // they are equal.
  EXPECT_TRUE(copy == *e);
}

// The whole tree of a small game, in document order.
struct Game {
  CTestPbpDoc doc;
  // Plain pointers into the tree held by doc, valid as long as its nodes are not deleted.
  Objects order;
  Game() {
    CTestCompetition* root = doc.Competition();
    auto* p1 = new CTestPeriod(1);
    auto* e1 = new CTestEvent(1, 7);
    auto* s1 = new CTestSegment(3, 1, 11);
    auto* s2 = new CTestSegment(4, 2, 12);
    auto* e2 = new CTestEvent(5, 0);
    auto* p2 = new CTestPeriod(2);
    auto* e3 = new CTestEvent(6, 0);
    root->AddObject(p1, nullptr);
    root->AddObject(p2, nullptr);
    p1->AddObject(e1, nullptr);
    p1->AddObject(e2, nullptr);
    e1->AddObject(s1, nullptr);
    e1->AddObject(s2, nullptr);
    p2->AddObject(e3, nullptr);
    // Parents come before their children and a subtree ends before the next sibling starts: e1 and
    // its two plays precede e2. The tests rely on these indexes, such as 4 for s2.
    order = {root, p1, e1, s1, s2, e2, p2, e3};
  }
};

TEST(DocumentIterator, VisitsInPreOrderBothWays) {
  Game game;
  UQelLibObjectDocumentIterator it(&game.doc);
  EXPECT_EQ(it.GetCurrent(), game.order.front());
  // NextObject moves first and then returns, so the starting node has to be collected before the
  // loop.
  Objects forwards{it.GetCurrent()};
  while (IQelLibEditableObject* object = it.NextObject()) forwards.push_back(object);
  EXPECT_EQ(forwards, game.order);

  // SetToEnd also turns the direction round, so the same NextObject loop now walks back to the
  // root.
  ASSERT_EQ(it.SetToEnd(), 1);
  Objects backwards{it.GetCurrent()};
  while (IQelLibEditableObject* object = it.NextObject()) backwards.push_back(object);
  EXPECT_EQ(backwards, Objects(game.order.rbegin(), game.order.rend()));

  // The list holds const pointers while StartAt wants a mutable one; the nodes themselves were
  // created non-const.
  it.StartAt(const_cast<IQelLibEditableObject*>(game.order[4]));  // keeps backwards
  // GetNext and GetPrev follow document order whatever the direction, and do not move the
  // iterator. From s2 they give e2 and s1, while NextObject, still going backwards, steps to s1.
  EXPECT_EQ(it.GetNext(), game.order[5]);
  EXPECT_EQ(it.GetPrev(), game.order[3]);
  EXPECT_EQ(it.NextObject(), game.order[3]);
  EXPECT_EQ(it.SetToStart(), 1);
  // SetToStart restores the forward direction; otherwise there would be nothing to step to from
  // the root.
  EXPECT_EQ(it.NextObject(), game.order[1]);
  // The root is not counted as an item: eight nodes give 7.
  EXPECT_EQ(game.doc.NumberOfItems(), 7);
}

TEST(DocumentIterator, DocumentWithoutRoot) {
  // The plain document class makes no root on demand, unlike CTestPbpDoc, so the iterator has
  // nowhere to stand: it yields null and both SetTo calls report 0.
  IQelLibEditableObjectDocument doc;
  UQelLibObjectDocumentIterator it(&doc);
  EXPECT_EQ(it.GetCurrent(), nullptr);
  EXPECT_EQ(it.NextObject(), nullptr);
  EXPECT_EQ(it.GetNext(), nullptr);
  EXPECT_EQ(it.GetPrev(), nullptr);
  EXPECT_EQ(it.SetToStart(), 0);
  EXPECT_EQ(it.SetToEnd(), 0);
  EXPECT_EQ(doc.NumberOfItems(), 0);

  CTestPbpDoc empty;  // a root without children
  EXPECT_EQ(empty.IsEmpty(), 1);
}

}  // namespace
