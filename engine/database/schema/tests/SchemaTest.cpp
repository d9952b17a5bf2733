/*
 * Runs the season and system scripts in in-memory SQLite databases and inspects the result through
 * SQLite's own catalog. SchemaDb owns one connection, loads one script and turns queries into rows
 * of text, on which its table and column helpers rest. The tests check the tables and columns, the
 * agreement between the two scripts, the declared types and collations, and how inserts and
 * updates behave. Each test builds its own databases, so rows inserted by one are not seen by
 * another.
 */
#include "engine/database/schema/SchemaSql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// An in-memory database built from one schema script.
class SchemaDb {
 public:
  explicit SchemaDb(const char* script) {
    sqlite3_open(":memory:", &m_db);
    // sqlite3_exec runs the statements of the script in turn and stops at the first error, so a
    // false result can leave some of the tables in place.
    m_loaded = Exec(script);
  }
  // sqlite3_close refuses to close while a statement is still open, so a helper that prepares one
  // has to finalize it before returning.
  ~SchemaDb() { sqlite3_close(m_db); }
  SchemaDb(const SchemaDb&) = delete;
  SchemaDb& operator=(const SchemaDb&) = delete;

  bool Loaded() const { return m_loaded; }
  // No callback is passed, so rows that a statement yields are dropped and only success or failure
  // comes back.
  bool Exec(const std::string& sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  const char* LastError() const { return sqlite3_errmsg(m_db); }

  // Every row of a query, its columns as texts ("NULL" for a null).
  std::vector<std::vector<std::string>> Rows(const std::string& sql) const {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    // A query that does not prepare gives an empty list, the same as a query without rows;
    // LastError tells the two apart.
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // SQLite owns this text and may release it at the next step, so it is copied into the row
        // at once. It is null for an SQL NULL.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
  }

  std::vector<std::string> Column(const std::string& sql, size_t index = 0) const {
    std::vector<std::string> values;
    // The at call throws when a row has too few columns, so a wrong index fails the test instead
    // of reading past the row.
    for (const auto& row : Rows(sql)) values.push_back(row.at(index));
    return values;
  }

  std::vector<std::string> Tables() const {
    // SQLite keeps tables of its own, such as sqlite_sequence for AUTOINCREMENT, and the filter
    // leaves them out. The sorting gives the fixed order that list comparisons need.
    return Column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
  }

  // Column names of a table in table order.
  std::vector<std::string> Columns(const std::string& table) const {
    // Each table_info row holds position, name, type, not-null flag, default and key flag, so
    // index 1 is the name.
    return Column("PRAGMA table_info(" + table + ")", 1);
  }

  std::string Collation(const std::string& table, const std::string& column) const {
    // The pointer set below belongs to SQLite, so the name is returned as a copy. A column
    // declared without a collation reports BINARY.
    const char* collation = nullptr;
    sqlite3_table_column_metadata(m_db, nullptr, table.c_str(), column.c_str(), nullptr, &collation, nullptr,
                                  nullptr, nullptr);
    return collation ? collation : "";
  }

  bool AutoIncrement(const std::string& table, const std::string& column) const {
    // SQLite sets the flag only for a column declared with the AUTOINCREMENT keyword; a plain
    // integer key leaves it at 0.
    int autoIncrement = 0;
    sqlite3_table_column_metadata(m_db, nullptr, table.c_str(), column.c_str(), nullptr, nullptr, nullptr, nullptr,
                                  &autoIncrement);
    return autoIncrement != 0;
  }

 private:
  sqlite3* m_db = nullptr;
  bool m_loaded = false;
};

// The "-- autonumber: TABLE.COLUMN" lines of a script's head.
std::set<std::pair<std::string, std::string>> AutoNumberComments(const char* script) {
  // A line "-- autonumber: TEAMS.TMID" gives the pair TEAMS and TMID. The pairs go into a set, so
  // the order of the comment lines does not matter.
  std::set<std::pair<std::string, std::string>> columns;
  std::istringstream lines(script);
  const std::string marker = "-- autonumber: ";
  for (std::string line; std::getline(lines, line);) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    if (line.rfind(marker, 0) != 0) continue;
    const std::string name = line.substr(marker.size());
    const size_t dot = name.find('.');
    columns.emplace(name.substr(0, dot), name.substr(dot + 1));
  }
  return columns;
}

