/*
 * Checks how a shot is placed on the field, how it is made from an engine play, and how the shot
 * array answers for entries it cannot use. The tests build shots and plays directly, without a
 * game tree or game data. Region limits and code translations are given as tables, and each
 * failure message names the row that broke.
 */
#include <gtest/gtest.h>

#include "engine/playbyplay/Segment.h"
#include "soccer/sport/play/Shot.h"
#include "soccer/sport/play/ShotArray.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace {

struct SRegionCase {
  int32_t x, y;
  bool cornerArc, penaltyKickZone;
};

TEST(CVXSocShotTest, RegionsLieInsideTheHalfField) {
  // The zone's rows fix its limits from both sides: x runs from 216 to 647 and y from 984 to 1703,
  // with 648 and 1704 already outside.
  const SRegionCase cases[] = {
      {100, 100, true, false},    // first corner ellipse
      {100, 2650, true, false},   // second corner ellipse, on the field
      {100, 2700, false, false},  // y = 2700 is off the field
      {210, 210, false, false},   // inside the first box, outside its ellipse
      {54, 215, true, false},     // near the ellipse's edge, below its centre
      {216, 984, false, true},    // the zone's left and top edges are inside
      {647, 1703, false, true},   {648, 1000, false, false},  // the right edge is outside
      {300, 1704, false, false},                              // the bottom edge is outside
      {2160, 1000, false, false}, {1000, 1000, false, false},
  };
  for (const SRegionCase& c : cases) {
    CVXSocShot shot(7, SOC_SHOT, c.x, c.y);
    EXPECT_EQ(shot.IsInCornerArc(), c.cornerArc) << c.x << "," << c.y;
    EXPECT_EQ(shot.IsInPenaltyKickZone(), c.penaltyKickZone) << c.x << "," << c.y;
  }
}

TEST(CVXSocShotTest, NegativeCoordinatesAreStoredAsZero) {
  CVXSocShot shot(7, SOC_SHOT_GOAL, -5, -9);
  // Both values become 0, and a shot at 0,0 reports no position.
  EXPECT_EQ(shot.GetX(), 0);
  EXPECT_EQ(shot.GetY(), 0);
  EXPECT_FALSE(shot.HasPosition());
  CVXSocShot defaults;
  EXPECT_EQ(defaults.GetPlayer(), 0u);
  EXPECT_EQ(defaults.GetKind(), SOC_SHOT);
}

struct SKindCase {
  int32_t play, subPlay, kind;
};

TEST(CVXSocShotTest, SetFromPlayTakesKindPlayerAndPoint) {
  // The sub-type decides the kind only for some play types: a penalty kick is split into scored
  // and not scored, while a blocked shot and a wide one both become the plain kind.
  const SKindCase cases[] = {
      {SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, SOC_SHOT_GOAL},
      {SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, SOC_SHOT_CORNER_KICK},
      {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, SOC_SHOT_PENALTY_KICK_SCORED},
      {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, SOC_SHOT_PENALTY_KICK},
      {SOC_PLAY_BLOCKED_SHOT, SOC_SUB_NONE, SOC_SHOT},
      {SOC_PLAY_SHOT, SOC_SUB_WIDE, SOC_SHOT},
  };
  for (const SKindCase& c : cases) {
    TPlrIDArray players;
    players.Add(TPlrID(42));
    // A plain engine play is enough, as SetFromPlay needs only the codes, the players and the
    // point.
    CTavrixSegment play(&players, TPlayTuple(c.play, c.subPlay));
    play.SetCoordinates(300, 1200);
    CVXSocShot shot;
    shot.SetFromPlay(play);
    EXPECT_EQ(shot.GetKind(), c.kind) << c.play << "/" << c.subPlay;
    EXPECT_EQ(shot.GetPlayer(), 42u);
    EXPECT_EQ(shot.GetX(), 300);
    EXPECT_EQ(shot.GetY(), 1200);
  }
}

TEST(CVXSocShotTest, SetFromPlayKeepsTheOldValueOfANegativeCoordinate) {
  CTavrixSegment play(nullptr, TPlayTuple(SOC_PLAY_SHOT, SOC_SUB_HIGH));
  play.SetCoordinates(-1, 500);
  CVXSocShot shot(3, SOC_SHOT_GOAL, 800, 900);
  // The x of -1 is skipped and the old 800 stays, while the valid 500 replaces 900. The player is
  // replaced even so, by 0.
  shot.SetFromPlay(play);
  EXPECT_EQ(shot.GetX(), 800);
  EXPECT_EQ(shot.GetY(), 500);
  EXPECT_EQ(shot.GetPlayer(), 0u) << "a play without players has no shooter";
}

TEST(CVXSocShotArrayTest, QueriesAnswerTheirDefaultsWithoutAPosition) {
  CVXSocShotArray shots;
  // Adding returns the new entry's index, even for a shot without a position, so the indices run
  // from 0 to 3.
  EXPECT_EQ(shots.AddShot(5, SOC_SHOT_PENALTY_KICK_SCORED, 0, 0), 0);
  EXPECT_EQ(shots.AddShot(6, SOC_SHOT_PENALTY_KICK_SCORED, 100, 100), 1);
  EXPECT_EQ(shots.Add(CVXSocShot(8, SOC_SHOT_CORNER_KICK, 300, 1000)), 2);
  EXPECT_EQ(shots.AddShot(9, SOC_SHOT_GOAL, -4, 700), 3);

  // Entry 0 lies at 0,0 and entry 3 has its x of -4 stored as 0; -1 and 4 are outside the array.
  // All four get the same defaults, so entry 3 is not reported as a goal despite its kind.
  for (int index : {0, 3, -1, 4}) {
    EXPECT_EQ(shots.GetPlayer(index), 0u) << index;
    EXPECT_EQ(shots.GetKind(index), SOC_SHOT) << index;
    EXPECT_EQ(shots.GetTeam(index), TTmID()) << index;
    EXPECT_EQ(shots.GetX(index), 0) << index;
    EXPECT_EQ(shots.GetY(index), 0) << index;
    EXPECT_FALSE(shots.IsInCornerArc(index)) << index;
    EXPECT_FALSE(shots.IsInPenaltyKickZone(index)) << index;
    EXPECT_FALSE(shots.IsGoal(index)) << index;
    EXPECT_FALSE(shots.HasPosition(index)) << index;
  }

  EXPECT_EQ(shots.GetPlayer(1), 6u);
  EXPECT_EQ(shots.GetKind(1), SOC_SHOT_PENALTY_KICK_SCORED);
  // A scored penalty kick counts as a goal, and the point 100,100 lies in the first corner arc.
  EXPECT_TRUE(shots.IsGoal(1));
  EXPECT_TRUE(shots.IsInCornerArc(1));
  EXPECT_TRUE(shots.HasPosition(1));
  EXPECT_FALSE(shots.IsGoal(2));
  EXPECT_TRUE(shots.IsInPenaltyKickZone(2));
  EXPECT_EQ(shots.GetX(2), 300);
  EXPECT_EQ(shots.GetY(2), 1000);
}

}  // namespace
