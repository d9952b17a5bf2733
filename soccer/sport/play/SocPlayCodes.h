// The soccer play vocabulary: play types and sub-types, the two codes of a
// play tuple that the keypad, the mediator, the parser, the views, the
// reports and the importers share.
#pragma once

#include <cstdint>

enum eSocPlayType : int32_t {
  SOC_PLAY_NONE = 0,
  SOC_PLAY_DUMMY = 1,  // the empty play of a new object
  SOC_PLAY_SHOT = 2,   // missed or saved; the sub-type gives the result
  SOC_PLAY_BLOCKED_SHOT = 3,
  SOC_PLAY_CORNER_KICK = 4,
  SOC_PLAY_FOUL = 5,
  SOC_PLAY_SUBSTITUTION = 6,
  SOC_PLAY_GOAL = 7,
  SOC_PLAY_PENALTY_KICK = 8,
  SOC_PLAY_OFFSIDE = 9,
  SOC_PLAY_CARD = 10,
  SOC_PLAY_TIMEOUT = 11,
  SOC_PLAY_STARTER = 12,
  SOC_PLAY_END_OF_PERIOD = 13,
  SOC_PLAY_END_OF_COMPETITION = 14,
};

enum eSocSubPlayType : int32_t {
  SOC_SUB_WIDE = 1,
  SOC_SUB_HIGH = 2,
  SOC_SUB_POST = 3,
  SOC_SUB_CROSSBAR = 4,
  SOC_SUB_SAVED_BY_GOALKEEPER = 5,
  SOC_SUB_SAVED_BY_TEAM = 6,
  SOC_SUB_GOAL_KICKED = 7,
  SOC_SUB_GOAL_HEADED = 8,
  SOC_SUB_OWN_GOAL = 9,
  SOC_SUB_PK_SCORED = 10,
  SOC_SUB_PK_SAVED = 11,
  SOC_SUB_PK_WIDE = 12,
  SOC_SUB_PK_HIGH = 13,
  SOC_SUB_PK_POST = 14,
  SOC_SUB_PK_CROSSBAR = 15,
  SOC_SUB_YELLOW_CARD = 16,
  SOC_SUB_RED_CARD = 17,
  SOC_SUB_TV_TIMEOUT = 18,
  SOC_SUB_REFEREE_TIMEOUT = 19,
  SOC_SUB_POS_GOALKEEPER = 20,
  SOC_SUB_POS_DEFENDER = 21,
  SOC_SUB_POS_MIDFIELDER = 22,
  SOC_SUB_POS_FORWARD = 23,
  SOC_SUB_POS_NONE = 24,
  SOC_SUB_NONE = 25,  // the play has no sub-type
  SOC_SUB_COACH_YELLOW = 26,
  SOC_SUB_COACH_RED = 27,
  SOC_SUB_BENCH_YELLOW = 28,
  SOC_SUB_BENCH_RED = 29,
};

// Sub-types 7 to 10 make a play a goal wherever a goal is tested.
constexpr bool IsSocGoalSubPlay(int32_t subPlay) {
  return subPlay >= SOC_SUB_GOAL_KICKED && subPlay <= SOC_SUB_PK_SCORED;
}
constexpr bool IsSocYellowCard(int32_t subPlay) {
  return subPlay == SOC_SUB_YELLOW_CARD || subPlay == SOC_SUB_COACH_YELLOW ||
         subPlay == SOC_SUB_BENCH_YELLOW;
}
constexpr bool IsSocRedCard(int32_t subPlay) {
  return subPlay == SOC_SUB_RED_CARD || subPlay == SOC_SUB_COACH_RED ||
         subPlay == SOC_SUB_BENCH_RED;
}
