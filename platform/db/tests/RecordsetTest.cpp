// Recordsets as the engine uses them: dynasets that write through and find
// their own new rows, field information, navigation, finds and the errors.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/DaoError.h"
#include "platform/db/Transaction.h"
#include "platform/db/tests/DbFixture.h"
#include "platform/variant/OleDateTime.h"

namespace platform::testing {
namespace {

// Adds to the season fixture a way to change the file behind the back of m_db, through plain
// SQLite.
class RecordsetTest : public SeasonDbTest {
 protected:
  // Runs SQLite SQL on a connection of its own, as another program would.
  void RunElsewhere(const std::string& sql) {
    sqlite3* other = nullptr;
    // ASSERT returns from this helper only; a test that calls it goes on after a failed open.
    ASSERT_EQ(sqlite3_open(Path().c_str(), &other), SQLITE_OK);
    // sqlite3_exec runs every statement in the text in turn, so one call may hold several,
    // separated by semicolons.
    EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
  }
};

TEST_F(RecordsetTest, AddedRowHasItsKeyAtAddNewAndIsFoundWithoutRequery) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM ROSTERS");
  rs.AddNew();
  // Read before Update: the fixture's three players make the next counter value 4, and it is
  // already known while the row is still pending.
  const int32_t key = rs.GetFieldValue("PLRID").GetI4();
  EXPECT_EQ(key, 4);
  rs.SetFieldValue("TMID", COleVariant(2));
  rs.SetFieldValue("LASTNAME", COleVariant("Adams"));
  rs.Update();

