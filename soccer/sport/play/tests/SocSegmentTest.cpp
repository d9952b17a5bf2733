/*
 * Checks the soccer play: how it is built, copied and compared, which counters its codes raise,
 * and what happens when its statistics are applied or removed. Plays that need only codes and
 * players stay detached and are owned by the test; those that depend on goalkeepers, the score or
 * statistics are linked into the fixture's tree first. SetStats(1) applies a play and SetStats(-1)
 * takes it back, with the resulting writes and CARDS rows recorded by the fixture's doubles.
 */
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/tests/SocGameFixture.h"

namespace {

using SWrite = CGameDataDouble::SWrite;

class SocSegmentTest : public SocGameFixture {};

TEST_F(SocSegmentTest, ConstructionForms) {
  CVXSocSegment empty;
  EXPECT_EQ(empty.GetPlayType(), SOC_PLAY_DUMMY);
  EXPECT_EQ(empty.GetSubPlayType(), SOC_SUB_NONE);
  EXPECT_EQ(empty.GetTime().GetTotalSeconds(), 0);
  EXPECT_EQ(empty.GetPlayer(0), TPlrID());
  EXPECT_EQ(empty.GetGoalID(), 0u);

  // Built from a team instead of a player list, a play puts the team's pseudo-player in slot 0.
  // The array still comes back with four slots.
  CVXSocSegment team(TTmID(kHome), SOC_PLAY_TIMEOUT, SOC_SUB_TV_TIMEOUT, 90);
  TPlrIDArray slots;
  EXPECT_EQ(team.GetPlridArray(slots), 1);
  EXPECT_EQ(slots.GetSize(), 4);
  EXPECT_EQ(slots[0], TPlrID(kHomeTeamPlayer));
  EXPECT_EQ(team.GetGameTime().GetTotalSeconds(), 90);

  std::unique_ptr<CVXSocSegment> sub(
      Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_NONE, {kWinger, kBack}));
  // A substitution keeps the player coming in in slot 0 and the one going out in slot 1.
  EXPECT_EQ(sub->GetSubIn(), TPlrID(kWinger));
  EXPECT_EQ(sub->GetSubOut(), TPlrID(kBack));
}

// Walks the codes from SOC_PLAY_NONE to SOC_PLAY_END_OF_COMPETITION, so a play type added between
// them is tested too. A starter counts as a normal substitution, and a null player list is
// accepted.
TEST_F(SocSegmentTest, PlayKinds) {
  for (int32_t type = SOC_PLAY_NONE; type <= SOC_PLAY_END_OF_COMPETITION; ++type) {
    CVXSocSegment play(nullptr, type, SOC_SUB_NONE, 0);
    EXPECT_EQ(play.IsNormalSub(), type == SOC_PLAY_SUBSTITUTION || type == SOC_PLAY_STARTER)
        << type;
    EXPECT_EQ(play.IsNullPlay(),
              type == SOC_PLAY_END_OF_PERIOD || type == SOC_PLAY_END_OF_COMPETITION)
        << type;
    EXPECT_EQ(play.GetMaxPlayerArraySize(), 4);
  }
}

// A play with every field set.
std::unique_ptr<CVXSocSegment> FullPlay() {
  TPlrIDArray players;
  players.Add(TPlrID(12));
  players.Add(TPlrID(0));
  players.Add(TPlrID(13));
  auto play = std::make_unique<CVXSocSegment>(&players, SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, 1234);
  play->SetCoordinates(300, 1200);
  play->SetPlayHours(19);
  play->SetPlayMinutes(5);
  play->SetPlaySeconds(42);
  play->SetText("Near post");
  play->SetGoalID(9);
  // The result is dropped on purpose: the call makes the play work out its own flags, so that
  // copies are compared with flags set.
  play->GetGIPRec();
  return play;
}

