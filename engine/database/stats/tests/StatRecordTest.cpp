// The general statistics record: its SQL texts, its reads from the open
// game's dynaset and from queries, its values and its combinations.
#include <gtest/gtest.h>

#include "engine/database/stats/SeasonSingleStat.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/database/stats/testing/StatsFixture.h"

namespace stats_testing {
namespace {

using platform::COleVariant;
using Strings = std::vector<std::string>;

// One filter and one summed statistic, without a group; tests add groups, filters and statistics
// to it as they need.
CTavrixStatRecord PlayerGoals(uint32_t player) {
  CTavrixStatRecord record;
  record.SetTable("SEASON");
  record.AddNewFilter("PLRID", COleVariant(static_cast<int32_t>(player)));
  record.AddStat("G", SQL_SUM, COleVariant(int32_t{0}));
  return record;
}

TEST(StatRecordText, QueryAndFilterTexts) {
  CTavrixStatRecord record = PlayerGoals(12);
  // Without a group the aggregate kind stays out of the SQL, and the filter column is selected
  // along with the statistics.
  EXPECT_EQ(record.GetQueryString(), "SELECT [PLRID], [G] FROM SEASON");
  EXPECT_EQ(record.GetFilterString(), "[PLRID] = 12");
  EXPECT_EQ(record.GetFindFilterString(), "[PLRID] = 12");
  EXPECT_EQ(record.GetGroupByString(), "");

  // Adding a group switches the text to aggregates. The filter column is then wrapped in FIRST and
  // renamed, so the find filter has to use fstPLRID, the name the result set has, while the WHERE
  // text keeps PLRID.
  record.AddNewGroup("PLRID");
  record.AddStat("SOG", SQL_MAX, COleVariant(int32_t{0}));
  EXPECT_EQ(record.GetQueryString(),
            "SELECT FIRST([PLRID]) AS fstPLRID, SUM([G]) as SUMG, MAX([SOG]) as MAXSOG FROM SEASON");
  EXPECT_EQ(record.GetFindFilterString(), "[fstPLRID] = 12");
  EXPECT_EQ(record.GetGroupByString(), "GROUP BY [PLRID]");

  // A repeated filter repeats its condition; text goes in as it is.
  record.AddNewFilter("PERIODNUM", COleVariant("2"));
  // The 16-bit 12 is written just as the 32-bit one, so the same condition appears twice.
  record.AddNewFilter("PLRID", COleVariant(int16_t{12}));
  EXPECT_EQ(record.GetFilterString(), "[PLRID] = 12 AND [PERIODNUM] = 2 AND [PLRID] = 12");
  // Only the first match goes, leaving PERIODNUM at index 0 and PLRID at index 1. Names are
  // compared with case, so "plrid" removes nothing.
  EXPECT_EQ(record.RemoveFilter("PLRID"), 1);
  EXPECT_EQ(record.RemoveFilter("plrid"), 0);
  EXPECT_EQ(record.GetFilterName(1), "PLRID");
  // An index past the end gives empty text for the name and the value.
  EXPECT_EQ(record.GetFilterName(5), "");
  EXPECT_EQ(record.GetFilterValue(5).GetText(), "");
}

TEST(StatRecordText, TablesAreJoinedToATableAlreadyAdded) {
  platform::ScopedPromptRecorder prompt;
  CTavrixStatRecord record;
  record.AddStat("G", SQL_SUM, COleVariant(int32_t{0}));
  // The first table needs no join. Adding the same table and alias again is accepted but not
  // repeated in the FROM list below.
  EXPECT_EQ(record.AddTable("a.mdb", "SEASON", "PLRID", "", "", "S"), 1);
  EXPECT_EQ(record.AddTable("a.mdb", "SEASON", "PLRID", "", "", "S"), 1);
  // Each refused call lacks one part of the join: TEAMS was never added, then the first field, the
  // table name and the second field are empty. The messages below come in that order.
  EXPECT_EQ(record.AddTable("a.mdb", "ROSTERS", "PLRID", "TEAMS", "PLRID", ""), 0);
  EXPECT_EQ(record.AddTable("a.mdb", "ROSTERS", "", "S", "PLRID", ""), 0);
  EXPECT_EQ(record.AddTable("a.mdb", "ROSTERS", "PLRID", "", "PLRID", ""), 0);
  EXPECT_EQ(record.AddTable("a.mdb", "ROSTERS", "PLRID", "S", "", ""), 0);
  EXPECT_EQ(prompt->Texts(),
            (Strings{"Needs a JoinField1", "Needs a JoinField1", "Needs a JoinTableName", "Needs a JoinField2"}));
  // The join names the earlier table by its alias S, and the new table appears as R in the
  // condition.
  EXPECT_EQ(record.AddTable("a.mdb", "ROSTERS", "PLRID", "S", "PLRID", "R"), 1);
  EXPECT_EQ(record.GetQueryString(), "SELECT [G] FROM [; database=a.mdb].SEASON AS S, [; database=a.mdb].ROSTERS AS R");
  EXPECT_EQ(record.GetTableJoinString(), "R.PLRID=S.PLRID");
  record.AddNewFilter("TMID", COleVariant(int32_t{4}));
  // Once a filter exists the join text ends in " AND ", so that the filter text can follow it
  // directly.
  EXPECT_EQ(record.GetTableJoinString(), "R.PLRID=S.PLRID AND ");
}

TEST(StatRecordValues, FieldsValuesAndConversions) {
  platform::ScopedPromptRecorder prompt;
  CTavrixStatRecord record;
  // Names are trimmed before they are stored and compared: " G " becomes "G", its repeat is
  // refused as a duplicate, and a blank name is refused as empty.
  EXPECT_EQ(record.AddStat(" G ", SQL_SUM, COleVariant(int32_t{0})), 1);
  EXPECT_EQ(record.AddStat(" G ", SQL_SUM, COleVariant(int32_t{0})), 0);
  EXPECT_EQ(record.AddStat("  ", SQL_SUM, COleVariant(int32_t{0})), 0);
  EXPECT_EQ(record.GetStatName(0), "G");
  // The text "7" is converted to the field's own 32-bit type. A text that does not convert shows
  // one message and leaves the 7 in place.
  EXPECT_EQ(record.SetStatValue("G", COleVariant("7")), 1);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{7}));
  EXPECT_EQ(record.SetStatValue("G", COleVariant("x")), 0);
  EXPECT_EQ(prompt->m_boxes.size(), 1u);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{7}));
  // 7 + 2 = 9, and the field stays 32-bit although the addend is 16-bit.
  EXPECT_EQ(record.AddToValueByString("G", COleVariant(int16_t{2})), 1);
  EXPECT_EQ(record.GetStatValue(0), COleVariant(int32_t{9}));
  // Adding to an unknown statistic returns 0 and does not create it; reading it gives zero.
  EXPECT_EQ(record.AddToValueByString("A", COleVariant(int16_t{2})), 0);
  EXPECT_EQ(record.GetStatValue("A"), COleVariant(int32_t{0}));
  EXPECT_TRUE(record.HasNonZeroNums());
  record.ClearStats();
  EXPECT_FALSE(record.HasNonZeroNums());

  // The result takes the left operand's type and wraps in it: 32767 + 1 gives -32768 in 16 bits,
  // and 255 + 2 = 257 gives 1 in a byte. True counts as -1, so -1 + 3 = 2.
  EXPECT_EQ(CTavrixStatRecord::AddValues(COleVariant(int16_t{32767}), COleVariant(int32_t{1})),
            COleVariant(int16_t{-32768}));
  EXPECT_EQ(CTavrixStatRecord::AddValues(COleVariant(uint8_t{255}), COleVariant(int32_t{2})), COleVariant(uint8_t{1}));
  EXPECT_EQ(CTavrixStatRecord::AddValues(COleVariant(true), COleVariant(int16_t{3})), COleVariant(int16_t{2}));
  EXPECT_EQ(CTavrixStatRecord::AddValues(COleVariant(2.5), COleVariant("1.5")), COleVariant(4.0));
  // A left operand that is not a number makes the result empty instead of raising an error.
  EXPECT_EQ(CTavrixStatRecord::AddValues(COleVariant("a"), COleVariant(int32_t{1})).vt, platform::VT_EMPTY);
}

