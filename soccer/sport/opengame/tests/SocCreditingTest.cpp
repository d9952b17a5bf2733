/*
 * Applies plays with SetStats(1), takes them back with SetStats(-1), and compares what the season
 * file then holds with the expected cells and rows. The first tests cover the credits of single
 * plays, their GOALS and CARDS rows, and the calls that must fail or change nothing. The later
 * ones cover the play that ends the game, whose shutout and winning-goal credits come from the
 * goals and substitutions standing in the play-by-play tree.
 */
#include <gtest/gtest.h>

#include <vector>

#include "soccer/sport/opengame/tests/SocOpenGameFixture.h"

namespace soc_opengame_testing {
namespace {

using SocCreditingTest = SocOpenGameTest;

// Names the fixture's players in the case table. Each value is an index into the ids array of the
// first test, so both must keep the same order; kNobody comes last and yields 0, an empty slot.
enum Who { kStriker, kWinger, kBack, kForward, kHomeGk, kVisitorGk, kHomeTM, kVisitorTM, kNobody };

struct CreditCase {
  const char* name;
  int32_t playType;
  int32_t subPlayType;
  // The acting player comes first. Goals and blocked shots leave the second slot empty and put the
  // assisting players, or the blocker, from the third slot on.
  std::vector<Who> slots;
  std::vector<std::pair<Who, const char*>> credited;  // each cell gets 1
};

// All cases share one game, so each removal must bring the cells back to nothing before the next
// case starts.
TEST_F(SocCreditingTest, EachPlayTypeCreditsItsCellsAndRemovalTakesThemBack) {
  // The shooters are home players, so saves and goals against go to the visiting keeper, and a
  // team save goes to the visitors' pseudo player. The own goal credits the home pseudo player
  // with the goal, while the striker in its slot gets neither a goal nor a shot.
  const std::vector<CreditCase> cases = {
      {"shot wide", SOC_PLAY_SHOT, SOC_SUB_WIDE, {kStriker}, {{kStriker, "SNOG"}}},
      {"shot high", SOC_PLAY_SHOT, SOC_SUB_HIGH, {kStriker}, {{kStriker, "SNOG"}}},
      {"shot off the post", SOC_PLAY_SHOT, SOC_SUB_POST, {kStriker}, {{kStriker, "POST"}}},
      {"shot off the crossbar", SOC_PLAY_SHOT, SOC_SUB_CROSSBAR, {kStriker}, {{kStriker, "CROSSBAR"}}},
      {"keeper save", SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, {kStriker}, {{kStriker, "SOG"}, {kVisitorGk, "SV"}}},
      {"team save", SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_TEAM, {kStriker}, {{kStriker, "SOG"}, {kVisitorTM, "SV"}}},
      {"blocked shot", SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE, {kStriker, kNobody, kForward},
       {{kForward, "B"}, {kStriker, "SNOG"}}},
      {"corner kick", SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, {kWinger}, {{kWinger, "CK"}}},
      {"foul", SOC_PLAY_FOUL, SOC_SUB_NONE, {kForward}, {{kForward, "F"}}},
      {"offside", SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {kStriker}, {{kStriker, "OFFSIDE"}}},
      {"goal with one assist", SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {kStriker, kNobody, kWinger},
       {{kStriker, "SOG"}, {kStriker, "G"}, {kWinger, "A"}, {kVisitorGk, "GA"}}},
      {"headed goal with two assists", SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {kStriker, kNobody, kWinger, kBack},
       {{kStriker, "SOG"}, {kStriker, "G"}, {kWinger, "A"}, {kBack, "A"}, {kVisitorGk, "GA"}}},
      {"own goal", SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL, {kStriker}, {{kHomeTM, "G"}, {kVisitorGk, "GA"}}},
      {"penalty scored", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, {kStriker},
       {{kStriker, "PKA"}, {kStriker, "PKM"}, {kStriker, "G"}, {kStriker, "SOG"}, {kVisitorGk, "GA"}}},
      {"penalty saved", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, {kStriker},
       {{kStriker, "PKA"}, {kStriker, "SOG"}, {kVisitorGk, "SV"}, {kVisitorGk, "PKB"}}},
      {"penalty wide", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_WIDE, {kStriker}, {{kStriker, "PKA"}, {kStriker, "SNOG"}}},
      {"penalty off the post", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_POST, {kStriker},
       {{kStriker, "PKA"}, {kStriker, "POST"}, {kStriker, "SNOG"}}},
      {"penalty off the crossbar", SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_CROSSBAR, {kStriker},
       {{kStriker, "PKA"}, {kStriker, "CROSSBAR"}, {kStriker, "SNOG"}}},
      {"yellow card", SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD, {kBack}, {{kBack, "YC"}}},
      {"red card", SOC_PLAY_CARD, SOC_SUB_RED_CARD, {kForward}, {{kForward, "RC"}}},
      {"substitution", SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_FORWARD, {kWinger, kStriker}, {}},
      {"end of period", SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, {}, {}},
  };
  const auto id = [&](Who who) -> uint32_t {
    const uint32_t ids[] = {m_striker, m_winger, m_back, m_forward, m_homeGk, m_visitorGk,
                            m_homeTeamPlayer, m_visitorTeamPlayer, 0};
    return ids[who];
  };

  for (const CreditCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> slots;
    for (Who who : c.slots) slots.push_back(id(who));
    CVXSocSegment* play = Add(Play(c.playType, c.subPlayType, slots));
    StatCells expected;
    // A new map entry starts at 0, so a cell listed twice in a case would be expected to hold 2.
    for (const auto& [who, column] : c.credited) expected[{id(who), column}] += 1;

    ASSERT_EQ(play->SetStats(1), 1);
    EXPECT_EQ(Cells(), expected);
    // A play remembers that it is applied, so a second call answers 0 and must not double the
    // cells.
    EXPECT_EQ(play->SetStats(1), 0) << "applied twice";
    EXPECT_EQ(Cells(), expected);

    ASSERT_EQ(play->SetStats(-1), 1);
    EXPECT_EQ(Cells(), StatCells());
    // Cells reads only SEASON, so the rows of the other two tables are checked separately.
    EXPECT_EQ(Query(platform::Format("SELECT GOALID FROM GOALS WHERE COMPID=%u", m_comp)).size(), 0u);
    EXPECT_EQ(Query(platform::Format("SELECT CARDID FROM CARDS WHERE COMPID=%u", m_comp)).size(), 0u);
  }
  // The score is kept in PERIODS, outside Cells. One check after the loop is enough, because a
  // goal not taken back in any case would still be in the sum.
  EXPECT_EQ(Score(m_home), "0") << "the goals' scores were taken back";
}

TEST_F(SocCreditingTest, AGoalWritesItsRowAndScoreAndRemovalTakesBackAllButPlayed) {
  // 754 seconds are 12 minutes and 34 seconds, stored below as " 12:34" with a leading blank.
  CVXSocSegment* goal = Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_striker, 0, m_winger}, 754));
  goal->SetText("Low shot, far post");

  ASSERT_EQ(goal->SetStats(1), 1);
  const std::string goalId = QueryOne(platform::Format("SELECT GOALID FROM GOALS WHERE COMPID=%u", m_comp));
  EXPECT_EQ(std::to_string(goal->GetGoalID()), goalId);
  EXPECT_EQ(QueryOne("SELECT PLRID || '|' || PERIOD || '|' || ASST1ID || '|' || ASST2ID || '|' || GOALTIME || "
                     "'|' || GOALDESC FROM GOALS WHERE GOALID=" + goalId),
            platform::Format("%u|1|%u|0| 12:34|Low shot, far post", m_striker, m_winger))
      << "the clock is right-aligned in the column";
  EXPECT_EQ(Score(m_home), "1");
  // PLAYED and PLAYED_GL are not among the columns that Cells reads, so they need queries of their
  // own. This is also why Cells can be empty after the removal while the marks remain.
  EXPECT_EQ(Cell(m_striker, "PLAYED"), "1");
  EXPECT_EQ(Cell(m_visitorGk, "PLAYED_GL"), "1");

  ASSERT_EQ(goal->SetStats(-1), 1);
  EXPECT_EQ(Query("SELECT GOALID FROM GOALS").size(), 0u);
  // Removal also resets the play itself: the id of the deleted row returns to 0 and the text is
  // emptied.
  EXPECT_EQ(goal->GetGoalID(), 0u);
  EXPECT_EQ(goal->GetText(), "");
  EXPECT_EQ(Score(m_home), "0");
  EXPECT_EQ(Cells(), StatCells());
  EXPECT_EQ(Cell(m_striker, "PLAYED"), "1") << "removal leaves the played marks";
  EXPECT_EQ(Cell(m_winger, "PLAYED"), "1");
  EXPECT_EQ(Cell(m_homeGk, "PLAYED_GL"), "1");
  EXPECT_EQ(Cell(m_visitorGk, "PLAYED_GL"), "1");
}

