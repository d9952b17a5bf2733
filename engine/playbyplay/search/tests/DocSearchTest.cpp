// Searching the play-by-play document under identity and similarity.
#include <gtest/gtest.h>

#include "engine/foundation/tree/CriteriaIdentity.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/search/DocSearch.h"

namespace {

// Period 1: a start of play with a shot by player 11, a pass by 12, a shot
// by 11; the end of the period. Period 2: a start of play with a shot by 11.
class DocSearch : public ::testing::Test {
 protected:
  static constexpr int32_t kShot = 3, kPass = 4;

  void SetUp() override {
    CTavrixCompetition* root = m_doc.GetCompetition();
    for (int number : {1, 2}) root->AddPeriod(m_periods[number - 1] = new CTavrixPeriod(number), nullptr);
    m_events[0] = AddEvent(m_periods[0], kEventStartOfPlay);
    m_events[1] = AddEvent(m_periods[0], kEventEndOfPeriod);
    m_events[2] = AddEvent(m_periods[1], kEventStartOfPlay);
    m_plays[0] = AddPlay(m_events[0], kShot, 11);
    m_plays[1] = AddPlay(m_events[0], kPass, 12);
    m_plays[2] = AddPlay(m_events[0], kShot, 11);
    m_plays[3] = AddPlay(m_events[2], kShot, 11);
  }
  static CTavrixEvent* AddEvent(CTavrixPeriod* period, eEventClass eventClass) {
    auto* event = new CTavrixEvent(eventClass, TTmID(8));
    period->AddEvent(event, nullptr);
    return event;
  }
  static CTavrixSegment* AddPlay(CTavrixEvent* event, int32_t type, uint32_t player) {
    CTavrixSegment* play = Typed(type, player).release();
    event->AddSegment(play, nullptr);
    return play;
  }
  // A play as the entry bar fills it, outside the document.
  static std::unique_ptr<CTavrixSegment> Typed(int32_t type, uint32_t player) {
    auto play = std::make_unique<CTavrixSegment>();
    play->SetPlayType(type);
    play->SetPlayer(0, TPlrID(player));
    return play;
  }

  CTavrixPbpDoc m_doc{0};
  CTavrixPeriod* m_periods[2];
  CTavrixEvent* m_events[3];
  CTavrixSegment* m_plays[4];
};

TEST_F(DocSearch, IdentityFindsOnlyTheObjectItself) {
  UQelLibObjectDocumentSearch search(&m_doc);
  EXPECT_EQ(search.Find(m_plays[2], nullptr), m_plays[2]);
  EXPECT_EQ(search.FindNext(), nullptr);  // nothing else is the same object
  const auto detached = Typed(kShot, 11);
  EXPECT_EQ(search.Find(detached.get(), nullptr), nullptr);
  EXPECT_EQ(search.Find(nullptr, nullptr), nullptr);

  // Backwards, from the last leaf, the walk ends at the root.
  const UQelLibCriteriaIdentity backwards(0);
  EXPECT_EQ(search.Find(m_plays[3], &backwards), m_plays[3]);
  EXPECT_EQ(search.Find(m_doc.GetRoot(), &backwards), m_doc.GetRoot());
  EXPECT_EQ(search.FindNext(), nullptr);
}

TEST_F(DocSearch, SimilarPlaysInBothDirections) {
  UTavrixDocSearch search(&m_doc);
  const auto typed = Typed(kShot, 11);
  EXPECT_EQ(search.Find(typed.get(), 1), m_plays[0]);
  EXPECT_EQ(search.FindNext(), m_plays[2]);
  EXPECT_EQ(search.FindNext(), m_plays[3]);
  EXPECT_EQ(search.FindNext(), nullptr);

  EXPECT_EQ(search.Find(typed.get(), 0), m_plays[3]);
  EXPECT_EQ(search.FindNext(), m_plays[2]);
  EXPECT_EQ(search.FindNext(), m_plays[0]);
  EXPECT_EQ(search.FindNext(), nullptr);

  const auto pass = Typed(kPass, 11);  // nobody passed as player 11
  EXPECT_EQ(search.Find(pass.get(), 1), nullptr);
}

TEST_F(DocSearch, StartAtAndSearchToBoundTheSearch) {
  UTavrixDocSearch search(&m_doc);
  const auto typed = Typed(kShot, 11);
  search.StartAt(m_plays[1]);
  EXPECT_EQ(search.Find(typed.get(), 1), m_plays[2]);
  search.SearchTo(m_plays[3]);
  EXPECT_EQ(search.FindNext(), nullptr);  // stops before the search-to play
  EXPECT_EQ(search.Find(typed.get(), 0), m_plays[0]);

  // A search whose end is its start tests nothing.
  search.StartAt(m_plays[3]);
  EXPECT_EQ(search.Find(m_plays[3], nullptr), nullptr);
}

TEST_F(DocSearch, EventsOfAClassAndPlaysOfAPlayer) {
  UTavrixDocSearch search(&m_doc);
  EXPECT_EQ(search.FindNext(kEventEndOfPeriod), m_events[1]);
  EXPECT_EQ(search.FindNext(kEventEndOfPeriod), m_events[1]);  // without moving, the same event
  EXPECT_EQ(search.FindNext(kEventEndOfCompetition), nullptr);

  search.UQelLibObjectDocumentIterator::StartAt(m_plays[0]);
  EXPECT_EQ(search.FindNext(TPlrID(11)), m_plays[2]);  // never the current play
  EXPECT_EQ(search.FindNext(TPlrID(11)), m_plays[3]);
  EXPECT_EQ(search.FindNext(TPlrID(11)), nullptr);
}

}  // namespace
