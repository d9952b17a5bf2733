// A player's statistics records of one game and the array that collects them.
#include <gtest/gtest.h>

#include <set>

#include "engine/database/stats/PlrStatRecord.h"
#include "engine/database/stats/StatRecArray.h"
#include "engine/database/stats/testing/StatsFixture.h"

namespace stats_testing {
namespace {

using platform::COleVariant;
using Field = ITavrixDBStatRecord::SStatsField;

// Builds the record most of these tests vary: G is summed and SOG takes the maximum, both starting
// at a 32-bit zero. As the tests use it, period -1 means the whole game, 0 the open period, and a
// positive number that period.
CTavrixDBPlrStatRecord Record(uint32_t player, uint32_t comp, int period) {
  CTavrixDBPlrStatRecord record;
  record.m_plrid = TPlrID(player);
  record.m_compid = TCompID(comp);
  record.m_nPeriod = period;
  record.AddField("G", SQL_SUM, COleVariant(int32_t{0}));
  record.AddField("SOG", SQL_MAX, COleVariant(int32_t{0}));
  return record;
}

TEST(PlrStatRecordText, QueriesAndFilters) {
  // Period -1 turns on the aggregate form, with the GROUP BY carried at the end of the filter
  // text. Period 3 below reads plain columns and adds a PERIODNUM condition instead.
  const CTavrixDBPlrStatRecord whole = Record(17, 5, -1);
  EXPECT_EQ(whole.GetFormatString(), "SELECT SUM([G]), MAX([SOG]) as MAXSOG FROM  SEASON");
  EXPECT_EQ(whole.GetFilterString(), "PLRID = 17 and COMPID = 5 GROUP BY PLRID");
  CTavrixDBPlrStatRecord third = Record(17, 5, 3);
  third.m_sTableName = "SEASONPLAYED";
  EXPECT_EQ(third.GetFormatString(), "SELECT [G], [SOG] FROM SEASONPLAYED SEASON");
  EXPECT_EQ(third.GetFilterString(), "PLRID = 17 and COMPID = 5 and PERIODNUM=3");
  // A record without fields has nothing to select, so the text is refused with an exception rather
  // than built.
  EXPECT_THROW(CTavrixDBPlrStatRecord().GetFormatString(), std::invalid_argument);
  CTavrixDBPlrStatRecord kinds;
  for (const eSQLAggregate kind : {SQL_NONE, SQL_MIN, SQL_AVG, SQL_FIRST, SQL_LAST, SQL_COUNT})
    kinds.AddField("F" + std::to_string(kind), kind, COleVariant(int32_t{0}));
  EXPECT_EQ(kinds.GetGroupFormatString(),
            "SELECT [F0], MIN([F2]) as MINF2, AVG([F4]) as AVGF4, FIRST([F5]) as FIRSTF5, LAST([F6]) as LASTF6, "
            "COUNT([F7]) as COUNTF7 FROM ");
  // An unknown name and an index past the last field both read as a 32-bit zero instead of
  // failing.
  EXPECT_EQ(whole.GetStatValue("A"), COleVariant(int32_t{0}));
  EXPECT_EQ(whole.GetStatValue(9), COleVariant(int32_t{0}));
}

TEST(PlrStatRecordText, FieldsCombineByTheirKind) {
  struct Case {
    eSQLAggregate kind;
    int32_t own, other, result;
  };
  const Case cases[] = {{SQL_SUM, 3, 4, 7},  {SQL_COUNT, 3, 4, 7}, {SQL_MIN, 3, 4, 3},  {SQL_MAX, 3, 4, 4},
                        {SQL_AVG, 3, 4, 3},  {SQL_AVG, -3, -4, -3}, {SQL_FIRST, 3, 4, 4}, {SQL_LAST, 3, 4, 3}};
  for (const Case& c : cases) {
    Field field("G", c.kind, COleVariant(c.own));
    // The right operand is SQL_NONE throughout, which shows that the left field's kind decides the
    // combination. SQL_AVG halves the sum and truncates toward zero: (3 + 4) / 2 gives 3 and (-3 -
    // 4) / 2 gives -3. SQL_FIRST takes the other value, SQL_LAST keeps its own.
    field += Field("G", SQL_NONE, COleVariant(c.other));
    EXPECT_EQ(field.m_vValue, COleVariant(c.result)) << c.kind;
  }
}

TEST(PlrStatRecordText, AnEmptyArrayIsAllZero) {
  ITavrixDBStatRecArray records;
  EXPECT_TRUE(records.IsAllZero());
  CTavrixDBPlrStatRecord record = Record(17, 5, 1);
  // Add returns the index of the new element, so the first call gives 0 and the second 1.
  EXPECT_EQ(records.Add(&record), 0);
  EXPECT_TRUE(records.IsAllZero());
  record.GetField(0).m_vValue = COleVariant(int32_t{1});
  EXPECT_EQ(records.Add(&record), 1);
  EXPECT_FALSE(records.IsAllZero());
  // The array holds its own object, not the address it was given.
  EXPECT_NE(records.GetAt(1), &record);
}

class PlrStatRecordTest : public StatsTest {};

TEST_F(PlrStatRecordTest, ReadsOnePeriodAndTheWholeGamePerPlayer) {
  AddRow(m_player.GetValue(), 1, "G, SOG", "1, 2");
  AddRow(m_player.GetValue(), 2, "G, SOG", "2, 5");
  AddRow(m_other.GetValue(), 2, "G, SOG", "0, 1");

  // Competition 0 and period 0 stand for the open ones; the open period is 2, so G reads 2.
  CTavrixDBPlrStatRecord open = Record(m_player.GetValue(), 0, 0);
  EXPECT_EQ(open.GetRecord(), 1);
  EXPECT_EQ(open.GetStatValue("G"), COleVariant(int32_t{2}));

  ITavrixDBStatRecArray records;
  CTavrixDBPlrStatRecord periodTwo = Record(0, m_comp, 2);
  // GetArray returns 1 for success, not the number of records; the size tells that.
  EXPECT_EQ(periodTwo.GetArray(records), 1);
  EXPECT_EQ(records.GetSize(), 2);

  // The whole game: the goals summed, the most shots of one period.
  CTavrixDBPlrStatRecord whole = Record(m_player.GetValue(), 0, -1);
  EXPECT_EQ(whole.GetRecord(), 1);
  EXPECT_EQ(whole.GetStatValue("G"), COleVariant(int32_t{3}));
  EXPECT_EQ(whole.GetStatValue("SOG"), COleVariant(int32_t{5}));
  ITavrixDBStatRecArray players;
  CTavrixDBPlrStatRecord everyone = Record(0, m_comp, -1);
  EXPECT_EQ(everyone.GetArray(players), 1);
  ASSERT_EQ(players.GetSize(), 2);
  std::multiset<int32_t> goals;
  // The goals go into a multiset because the order of the players is not part of the check: 1 + 2
  // = 3 for one, 0 for the other.
  for (int index = 0; index < players.GetSize(); ++index) goals.insert(players.GetAt(index)->GetStatValue("G").GetI4());
  EXPECT_EQ(goals, (std::multiset<int32_t>{0, 3}));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

}  // namespace
}  // namespace stats_testing
