/*
 * Builds the season database that the tests start from and turns query results into text they can
 * compare. The constructor lets MakeSeason write and commit the file through a connection of its
 * own, then opens m_db on it. Rows reads a query as a snapshot and formats its values through
 * Text.
 */
#include "platform/db/tests/DbFixture.h"

namespace platform::testing {

std::string Text(const COleVariant& value) {
  if (value.vt == VT_NULL) return "NULL";
  // Works on a copy, since the conversion changes the variant itself. A value with no text form
  // gives "?".
  COleVariant text = value;
  return text.TryChangeType(VT_BSTR) ? text.GetText() : "?";
}

std::vector<std::string> Rows(CDatabase& db, const std::string& sql) {
  CRecordset rs(&db);
  rs.Open(dbOpenSnapshot, sql);
  std::vector<std::string> rows;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::string row;
    // The bar goes before every field but the first, as in "1|EAG|-1". A query without rows gives
    // an empty list.
    for (int i = 0; i < rs.GetFieldCount(); ++i) row += (i ? "|" : "") + Text(rs.GetFieldValue(i));
    rows.push_back(row);
  }
  return rows;
}

// m_folder is declared before m_db, so the folder exists when the file is made and outlives the
// connection.
SeasonDbTest::SeasonDbTest() {
  MakeSeason(Path());
  m_db.Open(Path());
}

std::string SeasonDbTest::Path(const std::string& name) const { return (m_folder / name).string(); }

void SeasonDbTest::MakeSeason(const std::string& path) {
  CDatabase db;
  db.Create(path);
  db.BeginTrans();
  // The order matters: tables come before their rows, and counters number from 1. So Eagles is
  // team 1, and Smith, Jones and Brown are players 1 to 3, the numbers later rows use.
  for (const char* sql : {
           "CREATE TABLE TEAMS (TMID COUNTER PRIMARY KEY, TEAMSHORT TEXT(30), ABBREV TEXT(10), TMACTIVE YESNO)",
           "CREATE TABLE ROSTERS (PLRID COUNTER PRIMARY KEY, TMID LONG, NUMBER TEXT(4), LASTNAME TEXT(30), "
           "PLRACTIVE YESNO)",
           "CREATE TABLE COMPETITIONS (COMPID COUNTER PRIMARY KEY, H_TMID LONG, V_TMID LONG, [DATE] DATETIME, "
           "NOTES MEMO, COMPTYPEID SHORT)",
           "CREATE TABLE SEASON (COMPID LONG NOT NULL, PLRID LONG NOT NULL, PERIODNUM SHORT NOT NULL, "
           "GOALS SHORT DEFAULT 0, SHOTS SHORT DEFAULT 0, PLAYED SHORT DEFAULT 0, "
           "CONSTRAINT PrimaryKey PRIMARY KEY (COMPID, PLRID, PERIODNUM))",
           "CREATE INDEX PLRID ON SEASON (PLRID)",
           "INSERT INTO TEAMS (TEAMSHORT, ABBREV, TMACTIVE) VALUES ('Eagles', 'EAG', TRUE)",
           "INSERT INTO TEAMS (TEAMSHORT, ABBREV, TMACTIVE) VALUES ('Hawks', 'HAW', FALSE)",
           "INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME, PLRACTIVE) VALUES (1, '7', 'Smith', YES)",
           "INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME, PLRACTIVE) VALUES (1, '9', 'Jones', YES)",
           "INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME, PLRACTIVE) VALUES (2, '7', 'Brown', NO)",
           "INSERT INTO COMPETITIONS (H_TMID, V_TMID, [DATE], COMPTYPEID) VALUES (1, 2, #9/7/2024#, 3)",
           "INSERT INTO COMPETITIONS (H_TMID, V_TMID, [DATE], COMPTYPEID) VALUES (2, 1, #9/14/2024 7:30 PM#, 1)",
           "INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, GOALS, SHOTS, PLAYED) VALUES (1, 1, 1, 1, 4, 1)",
           "INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, GOALS, SHOTS, PLAYED) VALUES (1, 1, 2, 0, 2, 1)",
           "INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, GOALS, SHOTS, PLAYED) VALUES (1, 2, 1, 2, 3, 1)",
           "INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, GOALS, SHOTS, PLAYED) VALUES (2, 1, 1, 1, 1, 1)",
           "INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, GOALS, SHOTS, PLAYED) VALUES (2, 3, 1, 0, 0, 0)",
       }) {
    db.Execute(sql);
  }
  db.CommitTrans();
}

}  // namespace platform::testing
