/*
 * Runs built queries and plain SQL texts against a real season database and checks what the cursor
 * gives back. Most tests define a query, open it as a snapshot and read rows by select-field name
 * or index; others open an SQL text and read or edit by cursor column. The expected numbers follow
 * from the rows the fixture inserts, so a change there has to be carried over here. Empty results,
 * closed cursors and failed connections are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/database/query/tests/QueryFixture.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/db/DaoError.h"

namespace query_testing {
namespace {

using platform::dbOpenDynaset;
using platform::dbOpenSnapshot;

class RecordSetRunTest : public QueryTest {
 protected:
  // Each row of the open query as the values of the named select fields.
  std::vector<std::vector<int32_t>> Rows(const std::vector<std::string>& names) {
    std::vector<std::vector<int32_t>> rows;
    // MoveFirst gives 0 on an empty result, so the loop then never starts. After the last row the
    // cursor stands at the end, which some tests rely on.
    for (int more = m_query.MoveFirst(); more; more = m_query.MoveNext()) {
      std::vector<int32_t> row;
      for (const std::string& name : names) row.push_back(m_query.GetFieldValueAsInt(name));
      rows.push_back(row);
    }
    return rows;
  }
};

// Player 2 comes first with 3 goals because the order is descending. Reading the rows leaves the
// cursor at the end, so the later reads work only because GetRecordCount goes back to the first
// row.
TEST_F(RecordSetRunTest, ExampleSumsGoalsPerPlayer) {
  BuildExample();
  m_query.OpenBuildString(dbOpenSnapshot);
  EXPECT_EQ(Rows({"PLRID", "GOALS"}), (std::vector<std::vector<int32_t>>{{2, 3}, {1, 1}}));
  EXPECT_EQ(m_query.IsEOF(), 1);
  EXPECT_EQ(m_query.MoveNext(), 0);

  EXPECT_EQ(m_query.GetRecordCount(), 2);
  EXPECT_EQ(m_query.GetFieldValueAsInt(0), 2);  // back on the first row
  EXPECT_EQ(m_query.GetFieldValueAsString("GOALS", 0, 0), "3");
  EXPECT_EQ(m_query.GetFieldValueAsInt("SHOTS"), 0);  // not selected: reads as empty
  EXPECT_EQ(m_query.GetFieldValue("SHOTS").vt, platform::VT_EMPTY);
  EXPECT_EQ(m_query.GetRecordSet(), nullptr);
  EXPECT_EQ(m_query.CanUpdate(), 0);
}

// Player 1 has 1+0 goals from 3+1 shots, so 1/4 must give 0.25 and not an integer 0. The field's
// own format prints two decimals; a format passed to the call replaces it.
TEST_F(RecordSetRunTest, GoalsPerShotDividesAsRealNumbers) {
  m_query.AddField("PLRID", SQL_FIRST);
  m_query.AddField("GPS", SQL_EXPRESSION, "SUM(GOALS)/SUM(SHOTS)", "%.2f");
  m_query.AddTable(SeasonPath(), "SEASON");
  m_query.AddWhereCriteria("PLRID", "=", 1u);
  m_query.AddGroupByField("PLRID", "SEASON");
  m_query.OpenBuildString(dbOpenSnapshot);
  ASSERT_EQ(m_query.CanMove(), 1);
  EXPECT_DOUBLE_EQ(m_query.GetFieldValueAsDouble("GPS"), 0.25);
  EXPECT_EQ(m_query.Format("GPS", 6), "  0.25");
  EXPECT_EQ(m_query.Format(1, 0, "%.3f"), "0.250");
}

// No roster row has team 9, so the query opens without rows. Moves then give 0, and a read into an
// existing variant leaves its 7 in place. Index 5 lies outside the two select fields and prints
// nothing, not even padding.
TEST_F(RecordSetRunTest, EmptyResultReadsAsEmpty) {
  m_query.AddField("LASTNAME");
  m_query.AddField("PLRID");
  m_query.AddTable(SeasonPath(), "ROSTERS");
  m_query.AddWhereCriteria("TMID", "=", 9u);
  m_query.OpenBuildString(dbOpenSnapshot);
  EXPECT_EQ(m_query.CanMove(), 0);
  EXPECT_EQ(m_query.MoveFirst(), 0);
  EXPECT_EQ(m_query.MoveLast(), 0);
  EXPECT_EQ(m_query.MovePrev(), 0);
  EXPECT_EQ(m_query.GetRecordCount(), 0);
  EXPECT_EQ(m_query.GetFieldValueAsInt(1), 0);
  platform::COleVariant kept(7);
  m_query.GetFieldValue(0, kept);
  EXPECT_EQ(kept, platform::COleVariant(7));
  // Off a row a text column prints "." and a number column nothing.
  EXPECT_EQ(m_query.Format(0, 3), "  .");
  EXPECT_EQ(m_query.Format("PLRID", 3, "%d"), "   ");
  EXPECT_EQ(m_query.Format(5, 3), "");
}

TEST_F(RecordSetRunTest, OpponentsAreTheOtherTeamOfEachGame) {
  // The definition outlives each opening, so it is emptied before the next query is built. An id
  // of 0 leaves out the game criterion and selects every game.
  const auto open = [this](uint32_t compId) {
    m_query.ResetAll();
    m_query.AddField("COMPID", SQL_FIRST, {}, {}, 0, "SEASON");
    m_query.AddTable(SeasonPath(), "SEASON");
    m_query.AddTableOpponents(1);
    if (compId) m_query.AddWhereCriteria("SEASON.COMPID", "=", compId);
    m_query.AddGroupByField("COMPID", "SEASON");
    m_query.OpenBuildString(dbOpenSnapshot);
  };
  open(0);
  std::vector<std::vector<int32_t>> games;  // the game and the opponent of team 1 in it
  for (int more = m_query.MoveFirst(); more; more = m_query.MoveNext()) {
    // COMPID was selected with the table SEASON, so a lookup by name alone would not find it; it
    // is read by its index. OPPTMID has no table and can be read by name.
    games.push_back({m_query.GetFieldValueAsInt(0), m_query.GetFieldValueAsInt("OPPTMID")});
  }
  // Team 1 is at home in game 1 and the visitor in games 2 and 3, so its opponents are teams 2, 2
  // and 3.
  EXPECT_EQ(games, (std::vector<std::vector<int32_t>>{{1, 2}, {2, 2}, {3, 3}}));
  m_query.MoveLast();
  EXPECT_EQ(m_query.GetFieldValueAsString("OPPABBREV", 0, 0), "OWL");

  // Without a game the opponent's id still prints as a number, its name as a text.
  open(9);
  EXPECT_EQ(m_query.CanMove(), 0);
  EXPECT_EQ(m_query.Format("OPPTMID", 3), "   ");
  EXPECT_EQ(m_query.Format("OPPABBREV", 3), "  .");
}

TEST_F(RecordSetRunTest, FindMovesToTheMatchingRow) {
  m_query.AddField("LASTNAME");
  m_query.AddTable(SeasonPath(), "ROSTERS");
  m_query.OpenBuildString(dbOpenSnapshot);
  // The search runs on the result's columns, so it uses the alias noLASTNAME and not the
  // select-field name. The doubled quote stands for one apostrophe, and the match ignores letter
  // case.
  EXPECT_EQ(m_query.FindFirst("noLASTNAME = 'o''neil'"), 1);
  EXPECT_EQ(m_query.GetFieldValueAsString("LASTNAME", 0, 0), "O'Neil");
  EXPECT_EQ(m_query.FindNext("noLASTNAME = 'Smith'"), 0);
  EXPECT_EQ(m_query.Find(7, "noLASTNAME = 'Jones'"), 0);  // not a find direction
  m_query.Close();
  EXPECT_EQ(m_query.IsOpen(), 0);
  EXPECT_EQ(m_query.FindFirst("noLASTNAME = 'Jones'"), 0);
  EXPECT_EQ(m_query.Requery(), 0);
  EXPECT_EQ(m_query.GetSelectedFieldsCount(), 0);  // Close empties the definition
}

TEST_F(RecordSetRunTest, OpenedOnSqlTextItIsAnUpdatableCursor) {
  m_query.Open(dbOpenDynaset, "SELECT * FROM TEAMS");
  ASSERT_EQ(m_query.CanUpdate(), 1);
  ASSERT_NE(m_query.GetRecordSet(), nullptr);
  m_query.AddNew();
  m_query.SetFieldValue("TEAMSHORT", platform::COleVariant("O'Brien \"Owls\""));
  m_query.SetFieldValue("ABBREV", platform::COleVariant("OBO"));
  m_query.Update();
  // The new row is searched for before it is edited, so the test does not depend on where Update
  // leaves the cursor.
  EXPECT_EQ(m_query.FindFirst("ABBREV = 'OBO'"), 1);
  EXPECT_EQ(CTavrixOleVariant(m_query.GetFieldValue("TEAMSHORT")).GetValueAsString(0, 0), "O'Brien \"Owls\"");

  m_query.Edit();
  m_query.SetFieldValue(2, platform::COleVariant("OBX"));
  m_query.Update();
  EXPECT_EQ(m_query.Requery(), 1);
  EXPECT_EQ(m_query.FindFirst("ABBREV = 'OBX'"), 1);
  m_query.Delete();
  EXPECT_EQ(m_query.Requery(), 1);
  // The added row is gone again, which leaves the three teams of the fixture.
  EXPECT_EQ(m_query.GetRecordCount(), 3);
}

TEST_F(RecordSetRunTest, OpenedOnSqlTextItReadsTypedValuesByColumnName) {
  m_query.Open(dbOpenSnapshot, "SELECT TMID, TEAMSHORT, TMID * 1.5 AS HALVES FROM TEAMS ORDER BY TMID");
  ASSERT_EQ(m_query.IsEOF(), 0);
  EXPECT_EQ(m_query.GetFieldValueAsInt("TMID"), 1);
  EXPECT_DOUBLE_EQ(m_query.GetFieldValueAsDouble("HALVES"), 1.5);
  EXPECT_EQ(m_query.GetFieldValueAsString("HALVES", 2, 0), "1.50");
  EXPECT_EQ(m_query.GetFieldValueAsString("TEAMSHORT", 0, 0), "Eagles");
  // An unknown column throws on a cursor opened on SQL text, while an unknown name in a built
  // query reads as empty.
  EXPECT_THROW(m_query.GetFieldValueAsInt("MISSING"), platform::CDaoException);
}

TEST_F(RecordSetRunTest, SummaryExecuteReplacesTheTargetRows) {
  const std::filesystem::path target = m_root.Path() / "Totals.mdb";
  RunSql(target,
         "CREATE TABLE TOTALS (fstPLRID LONG, sumGOALS LONG, noUpdate LONG);"
         "INSERT INTO TOTALS VALUES (9, 9, 0);");
  BuildExample();
  // SQL_EXPRESSION keeps the plain name noUpdate, where another aggregate would add a prefix. With
  // fstPLRID and sumGOALS the result names then match the target's columns, and the constant 1
  // marks the new rows as the ones to keep.
  m_query.AddField("noUpdate", SQL_EXPRESSION, "1");
  m_query.SetMakeTable("TOTALS", target.string());
  m_query.SummaryExecute(1);
  EXPECT_EQ(m_query.DebugSQLString().find(" INTO "), std::string::npos);

  platform::CDatabase db;
  db.Open(target.string());
  platform::CRecordset rows(&db);
  rows.Open(dbOpenSnapshot, "SELECT fstPLRID, sumGOALS, noUpdate FROM TOTALS ORDER BY fstPLRID");
  std::vector<std::vector<int32_t>> values;
  for (; !rows.IsEOF(); rows.MoveNext()) {
    values.push_back({});
    for (int i = 0; i < 3; ++i) values.back().push_back(CTavrixOleVariant(rows.GetFieldValue(i)).GetValueAsInt());
  }
  // The old row of player 9 carried the mark 0 and is gone; the two new rows stay, with their
  // marks set back to 0.
  EXPECT_EQ(values, (std::vector<std::vector<int32_t>>{{1, 1, 0}, {2, 3, 0}}));
}

// A season that does not exist shows one message in the constructor, and the object remains
// without a connection, so opening a cursor throws. A name holding .mdb is not opened at all and
// shows nothing.
TEST_F(RecordSetRunTest, SeasonThatCannotBeOpenedIsReported) {
  CTavrixRecordSet missing("Spring", m_root.Path());
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_THROW(missing.Open(dbOpenSnapshot, "SELECT * FROM TEAMS"), platform::CDaoException);

  m_prompt->Clear();
  CTavrixRecordSet file(std::string(kSeason) + ".mdb", m_root.Path());  // a file name: no connection
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  EXPECT_EQ(file.OpenSystem(), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 2u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Can NOT open SYSTEM database!!!");
  // Closing succeeds even though this builder never had a connection.
  EXPECT_EQ(file.CloseSeason(), 1);
}

}  // namespace
}  // namespace query_testing
