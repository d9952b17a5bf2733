/*
 * Checks how a set of columns turns into a query or a statistics record, how a query's row is
 * tested for values other than zero, and how a matrix keeps such rows. The first tests compare
 * only the built text and record, with no file behind them. The fixture writes a small season file
 * and runs real queries on it. In each case a column's type decides whether it takes part.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/formulas/Matrix.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/stats/StatRecord.h"
#include "engine/database/formulas/ColumnQueries.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

// The soccer program's kinds of columns, one of each type.
CTavrixColumnArray SoccerColumns() {
  CTavrixColumnArray columns;
  columns.AddColumn(" # ", "NUMBER", 2162);
  columns.AddColumn("Player Name", "LASTNAME", 4212, {}, SQL_NONE, 80);
  columns.AddColumn("GP ", "PLAYED", 8450, {}, SQL_SUM);
  columns.AddColumn("Shots", "TOT_SHOTS", 33602, {}, SQL_NONE, 5, "SUM(SOG) + SUM(MISSED)");
  columns.AddColumn("Min", "MINUTES", 128, {}, SQL_SUM);
  columns.AddColumn("Pos", "POSITION", 16384);
  columns.AddColumn("GS", "STARTER", 262144);
  columns.AddColumn("Yr", "CLASS", 65536);
  return columns;
}

TEST(RecordSetColumns, SelectsTheColumnsByTheirTypes) {
  CTavrixRecordSet query;
  query.AddField("OLD", SQL_SUM);
  SelectColumns(query, SoccerColumns());
  // The earlier field OLD is gone, and the text column POSITION is not selected. A calculated
  // column puts its formula in as it stands, and the STARTER column brings a second field,
  // SUM(STARTED), with it.
  EXPECT_EQ(query.GetSelectString(),
            "SELECT  FIRST(NUMBER) AS fstNUMBER, FIRST(LASTNAME) AS fstLASTNAME, SUM(PLAYED) AS sumPLAYED, "
            "SUM(SOG) + SUM(MISSED) AS noTOT_SHOTS, SUM(MINUTES) AS sumMINUTES, FIRST(STARTER) AS fstSTARTER, "
            "SUM(STARTED) AS sumSTARTED, FIRST(CLASS) AS fstCLASS");
}

TEST(StatRecordColumns, TakesTheStoredStatisticsOnly) {
  CTavrixStatRecord record;
  record.AddNewFilter("PLRID", platform::COleVariant(int32_t{7}));
  record.AddNewGroup("PLRID");
  record.AddStat("OLD", SQL_SUM, platform::COleVariant(int32_t{3}));
  // Only PLAYED is of the stored type; the time column MINUTES and the calculated TOT_SHOTS are
  // left out although they show numbers.
  SetStatColumns(record, SoccerColumns());
  ASSERT_EQ(record.GetNumOfStats(), 1);
  EXPECT_EQ(record.GetStatName(0), "PLAYED");
  EXPECT_EQ(record.GetFieldRec(0).m_eKind, SQL_SUM);
  EXPECT_EQ(record.GetStatValue(0), platform::COleVariant(int32_t{0}));
  EXPECT_EQ(record.GetFilterName(0), "");  // filters dropped
  EXPECT_EQ(record.GetGroupByName(0), "PLRID");  // groups kept

  // A new record, with nothing to remove, ends with the same single statistic.
  CTavrixStatRecord made;
  SetStatColumns(made, SoccerColumns());
  EXPECT_EQ(made.GetNumOfStats(), 1);
  EXPECT_EQ(made.GetStatName(0), "PLAYED");
}

// A season file holding a few statistics rows.
class HasNonZeroStatsTest : public ::testing::Test {
 protected:
  static constexpr const char* kSeason = "Fall";

  HasNonZeroStatsTest() {
    // The season's folder must exist first, because SQLite creates a missing file but not a
    // missing folder.
    std::filesystem::create_directories(m_root.Path() / kSeason);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(SeasonPath().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE SEASON (PLRID LONG, GOALS LONG, SHOTS LONG, CLASS LONG);"
                           "INSERT INTO SEASON VALUES (1, 0, 0, 4), (2, 0, 3, 0), (3, 2, 0, 0);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The writing connection is closed before the query opens the same file.
    sqlite3_close(db);
    EXPECT_EQ(m_query.OpenSeason(kSeason, m_root.Path()), 1);
  }

  std::string SeasonPath() const { return (m_root.Path() / kSeason / "Fall.mdb").string(); }

  // Members are destroyed in reverse order, so the query goes before the folder that holds its
  // file.
  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompts;
  CTavrixRecordSet m_query;
};

TEST_F(HasNonZeroStatsTest, OnlyStoredAndCalculatedColumnsCount) {
  CTavrixColumnArray columns;
  columns.AddColumn("G", "GOALS", 8192, {}, SQL_SUM);
  columns.AddColumn("Twice", "TWICE", 0, {}, SQL_NONE, 5, "SHOTS*2");
  columns.AddColumn("Yr", "CLASS", 65536);
  struct Case {
    uint32_t player;
    int nonZero;
  };
  // Player 1 has only a CLASS of 4, which does not count. Player 2 counts through the calculated
  // 3*2, player 3 through 2 GOALS.
  for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 1}}) {
    SelectColumns(m_query, columns);
    m_query.AddTable(SeasonPath(), "SEASON");
    m_query.AddWhereCriteria("PLRID", "=", c.player);
    // Grouping by the player gives one row with his sums.
    m_query.AddGroupByField("PLRID");
    m_query.OpenBuildString(platform::dbOpenSnapshot);
    ASSERT_EQ(m_query.CanMove(), 1);
    EXPECT_EQ(HasNonZeroStats(m_query, columns), c.nonZero) << c.player;
    m_query.Close();
  }
  EXPECT_TRUE(m_prompts->m_boxes.empty());
}

TEST(Matrix, HoldsCopiesOfRowsUnderAHeader) {
  CTavrixColumnArray header = SoccerColumns();
  // Declared after the header, whose address it is given, so the header outlives it.
  CTavrixMatrix matrix;
  EXPECT_EQ(matrix.GetMatrixHeader(), nullptr);
  matrix.SetMatrixHeader(&header);

  CTavrixRecordSet row;
  row.AddField("GOALS", SQL_SUM);
  // Adding a row answers its index, starting at 0.
  EXPECT_EQ(matrix.AddMatrixRow(row), 0);
  row.AddField("SHOTS", SQL_SUM);
  EXPECT_EQ(matrix.AddMatrixRow(row), 1);
  row.ResetAll();  // the rows are copies

  ASSERT_EQ(matrix.GetRowCount(), 2);
  EXPECT_EQ(matrix.GetMatrixRow(0)->GetSelectString(), "SELECT  SUM(GOALS) AS sumGOALS");
  EXPECT_EQ(matrix.GetMatrixRow(1)->GetSelectedFieldsCount(), 2);
  EXPECT_EQ(matrix.GetMatrixRow(-1), nullptr);
  EXPECT_EQ(matrix.GetMatrixRow(2), nullptr);

  // Index 2 is one past the last row, so nothing is removed.
  matrix.RemoveRow(2);
  EXPECT_EQ(matrix.GetRowCount(), 2);
  matrix.RemoveRow(0);
  ASSERT_EQ(matrix.GetRowCount(), 1);
  // The later row has moved down to index 0, so indexes held from before a removal no longer fit.
  EXPECT_EQ(matrix.GetMatrixRow(0)->GetSelectedFieldsCount(), 2);

  // A reset drops the header as well as the rows.
  matrix.ResetMatrix();
  EXPECT_EQ(matrix.GetRowCount(), 0);
  EXPECT_EQ(matrix.GetMatrixHeader(), nullptr);
}

}  // namespace
