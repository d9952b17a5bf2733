/*
 * Tests the recordset classes on a season with an extra table, KINDS, whose single row starts with
 * a value only in its currency column. Writes go through a recordset and are read back from the
 * file; the generic recordset is tested for the SQL text it opens on, and the last test for the
 * name of the database file.
 */
#include <gtest/gtest.h>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/records/DBImportExportRecordset.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace dbcore_testing {
namespace {

using Texts = std::vector<std::string>;

// One column of each type the conversion knows, and a currency column.
constexpr char kKinds[] =
    "CREATE TABLE KINDS (ID INTEGER PRIMARY KEY AUTOINCREMENT, L LONG, I SHORT, Y BYTE, B BOOLEAN, R DOUBLE,"
    " C CURRENCY, D DATETIME, T TEXT(30) COLLATE NOCASE CHECK (length(T) <= 30), M LONGTEXT COLLATE NOCASE);"
    "INSERT INTO KINDS (C) VALUES (1.5);";

class RecordsetTest : public SeasonFixture {
 protected:
  RecordsetTest() {
    m_file = MakeSeason("Fall");
    // Runs before the season is opened, so KINDS is there from the start.
    RunSql(m_file, kKinds);
    OpenSeason("Fall");
  }

  std::string Stored(const std::string& column) const {
    // Takes any SQL expression, not just a column name; at(0) relies on KINDS having its one row.
    return Column(m_file, "SELECT " + column + " FROM KINDS").at(0);
  }

  fs::path m_file;
};

TEST_F(RecordsetTest, AnEmptyTextIsOneSpaceByNameAndEmptyByIndex) {
  CTavrixDBSeasonRecordset kinds;
  kinds.Open(platform::dbOpenDynaset, "SELECT * FROM KINDS");
  EXPECT_FALSE(kinds.IsEmpty());
  kinds.Edit();
  kinds.SetFieldValue("T", "");
  // Fields count from 0, with ID as 0, so 9 is the last column, M.
  kinds.SetFieldValue(9, "");
  kinds.Update();
  EXPECT_EQ(Stored("'[' || T || ']' || '[' || M || ']'"), "[ ][]");

  // Field names match without regard to case.
  EXPECT_TRUE(kinds.FieldExists("t"));
  EXPECT_FALSE(kinds.FieldExists("NOPE"));
  kinds.Close();
  EXPECT_FALSE(kinds.FieldExists("T"));
}

TEST_F(RecordsetTest, TextsAreConvertedToTheColumnType) {
  // The cases share one row and run in order: the refused date must leave the value that the
  // earlier D case stored. Numbers are read from the front of the text, so "12abc" gives 12 and
  // "abc" gives 0, and 40 characters are cut to the 30 that T allows.
  struct Case {
    const char* column;
    std::string text;
    int result;
    const char* stored;
  } cases[] = {
      {"L", "12abc", 1, "12"},
      {"L", "abc", 1, "0"},
      {"I", " -7 runs", 1, "-7"},
      {"Y", "200", 1, "200"},
      {"B", "1", 1, "-1"},
      {"R", "2.5kg", 1, "2.5"},
      {"D", "2024-09-01 13:05:00", 1, "2024-09-01 13:05:00"},
      {"T", std::string(40, 'x'), 1, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"T", "", 1, " "},
      {"M", "O'Neil said \"hi\"", 1, "O'Neil said \"hi\""},
      // Refused: the value stays as it was.
      {"C", "3", 0, "1.5"},
      {"D", "not a date", 0, "2024-09-01 13:05:00"},
      {"NOPE", "1", 0, nullptr},
  };
  CTavrixDBImportExportRecordset kinds("SELECT * FROM KINDS");
  for (const Case& c : cases) {
    kinds.Edit();
    EXPECT_EQ(kinds.SetFieldValueWithConversion(c.column, c.text), c.result) << c.column << " " << c.text;
    kinds.Update();
    // NOPE has no column to read back.
    if (c.stored) {
      EXPECT_EQ(Stored(c.column), c.stored) << c.column << " " << c.text;
    }
  }
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(RecordsetTest, AGenericRecordsetOpensOnItsTextOrTheOneGiven) {
  CTavrixDBGenericRecordset none;
  EXPECT_FALSE(none.FieldExists("L"));
  none.Open("");
  // With neither a given nor a stored text, Open leaves the recordset without fields and throws
  // nothing.
  EXPECT_FALSE(none.FieldExists("L"));
  none.Open("SELECT L FROM KINDS");
  EXPECT_TRUE(none.FieldExists("L"));

  // A snapshot reads; the stored text serves an empty Open.
  CTavrixDBGenericRecordset snapshot("SELECT C FROM KINDS", 0, 1);
  snapshot.Open("SELECT L, T FROM KINDS");
  EXPECT_EQ(snapshot.GetFieldCount(), 2);
  // Back to the stored text with its single column, without a Close in between.
  snapshot.Open("");
  EXPECT_EQ(snapshot.GetFieldCount(), 1);
  platform::COleVariant value;
  snapshot.GetFieldValue("C", value);
  // Currency counts ten-thousandths: 1.5 * 10000 = 15000.
  EXPECT_EQ(value, platform::COleVariant::Currency(15000));
  EXPECT_THROW(snapshot.Edit(), platform::CDaoException);
}

TEST_F(RecordsetTest, TheDatabaseNameWithoutFolderAndExtension) {
  EXPECT_EQ(CTavrixDBRecordset().GetDatabaseName(1), "");
  struct Case {
    std::string file;
    std::string nameOnly;
  } cases[] = {
      {"Fall 2019/Fall 2019.mdb", "Fall 2019"},
      {"Season.MDB", "Season.MDB"},
      {"a.mdb.bak", "a.mdb"},
  };
  for (const Case& c : cases) {
    const fs::path file = m_root.Path() / c.file;
    fs::create_directories(file.parent_path());
    fs::copy_file(m_file, file);
    platform::CDaoDatabase database;
    database.Open(file.string(), true);
    // The recordset is never opened; the name comes from the database object alone.
    const CTavrixDBRecordset recordset(&database);
    EXPECT_EQ(recordset.GetDatabaseName(1), c.nameOnly);
    EXPECT_EQ(recordset.GetDatabaseName(0), file.string());
  }
}

}  // namespace
}  // namespace dbcore_testing
