// Find on equalities with numbers goes through the recordset's key index:
// it must stand on exactly the rows that trying every row stands on, in
// every direction, with Nulls, texts, reals and negative numbers in the key
// fields, in a sorted recordset, and after the rows change by edits, adds,
// deletes, other recordsets and other connections.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/TempFolder.h"

namespace platform::testing {
namespace {

const std::vector<std::string> kCriteria = {
    "A = 1",        "[A]=1 and B = 2", "B = 2 AND A = 1", "A = -3",        "R = 2",
    "T = 5",        "A = 1.0",         "A = 99",          "A = 1 AND A = 1", "ID = 3",
    "2 = B",        "[KEYS].[A] = 1",  "A = 1 AND R = 2.5"};

class RecordsetKeyFindTest : public ::testing::Test {
 protected:
  RecordsetKeyFindTest() {
    m_path = (m_folder / "Keys.mdb").string();
    m_db.Create(m_path);
    m_db.Execute("CREATE TABLE KEYS (ID COUNTER PRIMARY KEY, A LONG, B LONG, T TEXT(10), R DOUBLE)");
    const char* rows[] = {"1, 2, '5', 2",   "1, 2, ' 5', 2.5", "NULL, 2, 'x', NULL", "-3, 1, '5.0', 2",
                          "1, 1, 'five', 2", "2, 2, NULL, -0.0", "1, 2, '05', 2.0",    "-3, 2, '', 1"};
    for (const char* row : rows) m_db.Execute(std::string("INSERT INTO KEYS (A, B, T, R) VALUES (") + row + ")");
  }

  // The ids a Find stands on: first and every next, then last and every
  // previous, and where a failed next leaves the current row.
  static std::vector<int> Walk(CRecordset& rs, const std::string& criteria) {
    std::vector<int> ids;
    const auto current = [&rs] { return rs.GetFieldValue("ID").GetI4(); };
    for (bool found = rs.FindFirst(criteria); found; found = rs.FindNext(criteria)) ids.push_back(current());
    ids.push_back(rs.IsEOF() ? -1 : current());
    for (bool found = rs.FindLast(criteria); found; found = rs.FindPrev(criteria)) ids.push_back(current());
    return ids;
  }

  // Every criterion through the index and through trying every row (the
  // same criterion with a true term And-ed, which the index does not take).
  static void ExpectSameAsScan(CRecordset& rs, const std::string& when) {
    for (const std::string& criteria : kCriteria) {
      EXPECT_EQ(Walk(rs, criteria), Walk(rs, "(" + criteria + ") And 1=1")) << criteria << ", " << when;
    }
  }

  testing_support::TempFolder m_folder;
  std::string m_path;
  CDatabase m_db;
};

TEST_F(RecordsetKeyFindTest, FindsWhatAScanFinds) {
  CRecordset rs(&m_db);
  rs.Open(dbOpenDynaset, "SELECT * FROM KEYS ORDER BY B DESC, ID");
  EXPECT_EQ(Walk(rs, "A = 1"), (std::vector<int>{1, 2, 7, 5, 5, 5, 7, 2, 1}));
  ExpectSameAsScan(rs, "as opened");

  rs.MoveFirst();
  rs.Edit();
  rs.SetFieldValue("A", COleVariant(-3));
  rs.Update();
  rs.AddNew();
  rs.SetFieldValue("A", COleVariant(1));
  rs.SetFieldValue("B", COleVariant(2));
  rs.Update();
  ASSERT_TRUE(rs.FindFirst("ID = 7"));
  rs.Delete();
  ExpectSameAsScan(rs, "after its own edit, add and delete");

  CRecordset other(&m_db);
  other.Open(dbOpenDynaset, "KEYS");
  ASSERT_TRUE(other.FindFirst("ID = 5"));
  other.Edit();
  other.SetFieldValue("B", COleVariant(2));
  other.Update();
  m_db.Execute("UPDATE KEYS SET A = 1 WHERE ID = 3");
  ExpectSameAsScan(rs, "after another recordset's and a statement's changes");

  sqlite3* elsewhere = nullptr;
  ASSERT_EQ(sqlite3_open(m_path.c_str(), &elsewhere), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(elsewhere, "UPDATE KEYS SET A = 1, B = 2 WHERE ID IN (4, 8); DELETE FROM KEYS WHERE ID = 2",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(elsewhere);
  ExpectSameAsScan(rs, "after another connection's changes");
}

TEST_F(RecordsetKeyFindTest, SnapshotsAndEmptyRecordsetsFindAsAScan) {
  CRecordset snapshot(&m_db);
  snapshot.Open(dbOpenSnapshot, "SELECT ID, A, B, T, R FROM KEYS WHERE B = 2");
  ExpectSameAsScan(snapshot, "snapshot");

  CRecordset empty(&m_db);
  empty.Open(dbOpenDynaset, "SELECT * FROM KEYS WHERE ID > 100");
  EXPECT_FALSE(empty.FindFirst("A = 1"));
  EXPECT_FALSE(empty.FindLast("A = 1"));
  EXPECT_TRUE(empty.IsEOF());
}

}  // namespace
}  // namespace platform::testing
