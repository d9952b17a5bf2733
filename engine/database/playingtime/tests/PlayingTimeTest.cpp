// Playing time of a period's substitutions, and its booking in the season
// statistics of the open game.
#include <gtest/gtest.h>

#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/playingtime/PlayerTimeSet.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"

namespace {

// A sport's substitution: one player in, one out, at a clock time.
class CSubPlay : public CTavrixSegment {
 public:
  CSubPlay(uint32_t in, uint32_t out, int32_t minutes, int normal = 1)
      : m_in(in), m_out(out), m_time(minutes, 0), m_bNormal(normal) {}
  int IsNormalSub() const override { return m_bNormal; }
  TPlrID GetSubIn() const override { return m_in; }
  TPlrID GetSubOut() const override { return m_out; }
  TTime GetGameTime() const override { return m_time; }

 private:
  TPlrID m_in, m_out;
  TTime m_time;
  int m_bNormal;
};

CTavrixEvent* AddEvent(CTavrixPeriod& period, eEventClass eventClass, std::vector<CTavrixSegment*> plays) {
  auto* event = new CTavrixEvent(eventClass, TTmID(1));
  period.AddEvent(event, nullptr);
  for (CTavrixSegment* play : plays) event->AddSegment(play, nullptr);
  return event;
}

std::vector<int32_t> Stints(const UPlayerTime& record) {
  std::vector<int32_t> times;
  for (const UTimeInOut* stint = record.GetHead(); stint; stint = stint->GetNext()) {
    times.push_back(stint->GetTimeIn().GetTotalSeconds());
    times.push_back(stint->GetTimeOut().GetTotalSeconds());
  }
  return times;
}

TEST(PlayerTime, StintsOfComingInAndGoingOut) {
  UPlayerTime record;
  EXPECT_EQ(record.GetTotalTime().GetTotalSeconds(), 0);
  // A starter goes out, comes back, comes in again without an exit, goes out.
  EXPECT_EQ(record.ProcessPlayer(TPlrID(5), TTime(35, 0), kPlayerOut), 1);
  EXPECT_EQ(record.GetPlr(), TPlrID(5));
  record.ProcessPlayer(TPlrID(5), TTime(20, 0), kPlayerIn);
  record.ProcessPlayer(TPlrID(5), TTime(15, 0), kPlayerIn);
  record.ProcessPlayer(TPlrID(5), TTime(5, 0), kPlayerOut);
  record.ProcessPlayer(TPlrID(5), TTime(2, 0), kPlayerOut);
  EXPECT_EQ(Stints(record), (std::vector<int32_t>{-1, 2100, 1200, -1, 900, 300, -1, 120}));
  EXPECT_EQ(record.GetTotalTime().GetTotalSeconds(), -1);  // the first stint has no time in
  // Another player is passed down the list; nobody takes it at the end.
  EXPECT_EQ(record.ProcessPlayer(TPlrID(6), TTime(1, 0), kPlayerIn), 0);
}

TEST(PlayerTime, AnOpenStintCountsItsTimeInPlusOne) {
  UPlayerTime record;
  record.ProcessPlayer(TPlrID(5), TTime(30, 0), kPlayerIn);
  record.ProcessPlayer(TPlrID(5), TTime(20, 0), kPlayerIn);
  record.SetEndingTime(TTime(0));
  EXPECT_EQ(Stints(record), (std::vector<int32_t>{1800, -1, 1200, 0}));
  EXPECT_EQ(record.GetTotalTime().GetTotalSeconds(), 1801 + 1200);
}

TEST(PlayerTimeSet, APeriodWithoutSubstitutionsLeavesTheEmptyFirstRecord) {
  CTavrixPeriod period(1);
  AddEvent(period, kEventStartOfPlay, {new CSubPlay(7, 8, 30, 0)});
  UPlayerTimeSet set;
  EXPECT_EQ(set.ProcessPeriod(&period, TTime(0)), 1);
  ASSERT_NE(set.GetHead(), nullptr);
  EXPECT_FALSE(set.GetHead()->GetPlr().IsValid());
  EXPECT_EQ(set.GetHead()->GetNext(), nullptr);
}

class PlayingTimeBooking : public activecomp_testing::ActiveCompTest {
 protected:
  PlayingTimeBooking() {
    m_game = AddGame(CS_INCOMPLETE, EM_FULL_PLAY_BY_PLAY);
    m_starter = AddPlayer(m_home, "2", "Starter").GetAutoNumber();
    m_first = AddPlayer(m_home, "3", "First").GetAutoNumber();
    m_second = AddPlayer(m_home, "4", "Second").GetAutoNumber();
    EXPECT_EQ(Game()->OpenComp(kSeason, m_game.GetAutoNumber(), 1), 1);
  }

  std::string Booked(const char* column, uint32_t player, int period) const {
    return QueryOne(platform::Format("SELECT %s FROM SEASON WHERE COMPID=%u AND PLRID=%u AND PERIODNUM=%d", column,
                                     m_game.GetAutoNumber(), player, period));
  }

  CTavrixDBCompRec m_game;
  uint32_t m_starter = 0, m_first = 0, m_second = 0;
};

TEST_F(PlayingTimeBooking, BooksMinutesAndPlayedOfEveryPlayerInThePeriod) {
  // Period 2 of a game whose clock counts down to 0:00. The starter goes out
  // at 35:00 for the first substitute, who makes way at 30:00 for the second;
  // the starter comes back at 20:00 and the second substitute leaves at 10:00.
  CTavrixPeriod period(2);
  AddEvent(period, kEventSubstitutions,
           {new CSubPlay(m_first, m_starter, 35), new CSubPlay(m_second, m_first, 30), new CSubPlay(0, 0, 25, 0)});
  AddEvent(period, kEventStartOfPlay, {});
  AddEvent(period, kEventSubstitutions, {new CSubPlay(m_starter, 0, 20), new CSubPlay(0, m_second, 10)});

  UPlayerTimeSet set;
  set.ProcessPeriod(&period, TTime(0));
  set.SetStats();

  EXPECT_EQ(Booked("MINUTES", m_second, 2), "1200");  // in at 30:00, out at 10:00
  EXPECT_EQ(Booked("MINUTES", m_first, 2), "300");
  EXPECT_EQ(Booked("MINUTES", m_starter, 2), "-1");  // a stint without a time in
  for (uint32_t player : {m_starter, m_first, m_second}) EXPECT_EQ(Booked("PLAYED", player, 2), "1");
  EXPECT_EQ(Booked("MINUTES", m_second, 1), "<none>");
  EXPECT_EQ(Game()->GetOpenPeriod(), 1);  // restored after booking
}

TEST_F(PlayingTimeBooking, NothingIsBookedBeforeAPeriodOrForTheEmptyRecord) {
  UPlayerTimeSet set;
  set.SetStats();
  CTavrixPeriod period(1);
  set.ProcessPeriod(&period, TTime(0));
  set.SetStats();
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASON"), "0");
}

}  // namespace