  // There is no Requery between Update and this Find, so the open dynaset itself must have taken
  // in the new row.
  ASSERT_TRUE(rs.FindFirst("[PLRID]=4"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Adams");
  EXPECT_EQ(rs.GetRecordCount(), 4);
  EXPECT_EQ(Rows(m_db, "SELECT LASTNAME FROM ROSTERS WHERE PLRID = 4"), std::vector<std::string>{"Adams"});

  // Keys handed out at AddNew are never handed out twice.
  CRecordset other(&m_db);
  other.Open(dbOpenDynaset, "ROSTERS");
  // Both adds are pending at once and neither is saved, yet they must get different keys, 5 and 6.
  rs.AddNew();
  other.AddNew();
  EXPECT_EQ(rs.GetFieldValue("PLRID").GetI4(), 5);
  EXPECT_EQ(other.GetFieldValue("PLRID").GetI4(), 6);
}

TEST_F(RecordsetTest, EmptyDynasetStandsOnTheRowItAdds) {
  CRecordset rs(&m_db);
  // No team has this key, so the recordset opens with no rows, and at both BOF and EOF.
  rs.m_strFilter = "[TMID]=99";
  rs.Open(dbOpenDynaset, "SELECT * FROM TEAMS");
  ASSERT_TRUE(rs.IsBOF() && rs.IsEOF());
  rs.AddNew();
  rs.SetFieldValue("TEAMSHORT", COleVariant("Owls"));
  rs.Update();
  // No move or Requery follows Update; the added row has become the current one by itself.
  EXPECT_FALSE(rs.IsEOF());
  EXPECT_EQ(Text(rs.GetFieldValue("TEAMSHORT")), "Owls");
  EXPECT_EQ(Text(rs.GetFieldValue("TMACTIVE")), "0");  // a Yes/No field is No by default
}

// The edit is checked from three sides: a query on the same database, another recordset already
// standing on the row, and a second database object on the same file.
TEST_F(RecordsetTest, EditWritesThroughAndOtherRecordsetsSeeIt) {
  CRecordset stats(&m_db);
  stats.m_strFilter = "[COMPID]=1";
  stats.Open(dbOpenDynaset, "SELECT * FROM SEASON");
  CRecordset other(&m_db);
  other.Open(dbOpenDynaset, "SELECT * FROM SEASON");
  ASSERT_TRUE(other.FindFirst("[COMPID]=1 AND [PLRID]=1 AND [PERIODNUM]=2"));
  EXPECT_EQ(other.GetFieldValue("GOALS").GetI2(), 0);

  ASSERT_TRUE(stats.FindFirst("[PERIODNUM]=2 and PLRID = 1"));
  stats.Edit();
  // GOALS is read as 16 bits, but adding 1 makes an int, so SetFieldValue has to convert the value
  // back to the field's type.
  stats.SetFieldValue("GOALS", COleVariant(stats.GetFieldValue("GOALS").GetI2() + 1));
  stats.Update();

  EXPECT_EQ(Rows(m_db, "SELECT GOALS FROM SEASON WHERE COMPID=1 AND PLRID=1 AND PERIODNUM=2"),
            std::vector<std::string>{"1"});
  // This recordset has neither moved nor been requeried since it read 0 from the same row.
  EXPECT_EQ(other.GetFieldValue("GOALS").GetI2(), 1);
  // A separate connection sees only committed data, so Update must not leave its write in an open
  // transaction.
  CDatabase reader;
  reader.Open(Path(), true);
  EXPECT_EQ(Rows(reader, "SELECT GOALS FROM SEASON WHERE COMPID=1 AND PLRID=1 AND PERIODNUM=2"),
            std::vector<std::string>{"1"});
}

TEST_F(RecordsetTest, ChangesByAnotherConnectionAreSeen) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM ROSTERS");
  // Both changes come after the open. The deleted row must drop out of finds and of the count,
  // which goes from 3 to 2, without a Requery.
  RunElsewhere("UPDATE ROSTERS SET LASTNAME = 'Smythe' WHERE PLRID = 1; DELETE FROM ROSTERS WHERE PLRID = 2;");
  ASSERT_TRUE(rs.FindFirst("[PLRID]=1"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Smythe");
  EXPECT_FALSE(rs.FindFirst("[PLRID]=2"));
  EXPECT_EQ(rs.GetRecordCount(), 2);
}

// Inside a transaction that writes, no other connection can commit; one
// that commits between two such transactions is seen in the second.
TEST_F(RecordsetTest, ChangesByAnotherConnectionBetweenTransactionsAreSeen) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM ROSTERS");
  // Two rounds with different names, so that a row kept from the first round cannot pass for the
  // second.
  for (const char* name : {"Smythe", "Smithers"}) {
    {
      CTransaction writing(m_db);
      m_db.Execute("UPDATE TEAMS SET ABBREV = 'EGL' WHERE TMID = 1");
      // These finds make the recordset read its rows before the outside change, so that stale rows
      // would show up below.
      ASSERT_TRUE(rs.FindFirst("[PLRID]=1"));
      ASSERT_TRUE(rs.FindFirst("[PLRID]=2"));
      // The commit has to come before RunElsewhere: while this connection holds SQLite's write
      // lock, the other one's UPDATE would fail as busy.
      writing.Commit();
    }
    RunElsewhere(std::string("UPDATE ROSTERS SET LASTNAME = '") + name + "' WHERE PLRID = 1;");
    CTransaction writing(m_db);
    // This connection writes again before the Find, so the outside change must be noticed even
    // with a change of its own in between.
    m_db.Execute("UPDATE TEAMS SET ABBREV = 'EAG' WHERE TMID = 1");
    ASSERT_TRUE(rs.FindFirst("[PLRID]=1"));
    EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), name);
    writing.Commit();
  }
}

TEST_F(RecordsetTest, StatementsOnTheSameDatabaseReachOpenDynasets) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM SEASON");
  m_db.Execute("UPDATE SEASON SET GOALS = 7 WHERE PLRID = 2");
  ASSERT_TRUE(rs.FindFirst("[GOALS] = 7"));
  EXPECT_EQ(rs.GetFieldValue("PLRID").GetI4(), 2);
  // Every row goes, and the open dynaset counts 0 and finds nothing without a Requery.
  m_db.Execute("DELETE * FROM SEASON");
  EXPECT_FALSE(rs.FindFirst("[PLRID] = 1"));
  EXPECT_EQ(rs.GetRecordCount(), 0);
}