// Collects the same kind of pairs as AutoNumberComments, but from the built database, so that the
// two sets can be compared directly.
std::set<std::pair<std::string, std::string>> AutoIncrementColumns(const SchemaDb& db) {
  std::set<std::pair<std::string, std::string>> columns;
  for (const std::string& table : db.Tables()) {
    for (const std::string& column : db.Columns(table)) {
      if (db.AutoIncrement(table, column)) columns.emplace(table, column);
    }
  }
  return columns;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Kept in alphabetical order, because Tables returns sorted names and the lists are compared
// element by element.
const char* const kSystemTables[] = {"COMPTYPE", "PLAYDESC", "ROSTERS", "SYSTEM", "TEAMS"};

TEST(SchemaTest, BothScriptsLoad) {
  SchemaDb season(SeasonSchemaSql());
  EXPECT_TRUE(season.Loaded()) << season.LastError();
  SchemaDb system(SystemSchemaSql());
  EXPECT_TRUE(system.Loaded()) << system.LastError();
  // The comparison is exact, so a table added to the system script must be added to kSystemTables
  // as well, which also puts it under the check against the season script.
  EXPECT_EQ(system.Tables(), std::vector<std::string>(std::begin(kSystemTables), std::end(kSystemTables)));
}

// The columns that the record classes, statistics writers and reports read
// and write; a missing one fails the record that needs it.
TEST(SchemaTest, SeasonTemplateHasEveryTableWithTheColumnsItsUsersNeed) {
  SchemaDb db(SeasonSchemaSql());
  // Without a loaded schema each later check would fail too, so the test stops here with SQLite's
  // message.
  ASSERT_TRUE(db.Loaded()) << db.LastError();
  const struct {
    const char* table;
    std::vector<std::string> columns;
  } kCases[] = {
      {"COMPETITIONS", {"COMPID", "V_TMID", "H_TMID", "DATE", "COMPTYPEID", "LEAGUEID", "NUMPERIODS", "STARTTIME",
                        "ENDTIME", "DT_MODIFY", "ATTENDANCE", "LOCATION", "CITY", "STATE", "HOMERECORD",
                        "VISITORRECORD", "TICKETSSOLD", "SELLOUT", "NIGHTGAME", "STATUS", "ENTRYMODE", "FORFEIT",
                        "WEBCAST", "CSTV_COMPID", "OE", "OC", "OFT", "NOTES", "ARENA", "REFEREE1", "REFEREE2",
                        "Referee3", "TOURNID", "HOMEGOALIEID", "GUESTGOALIEID", "HOMEGOALIERECORD",
                        "GUESTGOALIERECORD", "GOALIEDECISION"}},
      {"COMPTYPE", {"COMPTYPEID", "COMPTYPE"}},
      {"PERIODS", {"COMPID", "TMID", "PERIODNUM", "SCORE"}},
      {"TEAMS", {"TMID", "TMACTIVE", "ABBREV", "LOCATION", "NICKNAME", "TEAMSHORT", "TEAMCODE", "LEAGUEID",
                 "COLLEGEID", "GENDER", "LEAGUE", "DIVISION", "CONFERENCE", "COACH", "CSTV_TMID", "TMLOCATION",
                 "TMCITY", "TMSTATE"}},
      {"ROSTERS", {"PLRID", "TMID", "PLRACTIVE", "NUMBER", "FIRSTNAME", "LASTNAME", "POSITION", "HOMETOWN",
                   "HEIGHT", "WEIGHT", "YEAR", "TEAMCODE", "LEAGUEID", "PLRCODE", "MISCLINE1", "MISCLINE2",
                   "MISCLINE3", "MISCLINE4"}},
      {"TOURNAMENTS", {"TOURNID", "TOURNNAME", "LEAGUEID"}},
      {"SYSTEM", {"TMLOCLEN", "TMSHORTLEN", "TMNICKLEN", "PLRFIRSTLEN", "PLRLASTLEN"}},
      {"PLAYDESC", {"PLAYDESCID", "PLAYTYPE", "PLAYDESC"}},
      {"SEASON", {"PLRID", "COMPID", "PERIODNUM", "PLAYED", "STARTED", "MINUTES", "SNOG", "SOG", "G", "POST",
                  "CROSSBAR", "A", "OG", "GWG", "CK", "PKM", "PKA", "OFFSIDE", "F", "YC", "RC", "B", "SV", "GA", "SHO",
                  "PKF", "PKB", "WIN", "LOSS", "TIE", "USERDEF1", "USERDEF2", "USERDEF3", "PLAYED_GL", "STARTED_GL",
                  "MINUTES_NGL", "INGAME"}},
      {"SEASONPLAYED", {"COMPID", "PLRID", "PERIODNUM", "COMPPLAYED", "COMPSTARTED", "COMPCONFSTARTED",
                        "COMPGOALIEPLAYED", "COMPGOALIESTARTED"}},
      {"SEASON_TOTALS", {"PLRID", "RECTYPE", "PLAYED", "STARTED"}},
      {"GIP", {"COMPID", "PLRID"}},
      {"PARTICIPATION", {"COMPID", "PLRID", "PLAYED"}},
      {"INGAME", {"COMPID", "PLRID", "I_INGAME"}},
      {"STARTERS", {"COMPID", "PLRID"}},
      {"PLR_MESSAGES", {"ID", "PLRID", "MSGNUM", "MSGDESCR", "LINE1", "LINE2", "LINE3", "LINE4"}},
      {"CARDS", {"CARDID", "COMPID", "PLRID", "PERIOD", "CARDTIME", "CARDTYPE", "CARDDESC"}},
      {"GOALS", {"GOALID", "COMPID", "PLRID", "PERIOD", "ASST1ID", "ASST2ID", "GOALTIME", "GOALDESC"}},
      {"PERIODTOTALS", {"COMPID", "PERIODNUM", "TMID", "TM_SNOG", "TM_SOG", "TM_POST", "TM_CROSS", "TM_CK", "TM_SV",
                        "TM_F"}},
      {"SHOOTOUT", {"COMPID", "ORD", "PLRID", "RESULT"}},
      {"SUM_TEAM", {"TMID", "PLAYED", "SNOG", "CROSSBAR", "OFFSIDE", "USERDEF3", "OPP_SNOG", "OPP_CROSS", "OPP_OF",
                    "OPP_USERDEF3"}},
      {"PBPDIGEST", {"COMPID", "SHA256"}},
      {"CONFSTANDINGS", {"TMID", "CONFWINS", "CONFLOSSES", "CONFTIES", "CONFPF", "CONFPA", "CONFNONFORF",
                         "OVERWINS", "OVERLOSSES", "OVERTIES", "OVERPF", "OVERPA", "OVERNONFORF"}},
  };
  const std::vector<std::string> tables = db.Tables();
  for (const auto& test : kCases) {
    // A missing table ends the test, while missing columns are reported one after another. The
    // name comparison minds letter case, as with Referee3.
    ASSERT_TRUE(Has(tables, test.table)) << test.table;
    const std::vector<std::string> columns = db.Columns(test.table);
    for (const std::string& column : test.columns) EXPECT_TRUE(Has(columns, column)) << test.table << "." << column;
  }
  // The loop above finds tables that are missing; the equal count finds extra ones, so a new
  // season table needs an entry in the list.
  EXPECT_EQ(tables.size(), std::size(kCases));
}

// The refresh after an installation and the season update copy rows between
// the two databases with SELECT *, so the shared tables must match exactly.
TEST(SchemaTest, SystemTablesMatchTheSeasonTablesColumnForColumn) {
  SchemaDb season(SeasonSchemaSql());
  SchemaDb system(SystemSchemaSql());
  for (const char* table : kSystemTables) {
    const std::string info = std::string("PRAGMA table_info(") + table + ")";
    // Whole table_info rows are compared, so position, type, not-null flag, default and key must
    // agree along with the name. SELECT * pairs columns by position, and a mere swap of two
    // columns would put values in the wrong place.
    EXPECT_EQ(season.Rows(info), system.Rows(info)) << table;
    const std::string seed = std::string("SELECT * FROM ") + table;
    // The rows that the scripts insert must agree as well, in the order the query returns them.
    EXPECT_EQ(season.Rows(seed), system.Rows(seed)) << table;
  }
}

TEST(SchemaTest, AutoNumberCommentsNameExactlyTheAutoIncrementColumns) {
  for (const char* script : {SeasonSchemaSql(), SystemSchemaSql()}) {
    SchemaDb db(script);
    // Equal sets catch both mistakes: a comment for a column that does not number itself, and a
    // numbering column without a comment.
    EXPECT_EQ(AutoNumberComments(script), AutoIncrementColumns(db));
  }
}

// Declared types are the DAO names the layer reads back as field types, and
// every text column compares without regard to case.
TEST(SchemaTest, DeclaredTypesAreDaoTypesAndTextsIgnoreCase) {
  SchemaDb db(SeasonSchemaSql());
  const std::set<std::string> kDaoTypes = {"BOOLEAN", "BYTE", "SHORT", "LONG", "DATETIME", "LONGTEXT", "INTEGER"};
  for (const std::string& table : db.Tables()) {
    for (const auto& row : db.Rows("PRAGMA table_info(" + table + ")")) {
      const std::string& column = row[1];
      const std::string& type = row[2];
      // Sized texts are recognised by their prefix, so TEXT(2) and TEXT(50) both count, whatever
      // the length.
      const bool text = type.rfind("TEXT(", 0) == 0 || type == "LONGTEXT";
      EXPECT_TRUE(text || kDaoTypes.count(type)) << table << "." << column << " " << type;
      // SQLite allows AUTOINCREMENT only on a column declared INTEGER PRIMARY KEY, so INTEGER is
      // kept for those columns and other whole numbers use the DAO names.
      EXPECT_TRUE(type != "INTEGER" || db.AutoIncrement(table, column)) << table << "." << column;
      // The collation is checked for text columns alone; on the others it would have no effect on
      // how numbers compare.
      if (text) {
        EXPECT_EQ(db.Collation(table, column), "NOCASE") << table << "." << column;
      }
    }
  }
}

TEST(SchemaTest, SeasonStatisticsRowsKeepTheirKeyAndDefaults) {
  SchemaDb db(SeasonSchemaSql());
  // Only the key is given, so the other columns take their defaults. In SQL a sum with a NULL in
  // it is NULL, so the 0 expected below shows that all four added columns default to 0.
  ASSERT_TRUE(db.Exec("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM) VALUES (5, 17, 1)"));
  // A new row's statistics are 0, so the played update can tell empty rows.
  EXPECT_EQ(db.Column("SELECT G + SV + PLAYED + MINUTES_NGL FROM SEASON"), std::vector<std::string>{"0"});
  // Moving one player's rows onto another fails on a collision.
  EXPECT_TRUE(db.Exec("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM) VALUES (5, 18, 1)"));
  // The rows are (5, 17, 1) and (5, 18, 1); giving the second one player 17 would repeat the first
  // key, so the update is refused.
  EXPECT_FALSE(db.Exec("UPDATE SEASON SET PLRID = 17 WHERE PLRID = 18"));

  // Only the key columns are indexed, and the table ends in a statistic.
  std::set<std::string> indexed;
  for (const std::string& index : db.Column("PRAGMA index_list(SEASON)", 1)) {
    // The name of an index is the second field of index_list, and the name of a column is the
    // third field of index_info. The set merges the columns of all indexes on the table.
    for (const std::string& column : db.Column("PRAGMA index_info(" + index + ")", 2)) indexed.insert(column);
  }
  EXPECT_EQ(indexed, (std::set<std::string>{"COMPID", "PLRID", "PERIODNUM"}));
  const std::vector<std::string> season = db.Columns("SEASON");
  // The back of the list is the last column in table order, which has to lie outside the key.
  EXPECT_FALSE(indexed.count(season.back()));

  // The career update sums every SEASON_TOTALS statistic from SEASON.
  for (const std::string& column : db.Columns("SEASON_TOTALS")) {
    // RECTYPE is the one exemption, so PLRID is required in SEASON along with the statistics.
    if (column != "RECTYPE") {
      EXPECT_TRUE(Has(season, column)) << column;
    }
  }
}

TEST(SchemaTest, TextColumnsBehaveAsJetTexts) {
  SchemaDb db(SeasonSchemaSql());
  // The doubled quote is SQL's way to write one quote inside a text, so the stored location is
  // Fall '24.
  ASSERT_TRUE(db.Exec("INSERT INTO TEAMS (ABBREV, LOCATION) VALUES ('abc', 'Fall ''24')"));
  // The row was stored as abc and is found as ABC. Its number is 1 because the insert named no
  // TMID and the table held no teams before.
  EXPECT_EQ(db.Column("SELECT TMID FROM TEAMS WHERE ABBREV = 'ABC'"), std::vector<std::string>{"1"});
  // A value longer than its column is refused, not stored whole.
  EXPECT_FALSE(db.Exec("UPDATE TEAMS SET TMSTATE = 'Ohio'"));
  // The two-letter value shows that the refusal above came from the length and not from the update
  // itself.
  EXPECT_TRUE(db.Exec("UPDATE TEAMS SET TMSTATE = 'OH'"));
  // A memo holding digits stays the text it was.
  ASSERT_TRUE(db.Exec("INSERT INTO COMPETITIONS (NOTES) VALUES ('0123')"));
  // A column with numeric affinity would have turned the value into the integer 123 and lost the
  // leading zero, so both the type and the digits are checked.
  EXPECT_EQ(db.Column("SELECT typeof(NOTES) || NOTES FROM COMPETITIONS"), std::vector<std::string>{"text0123"});
  // The template ships the competition types; 3 is the conference game.
  EXPECT_EQ(db.Column("SELECT COMPTYPE FROM COMPTYPE WHERE COMPTYPEID = 3"), std::vector<std::string>{"Conference"});
}

}  // namespace