TEST(StatRecordValues, Combinations) {
  CTavrixStatRecord left;
  left.AddStat("G", SQL_SUM, COleVariant(int32_t{1}));
  left.AddStat("A", SQL_SUM, COleVariant(int32_t{2}));
  CTavrixStatRecord right;
  right.AddStat("SOG", SQL_MAX, COleVariant(int32_t{5}));
  right.AddStat("G", SQL_MAX, COleVariant(int32_t{3}));

  // The sum holds the fields of both sides: G, A and SOG. G adds up to 1 + 3 = 4 because the left
  // side's SQL_SUM decides, not the right side's SQL_MAX.
  const CTavrixStatRecord sum = left + right;
  EXPECT_EQ(sum.GetNumOfStats(), 3);
  EXPECT_EQ(sum.GetStatValue("G"), COleVariant(int32_t{4}));
  EXPECT_EQ(sum.GetStatValue("SOG"), COleVariant(int32_t{5}));
  EXPECT_EQ(left.GetNumOfStats(), 2);
  // The | operator gives the same union as +.
  EXPECT_TRUE((left | right) == sum);

  // The & operator keeps only the fields found on both sides, with the left side's kind, and
  // combines their values as + does.
  const CTavrixStatRecord both = left & right;
  ASSERT_EQ(both.GetNumOfStats(), 1);
  EXPECT_EQ(both.GetFieldRec(0).m_eKind, SQL_SUM);
  EXPECT_EQ(both.GetStatValue("G"), COleVariant(int32_t{4}));

  left += right;
  EXPECT_TRUE(left == sum);
  left.SetStatValue("A", COleVariant(int32_t{9}));
  EXPECT_TRUE(left != sum);
}

