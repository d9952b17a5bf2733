// Row writes held while a scope lives: rows edited many times through
// recordsets reach the file once each, and nothing that reads the database
// (another recordset, a statement, another connection after the scope)
// finds anything but the values last written.
#include "platform/db/HeldRowWrites.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/db/SqliteConnection.h"
#include "platform/db/Transaction.h"
#include "platform/db/tests/DbFixture.h"

namespace platform::testing {
namespace {

class HeldRowWritesTest : public SeasonDbTest {
 protected:
  int64_t Changes() const { return sqlite3_total_changes64(m_db.Connection()->Handle()); }
  // Sets the column of the recordset's row of player `plrid` in period 1.
  static void Set(CRecordset& rs, int plrid, const char* column, int value) {
    ASSERT_TRUE(rs.FindFirst("[PERIODNUM]=1 and PLRID = " + std::to_string(plrid)));
    rs.Edit();
    rs.SetFieldValue(column, COleVariant(value));
    rs.Update();
  }
  // "GOALS|SHOTS" of game 1's rows in period 1, as another connection reads the file.
  std::string InTheFile() const {
    CDatabase other;
    other.Open(Path(), true);
    std::string text;
    for (const std::string& row :
         Rows(other, "SELECT PLRID, GOALS, SHOTS FROM SEASON WHERE COMPID = 1 AND PERIODNUM = 1 ORDER BY PLRID"))
      text += row + " ";
    return text;
  }
};

TEST_F(HeldRowWritesTest, EachRowIsWrittenOnceWithEveryColumnAndValueLastSet) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM SEASON WHERE COMPID = 1");
  const std::string before = InTheFile();
  const int64_t changes = Changes();
  {
    CHeldRowWrites held(m_db);
    for (int goals = 2; goals <= 5; ++goals) Set(rs, 1, "GOALS", goals);
    Set(rs, 1, "SHOTS", 9);
    Set(rs, 2, "GOALS", 7);
    EXPECT_EQ(Changes(), changes) << "nothing written yet";
    Set(rs, 1, "GOALS", 6);
    EXPECT_EQ(Text(rs.GetFieldValue("GOALS")), "6") << "the recordset reads its own edits";
    EXPECT_EQ(InTheFile(), before);
  }
  EXPECT_EQ(Changes(), changes + 2) << "one write a row";
  EXPECT_EQ(InTheFile(), "1|6|9 2|7|3 ");
}

TEST_F(HeldRowWritesTest, WhatReadsTheDatabaseFindsTheHeldValues) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM SEASON WHERE COMPID = 1");
  CRecordset other(&m_db);
  other.Open(dbOpenDynaset, "SELECT * FROM SEASON WHERE COMPID = 1 ORDER BY PLRID DESC");
  CHeldRowWrites held(m_db);
  Set(rs, 1, "GOALS", 4);
  EXPECT_EQ(Rows(m_db, "SELECT SUM(GOALS) FROM SEASON WHERE COMPID = 1 AND PERIODNUM = 1").front(), "6")
      << "a statement runs after the held rows are written";
  // Edits of one row by two recordsets, each on what the other wrote.
  Set(rs, 2, "SHOTS", 10);
  Set(other, 2, "SHOTS", 11);
  EXPECT_EQ(Text(other.GetFieldValue("GOALS")), "2");
  Set(rs, 2, "GOALS", 8);
  EXPECT_EQ(Text(rs.GetFieldValue("SHOTS")), "11");
  Set(other, 1, "GOALS", 5);
  ASSERT_TRUE(rs.FindFirst("[PERIODNUM]=1 and PLRID = 1"));
  EXPECT_EQ(Text(rs.GetFieldValue("GOALS")), "5");
  held.Write();
  EXPECT_EQ(InTheFile(), "1|5|4 2|8|11 ");
}

TEST_F(HeldRowWritesTest, ARollbackDropsTheHeldWritesOfItsTransactionOnly) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM SEASON WHERE COMPID = 1");
  CHeldRowWrites held(m_db);
  {
    CTransaction outer(m_db);
    Set(rs, 1, "GOALS", 4);  // written as the inner transaction begins
    {
      CTransaction inner(m_db);
      Set(rs, 1, "SHOTS", 12);
      Set(rs, 2, "GOALS", 9);
      inner.Rollback();
    }
    ASSERT_TRUE(rs.FindFirst("[PERIODNUM]=1 and PLRID = 1"));
    EXPECT_EQ(Text(rs.GetFieldValue("SHOTS")), "4") << "read again as the rollback left it";
    EXPECT_EQ(Text(rs.GetFieldValue("GOALS")), "4");
    outer.Commit();
  }
  held.Write();
  EXPECT_EQ(InTheFile(), "1|4|4 2|2|3 ");
}

}  // namespace
}  // namespace platform::testing
