/*
 * Builds small game trees of periods, events and plays and checks how a soccer event treats them.
 * The tests cover which plays an event accepts, which players it reports on the field, what
 * SetStats writes to the recording tables, and how running counters pass from one event to the
 * next. The last group stores events and periods in an archive and reads them back, checking the
 * closing bytes of each record. Order matters throughout, because an event's answers depend on the
 * events and periods that stand before it.
 */
#include <gtest/gtest.h>

#include "engine/playbyplay/Segment.h"
#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/game/tests/SocGameTreeFixture.h"

namespace {

using WriteList = std::vector<std::pair<uint32_t, int32_t>>;

TEST(CVXSocEventTest, ClassesTwoToNineAcceptNoPlays) {
  // Runs past both ends of the refused range: 0, 1, 10 and 11 must accept plays, while 2 to 9 must
  // not.
  for (int eventClass = 0; eventClass <= 11; ++eventClass) {
    CVXSocEvent event(static_cast<eEventClass>(eventClass));
    EXPECT_EQ(event.CanAcceptPlays(), eventClass < 2 || eventClass > 9) << eventClass;
  }
}

class CVXSocEventTreeTest : public SocGameTreeFixture {};

TEST_F(CVXSocEventTreeTest, NamesTheEventClasses) {
  // Start of play and penalty share the text "Plays", so the text cannot be used to tell the event
  // classes apart.
  const std::pair<eEventClass, const char*> cases[] = {
      {kEventStartOfPlay, "Plays"},          {kEventTimeOut, "Timeout"},
      {kEventEndOfPeriod, "End of Period"},  {kEventEndOfCompetition, "End of Competition"},
      {kEventSubstitutions, "Substitution"}, {kEventPenalty, "Plays"},
  };
  for (const auto& [eventClass, text] : cases)
    EXPECT_EQ(CVXSocEvent(eventClass).GetString(), text) << eventClass;
  // A line-up's text depends on its team as well as its class, so this event is given the
  // visitor's id.
  EXPECT_EQ(CVXSocEvent(kEventVisitorStarters, 3, TTmID(kVisitor)).GetString(), "Starting for VIS");
}

TEST_F(CVXSocEventTreeTest, LineupRefusesWhatDoesNotBelongInIt) {
  CVXSocPeriod* period = AddPeriod();
  CVXSocEvent* lineup = AddEvent(period, kEventHomeStarters, kHome);
  // The play tuple is that of a valid starter, so only the segment's type, an engine segment
  // instead of a soccer one, can cause the refusal. Refused segments can live on the stack because
  // the event must not keep them.
  CTavrixSegment enginePlay(nullptr, TPlayTuple(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD));
  EXPECT_EQ(lineup->AddObject(&enginePlay, nullptr), 0) << "not a soccer play";

  // Fills the line-up with players 101 to 111, the full eleven.
  for (uint32_t n = 1; n <= 11; ++n)
    Add(lineup, Play(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {100 + n}));
  ASSERT_EQ(lineup->NumberOfSegments(), 11);
  // Player 112 is on the home team and not yet in the line-up, so only the limit of eleven can
  // refuse him.
  CVXSocSegment twelfth(nullptr, SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, 0);
  twelfth.SetPlayer(0, TPlrID(112));
  EXPECT_EQ(lineup->AddObject(&twelfth, nullptr), 0);

  CVXSocEvent* visitors = AddEvent(period, kEventVisitorStarters, kVisitor);
  Add(visitors, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {201}));
  // The position differs from the goalkeeper entry above, which shows that a duplicate is judged
  // by player id alone.
  CVXSocSegment again(nullptr, SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, 0);
  again.SetPlayer(0, TPlrID(201));
  EXPECT_EQ(visitors->AddObject(&again, nullptr), 0) << "the same player twice";
  CVXSocSegment homePlayer(nullptr, SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, 0);
  homePlayer.SetPlayer(0, TPlrID(105));
  EXPECT_EQ(visitors->AddObject(&homePlayer, nullptr), 0) << "a player of the other team";
  // A valid starter is still accepted after two refusals, and the count of 2 proves that neither
  // refused segment was added.
  Add(visitors, Play(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {202}));
  EXPECT_EQ(visitors->NumberOfSegments(), 2);