class StatRecordTest : public StatsTest {};

TEST_F(StatRecordTest, TheLiveSumComesFromTheOpenGamesDynaset) {
  CTavrixDBSeasonSingleStat("G", 1).AddToStat(m_player, 2);
  Game()->SetOpenPeriod(1);
  CTavrixDBSeasonSingleStat("G", 1).AddToStat(m_player, 1);
  CTavrixDBSeasonSingleStat("G", 1).AddToStat(m_other, 5);
  CTavrixStatRecord record = PlayerGoals(m_player.GetValue());
  // GetRecord returns the number of rows that went into the result: 2 + 1 = 3 from two rows, with
  // the 5 of m_other filtered out.
  EXPECT_EQ(record.GetRecord(0, 0), 2);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{3}));
  // A second read gives 3 again, not 6, so values are not carried over from one read to the next.
  EXPECT_EQ(record.GetRecord(0, 1), 2);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{3}));

  // The added filter narrows the read to the row of period 1.
  record.AddNewFilter("PERIODNUM", COleVariant(int32_t{1}));
  EXPECT_EQ(record.GetRecord(0, 0), 1);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{1}));
}

TEST_F(StatRecordTest, TheQueryFormReadsTheWholeSeason) {
  AddRow(m_player.GetValue(), 1, "G, SOG", "1, 2");
  AddRow(m_player.GetValue(), 2, "G, SOG", "0, 4");
  CTavrixStatRecord record = PlayerGoals(m_player.GetValue());
  record.AddStat("SOG", SQL_MAX, COleVariant(int32_t{0}));
  record.AddStat("PERIODNUM", SQL_NONE, COleVariant(int32_t{0}));
  // Without a group the query returns both rows and the record combines them itself: G is 1 + 0,
  // SOG the larger of 2 and 4. PERIODNUM has no aggregate, so it is 1, not the sum 3.
  EXPECT_EQ(record.GetRecord(), 2);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{1}));
  EXPECT_EQ(record.GetStatValue("SOG"), COleVariant(int32_t{4}));
  EXPECT_EQ(record.GetStatValue("PERIODNUM"), COleVariant(int32_t{1}));

  record.AddNewGroup("PLRID");
  // With the group the database combines the rows, so a single row comes back.
  EXPECT_EQ(record.GetRecord(1, 0), 1);
  EXPECT_EQ(record.GetStatValue("G"), COleVariant(int32_t{1}));
  EXPECT_EQ(record.GetStatValue("SOG"), COleVariant(int32_t{4}));
  // PERIODNUM has no aggregate in a grouped query, so the check accepts the period of either row.
  EXPECT_GT(record.GetStatValue("PERIODNUM").GetI4(), 0);
}

TEST_F(StatRecordTest, RowsOfZerosCountNothingAndKeepTheLastRowsPlainValues) {
  AddRow(m_player.GetValue(), 1, "G, SNOG", "0, -1");
  AddRow(m_player.GetValue(), 2, "G, SNOG", "0, -2");
  CTavrixStatRecord record = PlayerGoals(m_player.GetValue());
  record.AddStat("SNOG", SQL_NONE, COleVariant(int32_t{0}));
  // Both rows match the filter, but a row with G 0 and a negative SNOG is not counted. SNOG still
  // ends with the -2 of the last row.
  EXPECT_EQ(record.GetRecord(0, 0), 0);
  EXPECT_EQ(record.GetStatValue("SNOG"), COleVariant(int32_t{-2}));
  // A record without table, filter or statistic reads nothing and returns 0.
  EXPECT_EQ(CTavrixStatRecord().GetRecord(0, 0), 0);
}

TEST_F(StatRecordTest, SetStatFieldsWritesTheFieldsIntoARow) {
  CTavrixStatRecord record;
  record.AddNewFilter("COMPID", COleVariant(static_cast<int32_t>(m_comp)));
  record.AddNewFilter("PLRID", COleVariant(static_cast<int32_t>(m_other.GetValue())));
  record.AddNewFilter("PERIODNUM", COleVariant(int32_t{3}));
  record.AddStat("F", SQL_SUM, COleVariant(int32_t{6}));
  CTavrixDBRecordset& rows = GTavrixActiveCompClient::GetActiveRecordset({});
  // SetStatFields only fills the current row, so the caller has to bracket it with AddNew and
  // Update. The filters supply the key columns, which is how the new row gets m_other and period
  // 3.
  rows.AddNew();
  EXPECT_EQ(record.SetStatFields(rows, 1), 1);
  rows.Update();
  EXPECT_EQ(Rows("F"), Strings{std::to_string(m_other.GetValue()) + " 3 6"});
}

}  // namespace
}  // namespace stats_testing