TEST_F(RecordsetTest, FieldInfoGivesDaoTypesAndSizes) {
  m_db.Execute(
      "CREATE TABLE ALLTYPES (ID COUNTER, B YESNO, BT BYTE, I SHORT, L LONG, C CURRENCY, S SINGLE, D DOUBLE, "
      "DT DATETIME, T TEXT(30), M MEMO, LB LONGBINARY)");
  struct Expected {
    const char* name;
    int16_t type;
    int32_t size;
  };
  // Sizes are bytes for fixed types and the declared length for text; memo and long binary fields
  // report 0. A counter is a dbLong told apart only by its attribute.
  const Expected expected[] = {{"ID", dbLong, 4},     {"B", dbBoolean, 1}, {"BT", dbByte, 1},   {"I", dbInteger, 2},
                               {"L", dbLong, 4},      {"C", dbCurrency, 8}, {"S", dbSingle, 4}, {"D", dbDouble, 8},
                               {"DT", dbDate, 8},     {"T", dbText, 30},   {"M", dbMemo, 0},    {"LB", dbLongBinary, 0}};
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM ALLTYPES");
  // The same types are also read from the table itself, so the two ways of asking must agree.
  const std::vector<CDaoFieldInfo> tableFields = m_db.GetTableFields("ALLTYPES");
  // Both counts are asserted first because the loop indexes the fields and the expected array up
  // to 11.
  ASSERT_EQ(rs.GetFieldCount(), 12);
  ASSERT_EQ(tableFields.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    CDaoFieldInfo info;
    rs.GetFieldInfo(i, info, AFX_DAO_ALL_INFO);
    EXPECT_EQ(info.m_strName, expected[i].name);
    EXPECT_EQ(info.m_nType, expected[i].type) << expected[i].name;
    EXPECT_EQ(info.m_lSize, expected[i].size) << expected[i].name;
    EXPECT_EQ(tableFields[static_cast<size_t>(i)].m_nType, expected[i].type) << expected[i].name;
    // The auto-increment attribute belongs to the counter at index 0 and to no other field.
    EXPECT_EQ((info.m_lAttributes & dbAutoIncrField) != 0, i == 0) << expected[i].name;
  }
}

TEST_F(RecordsetTest, ExpressionFieldsAreNamedAndTypedByTheirValues) {
  CRecordset rs(&m_db);
  // Columns without an alias get a made-up name: an aggregate of a field becomes SumOfGOALS, while
  // COUNT(*) has no field to name and becomes Expr1000.
  rs.Open(dbOpenSnapshot, "SELECT COUNT(*), SUM(GOALS), SUM(GOALS) / 2 AS half, 'x' & 'y' AS t FROM SEASON");
  CDaoFieldInfo info;
  rs.GetFieldInfo(0, info);
  EXPECT_EQ(info.m_strName, "Expr1000");
  EXPECT_EQ(info.m_nType, dbLong);
  rs.GetFieldInfo(1, info);
  EXPECT_EQ(info.m_strName, "SumOfGOALS");
  rs.GetFieldInfo("half", info);
  EXPECT_EQ(info.m_nType, dbDouble);
  // The fixture's goals add up to 4. Half of that is a whole number, yet the field is still a
  // double, because / divides in reals.
  EXPECT_EQ(rs.GetFieldValue("half").GetR8(), 2.0);
  rs.GetFieldInfo("t", info);
  EXPECT_EQ(info.m_nType, dbText);
}

TEST_F(RecordsetTest, TextLongerThanItsFieldIsRefused) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "ROSTERS");
  rs.AddNew();
  // LASTNAME holds 30 characters. The 31st is refused at SetFieldValue already, not at Update;
  // DaoError gives 0 when nothing is raised.
  EXPECT_EQ(DaoError([&] { rs.SetFieldValue("LASTNAME", COleVariant(std::string(31, 'x'))); }), kDaoFieldTooSmall);
  EXPECT_EQ(DaoError([&] { rs.SetFieldValue("LASTNAME", COleVariant(std::string(30, 'x'))); }), 0);
  // An UPDATE statement keeps to the same length limit as the recordset.
  EXPECT_EQ(DaoError([&] { m_db.Execute("UPDATE ROSTERS SET LASTNAME = '" + std::string(31, 'y') + "'"); }),
            kDaoFieldTooSmall);
}