TEST_F(SocSegmentTest, EqualityAndAssignmentCoverTheSoccerPart) {
  std::unique_ptr<CVXSocSegment> play = FullPlay();
  std::unique_ptr<CVXSocSegment> clone(play->Clone());
  EXPECT_TRUE(*clone == *play);
  // Compares through the base class, the form used when the type of a tree node is not known.
  EXPECT_TRUE(*clone == static_cast<const IQelLibEditableObject&>(*play));

  // Starts from a fresh copy for each change, so a difference can come only from the change just
  // made.
  const auto differs = [&](auto change) {
    CVXSocSegment other(*play);
    change(other);
    return !(other == *play);
  };
  EXPECT_TRUE(differs([](CVXSocSegment& p) { p.SetText("near post"); })) << "notes compare by case";
  EXPECT_TRUE(differs([](CVXSocSegment& p) { p.SetTime(TTime(1235)); }));
  EXPECT_TRUE(differs([](CVXSocSegment& p) { p.SetGoalID(10); }));
  EXPECT_TRUE(differs([](CVXSocSegment& p) { p = CVXSocSegment(); }));
  EXPECT_TRUE(differs([](CVXSocSegment& p) { p.SetPlaySeconds(43); }));

  // Assigned through the tree-node slot, as an edit does.
  CVXSocSegment edited;
  static_cast<IQelLibEditableObject&>(edited) = *play;
  EXPECT_TRUE(edited == *play);

  // An engine play gives only the engine part, and is never equal to a soccer play.
  CTavrixSegment engine(nullptr, TPlayTuple(SOC_PLAY_FOUL, SOC_SUB_NONE));
  CVXSocSegment fromEngine(*play);
  // The play codes are replaced, while the note and the clock, which an engine play does not have,
  // keep their old values.
  fromEngine = engine;
  EXPECT_EQ(fromEngine.GetPlayType(), SOC_PLAY_FOUL);
  EXPECT_EQ(fromEngine.GetText(), "Near post");
  EXPECT_EQ(fromEngine.GetTime().GetTotalSeconds(), 1234);
  EXPECT_FALSE(fromEngine == engine);
}

// The original must be applied first, or the clone's 0 would prove nothing. Starting unapplied
// lets a clone have its own statistics applied later.
TEST_F(SocSegmentTest, ACloneDoesNotCarryTheAppliedFlag) {
  CVXSocSegment* play = Add(Play(SOC_PLAY_DUMMY, SOC_SUB_NONE, {}));
  ASSERT_EQ(play->SetStats(1), 1);
  std::unique_ptr<CVXSocSegment> clone(play->Clone());
  EXPECT_EQ(clone->GetStatsSet(), 0);
}

struct SFlagCase {
  int32_t play, subPlay;
  std::initializer_list<uint32_t> players;
  GIPRec flags;
};

// A card also raises its team's foul counter. For an own goal the team in slot 0 is the one that
// gets the goal, so the home pseudo-player gives a home goal.
TEST_F(SocSegmentTest, GameInProgressFlagsFollowThePlayCodes) {
  const SFlagCase cases[] = {
      {SOC_PLAY_FOUL, SOC_SUB_NONE, {kBack}, GIPRec(0, 0, 0, 0, 1, 0, 0, 0)},
      {SOC_PLAY_CARD, SOC_SUB_RED_CARD, {kForward, 77}, GIPRec(0, 0, 0, 0, 0, 1, 0, 0)},
      {SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {kWinger}, GIPRec(0, 0, 1, 0, 0, 0, 0, 0)},
      {SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {kForward}, GIPRec(0, 0, 0, 0, 0, 0, 0, 1)},
      {SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {kForward}, GIPRec(0, 1, 0, 0, 0, 0, 0, 0)},
      {SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL, {kHomeTeamPlayer}, GIPRec(1, 0, 0, 0, 0, 0, 0, 0)},
      // The scoring team falls back to player 1's.
      {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, {0, kStriker}, GIPRec(1, 0, 0, 0, 0, 0, 0, 0)},
      {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, {kStriker}, GIPRec()},
      {SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {}, GIPRec()},  // no team: no flag
      {SOC_PLAY_SHOT, SOC_SUB_WIDE, {kStriker}, GIPRec()},
  };
  for (const SFlagCase& c : cases) {
    std::unique_ptr<CVXSocSegment> play(Play(c.play, c.subPlay, c.players));
    EXPECT_TRUE(play->GetGIPRec() == c.flags) << c.play << "/" << c.subPlay;
  }
}

TEST_F(SocSegmentTest, ScoringTeamOnlyForGoals) {
  std::unique_ptr<CVXSocSegment> goal(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {kForward}));
  EXPECT_EQ(goal->GetScoringTeam(), TTmID(kVisitor));
  // Player 99 is not among the fixture's players, so no team is found, and without a team no goal
  // is flagged for either side.
  std::unique_ptr<CVXSocSegment> unknown(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {99}));
  EXPECT_EQ(unknown->GetScoringTeam(), TTmID()) << "a player without a team";
  EXPECT_TRUE(unknown->GetGIPRec() == GIPRec());
  // The player has a team, but the play type is a shot, so there is no scoring team.
  std::unique_ptr<CVXSocSegment> shot(Play(SOC_PLAY_SHOT, SOC_SUB_GOAL_HEADED - 2, {kForward}));
  EXPECT_EQ(shot->GetScoringTeam(), TTmID());
}