  CVXSocEvent* plays = AddEvent(period, kEventStartOfPlay);
  // Twelve fouls by one player in an event without a team: the limit of eleven and the ban on
  // repeated players hold for line-ups only.
  for (int i = 0; i < 12; ++i) Add(plays, Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {105}));
  EXPECT_EQ(plays->NumberOfSegments(), 12) << "other events take any soccer play";
}

// Follows the home list through the events: the line-up gives {101, 102}, 103 for 102 gives {101,
// 103}, and 104 for the absent 120 is appended, giving {101, 103, 104}. The incoming player is the
// first id of a substitution and the outgoing player the second.
TEST_F(CVXSocEventTreeTest, PlayersOnFieldFollowLineupAndSubstitutions) {
  CVXSocPeriod* period = AddPeriod();
  CVXSocEvent* home = AddEvent(period, kEventHomeStarters, kHome);
  Add(home, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {101}));
  Add(home, Play(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {102}));
  CVXSocEvent* visitors = AddEvent(period, kEventVisitorStarters, kVisitor);
  Add(visitors, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {201}));
  CVXSocEvent* subs = AddEvent(period, kEventSubstitutions);
  Add(subs, Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_FORWARD, {103, 102}));
  Add(subs, Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_FORWARD, {104, 120}));  // 120 is not on
  CVXSocEvent* plays = AddEvent(period, kEventStartOfPlay);

  CVXSocPlrIDArray onField;
  EXPECT_TRUE(home->GetPlayersOnField(TTmID(kHome), onField));
  EXPECT_EQ(onField.GetSize(), 2) << "a line-up counts its own starters";
  CVXSocPlrIDArray beforeHome;
  // The visitor line-up stands after this event, and only what comes up to the event counts, so
  // the answer is false.
  EXPECT_FALSE(home->GetPlayersOnField(TTmID(kVisitor), beforeHome)) << "no visitor yet";

  CVXSocPlrIDArray afterSubs;
  EXPECT_TRUE(plays->GetPlayersOnField(TTmID(kHome), afterSubs));
  ASSERT_EQ(afterSubs.GetSize(), 3);
  EXPECT_EQ(afterSubs[0], TPlrID(101));
  EXPECT_EQ(afterSubs[1], TPlrID(103));
  EXPECT_EQ(afterSubs[2], TPlrID(104)) << "an outgoing player not on the field";

  // This event belongs to no period, so there are no earlier events to collect players from.
  CVXSocEvent detached(kEventStartOfPlay);
  CVXSocPlrIDArray none;
  EXPECT_FALSE(detached.GetPlayersOnField(TTmID(kHome), none));
  CVXSocEvent* end = AddEvent(period, kEventEndOfPeriod);
  CVXSocPlrIDArray atEnd;
  // The result is true although the list is empty, so a caller must not take true to mean that
  // players were found.
  EXPECT_TRUE(end->GetPlayersOnField(TTmID(kHome), atEnd));
  EXPECT_TRUE(atEnd.IsEmpty());
}

TEST_F(CVXSocEventTreeTest, StatisticsRenewTheInGameMarks) {
  CVXSocPeriod* period = AddPeriod();
  CVXSocEvent* home = AddEvent(period, kEventHomeStarters, kHome);
  Add(home, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {101}));
  CVXSocEvent* visitors = AddEvent(period, kEventVisitorStarters, kVisitor);
  Add(visitors, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {201}));
  CVXSocEvent* plays = AddEvent(period, kEventStartOfPlay);
  // Drops anything written while the tree was built, so that Writes shows only what SetStats does.
  m_data.m_writes.clear();

  // Applying the visitor line-up clears the marks of both teams and then writes them anew, which
  // is why home player 101 is marked again along with 201.
  EXPECT_EQ(visitors->SetStats(1), 1);
  EXPECT_EQ(m_tables.m_log, std::vector<std::string>{"clear in game"});
  EXPECT_EQ(Writes("INGAME"), (WriteList{{101, 1}, {201, 1}}));

  EXPECT_EQ(plays->SetStats(1), 1);
  m_tables.m_log.clear();
  // Both calls return 1, so the return value does not tell whether anything was written; the empty
  // log does.
  EXPECT_EQ(plays->SetStats(1), 1) << "an applied play event does nothing more";
  EXPECT_TRUE(m_tables.m_log.empty());
  EXPECT_EQ(plays->SetStats(-1), 0);

  // Applying the end of the competition sets status 0 and taking it back sets status 1. The
  // in-game marks are cleared both times.
  CVXSocEvent* end = AddEvent(period, kEventEndOfCompetition);
  m_tables.m_log.clear();
  EXPECT_EQ(end->SetStats(1), 1);
  EXPECT_EQ(end->SetStats(-1), 0);
  EXPECT_EQ(m_tables.m_log,
            (std::vector<std::string>{"status 0", "clear in game", "status 1", "clear in game"}));
}