TEST_F(SocCreditingTest, ACardKeepsItsRowIdInSlotOneAndRemovalDeletesTheRow) {
  // 65 seconds give the card time "01:05", which has no leading blank, unlike the goal's time.
  CVXSocSegment* card = Add(Play(SOC_PLAY_CARD, SOC_SUB_RED_CARD, {m_back}, 65));
  card->SetText("Last man");
  ASSERT_EQ(card->SetStats(1), 1);
  const std::string cardId = QueryOne(platform::Format("SELECT CARDID FROM CARDS WHERE COMPID=%u", m_comp));
  // For a card, slot 1 holds the key of its CARDS row and not a player, and removal needs that key
  // to find the row.
  EXPECT_EQ(std::to_string(card->GetPlayer(1).GetValue()), cardId);
  EXPECT_EQ(QueryOne("SELECT PLRID || '|' || PERIOD || '|' || CARDTIME || '|' || CARDTYPE || '|' || CARDDESC "
                     "FROM CARDS WHERE CARDID=" + cardId),
            platform::Format("%u|1|01:05|1|Last man", m_back));
  EXPECT_EQ(Cell(m_back, "PLAYED"), "1");

  ASSERT_EQ(card->SetStats(-1), 1);
  EXPECT_EQ(Query("SELECT CARDID FROM CARDS").size(), 0u);
}