// The order of events decides the result: the line-ups, the plays with the early shot, the
// substitution of 13 for 11, then the late shot. A goalkeeper change takes effect for the events
// after it, so the early shot and the change itself still see 11, and the late shot sees 13.
TEST_F(SocSegmentTest, GoalkeeperInGoalFollowsLineupsAndSubstitutions) {
  CVXSocSegment* early = Add(Play(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, {kForward}));
  CTavrixEvent* subs = AddEvent(kEventSubstitutions, kHome);
  CVXSocSegment* change =
      Add(Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_GOALKEEPER, {kWinger, kHomeKeeper}), subs);
  CTavrixEvent* later = AddEvent(kEventStartOfPlay, 0);
  CVXSocSegment* late = Add(Play(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, {kForward}), later);

  EXPECT_EQ(early->GetGoalkeeperInGoal(TTmID(kHome)), TPlrID(kHomeKeeper));
  EXPECT_EQ(early->GetGoalkeeperInGoal(TTmID(kVisitor)), TPlrID(kVisitorKeeper));
  EXPECT_EQ(change->GetGoalkeeperInGoal(TTmID(kHome)), TPlrID(kHomeKeeper))
      << "the play's own event does not count";
  EXPECT_EQ(late->GetGoalkeeperInGoal(TTmID(kHome)), TPlrID(kWinger));

  TPlrIDArray keepers;
  // A leftover entry shows that the array is emptied before it is filled: 5 is gone from the
  // result.
  keepers.Add(TPlrID(5));
  EXPECT_EQ(late->CollectGoalkeepers(TTmID(kHome), keepers), 2);
  EXPECT_EQ(keepers[0], TPlrID(kHomeKeeper));
  EXPECT_EQ(keepers[1], TPlrID(kWinger));
  // A second period starting with the same goalkeeper lists him once.
  auto* second = new CTavrixPeriod(2);
  m_game.AddPeriod(second, nullptr);
  auto* starters = new CTavrixEvent(kEventHomeStarters, TTmID(kHome));
  second->AddEvent(starters, nullptr);
  starters->AddSegment(Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {kWinger}), nullptr);
  EXPECT_EQ(late->CollectGoalkeepers(TTmID(kHome), keepers), 2);
  EXPECT_EQ(late->CollectGoalkeepers(TTmID(kVisitor), keepers), 1);
  EXPECT_EQ(keepers[0], TPlrID(kVisitorKeeper));
}