// --- game-in-progress counters ---

GIPRec Next(CVXSocEvent& event) {
  // Starts from a fresh record, so a counter left over from an earlier call cannot hide a missing
  // result.
  GIPRec gip;
  event.GetNextGIP(gip);
  return gip;
}

GIPRec Start(CVXSocEvent& event) {
  GIPRec gip;
  event.GetStartGIP(gip);
  return gip;
}

// The plays used here show some of the places in a GIPRec: a home goal counts in the first, a
// visitor corner in the fourth, a home foul in the fifth and a visitor offside in the eighth.
TEST_F(CVXSocEventTreeTest, CountersRunOverTheWholeGame) {
  CVXSocPeriod* first = AddPeriod();
  CVXSocEvent* lineup = AddEvent(first, kEventHomeStarters, kHome);
  Add(lineup, Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {101}));
  CVXSocEvent* plays = AddEvent(first, kEventStartOfPlay);
  Add(plays, Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {102}));
  CVXSocSegment* corner = Add(plays, Play(SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {202}));
  Add(plays, Play(SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {203}));

  EXPECT_TRUE(Next(*lineup) == GIPRec()) << "a first-period line-up starts from zero";
  EXPECT_TRUE(Next(*plays) == GIPRec(1, 0, 0, 1, 0, 0, 0, 1));
  GIPRec through;
  // The count includes the given play and stops there: the goal and the corner are in, the offside
  // after them is not.
  plays->GetGIPThrough(through, corner);
  EXPECT_TRUE(through == GIPRec(1, 0, 0, 1, 0, 0, 0, 0));

  CVXSocPeriod* second = AddPeriod();
  CVXSocEvent* secondLineup = AddEvent(second, kEventVisitorStarters, kVisitor);
  CVXSocEvent* secondPlays = AddEvent(second, kEventStartOfPlay);
  Add(secondPlays, Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {104}));
  // The fifth counter is already 1 here, although the foul belongs to the event after this
  // line-up. A later period's line-up takes the total of the whole game, not the total up to its
  // own place.
  EXPECT_TRUE(Next(*secondLineup) == GIPRec(1, 0, 0, 1, 1, 0, 0, 1))
      << "the previous period's last event after it, which sums the whole game";
  EXPECT_TRUE(Next(*secondPlays) == GIPRec(1, 0, 0, 1, 1, 0, 0, 1));
  ASSERT_NE(lineup->GetNewGIPRec(), nullptr);
}

TEST_F(CVXSocEventTreeTest, SetGIPRecHandsTheCountersOn) {
  CVXSocPeriod* period = AddPeriod();
  CVXSocEvent* lineup = AddEvent(period, kEventHomeStarters, kHome);
  CVXSocEvent* plays = AddEvent(period, kEventStartOfPlay);
  CVXSocEvent* timeout = AddEvent(period, kEventTimeOut);
  CVXSocEvent* later = AddEvent(period, kEventStartOfPlay);
  Add(plays, Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {201}));

  // No play in this test could produce these fives, so finding them in a later event would show
  // that the line-up's own start had been handed on.
  const GIPRec start(5, 5, 5, 5, 5, 5, 5, 5);
  lineup->SetGIPRec(start);
  EXPECT_TRUE(Start(*lineup) == start);
  // A line-up in the first period hands on zeros whatever its own start is.
  EXPECT_TRUE(Start(*plays) == GIPRec()) << "the line-up's counters after it";
  EXPECT_TRUE(Start(*timeout) == GIPRec())
      << "the hand-on stops at an event that already has its counters";

  // Setting the start of the play event again recounts from it: the goal by visitor 201 gives 1 in
  // the second place, and that reaches both later events.
  plays->SetGIPRec(GIPRec());
  EXPECT_TRUE(Start(*timeout) == GIPRec(0, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(Start(*later) == GIPRec(0, 1, 0, 0, 0, 0, 0, 0)) << "and on down the events";

  Add(plays, Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {102}));
  // The start of this event stays as it was, but its plays have changed. PassGIPToNext counts them
  // again and replaces the counters of the events behind it, adding the home foul in the fifth
  // place.
  plays->PassGIPToNext();
  EXPECT_TRUE(Start(*timeout) == GIPRec(0, 1, 0, 0, 1, 0, 0, 0));
  EXPECT_TRUE(Start(*later) == GIPRec(0, 1, 0, 0, 1, 0, 0, 0));
}

