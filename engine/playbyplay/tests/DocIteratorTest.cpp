// Walking the play-by-play document by node kind.
#include <gtest/gtest.h>

#include "SportNodes.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"

namespace {

// Period 1: a start of play with plays 1 and 2, then the end of the period.
// Period 2: a start of play without plays. Period 3: a start of play with a
// sport's play 3. Period 4: no events.
class DocIterator : public ::testing::Test {
 protected:
  void SetUp() override {
    CTavrixCompetition* root = m_doc.GetCompetition();
    // The loop variable refers to the array slot itself, so its distance from the array's start
    // gives the number: slot 0 becomes period 1 and slot 3 period 4.
    for (CTavrixPeriod*& period : m_periods) {
      period = new CTavrixPeriod(static_cast<int32_t>(&period - m_periods + 1));
      // Naming the current tail as the predecessor keeps the periods in ascending order.
      root->AddPeriod(period, root->GetTailPeriod());
    }
    m_events[0] = AddEvent(m_periods[0], kEventStartOfPlay);
    m_events[1] = AddEvent(m_periods[0], kEventEndOfPeriod);
    m_events[2] = AddEvent(m_periods[1], kEventStartOfPlay);
    m_events[3] = AddEvent(m_periods[2], kEventStartOfPlay);
    m_plays[0] = AddPlay(m_events[0], new CTavrixSegment);
    m_plays[1] = AddPlay(m_events[0], new CTavrixSegment);
    // The only play outside period 1, so a walk between plays has to cross period 2, which has an
    // event but no play.
    m_plays[2] = AddPlay(m_events[3], new CTestSportSegment(2, 0));
  }
  static CTavrixEvent* AddEvent(CTavrixPeriod* period, eEventClass eventClass) {
    auto* event = new CTavrixEvent(eventClass, TTmID(8));
    period->AddEvent(event, period->GetTailEvent());
    return event;
  }
  static CTavrixSegment* AddPlay(CTavrixEvent* event, CTavrixSegment* play) {
    event->AddSegment(play, event->GetTailSegment());
    return play;
  }

  CTavrixPbpDoc m_doc{0};
  CTavrixPeriod* m_periods[4];
  CTavrixEvent* m_events[4];
  CTavrixSegment* m_plays[3];
};

TEST_F(DocIterator, FirstAndLastOfEachKind) {
  UTavrixDocIterator it(&m_doc);
  EXPECT_EQ(it.GetCurrent(), m_doc.GetRoot());
  EXPECT_EQ(it.GetFirstPeriod(), m_periods[0]);
  EXPECT_EQ(it.GetFirstEvent(), m_events[0]);
  EXPECT_EQ(it.GetFirstSegment(), m_plays[0]);
  EXPECT_EQ(it.GetCurrent(), m_plays[0]);
  EXPECT_EQ(it.GetLastSegment(), m_plays[2]);
  EXPECT_EQ(it.GetLastEvent(), m_events[3]);  // the last period has no events
  EXPECT_EQ(it.GetCurrent(), m_events[3]);
  EXPECT_EQ(it.GetLastPeriod(), m_periods[3]);
  EXPECT_EQ(it.GetCurrent(), m_events[3]);  // unmoved
}

TEST_F(DocIterator, NextAndPreviousOfEachKind) {
  UTavrixDocIterator it(&m_doc);
  it.StartAt(m_plays[1]);
  EXPECT_EQ(it.GetNextSegment(), m_plays[2]);  // over a period without plays
  // A parent comes before its children in the walk, so the first event met going back from play 3
  // is the one that holds it.
  EXPECT_EQ(it.GetPrevEvent(), m_events[3]);
  EXPECT_EQ(it.GetPrevEvent(), m_events[2]);
  EXPECT_EQ(it.GetPrevPeriod(), m_periods[1]);
  EXPECT_EQ(it.GetPrevSegment(), m_plays[1]);
  EXPECT_EQ(it.GetNextPeriod(), m_periods[1]);  // forwards again after going back
  // Shows that the step to period 2 moved the position: from play 2 the next event would have been
  // the end of period 1.
  EXPECT_EQ(it.GetNextEvent(), m_events[2]);

  EXPECT_EQ(it.GetLastSegment(), m_plays[2]);
  // Running off either end leaves no current node, and a further step then finds nothing until
  // StartAt sets a new position.
  EXPECT_EQ(it.GetNextSegment(), nullptr);
  EXPECT_EQ(it.GetCurrent(), nullptr);
  EXPECT_EQ(it.GetNextEvent(), nullptr);
  it.StartAt(m_plays[0]);
  EXPECT_EQ(it.GetPrevSegment(), nullptr);
  EXPECT_EQ(it.GetCurrent(), nullptr);
}

// From a node the lookups go up to the parents that hold it, or down through the first child. They
// do not look sideways: period 2 gives no play although period 3 has one. The root gives the first
// play but neither an event nor a period.
TEST_F(DocIterator, NodesAtTheCurrentPosition) {
  struct Case {
    const char* what;
    IQelLibEditableObject* current;
    CTavrixSegment* segment;
    CTavrixEvent* event;
    CTavrixPeriod* period;
  } cases[] = {
      {"nothing", nullptr, nullptr, nullptr, nullptr},
      {"the root", m_doc.GetRoot(), m_plays[0], nullptr, nullptr},
      {"a period", m_periods[0], m_plays[0], m_events[0], m_periods[0]},
      {"a period whose first event has no play", m_periods[1], nullptr, m_events[2], m_periods[1]},
      {"a period without events", m_periods[3], nullptr, nullptr, m_periods[3]},
      {"an event without plays", m_events[1], nullptr, m_events[1], m_periods[0]},
      {"an event", m_events[3], m_plays[2], m_events[3], m_periods[2]},
      {"a play", m_plays[1], m_plays[1], m_events[0], m_periods[0]},
      {"a sport's play", m_plays[2], m_plays[2], m_events[3], m_periods[2]},
  };
  UTavrixDocIterator it(&m_doc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Null is a valid start and makes all three lookups give null.
    it.StartAt(c.current);
    EXPECT_EQ(it.GetCurrentSegment(), c.segment);
    EXPECT_EQ(it.GetCurrentEvent(), c.event);
    EXPECT_EQ(it.GetCurrentPeriod(), c.period);
  }
}

// The document still has a root here, so these calls must cope with a root without children.
TEST(DocIteratorOnEmptyDocument, FindsNothing) {
  CTavrixPbpDoc doc(0);
  UTavrixDocIterator it(&doc);
  EXPECT_EQ(it.GetLastPeriod(), nullptr);
  EXPECT_EQ(it.GetCurrentSegment(), nullptr);
  EXPECT_EQ(it.GetFirstPeriod(), nullptr);
  EXPECT_EQ(it.GetLastEvent(), nullptr);
  EXPECT_EQ(it.GetLastSegment(), nullptr);
}

}  // namespace