// Home scores with the kicked goal, the converted penalty and the header, which makes 3. Visitors
// get 1 from the own goal entered under their pseudo-player, and the saved penalty counts for
// nobody.
TEST_F(SocSegmentTest, CountGoalsOverTheWholeGame) {
  Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {kStriker}));
  Add(Play(SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL, {kVisitorTeamPlayer}));
  Add(Play(SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, {kStriker}));
  Add(Play(SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, {kForward}));
  Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {kWinger}));
  CVXSocSegment* end = Add(Play(SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, {}));
  // Stores the totals in the end play's own record, where GetGIPRec then finds them. Adding that
  // record to the goals again would make the game's sum 6 to 2.
  end->CountGoals();
  EXPECT_TRUE(end->GetGIPRec() == GIPRec(3, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(CVXSocSegment::SumOfGame(end, nullptr) == GIPRec(3, 1, 0, 0, 0, 0, 0, 0))
      << "the game's counters count the goals once, not again with the end's totals";
}

// --- a card's statistics and its CARDS row ---

TEST_F(SocSegmentTest, ACardKeepsItsCardsRowInSlotOne) {
  // 754 s is 12 minutes 34 seconds, the text expected in the row. Slot 1 starts with a real
  // player's id, to show that it is overwritten by the CARDID and not credited as a player.
  CVXSocSegment* card = Add(Play(SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {kBack, kStriker}, 754));
  card->SetText("Dissent");

  ASSERT_EQ(card->SetStats(1), 1);
  EXPECT_EQ(card->GetPlayer(1), TPlrID(77));
  ASSERT_EQ(m_cards.m_added.size(), 1u);
  // Refers into the vector of recorded rows, so it must not be used after another row has been
  // added.
  const SVXSocCardRow& row = m_cards.m_added[0];
  EXPECT_EQ(row.m_nCompID, 412u);
  EXPECT_EQ(row.m_nPlrID, uint32_t{kBack});
  EXPECT_EQ(row.m_nPeriod, 1);
  EXPECT_EQ(row.m_sCardTime, "12:34") << "elapsed time";
  EXPECT_EQ(row.m_nCardType, 0);
  EXPECT_EQ(row.m_sCardDesc, "Dissent");
  // Slot 1 (here still an older id that is also a player's) is never PLAYED.
  const std::vector<SWrite> applied = {{"PLAYED", kBack, 1, false},
                                       {"PLAYED_GL", kHomeKeeper, 1, false},
                                       {"PLAYED_GL", kVisitorKeeper, 1, false},
                                       {"YC", kBack, 1, true}};
  EXPECT_EQ(m_data.m_writes, applied);
  EXPECT_TRUE(card->GetGIPRec() == GIPRec(0, 0, 0, 0, 1, 0, 0, 0));

  EXPECT_EQ(card->SetStats(1), 0) << "applied once";
  EXPECT_EQ(m_cards.m_added.size(), 1u);

  m_data.m_writes.clear();
  // The row to delete is found by the id kept in slot 1, so that slot must stay untouched between
  // applying and removing. It still holds 77 afterwards.
  ASSERT_EQ(card->SetStats(-1), 1);
  EXPECT_EQ(m_cards.m_deleted, std::vector<uint32_t>{77});
  EXPECT_EQ(card->GetPlayer(1), TPlrID(77));
  EXPECT_EQ(m_data.m_writes, (std::vector<SWrite>{{"YC", kBack, -1, true}}))
      << "removing leaves PLAYED";
  EXPECT_EQ(card->SetStats(-1), 0) << "removed once";
  EXPECT_EQ(m_cards.m_deleted.size(), 1u);
}

TEST_F(SocSegmentTest, CardRowCases) {
  // A bench card is red, goes to the team pseudo-player and credits no PLAYED.
  CVXSocSegment* bench = Add(Play(SOC_PLAY_CARD, SOC_SUB_BENCH_RED, {kVisitorTeamPlayer}));
  ASSERT_EQ(bench->SetStats(1), 1);
  // The card type in the row is 0 for yellow and 1 for red.
  EXPECT_EQ(m_cards.m_added.back().m_nCardType, 1);
  EXPECT_EQ(m_data.m_writes.back(), (SWrite{"RC", kVisitorTeamPlayer, 1, true}));
  EXPECT_EQ(m_data.m_writes.size(), 3u) << "the goalkeepers' PLAYED_GL and RC";

  // Without an open game no row is written; slot 1 is emptied and the card counts.
  m_data.m_nOpenCompID = 0;
  // 55 stands for a stale row id: with no row written, keeping it would leave the card pointing at
  // a row that is not its own.
  CVXSocSegment* closed = Add(Play(SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {kBack, 55}));
  EXPECT_EQ(closed->SetStats(1), 1);
  EXPECT_EQ(closed->GetPlayer(1), TPlrID());
  EXPECT_EQ(m_cards.m_added.size(), 1u);

  // A row that cannot be added fails the card.
  m_data.m_nOpenCompID = 412;
  m_cards.m_bAddSucceeds = false;
  CVXSocSegment* failed = Add(Play(SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {kBack, 55}));
  // Here the card is not applied, so slot 1 keeps its 55, unlike the case without an open game
  // above.
  EXPECT_EQ(failed->SetStats(1), 0);
  EXPECT_EQ(failed->GetPlayer(1), TPlrID(55));

  // A card without a card sub-type writes no row.
  m_cards.m_bAddSucceeds = true;
  CVXSocSegment* odd = Add(Play(SOC_PLAY_CARD, SOC_SUB_NONE, {kBack}));
  EXPECT_EQ(odd->SetStats(1), 0);
  // The one row is still that of the bench card; none of the later three cards added another.
  EXPECT_EQ(m_cards.m_added.size(), 1u);
}

TEST_F(SocSegmentTest, OtherPlaysCreditTheirPlayersAsPlayed) {
  // Slot 1 is empty and slot 3 holds the team pseudo-player, so just the scorer and the assisting
  // player are marked as PLAYED.
  CVXSocSegment* goal =
      Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {kStriker, 0, kWinger, kHomeTeamPlayer}));
  // 0 succeeds without writing anything and does not mark the play as applied, so the SetStats(1)
  // below still takes effect.
  EXPECT_EQ(goal->SetStats(0), 1);
  EXPECT_TRUE(m_data.m_writes.empty());
  ASSERT_EQ(goal->SetStats(1), 1);
  const std::vector<SWrite> played = {{"PLAYED", kStriker, 1, false},
                                      {"PLAYED", kWinger, 1, false},
                                      {"PLAYED_GL", kHomeKeeper, 1, false},
                                      {"PLAYED_GL", kVisitorKeeper, 1, false}};
  // Guards the range below, which would run past the end with fewer than four writes. More are
  // allowed, since the goal's own statistics follow.
  ASSERT_GE(m_data.m_writes.size(), played.size());
  EXPECT_EQ(std::vector<SWrite>(m_data.m_writes.begin(), m_data.m_writes.begin() + 4), played)
      << "the played marks come before the goal's own statistics";
  EXPECT_EQ(goal->GetStatsSet(), 1);
}

}  // namespace
