/*
 * Checks clock times held as a number of seconds, and play tuples in which a zero acts as a
 * wildcard. The time tests go from text to seconds, from seconds to text and through arithmetic,
 * including negative values.
 */
#include <gtest/gtest.h>

#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/Time.h"

namespace {

TEST(Time, ParsesClockText) {
  struct Case {
    const char* text;
    int32_t maximum;
    int32_t seconds;
  };
  // Without a separator the last two digits are the seconds: "905" is 9 * 60 + 5 = 545. Seconds
  // above 59 are carried, so "1:75" is 135. A maximum of 0 sets no limit; otherwise larger times
  // are cut to it, and huge input stops at the int32_t limit.
  const Case cases[] = {
      {"12:05", 0, 725},  {"12.05", 0, 725}, {"12-05", 0, 725},
      {"12;05", 0, 725},  {"12,05", 0, 725}, {"12/05", 0, 725},
      {"1205", 0, 725},   {"905", 0, 545},   {"5", 0, 5},
      {"45", 0, 45},      {"", 0, 0},        {"0:00", 0, 0},
      {"1:75", 0, 135},   {" 3:x", 0, 180},  {"12:05", 600, 600},
      {"9:59", 600, 599}, {"12:05", 1, 1},   {"99999999999:00", 0, 2147483647},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TTime(c.text, c.maximum).GetTotalSeconds(), c.seconds) << c.text;
}

TEST(Time, PrintsClockText) {
  struct Case {
    int32_t seconds;
    char separator;
    const char* formatted;
    const char* plain;
  };
  // Minutes are never split into hours. For -1 the minutes are 0 and the seconds -1; the formatted
  // text drops the sign of the seconds, the plain text keeps it. An apostrophe as separator also
  // adds a closing double quote.
  const Case cases[] = {
      {725, ':', "12:05", "1205"},  {5, ':', "00:05", "0005"},      {65, ':', "01:05", "0105"},
      {3600, ':', "60:00", "6000"}, {6000, ':', "100:00", "10000"}, {-1, ':', "00:01", "00-1"},
      {-65, ':', "-1:05", "-1-5"},  {725, '\'', "12'05\"", "1205"},
  };
  for (const Case& c : cases) {
    TTime time(c.seconds);
    EXPECT_EQ(time.GetFormattedTime(c.separator), c.formatted) << c.seconds;
    EXPECT_EQ(time.GetTimeString(), c.plain) << c.seconds;
  }
}

TEST(Time, ValueOperations) {
  EXPECT_FALSE(TTime().IsValid());
  EXPECT_EQ(TTime().GetTotalSeconds(), -1);
  EXPECT_TRUE(TTime(0).IsValid());
  EXPECT_EQ(TTime(2, 5).GetTotalSeconds(), 125);
  EXPECT_EQ(TTime(-65).GetMinutes(), -1);
  // Division truncates toward zero, so -65 splits into -1 minute and -5 seconds.
  EXPECT_EQ(TTime(-65).GetSeconds(), -5);
  TTime t(59);
  ++t;
  EXPECT_EQ(int32_t(t), 60);
  --t;
  EXPECT_EQ((t + TTime(1)).GetTotalSeconds(), 60);
  EXPECT_EQ((t - TTime(60)).GetTotalSeconds(), -1);
  EXPECT_TRUE(TTime(1) < TTime(2));
  EXPECT_TRUE(TTime(3) > TTime(2));
  EXPECT_TRUE(TTime(2) == TTime(2));
  EXPECT_TRUE(TTime(2) != TTime(3));
}

TEST(PlayTuple, WildcardMatching) {
  struct Case {
    TPlayTuple a, b;
    bool match;
  };
  // A zero on either side matches any value in that place: {3, 0} and {0, 5} match, but {3, 0} and
  // {4, 7} differ in the play.
  const Case cases[] = {
      {{0, 0}, {4, 7}, true},  {{3, 0}, {3, 7}, true},  {{3, 0}, {0, 5}, true},
      {{3, 0}, {4, 7}, false}, {{3, 7}, {3, 8}, false}, {{3, 7}, {3, 7}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Matches(c.b), c.match) << c.a.GetPlay() << "," << c.a.GetSubPlay();
    // Swapping the two sides must not change the answer.
    EXPECT_EQ(c.b.IsSimilar(c.a), c.match);
    EXPECT_EQ(c.a.Matches(c.b.GetPlay(), c.b.GetSubPlay()), c.match);
  }
  TPlayTuple point(3, 9);
  EXPECT_EQ(point.GetX(), 3);
  EXPECT_EQ(point.GetResult(), 9);
  EXPECT_FALSE(point.IsNull());
  EXPECT_TRUE(point != TPlayTuple(3, 8));
  point.Zero();
  EXPECT_TRUE(point.IsNull());
  EXPECT_TRUE(point == TPlayTuple());
}

}  // namespace