TEST_F(RecordsetTest, MisuseRaisesTheDaoErrors) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM TEAMS");
  // An unknown name and an index past the last field raise the same error.
  EXPECT_EQ(DaoError([&] { rs.GetFieldValue("NOPE"); }), kDaoItemNotFound);
  EXPECT_EQ(DaoError([&] { rs.GetFieldValue(9); }), kDaoItemNotFound);
  // Setting a field needs a pending Edit or AddNew, and so does Update.
  EXPECT_EQ(DaoError([&] { rs.SetFieldValue("TEAMSHORT", COleVariant("x")); }), kDaoUpdateWithoutEdit);
  EXPECT_EQ(DaoError([&] { rs.Update(); }), kDaoUpdateWithoutEdit);
  rs.Edit();
  EXPECT_EQ(DaoError([&] { rs.SetFieldValue("NOPE", COleVariant(1)); }), kDaoItemNotFound);
  // TMID is the table's counter, so it can't be set even during an Edit.
  EXPECT_EQ(DaoError([&] { rs.SetFieldValue("TMID", COleVariant(7)); }), kDaoFieldNotUpdatable);
  EXPECT_EQ(DaoError([&] { rs.SetFieldValue("TEAMSHORT", COleVariant::Null()); }), 0);
  // Drops the pending edit, Null included, so the table keeps its name and the moves below start
  // with no edit open.
  rs.CancelUpdate();

  CRecordset stats(&m_db);
  stats.Open(dbOpenDynaset, "SELECT * FROM SEASON");
  stats.Edit();
  // 70000 doesn't fit a 16-bit field, whose largest value is 32767, and "abc" is not a number;
  // both raise the conversion error rather than store something cut down.
  EXPECT_EQ(DaoError([&] { stats.SetFieldValue("GOALS", COleVariant(70000)); }), kDaoConversion);
  EXPECT_EQ(DaoError([&] { stats.SetFieldValue("PLRID", COleVariant("abc")); }), kDaoConversion);
  stats.CancelUpdate();

  rs.MoveLast();
  // Stepping past the last row is allowed and reaches EOF. Reading there, or moving on once more,
  // raises the error.
  rs.MoveNext();
  EXPECT_EQ(DaoError([&] { rs.GetFieldValue("TMID"); }), kDaoNoCurrentRecord);
  EXPECT_EQ(DaoError([&] { rs.MoveNext(); }), kDaoNoCurrentRecord);

  CRecordset snapshot(&m_db);
  snapshot.Open(dbOpenSnapshot, "SELECT * FROM TEAMS");
  EXPECT_FALSE(snapshot.CanUpdate());
  EXPECT_EQ(DaoError([&] { snapshot.AddNew(); }), kDaoReadOnly);
  CRecordset grouped(&m_db);
  // Opens as a dynaset, but a grouped row stands for several table rows, so there is no single row
  // to write to.
  grouped.Open(dbOpenDynaset, "SELECT PLRID, SUM(GOALS) FROM SEASON GROUP BY PLRID");
  EXPECT_FALSE(grouped.CanUpdate());
  // An action query returns no rows to stand on, so opening it as a recordset is refused.
  EXPECT_EQ(DaoError([&] { CRecordset(&m_db).Open(dbOpenDynaset, "DELETE * FROM TEAMS"); }), kDaoInvalidOperation);
}

