/*
 * Checks the text a column shows for a statistic. The fixture's record supplies the values, and
 * each call of Format builds a one-column array from a mask, width and formula, so a case depends
 * on its own arguments alone. The value is first formatted by the column's type, then, when fit is
 * 1, cut or padded to the width by its justification.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/stats/StatRecord.h"
#include "platform/variant/OleDateTime.h"

namespace {

using platform::COleVariant;

// A record holding every statistic the columns show, so formatting reads
// nothing from a database.
class ColumnFormatTest : public ::testing::Test {
 protected:
  ColumnFormatTest() {
    // As a time, 754 seconds are 12*60+34, or 12:34.
    m_record.AddStat("MINUTES", SQL_SUM, COleVariant(int32_t{754}));
    m_record.AddStat("G", SQL_SUM, COleVariant(int32_t{42}));
    m_record.AddStat("SOG", SQL_SUM, COleVariant(int32_t{10}));
    m_record.AddStat("GG", SQL_SUM, COleVariant(int32_t{29}));
    m_record.AddStat("POSITION", SQL_NONE, COleVariant("Forward"));
    // 30 December 1899 is day zero of OLE dates, so the value holds only the time of day.
    m_record.AddStat("CLOCK", SQL_NONE, COleVariant::Date(platform::COleDateTime(1899, 12, 30, 0, 12, 34).m_dt));
  }

  // The column itself is 3 wide, and a width of 0 falls back to that.
  std::string Format(const std::string& statsField, uint32_t mask, int width, int fit,
                     const std::string& formula = {}, int decimals = 0) {
    CTavrixColumnArray columns;
    columns.AddColumn("H", statsField, mask, {}, SQL_SUM, 3, formula, decimals);
    return columns.FormatStat(m_record, 0, fit, width);
  }

  CTavrixStatRecord m_record;
};

// Calculated values are cut, not rounded, to the column's decimals: 29/10 with none shows 2. At
// width 4 the clock's five characters do not fit, and only 34 is left.
TEST_F(ColumnFormatTest, FormatsByColumnType) {
  EXPECT_EQ(Format("MINUTES", 8192 | 128, 0, 0), "12:34");  // a time column counts seconds
  EXPECT_EQ(Format("MINUTES", 128, 8, 0), "12:34");
  EXPECT_EQ(Format("G", 8192 | 1, 6, 1), "    42");
  EXPECT_EQ(Format("G", 8192, 0, 0), " 42");  // the column's width
  EXPECT_EQ(Format("MISSING", 8192, 4, 0), "   0");
  EXPECT_EQ(Format("CALC", 0, 5, 0, "G/SOG", 1), "  4.2");
  EXPECT_EQ(Format("CALC", 0, 5, 0, "GG/SOG", 0), "    2");  // cut toward zero
  EXPECT_EQ(Format("CALC", 0, 5, 0, "(G+SOG)/SOG*4", 2), " 1.30");  // right to left: 52 / 40
  EXPECT_EQ(Format("NUMBER", 2162, 4, 0), "    ");
  EXPECT_EQ(Format("LASTNAME", 4212, 2, 0), "  ");
  EXPECT_EQ(Format("POSITION", 16384, 0, 0), "Forward");
  EXPECT_EQ(Format("CLOCK", 8192, 5, 0), "12:34");
  EXPECT_EQ(Format("CLOCK", 8192, 4, 0), "34");
}

TEST_F(ColumnFormatTest, FitsToTheWidthByJustification) {
  EXPECT_EQ(Format("POSITION", 16384 | 1, 4, 1), "ward");   // right keeps the right end
  EXPECT_EQ(Format("POSITION", 16384 | 2, 4, 1), "Forw");
  EXPECT_EQ(Format("POSITION", 16384 | 4, 9, 1), "Forward  ");  // centred fits to the left
  EXPECT_EQ(Format("POSITION", 16384 | 1, 9, 1), "  Forward");
  EXPECT_EQ(Format("G", 8192 | 2, 6, 1), "    42");  // already as wide
}

TEST_F(ColumnFormatTest, FindsTheColumnByFieldOrFormula) {
  CTavrixColumnArray columns;
  columns.AddColumn("Min", "MINUTES", 8192 | 128, {}, SQL_SUM, 6);
  columns.AddColumn("G/S", "GPS", 1, {}, SQL_NONE, 6, "G/SOG", 2);
  // Without a justification bit the text goes to the left, padded to the column's own width of 6.
  EXPECT_EQ(columns.FormatStat(m_record, "MINUTES", 1, 0), "12:34 ");
  EXPECT_EQ(columns.FormatFormula(m_record, "G/SOG", 1, 0), "  4.20");
}

}  // namespace
