/*
 * Checks the one-line text that a play gives for itself. The text is put together from the play
 * and sub-play codes, the players in its slots, the clock of its period and, for saves, the
 * goalkeeper found through the game tree. Plays are therefore linked into the fixture's tree
 * before their text is read; the last test shows what remains without one.
 */
#include "soccer/sport/play/SocPlayDescription.h"
#include "soccer/sport/play/tests/SocGameFixture.h"

namespace {

class SocPlayDescriptionTest : public SocGameFixture {};

// The players fill the slots in order, and 0 leaves a slot empty. Slot 0 is the acting player, or
// the one coming in; slot 1 is the player going out, or a card's row id, which is not printed;
// slot 2 is the blocker or first assist, and slot 3 the second assist. A goal with slot 2 empty
// names no assist even when slot 3 is filled.
struct STextCase {
  int32_t play, subPlay;
  std::initializer_list<uint32_t> players;
  const char* text;
};

// Every play is the first period's at 600 s elapsed: 35:00 on the count-down clock.
TEST_F(SocPlayDescriptionTest, DescribesEveryPlayType) {
  const STextCase cases[] = {
      {SOC_PLAY_NONE, SOC_SUB_NONE, {}, "35:00 No Play"},
      {SOC_PLAY_DUMMY, SOC_SUB_NONE, {}, "35:00 Dummy Play"},
      {SOC_PLAY_SHOT, SOC_SUB_WIDE, {kStriker}, "35:00 Shot Missed by Bea Striker (HOM) goes WIDE"},
      {SOC_PLAY_SHOT,
       SOC_SUB_SAVED_BY_GOALKEEPER,
       {kStriker},
       "35:00 Shot Missed by Bea Striker (HOM) SAVED by Eve Goalie"},
      {SOC_PLAY_SHOT,
       SOC_SUB_SAVED_BY_TEAM,
       {kForward},
       "35:00 Shot Missed by Fay Forward (VIS) SAVED by TEAM"},
      {SOC_PLAY_BLOCKED_SHOT,
       SOC_SUB_NONE,
       {kStriker, 0, kVisitorKeeper},
       "35:00 Shot by Bea Striker (HOM) Blocked by Eve Goalie"},
      {SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {kWinger}, "35:00 Corner Kick by Cat Winger (HOM)"},
      {SOC_PLAY_FOUL, SOC_SUB_NONE, {kBack}, "35:00 Foul on Dee Back (HOM)"},
      {SOC_PLAY_SUBSTITUTION,
       SOC_SUB_POS_DEFENDER,
       {kWinger, kBack},
       "35:00 SUB: Cat Winger in for Dee Back as a Defender"},
      {SOC_PLAY_SUBSTITUTION,
       SOC_SUB_POS_NONE,
       {0, kBack},
       "35:00 SUB: Dee Back is no longer playing"},
      {SOC_PLAY_SUBSTITUTION,
       SOC_SUB_POS_MIDFIELDER,
       {kWinger},
       "35:00 SUB: Cat Winger is now playing as a MidFielder"},
      {SOC_PLAY_SUBSTITUTION,
       SOC_SUB_POS_GOALKEEPER,
       {kWinger, kWinger},
       "35:00 SUB: Cat Winger is now playing as the Goalie"},
      {SOC_PLAY_GOAL,
       SOC_SUB_GOAL_KICKED,
       {kStriker, 0, kWinger},
       "35:00 GOAL kicked in by Bea Striker (HOM), Assist by Cat Winger"},
      {SOC_PLAY_GOAL,
       SOC_SUB_GOAL_HEADED,
       {kStriker, 0, kWinger, kBack},
       "35:00 GOAL headed in by Bea Striker (HOM), Assist by Cat Winger and Dee Back"},
      {SOC_PLAY_GOAL,
       SOC_SUB_GOAL_KICKED,
       {kStriker, 0, 0, kBack},
       "35:00 GOAL kicked in by Bea Striker (HOM)"},
      {SOC_PLAY_GOAL,
       SOC_SUB_OWN_GOAL,
       {kHomeTeamPlayer},
       "35:00 GOAL (OWN GOAL) by Home Team (HOM)"},
      {SOC_PLAY_PENALTY_KICK,
       SOC_SUB_PK_SCORED,
       {kForward},
       "35:00 Penalty Kick by Fay Forward (VIS) for a GOAL"},
      {SOC_PLAY_PENALTY_KICK,
       SOC_SUB_PK_SAVED,
       {kForward},
       "35:00 Penalty Kick by Fay Forward (VIS) SAVED by Ann Keeper"},
      {SOC_PLAY_PENALTY_KICK,
       SOC_SUB_PK_CROSSBAR,
       {kForward},
       "35:00 Penalty Kick by Fay Forward (VIS) off the CROSSBAR"},
      {SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {kForward}, "35:00 Offside against Fay Forward (VIS)"},
      {SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {kBack, 77}, "35:00 Yellow Card on Dee Back (HOM)"},
      {SOC_PLAY_CARD, SOC_SUB_RED_CARD, {kForward}, "35:00 Red Card on Fay Forward (VIS)"},
      {SOC_PLAY_CARD, SOC_SUB_COACH_RED, {kVisitorTeamPlayer}, "35:00 Red Card on VIS Coach"},
      {SOC_PLAY_CARD, SOC_SUB_BENCH_YELLOW, {kHomeTeamPlayer}, "35:00 Yellow Card on HOM Bench"},
      {SOC_PLAY_TIMEOUT, SOC_SUB_TV_TIMEOUT, {kHomeTeamPlayer}, "35:00 Television Timeout"},
      {SOC_PLAY_TIMEOUT, SOC_SUB_REFEREE_TIMEOUT, {kHomeTeamPlayer}, "35:00 Referee Timeout"},
      {SOC_PLAY_STARTER, SOC_SUB_POS_NONE, {kStriker}, "Bea Striker is starting"},
      {SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {kStriker}, "Bea Striker is starting as a Forward"},
      {SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, {}, "End of Period"},
      {SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, {}, "End of Competition"},
  };
  for (const STextCase& c : cases) {
    // The plays pile up in the same plays event. The earlier substitution that makes Cat Winger
    // the goalkeeper still leaves Ann Keeper named in the later saved penalty, because the search
    // for the goalkeeper does not count the play's own event.
    CVXSocSegment* play = Add(Play(c.play, c.subPlay, c.players));
    EXPECT_EQ(play->GetString(), c.text);
  }
}

TEST_F(SocPlayDescriptionTest, AppendsTheNote) {
  CVXSocSegment* play = Add(Play(SOC_PLAY_FOUL, SOC_SUB_NONE, {kBack}));
  play->SetText("Hard tackle");
  EXPECT_EQ(play->GetString(), "35:00 Foul on Dee Back (HOM). Hard tackle");
}

// The first period lists Eve Goalie as a starter, yet she is not named here: the search does not
// reach back into an earlier period. The empty name leaves two spaces after "by".
TEST_F(SocPlayDescriptionTest, ASaveWithoutStartingLineupsNamesNoGoalkeeper) {
  auto* later = new CTavrixPeriod(2);
  m_game.AddPeriod(later, nullptr);
  auto* plays = new CTavrixEvent(kEventStartOfPlay, TTmID());
  later->AddEvent(plays, nullptr);
  // The second half ends at 5400 s, so 3000 s elapsed shows as 2400 s, or 40:00.
  CVXSocSegment* play = Play(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, {kStriker}, 3000);
  plays->AddSegment(play, nullptr);
  EXPECT_EQ(play->GetString(), "40:00 Shot Missed by Bea Striker (HOM) SAVED by  ");
}

// Runs without the fixture, so there is no period to count down from: time 0 prints as 00:00, not
// as the 45:00 of a first half.
TEST(SocPlayDescriptionDetachedTest, ANewPlayIsADummyPlayAtItsClock) {
  std::unique_ptr<platform::CObject> play(VX_RUNTIME_CLASS(CVXSocSegment)->CreateObject());
  EXPECT_EQ(static_cast<CVXSocSegment&>(*play).GetString(), "00:00 Dummy Play");
}

}  // namespace