TEST_F(SocCreditingTest, RemovingANeverAppliedPlayWritesNothing) {
  CVXSocSegment* goal = Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_striker}));
  // Taking back what was not applied answers 0, while asking for 0 answers 1; neither changes the
  // play's applied state.
  EXPECT_EQ(goal->SetStats(-1), 0);
  EXPECT_EQ(goal->SetStats(0), 1);
  // Counting rows is stricter than Cells, which would overlook a row holding only zeros.
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u", m_comp)), "0");
  EXPECT_EQ(goal->GetStatsSet(), 0);
}

TEST_F(SocCreditingTest, ASavedShotWithoutAKeeperInGoalFailsAfterCreditingTheShooter) {
  // The second period has no starting line-ups, so nobody is in goal.
  CTavrixEvent* plays = AddEvent(AddTreePeriod(2), kEventStartOfPlay, 0);
  CVXSocSegment* shot = Add(Play(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, {m_striker}), plays);

  // The shooter is credited before the missing keeper makes the call fail, and that credit is not
  // rolled back.
  EXPECT_EQ(shot->SetStats(1), 0);
  EXPECT_EQ(Cells(), (StatCells{{{m_striker, "SOG"}, 1}}));
  EXPECT_EQ(shot->GetStatsSet(), 1) << "the play stays marked applied";
}

TEST_F(SocCreditingTest, StartersWriteStartedAndRemovalWritesZero) {
  CVXSocSegment* keeper = Add(Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {m_homeGk}));
  CVXSocSegment* forward = Add(Play(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {m_striker}));
  ASSERT_EQ(keeper->SetStats(1), 1);
  ASSERT_EQ(forward->SetStats(1), 1);
  // Only the goalkeeper gets STARTED_GL; the forward gets STARTED alone.
  EXPECT_EQ(Cells(), (StatCells{{{m_homeGk, "STARTED"}, 1}, {{m_homeGk, "STARTED_GL"}, 1}, {{m_striker, "STARTED"}, 1}}));

  ASSERT_EQ(keeper->SetStats(-1), 1);
  // The cell reads "0" because the row stays and is overwritten; a sum over no rows would be NULL
  // instead.
  EXPECT_EQ(Cell(m_homeGk, "STARTED"), "0");
  EXPECT_EQ(Cell(m_homeGk, "STARTED_GL"), "0");
  EXPECT_EQ(Cell(m_striker, "STARTED"), "1");
}