TEST_F(RecordsetTest, MovesThroughRowsAsDao) {
  CRecordset rs(&m_db);
  // Gives the order Brown, Jones, Smith, which the positions below rely on.
  rs.m_strSort = "LASTNAME";
  rs.Open(dbOpenSnapshot, "SELECT LASTNAME FROM ROSTERS");
  EXPECT_FALSE(rs.IsBOF());
  EXPECT_EQ(Text(rs.GetFieldValue(0)), "Brown");
  rs.MoveLast();
  EXPECT_EQ(Text(rs.GetFieldValue(0)), "Smith");
  rs.MovePrev();
  EXPECT_EQ(Text(rs.GetFieldValue(0)), "Jones");
  // From Jones, five rows on lies beyond the end, so the move stops at EOF, just after Smith.
  // Move(-2) then counts from there: Smith, Jones.
  rs.Move(5);
  EXPECT_TRUE(rs.IsEOF());
  rs.Move(-2);
  EXPECT_EQ(Text(rs.GetFieldValue(0)), "Jones");
  rs.MovePrev();
  // The first step back reaches Brown, the second BOF. BOF and EOF are both true only when there
  // are no rows.
  rs.MovePrev();
  EXPECT_TRUE(rs.IsBOF());
  EXPECT_FALSE(rs.IsEOF());
  EXPECT_EQ(DaoError([&] { rs.MovePrev(); }), kDaoNoCurrentRecord);
  rs.MoveNext();
  EXPECT_EQ(Text(rs.GetFieldValue(0)), "Brown");
  EXPECT_EQ(rs.GetRecordCount(), 3);

  CRecordset empty(&m_db);
  empty.Open(dbOpenSnapshot, "SELECT * FROM ROSTERS WHERE PLRID = 0");
  EXPECT_TRUE(empty.IsBOF() && empty.IsEOF());
  EXPECT_EQ(DaoError([&] { empty.MoveFirst(); }), kDaoNoCurrentRecord);
  // With no rows, MoveFirst raises an error, but a Find just returns false.
  EXPECT_FALSE(empty.FindFirst("PLRID = 1"));
}

