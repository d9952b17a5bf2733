/*
 * Checks the list of player ids that stands for a team on the field. The tests fill it from
 * starters, exchange players by substitution, compare lists, and look up the team and write
 * in-game marks through the fixture's game data. An id of 0 is an empty entry, which takes up a
 * place but counts as no player.
 */
#include <gtest/gtest.h>

#include "soccer/sport/game/SocPlrIDArray.h"
#include "soccer/sport/game/tests/SocGameTreeFixture.h"

namespace {

CVXSocPlrIDArray List(std::initializer_list<uint32_t> ids) {
  CVXSocPlrIDArray list;
  for (uint32_t id : ids) list.Add(TPlrID(id));
  return list;
}

CVXSocPlrIDArray Lineup() { return List({101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}); }

TEST(CVXSocPlrIDArrayTest, ALineupIsFullWithElevenValidIds) {
  EXPECT_TRUE(Lineup().IsLineupFull());
  CVXSocPlrIDArray ten = Lineup();
  // Cuts off the last id, leaving 101 to 110.
  ten.SetSize(10);
  EXPECT_FALSE(ten.IsLineupFull());
  CVXSocPlrIDArray gap = Lineup();
  // The list still has eleven entries, but the empty one at index 4 means it is not full.
  gap.SetAt(4, TPlrID(0));
  EXPECT_FALSE(gap.IsLineupFull());
}

// The empty entry at index 2 takes 120, so the order of the others is kept. With no gap left, 121
// goes to the end and the size becomes 5.
TEST(CVXSocPlrIDArrayTest, AppendStarterFillsTheFirstEmptyEntry) {
  CVXSocPlrIDArray list = List({101, 102, 0, 104});
  CVXSocSegment starter(nullptr, SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, 0);
  starter.SetPlayer(0, TPlrID(120));
  EXPECT_TRUE(list.AppendStarter(starter));
  EXPECT_EQ(list, List({101, 102, 120, 104}));
  EXPECT_FALSE(list.AppendStarter(starter)) << "already in the list";
  starter.SetPlayer(0, TPlrID(121));
  EXPECT_TRUE(list.AppendStarter(starter));
  EXPECT_EQ(list.GetSize(), 5);

  CVXSocPlrIDArray full = Lineup();
  // Player 121 is not in this list, so the refusal comes from the eleven players already there.
  EXPECT_FALSE(full.AppendStarter(starter));
  EXPECT_EQ(full.GetSize(), 11);
}

TEST(CVXSocPlrIDArrayTest, SubstitutionsReplaceTheOutgoingPlayer) {
  CVXSocPlrIDArray list = List({101, 102});
  CVXSocSegment sub(nullptr, SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_FORWARD, 0);
  sub.SetPlayer(0, TPlrID(110));
  sub.SetPlayer(1, TPlrID(120));
  // Slot 0 holds the incoming player and slot 1 the outgoing one. Since 120 is not in the list,
  // nothing changes and the result is false.
  EXPECT_FALSE(list.ApplySubstitutionPlay(sub));
  EXPECT_EQ(list, List({101, 102}));
  sub.SetPlayer(1, TPlrID(102));
  EXPECT_TRUE(list.ApplySubstitutionPlay(sub));
  EXPECT_EQ(list, List({101, 110}));

  EXPECT_TRUE(list.ReplaceOrAppend(TPlrID(111), TPlrID(101)));
  // Unlike ApplySubstitutionPlay, this appends the new player when the outgoing one is absent.
  // {101, 110} becomes {111, 110}, and then 112 is added at the end because 150 is not found.
  EXPECT_TRUE(list.ReplaceOrAppend(TPlrID(112), TPlrID(150)));
  EXPECT_EQ(list, List({111, 110, 112}));
}

// Lists are equal only with the same ids in the same order, so {1, 2} differs from {2, 1}. The
// result must also hold when the right side is seen through the base type.
TEST(CVXSocPlrIDArrayTest, EqualityRunsThroughTheSoccerSlots) {
  const CVXSocPlrIDArray a = List({1, 2}), b = List({1, 2}), c = List({2, 1});
  const TPlrIDArray& base = b;
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == base);
  EXPECT_TRUE(a != c);
  CVXSocPlrIDArray copy(3);
  copy = c;
  EXPECT_TRUE(copy == c);
}

class CVXSocPlrIDArrayGameTest : public SocGameTreeFixture {};

TEST_F(CVXSocPlrIDArrayGameTest, LineupTeamIsThatOfTheFirstRealId) {
  // 0 and 0xFFFFFFFF are skipped as no real players. 203 then decides for the visitor, and the
  // home player 101 behind it is not considered.
  EXPECT_EQ(List({0, 0xFFFFFFFFu, 203, 101}).GetLineupTeam(), TTmID(kVisitor));
  EXPECT_EQ(CVXSocPlrIDArray().GetLineupTeam(), TTmID(0));
}

TEST_F(CVXSocPlrIDArrayGameTest, MarkInGameWritesUpToElevenPlayers) {
  List({101, 0, 102}).MarkInGame();
  EXPECT_EQ(Writes("INGAME"), (std::vector<std::pair<uint32_t, int32_t>>{{101, 1}, {102, 1}}));
  m_data.m_writes.clear();

  CVXSocPlrIDArray twelve = Lineup();
  twelve.Add(TPlrID(112));
  twelve.MarkInGame();
  // A list of twelve is not marked at all, not even its first eleven.
  EXPECT_TRUE(m_data.m_writes.empty());

  twelve.UnmarkInGame();
  // Unmarking has no such refusal: it writes 0 for the first eleven, ending with 111, and leaves
  // out 112.
  EXPECT_EQ(Writes("INGAME").size(), 11u);
  EXPECT_EQ(Writes("INGAME").back(), std::make_pair(111u, 0));
  m_data.m_writes.clear();
  List({101, 102}).UnmarkInGame();  // a short list is unmarked as far as it goes
  EXPECT_EQ(Writes("INGAME").size(), 2u);
}

}  // namespace
