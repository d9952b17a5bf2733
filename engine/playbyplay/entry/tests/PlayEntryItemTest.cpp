/*
 * Checks how pair lists and item flags decide what an entry control shows and requires, with no
 * window. Tables of cases run through UPlayTypeArray for wildcard and exact lookup, while
 * CRecordingItem takes the place of a control and logs its enable and show calls so that their
 * order can be compared. The team test writes the static GActiveTeam values, which outlive it, and
 * therefore empties them at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/entry/PlayEntryItem.h"
#include "engine/playbyplay/entry/PlayTypeArray.h"

namespace {

TEST(PlayTypeArrayTest, ZeroMatchesAnythingButIsTheSameOnlyAsItself) {
  UPlayTypeArray empty;
  EXPECT_FALSE(empty.FindMatch(0, 0));
  UPlayTypeArray plays;
  plays.Add(7, 3);
  // The stored 0 lets (5, 9) match, while (7, 4) fails because 4 is neither 3 nor 9.
  plays.Add(TPlayTuple(0, 9));
  struct Case {
    int32_t play, sub;
    int match, same;
  } cases[] = {
      {0, 0, 1, 0}, {7, 3, 1, 1}, {7, 0, 1, 0}, {7, 4, 0, 0}, {5, 9, 1, 0}, {0, 9, 1, 1}, {5, 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.play) + "," + std::to_string(c.sub));
    EXPECT_EQ(plays.FindMatch(c.play, c.sub), c.match);
    EXPECT_EQ(plays.FindSame(TPlayTuple(c.play, c.sub)), c.same);
  }
  plays.Add(0, 0);
  EXPECT_TRUE(plays.FindSame(0, 0));
  EXPECT_EQ(plays.GetSize(), 3);
}

class CRecordingItem : public ITavrixPlayEntryItem {
 public:
  void EmptyItem() override {}
  // Logs first, then calls the base so that m_bEnabled is still kept.
  int EnableItem(int enable) override {
    m_calls.push_back("enable " + std::to_string(enable));
    return ITavrixPlayEntryItem::EnableItem(enable);
  }
  int ShowItem(int command) override {
    m_calls.push_back(command == SW_SHOW ? "show" : "hide");
    return command == SW_SHOW;
  }
  // This override hides the base's one-argument overload; the using declaration brings it back for
  // the tests.
  void SwitchState(int32_t, int32_t) override {}
  using ITavrixPlayEntryItem::SwitchState;
  std::vector<std::string> m_calls;
};

TEST(PlayEntryItemTest, EventKindsShowEnableOrDisableTheItem) {
  CRecordingItem item;
  item.AddEvent(1);
  item.AddEvent(2);
  item.AddDisabledEvent(2);
  item.AddDisabledEvent(3);
  struct Case {
    int kind;
    std::vector<std::string> calls;
  } cases[] = {
      {1, {"enable 1", "show"}},  // enable first, then show
      {2, {"enable 0", "show"}},  // in both lists: shown, disabled
      {3, {"enable 0", "show"}},
      {4, {"enable 0", "hide"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    item.m_calls.clear();
    item.SwitchState(c.kind);
    EXPECT_EQ(item.m_calls, c.calls);
  }
  // Required skips both lists, so even kind 4, which is in neither, is enabled and shown.
  item.SetRequired(1);
  for (int kind : {1, 2, 3, 4}) {
    item.m_calls.clear();
    item.SwitchState(kind);
    EXPECT_EQ(item.m_calls, (std::vector<std::string>{"enable 1", "show"})) << kind;
  }
}

TEST(PlayEntryItemTest, RequiredOptionalAndListedPlays) {
  CRecordingItem item;
  // The 0 covers every sub-play of 7, hence the match with (7, 3) below.
  item.AddPlay(7, 0);
  item.AddDisablePlays(0, 9);
  EXPECT_TRUE(item.IsRequired(7, 3));
  EXPECT_FALSE(item.IsRequired(6, 3));
  EXPECT_TRUE(item.IsDisabledPlay(6, 9));
  item.SetOptional(1);
  EXPECT_FALSE(item.IsRequired(7, 3));
  item.SetRequired(1);
  EXPECT_TRUE(item.IsRequired(6, 3));  // required wins over optional
}

TEST(PlayEntryItemTest, ModesAndTeams) {
  GActiveTeam::m_tmidH = TTmID(1);
  GActiveTeam::m_tmidV = TTmID(2);
  GActiveTeam::m_tmidActive = TTmID(2);
  CRecordingItem item;
  EXPECT_EQ(item.GetTeamID(), TTmID(2));
  // Team 1 is not the active one, so the item turns to the opponent's side.
  item.SetTeam(TTmID(1));
  EXPECT_FALSE(item.IsOffense());
  EXPECT_EQ(item.GetTeamID(), TTmID(1));
  item.SetTeam(TTmID());  // an invalid team is the offence's
  EXPECT_TRUE(item.IsOffense());

  item.m_bUsedInFind = 1;
  item.SetFindMode(1);
  item.SetEditMode(1);
  EXPECT_FALSE(item.IsEditMode());  // ignored in find mode
  item.SetFindMode(0);
  EXPECT_EQ(item.m_bUsedInFind, 0);
  item.SetEditMode(1);
  EXPECT_TRUE(item.IsEditMode());
  GActiveTeam::m_tmidH = GActiveTeam::m_tmidV = GActiveTeam::m_tmidActive = TTmID();
}

}  // namespace
