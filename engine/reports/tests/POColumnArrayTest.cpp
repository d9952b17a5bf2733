/*
 * Checks the columns a report is laid out from: how one column limits its values, how an array
 * finds columns by index or by field name, and how the array turns into the fields of an SQL
 * query. A column carries an inner and an outer aggregate, because a report may query the result
 * of another query. The aggregate decides the prefix of the name a field gets in the result, such
 * as sumG, and formulas are rewritten to use those names. Setting a formula drops the aggregate of
 * the same level.
 */
#include "engine/reports/POColumnArray.h"

#include <gtest/gtest.h>

#include "engine/database/query/RecordSet.h"

namespace {

TEST(POColumn, StartsPrintedRightJustifiedAndKeepsItsInvariants) {
  CTavrixPOColumn column;
  EXPECT_EQ(column.GetIsPrintable(), 1);
  EXPECT_EQ(column.GetJustification(), POJ_RIGHT);
  EXPECT_EQ(column.GetJustificationAsString(), "RIGHT");
  EXPECT_EQ(column.GetSQLType(), SQL_NONE);
  EXPECT_EQ(column.GetDecimalsToShow(), 0);
  EXPECT_EQ(column.GetFontSize(), -100);
  EXPECT_EQ(column.IsCalculatedFormula(), 0);
  // One value above the range and one below it; both end as POJ_RIGHT.
  for (const int bad : {3, -1}) {
    column.SetJustification(bad);
    EXPECT_EQ(column.GetJustification(), POJ_RIGHT) << bad;
  }
  column.SetJustification(POJ_CENTER);
  EXPECT_EQ(column.GetJustificationAsString(), "CENTER");
  column.SetDecimalsToShow(-2);
  EXPECT_EQ(column.GetDecimalsToShow(), 0);
  column.SetFormula("G/SH");
  // The answer is 4 for this formula of four characters and not a plain 1, so it is to be tested
  // against 0.
  EXPECT_EQ(column.IsCalculatedFormula(), 4);
  CTavrixPOColumn copy = column;
  EXPECT_EQ(copy, column);
  copy.SetHeader("g");
  EXPECT_NE(copy, column);
}

// Three columns: G and SH printed, the second not.
CTavrixPOColumnArray ThreeColumns() {
  // After the formula come justification, decimals, printed, percent, font size and width. Here
  // that means left, 1 decimal, printed, a percent field, size 2 and "10%".
  CTavrixPOColumnArray columns;
  columns.AddColumn("G", "Goals", SQL_SUM, "", POJ_LEFT, 1, 1, 1, 2, "10%");
  // The -2 decimals are stored as 0, and the last 0 makes the column unprinted.
  columns.AddColumn("TMID", "Team", SQL_NONE, "", POJ_CENTER, -2, 0);
  // 7 is no justification, so the column falls back to right.
  columns.AddColumn("SH", "Shots", SQL_SUM, "", 7);
  return columns;
}

TEST(POColumnArray, LooksUpByFieldNameWithoutCaseAndAnswersDefaultsOutside) {
  const CTavrixPOColumnArray columns = ThreeColumns();
  EXPECT_EQ(columns.GetHeader("g"), "Goals");
  // "Goals" is a header, and the lookup goes by field name alone.
  EXPECT_EQ(columns.GetHeader("Goals"), "");
  EXPECT_EQ(columns.GetWidth("G"), "10%");
  EXPECT_EQ(columns.GetFontSize(0), 2);
  EXPECT_EQ(columns.GetIsPercentField("G"), 1);
  EXPECT_EQ(columns.GetDecimalsToShow("TMID"), 0);
  EXPECT_EQ(columns.GetJustificationAsString("sh"), "RIGHT");
  EXPECT_EQ(columns.GetJustification(1), POJ_CENTER);

  const CTavrixPOColumnArray empty;
  for (const CTavrixPOColumnArray* array : {&columns, &empty}) {
    // The places just before the first and just after the last column. For the empty array these
    // are -1 and 0, so even index 0 has to answer with defaults.
    for (const int index : {-1, array->GetSize()}) {
      EXPECT_EQ(array->IsValidIndex(index), 0);
      EXPECT_EQ(array->GetFieldName(index), "");
      EXPECT_EQ(array->GetHeader(index), "");
      EXPECT_EQ(array->GetWidth(index), "");
      EXPECT_EQ(array->GetFormula(index), "");
      EXPECT_EQ(array->GetFormulaOuter(index), "");
      EXPECT_EQ(array->GetJustificationAsString(index), "RIGHT");
      EXPECT_EQ(array->GetJustification(index), POJ_RIGHT);
      EXPECT_EQ(array->GetDecimalsToShow(index), 0);
      EXPECT_EQ(array->GetFontSize(index), -100);
      EXPECT_EQ(array->GetIsPercentField(index), 0);
      // Differs from a new column, which starts as printed: a column that does not exist is not
      // printed.
      EXPECT_EQ(array->GetIsPrintable(index), 0);
      EXPECT_EQ(array->GetSQLType(index), SQL_NONE);
      EXPECT_EQ(array->GetSQLTypeOuter(index), SQL_NONE);
      EXPECT_EQ(array->IsCalculatedFormula(index), 0);
    }
    EXPECT_EQ(array->GetIsPrintable("NONE"), 0);
    EXPECT_EQ(array->GetFontSize("NONE"), -100);
    EXPECT_EQ(array->GetColumnIndexFromString("NONE", 0), -1);
  }
  CTavrixPOColumnArray changed = columns;
  // Setting a formula on a column that does not exist is ignored and adds none. Index 3 is one
  // past the end.
  changed.SetFormula(-1, "x");
  changed.SetFormula("NONE", "x");
  changed.SetFormulaOuter(3, "x");
  EXPECT_EQ(changed, columns);
}

TEST(POColumnArray, CountsPrintedColumns) {
  const CTavrixPOColumnArray columns = ThreeColumns();
  EXPECT_EQ(columns.GetColumnIndexFromString("SH", 0), 2);
  // With 1 only the printed columns ahead are counted. "SH" is at index 2, but "TMID" before it is
  // not printed, which leaves 1.
  EXPECT_EQ(columns.GetColumnIndexFromString("SH", 1), 1);
  // "TMID" is not printed itself, yet it is found and answers the number of printed columns ahead
  // of it, here just "G". It thus shares its answer with "SH".
  EXPECT_EQ(columns.GetColumnIndexFromString("tmid", 1), 1);
  EXPECT_EQ(columns.GetPrintableColumns(), 2);
}

TEST(POColumnArray, AddsFieldsSummedOrLongestAndFormulasResetAggregates) {
  CTavrixPOColumnArray columns;
  // The flag 1 gives the outer query the same aggregate as the inner one; with 0 the outer stays
  // SQL_NONE. LONG in capitals selects the maximum, while "MINlong" is summed like any other
  // field. The two spellings stay separate columns, although lookups ignore case.
  columns.AddFields({"MINLONG", "MINlong", "G"}, 1);
  columns.AddFields({"SHLONG"}, 0);
  struct Expected {
    eSQLAggregate inner;
    eSQLAggregate outer;
  };
  const Expected expected[] = {{SQL_MAX, SQL_MAX}, {SQL_SUM, SQL_SUM}, {SQL_SUM, SQL_SUM}, {SQL_MAX, SQL_NONE}};
  ASSERT_EQ(columns.GetSize(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(columns.GetSQLType(i), expected[i].inner) << i;
    EXPECT_EQ(columns.GetSQLTypeOuter(i), expected[i].outer) << i;
    EXPECT_EQ(columns.GetHeader(i), columns.GetFieldName(i));
    EXPECT_EQ(columns.GetJustification(i), POJ_RIGHT);
    EXPECT_EQ(columns.GetIsPrintable(i), 1);
    EXPECT_EQ(columns.GetFontSize(i), -100);
  }
  // An empty formula leaves the aggregate alone. "G*2" then resets the inner one only, and the
  // outer one stays SQL_SUM until SetFormulaOuter is given a formula.
  columns.SetFormula("g", "");
  EXPECT_EQ(columns.GetSQLType("G"), SQL_SUM);
  columns.SetFormula("g", "G*2");
  EXPECT_EQ(columns.GetSQLType("G"), SQL_NONE);
  EXPECT_EQ(columns.GetSQLTypeOuter("G"), SQL_SUM);
  columns.SetFormulaOuter("G", "sumG/2");
  EXPECT_EQ(columns.GetSQLTypeOuter("G"), SQL_NONE);
  EXPECT_EQ(columns.GetFormulaOuter(2), "sumG/2");
}

TEST(POColumnArray, AssignsAndComparesWholeArrays) {
  CTavrixPOColumnArray five;
  five.AddFields({"A", "B", "C", "D", "E"}, 0);
  const CTavrixPOColumnArray three = ThreeColumns();
  EXPECT_NE(five, three);
  // Assigning over a longer array has to drop the extra columns: five become three.
  five = three;
  EXPECT_EQ(five.GetSize(), 3);
  EXPECT_EQ(five, three);
  EXPECT_EQ(five.GetFieldName(2), "SH");
  const CTavrixPOColumnArray copy(three);
  EXPECT_EQ(copy, three);
}

TEST(POColumnArray, SelectsFieldsWithTheirAggregatesAndFormulasWithNone) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("G", "G", SQL_SUM, "");
  // A calculated column keeps an aggregate of its own, which is not applied.
  columns.AddColumn("Sh", "Sh", SQL_SUM, "sum(SH)+sum(SOG)");
  // Not printed, but still selected by the query.
  columns.AddColumn("LASTNAME", "Name", SQL_FIRST, "", POJ_LEFT, 0, 0);
  CTavrixRecordSet builder;
  CTavrixPOColumnArray().FormatSQLBasic(builder, 0);
  EXPECT_EQ(builder.GetSelectedFieldsCount(), 0);
  builder.AddField("PLRID");
  // With 0 the columns are added after what the builder already selects, so PLRID stays in front.
  // With 1, further down, the earlier selection is replaced, and PLRID is gone. A column with a
  // formula is written as that formula with the prefix "no", whatever its aggregate.
  columns.FormatSQLBasic(builder, 0);
  EXPECT_EQ(builder.GetSelectString(),
            "SELECT  (PLRID) AS noPLRID, SUM(G) AS sumG, sum(SH)+sum(SOG) AS noSh, FIRST(LASTNAME) AS fstLASTNAME");
  columns.FormatSQLBasic(builder, 1);
  EXPECT_EQ(builder.GetSelectString(),
            "SELECT  SUM(G) AS sumG, sum(SH)+sum(SOG) AS noSh, FIRST(LASTNAME) AS fstLASTNAME");
}

TEST(POColumnArray, RenamesStatisticsInFormulasToTheInnerQuerysNames) {
  CTavrixPOColumnArray inner;
  inner.AddColumn("G", "G", SQL_SUM, "");
  CTavrixPOColumnArray outer;
  outer.AddColumn("sumG", "G", SQL_MAX, "");
  struct Case {
    std::string stat;
    int twoLevel;
    std::string expected;
  };
  // The replacement goes by text and not by whole names: for "G" the G in GP and GW is prefixed
  // too, giving sumG, sumGP and sumGW. With two levels the outer array's prefix for sumG is put in
  // front, giving maxsumG. "GP" is not a column of the inner array, so it gets "no", and the other
  // names stay as they were.
  const Case cases[] = {
      {"G", 0, "sumG/sumGP + sumGW"},
      {"G", 1, "maxsumG/maxsumGP + maxsumGW"},
      {"GP", 0, "G/noGP + GW"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, since the replacement changes the string in place.
    std::string formula = "G/GP + GW";
    outer.ReplaceStatFieldInFormula(formula, c.stat, inner, c.twoLevel);
    EXPECT_EQ(formula, c.expected) << c.stat << c.twoLevel;
  }
}

}  // namespace