// --- the end of the game ---

class SocEndOfGameTest : public SocOpenGameTest {
 protected:
  // The goals are only linked into the tree and not applied, so they leave no cells of their own.
  // Whatever Cells then shows was written by the end play, which must find the goals in the tree.
  void Goals(std::initializer_list<uint32_t> scorers) {
    for (uint32_t scorer : scorers) Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {scorer}));
  }
  CVXSocSegment* End() { return Add(Play(SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, {})); }
};

// Home wins 2-0. The visitors have no goal, so the first home goal, the winger's, already decides
// the game.
TEST_F(SocEndOfGameTest, AShutoutWinCreditsSixToTheKeeperAndTheWinnersFirstGoal) {
  Goals({m_winger, m_striker});
  CVXSocSegment* end = End();
  ASSERT_EQ(end->SetStats(1), 1);
  EXPECT_EQ(Cells(), (StatCells{{{m_homeGk, "SHO"}, 6}, {{m_winger, "GWG"}, 1}}));

  ASSERT_EQ(end->SetStats(-1), 1);
  EXPECT_EQ(Cell(m_homeGk, "SHO"), "0");
  EXPECT_EQ(Cell(m_winger, "GWG"), "0");
}

TEST_F(SocEndOfGameTest, InAThreeOneGameTheWinnersSecondGoalWins) {
  // The order is home, visitor, home, home. The losers have 1 goal, so the winners' goal number 1
  // + 1 = 2 decides: the winger's is the first, the striker's the second.
  Goals({m_winger, m_forward, m_striker, m_back});
  ASSERT_EQ(End()->SetStats(1), 1);
  EXPECT_EQ(Cells(), (StatCells{{{m_striker, "GWG"}, 1}})) << "no shutout for either side";
}

TEST_F(SocEndOfGameTest, AScoringTieWritesNoWinningGoalAndNoShutout) {
  // One goal for each side makes it 1-1, so neither keeper has a shutout and no goal is the
  // winning one.
  Goals({m_winger, m_forward});
  ASSERT_EQ(End()->SetStats(1), 1);
  EXPECT_EQ(Cells(), StatCells());
}

TEST_F(SocEndOfGameTest, AGoallessTieCreditsBothKeepersAndNoWinningGoal) {
  // With no goals in the tree the game ends 0-0, and both sides kept the other from scoring.
  ASSERT_EQ(End()->SetStats(1), 1);
  EXPECT_EQ(Cells(), (StatCells{{{m_homeGk, "SHO"}, 6}, {{m_visitorGk, "SHO"}, 6}}));
}

TEST_F(SocEndOfGameTest, AShutoutByTwoKeepersGoesToTheTeamPseudoPlayer) {
  // The reserve replaces the starting keeper, so two home keepers share the 1-0 shutout and
  // neither gets it alone.
  const uint32_t reserve = AddPlayer(m_home, "21", "Reserve").GetAutoNumber();
  Goals({m_striker});
  AddEvent(m_period, kEventSubstitutions, m_home)
      ->AddSegment(Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_GOALKEEPER, {reserve, m_homeGk}), nullptr);
  // The end play needs an event after the substitution. The fixture's default plays event stands
  // before it, so an end play put there would precede the change of keepers.
  CTavrixEvent* later = AddEvent(m_period, kEventStartOfPlay, 0);
  ASSERT_EQ(Add(Play(SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, {}), later)->SetStats(1), 1);
  EXPECT_EQ(Cells(), (StatCells{{{m_homeTeamPlayer, "SHO"}, 6}, {{m_striker, "GWG"}, 1}}));
}

}  // namespace
}  // namespace soc_opengame_testing
