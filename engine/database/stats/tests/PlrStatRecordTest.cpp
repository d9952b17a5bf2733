// A player's statistics records of one game and the array that collects them.
#include <gtest/gtest.h>

#include "engine/database/stats/PlrStatRecord.h"
#include "engine/database/stats/StatRecArray.h"
#include "engine/database/stats/tests/StatsFixture.h"

namespace stats_testing {
namespace {

using platform::COleVariant;
using Field = ITavrixDBStatRecord::SStatsField;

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
  const CTavrixDBPlrStatRecord whole = Record(17, 5, -1);
  EXPECT_EQ(whole.GetFormatString(), "SELECT SUM([G]), MAX([SOG]) as MAXSOG FROM  SEASON");
  EXPECT_EQ(whole.GetFilterString(), "PLRID = 17 and COMPID = 5 GROUP BY PLRID");
  CTavrixDBPlrStatRecord third = Record(17, 5, 3);
  third.m_sTableName = "SEASONPLAYED";
  EXPECT_EQ(third.GetFormatString(), "SELECT [G], [SOG] FROM SEASONPLAYED SEASON");
  EXPECT_EQ(third.GetFilterString(), "PLRID = 17 and COMPID = 5 and PERIODNUM=3");
  EXPECT_THROW(CTavrixDBPlrStatRecord().GetFormatString(), std::invalid_argument);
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
    field += Field("G", SQL_NONE, COleVariant(c.other));
    EXPECT_EQ(field.m_vValue, COleVariant(c.result)) << c.kind;
  }
}

TEST(PlrStatRecordText, AnEmptyArrayIsAllZero) {
  ITavrixDBStatRecArray records;
  EXPECT_TRUE(records.IsAllZero());
  CTavrixDBPlrStatRecord record = Record(17, 5, 1);
  EXPECT_EQ(records.Add(&record), 0);
  EXPECT_TRUE(records.IsAllZero());
  record.GetField(0).m_vValue = COleVariant(int32_t{1});
  EXPECT_EQ(records.Add(&record), 1);
  EXPECT_FALSE(records.IsAllZero());
  EXPECT_NE(records.GetAt(1), &record);
}

class PlrStatRecordTest : public StatsTest {};

TEST_F(PlrStatRecordTest, ReadsOnePeriodAndTheWholeGamePerPlayer) {
  AddRow(m_player.GetValue(), 1, "G, SOG", "1, 2");
  AddRow(m_player.GetValue(), 2, "G, SOG", "2, 5");
  AddRow(m_other.GetValue(), 2, "G, SOG", "0, 1");

  CTavrixDBPlrStatRecord open = Record(m_player.GetValue(), 0, 0);
  EXPECT_EQ(open.GetRecord(), 1);
  EXPECT_EQ(open.GetStatValue("G"), COleVariant(int32_t{2}));

  ITavrixDBStatRecArray records;
  CTavrixDBPlrStatRecord periodTwo = Record(0, m_comp, 2);
  EXPECT_EQ(periodTwo.GetArray(records), 1);
  EXPECT_EQ(records.GetSize(), 2);
}

}  // namespace
}  // namespace stats_testing