// --- archive ---

std::unique_ptr<platform::CObject> Reload(const std::vector<uint8_t>& bytes,
                                          const platform::CRuntimeClass* cls) {
  platform::CArchive archive(bytes);
  // ReadObject returns a plain pointer, and the caller takes ownership through the unique_ptr.
  return std::unique_ptr<platform::CObject>(archive.ReadObject(cls));
}

// Reads a 32-bit little-endian number counted from the end of the bytes, where 1 is the last. The
// bytes must hold at least 4 * fromEnd entries, or the unsigned subtraction wraps round. The top
// byte is cast first so that it is not shifted into the sign bit of an int.
uint32_t LastLong(const std::vector<uint8_t>& bytes, size_t fromEnd) {
  const size_t at = bytes.size() - 4 * fromEnd;
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

TEST(CVXSocEventArchiveTest, TheEventRecordEndsWithVersionAndGroup) {
  CVXSocEvent event(kEventSubstitutions, 2, TTmID(7));
  platform::CArchive store;
  store.WriteObject(&event);
  // Takes a copy because the test shortens and changes the bytes further down.
  std::vector<uint8_t> bytes = store.GetBytes();
  // The version 1 comes first and the group 2 closes the record.
  EXPECT_EQ(LastLong(bytes, 2), 1u);
  EXPECT_EQ(LastLong(bytes, 1), 2u);

  auto loaded = Reload(bytes, VX_RUNTIME_CLASS(CVXSocEvent));
  auto* event2 = dynamic_cast<CVXSocEvent*>(loaded.get());
  ASSERT_NE(event2, nullptr);
  EXPECT_EQ(event2->GetGroup(), 2);
  EXPECT_EQ(event2->GetEventType(), kEventSubstitutions);
  EXPECT_EQ(event2->GetTeamid(), TTmID(7));

  // Another version carries no group.
  bytes.resize(bytes.size() - 4);
  // With the group cut off, the version is the last number, and its lowest byte goes from 1 to 0.
  // The reader must then leave the group at 0 and not look for the missing number.
  bytes[bytes.size() - 4] = 0;
  loaded = Reload(bytes, VX_RUNTIME_CLASS(CVXSocEvent));
  EXPECT_EQ(dynamic_cast<CVXSocEvent&>(*loaded).GetGroup(), 0);
}

TEST(CVXSocPeriodArchiveTest, ThePeriodRecordEndsWithItsVersion) {
  CVXSocPeriod period(3);
  period.AddEvent(new CVXSocEvent(kEventStartOfPlay, 1), nullptr);
  platform::CArchive store;
  store.WriteObject(&period);
  const std::vector<uint8_t>& bytes = store.GetBytes();
  // The soccer version 2 follows the engine's part of the record, so a reader has to take them in
  // that order.
  EXPECT_EQ(LastLong(bytes, 1), 2u);
  EXPECT_EQ(LastLong(bytes, 2), 3u) << "the engine's stored number before it";

  auto loaded = Reload(bytes, VX_RUNTIME_CLASS(CVXSocPeriod));
  auto* period2 = dynamic_cast<CVXSocPeriod*>(loaded.get());
  ASSERT_NE(period2, nullptr);
  // The event must come back as a soccer event, not merely an engine one, and bring its group with
  // it.
  ASSERT_NE(dynamic_cast<CVXSocEvent*>(period2->GetHeadEvent()), nullptr);
  EXPECT_EQ(dynamic_cast<CVXSocEvent*>(period2->GetHeadEvent())->GetGroup(), 1);
}

}  // namespace
