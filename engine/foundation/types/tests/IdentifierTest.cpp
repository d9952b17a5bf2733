/*
 * Checks the identifier types, the jersey-number text type and the teams of the open game through
 * their public results. The identifier and jersey tests are mainly tables of literal inputs and
 * expected answers. The active-team test works on state shared by static calls, so its steps form
 * one fixed sequence that ends by clearing the teams again.
 */
#include <gtest/gtest.h>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/CompID.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

namespace {

// Both ends of the 32-bit range, 0 and 4294967295, are invalid, while their neighbours 1 and
// 4294967294 are valid. The text is unsigned decimal, so the top value must not print as -1.
TEST(Identifier, ValidityAndText) {
  struct Case {
    uint32_t value;
    bool valid;
    const char* text;
  };
  for (Case c : {Case{0, false, "0"}, Case{0xFFFFFFFF, false, "4294967295"}, Case{1, true, "1"},
                 Case{0xFFFFFFFE, true, "4294967294"}}) {
    TPlrID id(c.value);
    EXPECT_EQ(id.IsValid(), c.valid) << c.value;
    EXPECT_EQ(id.GetString(), c.text);
  }
  TCompID comp(12);
  comp.Reset();
  EXPECT_EQ(comp.GetValue(), 0u);
}

TEST(Identifier, TablesAndKeyColumns) {
  TTmID team;
  TPlrID player;
  TCompID comp;
  const IDBAutoNumber* ids[] = {&team, &player, &comp};
  // Rows follow the order of ids, so both arrays and the loop bound of 3 have to change together.
  const char* expected[][2] = {{"TEAMS", "TMID"}, {"ROSTERS", "PLRID"}, {"COMPETITIONS", "COMPID"}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ids[i]->GetDBTable(), expected[i][0]);
    EXPECT_EQ(ids[i]->GetDBField(), expected[i][1]);
  }
  EXPECT_TRUE(TTmID(5) == TTmID(5));
  EXPECT_TRUE(TTmID(5) != TTmID(6));
}

TEST(JerseyNumber, ComparisonForm) {
  struct Case {
    const char* text;
    const char* stripped;
  };
  // Zeros before a non-zero character go, even behind a letter ("A05" gives "A5"), and so do outer
  // spaces. Texts of zeros alone stay, which keeps "0" and "00" different numbers.
  for (Case c : {Case{"07", "7"}, Case{"007", "7"}, Case{" 7", "7"}, Case{"7 ", "7"},
                 Case{"10", "10"}, Case{"0", "0"}, Case{"00", "00"}, Case{"A05", "A5"},
                 Case{"0A5", "A5"}, Case{"TM", "TM"}, Case{"", ""}})
    EXPECT_EQ(TJerseyNumber(c.text).StripTrivialChars(), c.stripped) << c.text;
}

TEST(JerseyNumber, ComparesStrippedFormsByteWise) {
  EXPECT_TRUE(TJerseyNumber("07") == TJerseyNumber("7"));
  EXPECT_TRUE(TJerseyNumber("007") == TJerseyNumber("7"));
  EXPECT_TRUE(TJerseyNumber(" 7") == TJerseyNumber("7"));
  EXPECT_TRUE(TJerseyNumber("00") != TJerseyNumber("0"));
  // The order is by characters, not by number: '1' sorts before '9', so 10 comes before 9.
  EXPECT_TRUE(TJerseyNumber("10") < TJerseyNumber("9"));
  // "09" is first reduced to "9", and '9' then sorts after the '1' of "10".
  EXPECT_TRUE(TJerseyNumber("09") > TJerseyNumber("10"));
  EXPECT_TRUE(TJerseyNumber("TM") > TJerseyNumber("99"));
  EXPECT_TRUE(TJerseyNumber("tm") > TJerseyNumber("TM"));  // case-sensitive
  EXPECT_TRUE(TJerseyNumber("7") <= TJerseyNumber("07"));
  EXPECT_TRUE(TJerseyNumber("7") >= TJerseyNumber("07"));
}

TEST(JerseyNumber, ValidityAndTeamJersey) {
  struct Case {
    const char* text;
    bool valid;
    bool team;
  };
  // The two answers are independent: " TM" still counts as the team jersey although its leading
  // space makes it invalid.
  for (Case c : {Case{"TM", true, true}, Case{" TM", false, true}, Case{"TEAM", false, false},
                 Case{"123", false, false}, Case{"A", false, false}, Case{"", false, false},
                 Case{"7", true, false}, Case{"A5", true, false}, Case{"00", true, false}}) {
    EXPECT_EQ(TJerseyNumber(c.text).IsValid(), c.valid) << c.text;
    EXPECT_EQ(TJerseyNumber(c.text).IsTeamJersey(), c.team) << c.text;
  }
}

// The open game and the mediator set the teams; a test stands in for them.
struct TeamSetter : GActiveTeam {
  using GActiveTeam::SetActiveTMID;
  using GActiveTeam::SetHomeTMID;
  using GActiveTeam::SetVisitorTMID;
  using GActiveTeam::Toggle;
};

TEST(ActiveTeam, SidesOfTheOpenGame) {
  // Id 0 is a member only while no teams are set, so this check has to precede the setters; the
  // same question is false further down.
  EXPECT_TRUE(GActiveTeam::IsMember(TTmID(0)));  // no game open yet
  TeamSetter::SetHomeTMID(TTmID(10));
  TeamSetter::SetVisitorTMID(TTmID(20));
  TeamSetter::SetActiveTMID(TTmID(10));
  EXPECT_EQ(GActiveTeam::GetCompetitor(TTmID(10)), TTmID(20));
  EXPECT_EQ(GActiveTeam::GetCompetitor(TTmID(20)), TTmID(10));
  // An id that is neither side gets team 10, not an empty id.
  EXPECT_EQ(GActiveTeam::GetCompetitor(TTmID(99)), TTmID(10));
  // The ! operator on a team id gives the competitor, not a truth value.
  EXPECT_EQ(!TTmID(10), TTmID(20));
  EXPECT_EQ(!TTmID(99), TTmID(10));
  EXPECT_TRUE(GActiveTeam::IsMember(TTmID(20)));
  EXPECT_FALSE(GActiveTeam::IsMember(TTmID(0)));
  TeamSetter::Toggle();
  EXPECT_TRUE(GActiveTeam::TeamIsActive(TTmID(20)));
  TeamSetter::Toggle();
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(10));
  // The teams are static and outlive this test, so they are cleared for whatever runs next in the
  // process.
  TeamSetter::SetHomeTMID(TTmID());
  TeamSetter::SetVisitorTMID(TTmID());
  TeamSetter::SetActiveTMID(TTmID());
}

}  // namespace