TEST_F(RecordsetTest, FindsInRecordsetOrder) {
  CRecordset rs(&m_db);
  // Finds follow this order, not the key order: Brown, Jones, Smith. Jones is therefore the first
  // player of team 1, although Smith has the lower key.
  rs.m_strSort = "LASTNAME";
  rs.Open(dbOpenDynaset, "SELECT * FROM ROSTERS");
  ASSERT_TRUE(rs.FindFirst("TMID = 1"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Jones");
  ASSERT_TRUE(rs.FindNext("TMID = 1"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Smith");
  EXPECT_FALSE(rs.FindNext("TMID = 1"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Smith");  // a failed find stays put
  // Searches backward from Smith, where the failed FindNext left the recordset.
  ASSERT_TRUE(rs.FindPrev("[NUMBER] = '7'"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Brown");
  // Text compares without case, so both Jones and Brown match; Jones comes later in the sort and
  // is the last match.
  ASSERT_TRUE(rs.FindLast("LASTNAME Like 'j*' OR LASTNAME = 'BROWN'"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Jones");
  // All three names have five letters. Brown is first in order but is ruled out by the second
  // term, which leaves Jones.
  ASSERT_TRUE(rs.FindFirst("Len(LASTNAME) = 5 AND UCase(LASTNAME) <> 'BROWN'"));
  EXPECT_EQ(Text(rs.GetFieldValue("LASTNAME")), "Jones");
  EXPECT_TRUE(rs.FindFirst("[ROSTERS].[PLRID] Between 3 And 9 AND PLRACTIVE = NO"));
  EXPECT_EQ(DaoError([&] { rs.FindFirst("[NOPE] = 1"); }), kDaoUnknownFieldInExpression);
  // A Find takes a bare condition only; a GROUP BY after it is refused, although m_strFilter
  // accepts one.
  EXPECT_EQ(DaoError([&] { rs.FindFirst("[PLRID] = 17 GROUP BY PLRID"); }), kDaoSyntaxInCriteria);
}

TEST_F(RecordsetTest, DeleteRemovesTheRowAndLeavesItCurrent) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM ROSTERS ORDER BY PLRID");
  rs.Delete();
  // Delete does not move on. The recordset still stands on the deleted row, and reading it raises
  // its own error until a move.
  EXPECT_EQ(DaoError([&] { rs.GetFieldValue("PLRID"); }), kDaoRecordDeleted);
  // Goes to the row after the deleted one, so player 2 is not skipped.
  rs.MoveNext();
  EXPECT_EQ(rs.GetFieldValue("PLRID").GetI4(), 2);
  EXPECT_EQ(rs.GetRecordCount(), 2);
  EXPECT_FALSE(rs.FindFirst("PLRID = 1"));
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM ROSTERS"), std::vector<std::string>{"2"});
}

TEST_F(RecordsetTest, FilterMayCarryGroupBy) {
  CRecordset rs(&m_db);
  // The GROUP BY rides along after the condition, so the aggregates in the SELECT are worked out
  // per player of competition 1, giving two rows.
  rs.m_strFilter = "[COMPID] = 1 GROUP BY PLRID";
  rs.m_strSort = "PLRID";
  rs.Open(dbOpenSnapshot, "SELECT FIRST([PLRID]) AS fstPLRID, SUM([GOALS]) as SUMGOALS FROM SEASON");
  EXPECT_EQ(rs.GetRecordCount(), 2);
  ASSERT_TRUE(rs.FindFirst("[fstPLRID] = 2"));
  // Field names match without regard to case: SumGoals finds SUMGOALS.
  EXPECT_EQ(Text(rs.GetFieldValue("SumGoals")), "2");
}

TEST_F(RecordsetTest, BooleansAndDatesAreStoredAsJetKeepsThem) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "COMPETITIONS");
  rs.AddNew();
  COleDateTime noon;
  // A time alone parses to day zero with a fraction of a day, so noon is 0.5 and reads back as
  // 1899-12-30 12:00:00.
  ASSERT_TRUE(noon.ParseDateTime("12:00"));
  rs.SetFieldValue("DATE", COleVariant::Date(noon.m_dt));
  rs.Update();
  CRecordset teams(&m_db);
  teams.Open(dbOpenDynaset, "TEAMS");
  teams.Edit();
  teams.SetFieldValue("TMACTIVE", COleVariant(true));
  teams.Update();
  // The recordset gives the field as a Boolean, while in the table true is kept as -1; multiplying
  // by 1 in the query below shows that number.
  EXPECT_EQ(teams.GetFieldValue("TMACTIVE").vt, VT_BOOL);
  EXPECT_EQ(Rows(m_db, "SELECT CStr([DATE]) FROM COMPETITIONS WHERE COMPID = 3"),
            std::vector<std::string>{"1899-12-30 12:00:00"});
  EXPECT_EQ(Rows(m_db, "SELECT TMACTIVE * 1 FROM TEAMS WHERE TMID = 1"), std::vector<std::string>{"-1"});
  ASSERT_TRUE(rs.FindFirst("[DATE] = #12:00:00#"));
  EXPECT_EQ(rs.GetFieldValue("DATE").vt, VT_DATE);
}

TEST_F(RecordsetTest, RequeryAndRollbackShowTheDatabaseAgain) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM TEAMS");
  m_db.Execute("INSERT INTO TEAMS (TEAMSHORT) VALUES ('Owls')");
  // Unlike updates and deletes, a row inserted by a statement does not join an open dynaset; it
  // appears only after Requery.
  EXPECT_EQ(rs.GetRecordCount(), 2);
  rs.Requery();
  EXPECT_EQ(rs.GetRecordCount(), 3);

  m_db.BeginTrans();
  rs.Edit();
  rs.SetFieldValue("TEAMSHORT", COleVariant("Changed"));
  rs.Update();
  // Undoes an edit that Update had already written, so the recordset must drop "Changed" and read
  // the row again.
  m_db.Rollback();
  rs.MoveFirst();
  EXPECT_EQ(Text(rs.GetFieldValue("TEAMSHORT")), "Eagles");
}

}  // namespace
}  // namespace platform::testing
