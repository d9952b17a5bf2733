/*
 * Checks the column table: what the bits of a column's mask mean, how columns are found, and which
 * columns depend on which. Most tests build a small array, often with one column, and ask it
 * directly; the dependency tests share a fixture with five columns. Columns are addressed by index
 * in the order they were added, or by a text such as the header or field. Indexes outside the
 * array get fixed answers, so callers can ask without checking first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/formulas/ColumnArray.h"

namespace {

using Dependents = std::vector<int32_t>;

// One column holding only the mask.
CTavrixColumnArray Masked(uint32_t mask) {
  CTavrixColumnArray columns;
  columns.AddColumn("H", "F", mask);
  return columns;
}

TEST(ColumnArray, BitMaskGivesTypeAndJustification) {
  struct Case {
    uint32_t mask;
    int type;
    int just;
  };
  // Several type bits may be set, and one wins: 8192 beats 16384 and 128, 128 beats 262144, and
  // 65536 beats 131072. For justification 1 beats 4, and 2 is the default. For example 8450 is
  // 8192+256+2, which gives type 8192 and justification 2.
  const Case cases[] = {
      {0, 32768, 2},             // no type bit: calculated, left
      {2162, 2048, 2},           // the soccer jersey column
      {4212, 4096, 4},           // the soccer player-name column, centred
      {8450, 8192, 2},           // games played
      {33602, 32768, 2},         // shots: calculated
      {8192 | 16384, 8192, 2},   // stat before text
      {128 | 262144, 128, 2},    // time before started
      {128 | 8192, 8192, 2},     // a stored statistic shown as a time
      {65536 | 131072, 65536, 2},
      {1 | 4, 32768, 1},
      {4, 32768, 4},
  };
  for (const Case& c : cases) {
    const CTavrixColumnArray columns = Masked(c.mask);
    EXPECT_EQ(columns.GetColumnType(0), c.type) << c.mask;
    EXPECT_EQ(columns.GetJust(0), c.just) << c.mask;
    EXPECT_EQ(columns.GetColumnType("H"), c.type) << c.mask;
  }
}

TEST(ColumnArray, EditableAndSelectableByRowKind) {
  struct Case {
    uint32_t mask;
    int kind;
    int editable;
    int selectable;
  };
  // Each row kind has its own pair of bits: 256 and 16 for kind 1, 1024 and 64 for kind 2, 512 and
  // 32 for kind 3. The first of a pair makes the column editable and selectable, the second
  // selectable only. Kind 4 gets 0 even with all these bits set.
  const Case cases[] = {
      {0, 1, 0, 0},       {0, 2, 0, 0},     {0, 3, 0, 0},       {1024, 2, 1, 1},
      {1024, 1, 0, 0},    {256, 1, 1, 1},   {16, 1, 0, 1},      {64, 2, 0, 1},
      {32, 3, 0, 1},      {512, 3, 1, 1},   {512, 2, 0, 0},     {0xFFFF, 4, 0, 0},
  };
  for (const Case& c : cases) {
    const CTavrixColumnArray columns = Masked(c.mask);
    EXPECT_EQ(columns.IsEditable(0, c.kind), c.editable) << c.mask << " kind " << c.kind;
    EXPECT_EQ(columns.IsSelectable(0, c.kind), c.selectable) << c.mask << " kind " << c.kind;
  }
  // Bit 8 allows negative values and bit 128 marks a time. An existing column answers 0 or 1,
  // which keeps -1 free for a missing one.
  EXPECT_EQ(Masked(8 | 128).AllowNegative(0), 1);
  EXPECT_EQ(Masked(8 | 128).IsTimeColumn(0), 1);
  EXPECT_EQ(Masked(2).AllowNegative("H"), 0);
  EXPECT_EQ(Masked(2).IsTimeColumn(0), 0);
}

TEST(ColumnArray, MissingColumnsGiveFixedValues) {
  // All bits are set, so the zeros from IsEditable and IsSelectable below come from the missing
  // column, not from a clear bit.
  const CTavrixColumnArray columns = Masked(0xFFFFFFFF);
  // The indexes just before and just after the only column.
  for (int column : {-1, 1}) {
    EXPECT_EQ(columns.GetHeader(column), "");
    EXPECT_EQ(columns.GetToolTip(column), "");
    EXPECT_EQ(columns.GetStatsField(column), "");
    // A missing formula is the single byte 0xFF, unlike the other texts, which come back empty.
    EXPECT_EQ(columns.GetFormula(column), std::string(1, '\xFF'));
    EXPECT_EQ(columns.GetWidth(column), -1);
    EXPECT_EQ(columns.GetDecimal(column), -1);
    EXPECT_EQ(columns.GetBitMask(column), -1);
    EXPECT_EQ(columns.GetJust(column), -1);
    EXPECT_EQ(columns.AllowNegative(column), -1);
    EXPECT_EQ(columns.GetColumnType(column), -1);
    EXPECT_EQ(columns.GetCWnd(column), nullptr);
    EXPECT_EQ(columns.GetSQLType(column), SQL_NONE);
    EXPECT_EQ(columns.IsTimeColumn(column), -1);
    EXPECT_EQ(columns.IsEditable(column, 1), 0);
    EXPECT_EQ(columns.IsSelectable(column, 1), 0);
  }
  EXPECT_EQ(columns.GetFormula("nobody"), std::string(1, '\xFF'));
  EXPECT_EQ(columns.GetWidth("h"), -1);  // look-ups keep case
}

TEST(ColumnArray, LooksUpByHeaderFieldAndFormula) {
  CTavrixColumnArray columns;
  EXPECT_EQ(columns.AddColumn("Goals", "GOALS", 8192, "Goals scored", SQL_SUM, 5), 1);
  columns.AddColumn("G/S", "GPS", 0, "Goals per shot", SQL_NONE, 6, "GOALS/SHOTS", 2);
  columns.AddColumn("Goals", "GOALS2", 8192);
  EXPECT_EQ(columns.GetSize(), 3);
  EXPECT_EQ(columns.GetColFromHeader("Goals"), 0);  // the first match
  EXPECT_EQ(columns.GetColFromStat("GOALS2"), 2);
  EXPECT_EQ(columns.GetColFromFormula("GOALS/SHOTS"), 1);
  EXPECT_EQ(columns.GetColFromStat("goals"), -1);
  EXPECT_EQ(columns.GetToolTip("GPS"), "Goals per shot");  // by statistics field
  EXPECT_EQ(columns.GetHeader("GPS"), "G/S");
  EXPECT_EQ(columns.GetDecimal("G/S"), 2);  // by header
  EXPECT_EQ(columns.GetStatsField("G/S"), "GPS");
  EXPECT_EQ(columns.GetSQLType(0), SQL_SUM);

  // Renaming changes the header only at an existing index; 3 is one past the last column and gives
  // 0.
  EXPECT_EQ(columns.SetColumnHeader(1, "GPS"), 1);
  EXPECT_EQ(columns.GetHeader(1), "GPS");
  EXPECT_EQ(columns.SetColumnHeader(3, "x"), 0);

  // The copy has its own columns, so emptying the source leaves it whole.
  const CTavrixColumnArray copy(columns);
  columns.RemoveAllColumns();
  EXPECT_EQ(columns.GetSize(), 0);
  EXPECT_EQ(copy.GetFormula(1), "GOALS/SHOTS");
  EXPECT_EQ(copy.GetWidth(0), 5);
}

class ColumnDependencies : public ::testing::Test {
 protected:
  // These take indexes 0 to 4, so the first column a test adds is number 5. The expected lists
  // below rely on this order.
  ColumnDependencies() {
    m_columns.AddColumn(" # ", "NUMBER", 2162);
    m_columns.AddColumn("G", "GOALS", 8192);
    m_columns.AddColumn("S", "SHOTS", 8192);
    m_columns.AddColumn("A", "ASSISTS", 8192);
    m_columns.AddColumn("SOG", "SOG", 8192);
  }

  Dependents Of(int column) const {
    Dependents dependents;
    m_columns.GetDependents(column, dependents);
    return dependents;
  }

  CTavrixColumnArray m_columns;
};

TEST_F(ColumnDependencies, FormulasMakeTheirColumnsDependants) {
  m_columns.AddColumn("G/S", "GPS", 0, {}, SQL_NONE, 5, "GOALS/SHOTS");                      // 5
  // SUM is not taken for a column; the two names inside the brackets put column 6 on the lists of
  // columns 1 and 3.
  m_columns.AddColumn("Pts", "PTS", 0, {}, SQL_NONE, 5, "SUM(GOALS)*2 + SUM(ASSISTS)");      // 6
  // The number and the unknown name NOBODY are passed over, while GOALS still counts.
  m_columns.AddColumn("x", "X", 0, {}, SQL_NONE, 5, "2*GOALS+NOBODY");                       // 7
  m_columns.UpdateDependencies();
  EXPECT_EQ(Of(1), (Dependents{5, 6, 7}));
  EXPECT_EQ(Of(2), (Dependents{5}));
  EXPECT_EQ(Of(3), (Dependents{6}));
  EXPECT_EQ(Of(0), Dependents{});
  Dependents byHeader;
  m_columns.GetDependents("S", byHeader);
  EXPECT_EQ(byHeader, (Dependents{5}));

  m_columns.UpdateDependencies();  // only adds, never twice
  EXPECT_EQ(Of(1), (Dependents{5, 6, 7}));
}

// The first argument is the column depended on, the second its dependant. Index 5 is one past the
// last column, so both it and -1 are refused without changing a list.
TEST_F(ColumnDependencies, AddDependencyIgnoresSelfRepeatsAndStrangers) {
  m_columns.AddDependency(2, 2);
  m_columns.AddDependency(1, 3);
  m_columns.AddDependency(1, 3);
  m_columns.AddDependency(1, 5);
  m_columns.AddDependency(-1, 3);
  EXPECT_EQ(Of(1), (Dependents{3}));
  EXPECT_EQ(Of(2), Dependents{});
  EXPECT_EQ(Of(9), Dependents{});
}

// The 25 added columns take indexes 5 to 29, and each one depends on column 1, so none may be lost
// from its list.
TEST_F(ColumnDependencies, KeepsMoreThanTwentyDependants) {
  for (int i = 0; i < 25; ++i) {
    m_columns.AddColumn("C" + std::to_string(i), "C" + std::to_string(i), 0, {}, SQL_NONE, 5, "GOALS+1");
  }
  m_columns.UpdateDependencies();
  const Dependents dependents = Of(1);
  ASSERT_EQ(dependents.size(), 25u);
  EXPECT_EQ(dependents.front(), 5);
  EXPECT_EQ(dependents.back(), 29);
}

TEST(ColumnArray, NthVariableIsTheFirstNameOfAFormula) {
  struct Case {
    const char* formula;
    const char* variable;
  };
  // A name counts only when another character ends it, and function names before a bracket are
  // passed over: sum(Int(GOAL_KICKS)) gives GOAL_KICKS. A leading number ends the search with
  // nothing.
  const Case cases[] = {
      {"SUM(SOG)", "SOG"},
      {"SOG", ""},  // nothing follows the name
      {"GOALS/SHOTS", "GOALS"},
      {"(GOALS+ASSISTS)/2", "GOALS"},
      {"sum(Int(GOAL_KICKS))", "GOAL_KICKS"},
      {"SUM( SOG)", ""},  // a blank stops the scan
      {"2*GOALS", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    CTavrixColumnArray columns;
    columns.AddColumn("H", "F", 0, {}, SQL_NONE, 5, c.formula);
    EXPECT_EQ(columns.GetNthVariable(0, 0), c.variable) << c.formula;
    // Asking for the second name gives nothing, even for GOALS/SHOTS, which has two.
    EXPECT_EQ(columns.GetNthVariable(0, 1), "") << c.formula;
  }
  // A stored column answers with nothing although its formula holds a name, and so does the
  // missing column 3.
  CTavrixColumnArray stored;
  stored.AddColumn("H", "F", 8192, {}, SQL_SUM, 5, "SUM(SOG)");
  EXPECT_EQ(stored.GetNthVariable(0, 0), "");
  EXPECT_EQ(stored.GetNthVariable(3, 0), "");
}

}  // namespace
