// Databases: opening, Execute and its errors, transactions, a reader beside a
// writer, outside values, external databases, enumeration and the file work.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/db/DaoError.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/tests/DbFixture.h"

namespace platform::testing {
namespace {

using RowList = std::vector<std::string>;

// Google Test builds a new fixture object for each test, so a test here may change or close m_db
// without the next one noticing.
class DatabaseTest : public SeasonDbTest {};

TEST_F(DatabaseTest, ExecuteRefusesASelectAndChangesNothingOnFailure) {
  // Execute runs action statements; a query is refused and has to go through a recordset, as Rows
  // does.
  EXPECT_EQ(DaoError([&] { m_db.Execute("SELECT * FROM TEAMS"); }), kDaoSelectExecuted);
  // The second row of player 1 would take the key of the first.
  EXPECT_EQ(DaoError([&] { m_db.Execute("UPDATE SEASON SET PERIODNUM = 1 WHERE COMPID = 1 AND PLRID = 1"); }),
            kDaoDuplicateKey);
  // Periods 1 and 2 are both still there, so the failed update left no row half changed.
  EXPECT_EQ(Rows(m_db, "SELECT PERIODNUM FROM SEASON WHERE COMPID = 1 AND PLRID = 1 ORDER BY PERIODNUM"),
            (RowList{"1", "2"}));
  // The select finds four rows, three of player 1 and one of player 3, and copies them onto their
  // own keys. The count of 5 below shows that none got in.
  EXPECT_EQ(DaoError([&] { m_db.Execute("INSERT INTO SEASON SELECT * FROM SEASON WHERE PLRID = 3 OR PLRID = 1"); }),
            kDaoDuplicateKey);
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM SEASON"), RowList{"5"});
  m_db.Execute("UPDATE SEASON SET PLAYED = 2 WHERE COMPID = 1", dbFailOnError);
  // Game 1 has three rows: player 1 in periods 1 and 2, and player 2 in period 1.
  EXPECT_EQ(m_db.GetRecordsAffected(), 3);
}

TEST_F(DatabaseTest, SqlErrorsCarryJetNumbers) {
  struct Case {
    const char* sql;
    int32_t code;
  };
  // A name Jet can't resolve in a query counts as a parameter without a value, so the unknown
  // column NOPE gives "too few parameters" and not a field error. In the last case noA needs noB
  // and noB needs noA, so neither alias can be worked out.
  for (const Case& c : {Case{"SELECT NOPE FROM TEAMS", kDaoTooFewParameters},
                        Case{"SELECT * FROM NOTABLE", kDaoTableNotFound},
                        Case{"SELEC * FROM TEAMS", kDaoInvalidStatement},
                        Case{"SELECT FROM TEAMS", kDaoSyntaxInExpression},
                        Case{"SELECT Foo(1) FROM TEAMS", kDaoUndefinedFunction},
                        Case{"SELECT 'open FROM TEAMS", kDaoSyntaxInExpression},
                        Case{"SELECT noB + 1 AS noA, noA + 1 AS noB FROM TEAMS", kDaoCircularAlias}}) {
    // Rows opens a snapshot, so these errors come out of opening a recordset; the three checks
    // after the loop go through Execute.
    EXPECT_EQ(DaoError([&] { Rows(m_db, c.sql); }), c.code) << c.sql;
  }
  EXPECT_EQ(DaoError([&] { m_db.Execute("UPDATE NOTABLE SET X = 1"); }), kDaoTableNotFound);
  // In the column list of an INSERT a name can't be a parameter, so NOPE has an error of its own
  // here.
  EXPECT_EQ(DaoError([&] { m_db.Execute("INSERT INTO TEAMS (NOPE) VALUES (1)"); }), kDaoUnknownInsertField);
  // SELECT INTO makes a new table, and TEAMS is already there.
  EXPECT_EQ(DaoError([&] { m_db.Execute("SELECT TMID INTO TEAMS FROM TEAMS"); }), kDaoTableExists);
}

TEST_F(DatabaseTest, OpeningWhatIsNoDatabaseRaisesAnError) {
  testing_support::WriteFile(Path("notes.mdb"), "This is not a database, just some text long enough to look.");
  testing_support::WriteFile(Path("empty.mdb"), "");
  CDatabase db;
  EXPECT_EQ(DaoError([&] { db.Open(Path("missing.mdb")); }), kDaoFileNotFound);
  EXPECT_EQ(DaoError([&] { db.Open(Path("notes.mdb")); }), kDaoUnrecognizedFormat);
  // SQLite itself takes a file of zero bytes for a new, empty database, so this refusal has to
  // come from the layer above it.
  EXPECT_EQ(DaoError([&] { db.Open(Path("empty.mdb")); }), kDaoUnrecognizedFormat);
  EXPECT_EQ(DaoError([&] { db.Open(""); }), kDaoFileNotFound);
  EXPECT_FALSE(db.IsOpen());
  // Path() is the season file the fixture made, and Create must not overwrite it.
  EXPECT_EQ(DaoError([&] { db.Create(Path()); }), kDaoDatabaseExists);
  // The failed open left the text file's beginning as it was.
  EXPECT_EQ(testing_support::ReadFile(Path("notes.mdb")).substr(0, 7), "This is");
}

TEST_F(DatabaseTest, ReadOnlyConnectionReadsWhileTheOtherWrites) {
  m_db.BeginTrans();
  m_db.Execute("INSERT INTO TEAMS (TEAMSHORT) VALUES ('Owls')");
  RowList during;
  int32_t refused = 0;
  // The reader opens its own CDatabase inside the thread, because a database serves only the
  // thread that opened it. The transaction of m_db stays open all the while.
  std::thread reader([&] {
    CDatabase db;
    db.Open(Path(), true);
    // The count is 2, not 3: the row for Owls isn't committed yet, and the reader must neither see
    // it nor wait for the writer.
    during = Rows(db, "SELECT COUNT(*) FROM TEAMS");
    refused = DaoError([&] { db.Execute("DELETE * FROM TEAMS"); });
  });
  // The join comes before the checks, so the thread has finished writing `during` and `refused`
  // when they are read.
  reader.join();
  EXPECT_EQ(during, RowList{"2"});
  EXPECT_EQ(refused, kDaoReadOnly);
  m_db.CommitTrans();
  RowList after;
  // A connection opened after the commit finds the third team.
  std::thread([&] {
    CDatabase db;
    db.Open(Path(), true);
    after = Rows(db, "SELECT COUNT(*) FROM TEAMS");
  }).join();
  EXPECT_EQ(after, RowList{"3"});
}

// A commit reaches the disk before it returns, as the play-by-play file does,
// so a power cut never leaves the file ahead of the database. The test run's
// unsynced writes are cleared for a connection of this test's own.
TEST_F(DatabaseTest, ReadWriteConnectionsCommitDurably) {
  const auto pragma = [](CDatabase& db, const std::string& name) {
    SqliteStatement statement = db.Connection()->Prepare("PRAGMA " + name);
    statement.Step();
    return statement.Column(0);
  };
  const char* unsynced = std::getenv("VX_UNSYNCED_WRITES");
  // The text is copied before unsetenv, since the pointer from getenv may no longer hold it
  // afterwards. After that the pointer only tells whether the variable was set.
  const std::string testRun = unsynced ? unsynced : "";
  ::unsetenv("VX_UNSYNCED_WRITES");
  CDatabase db;
  // The variable has to be gone before this call, as the connection made here is the one whose
  // settings are read below.
  db.Create(Path("durable.mdb"));
  EXPECT_EQ(pragma(db, "journal_mode").text, "wal");
  EXPECT_EQ(pragma(db, "synchronous").integer, 2);  // FULL
  db.Close();
  // Puts the variable back for the tests that run later in the same process. The checks above are
  // EXPECT and not ASSERT, so a failed one still lets the test get here.
  if (unsynced) ::setenv("VX_UNSYNCED_WRITES", testRun.c_str(), 1);
}

TEST_F(DatabaseTest, ADatabaseServesOnlyTheThreadThatOpenedIt) {
  // Opened on the test's own thread, so that the worker's MoveLast tries an existing recordset and
  // not a new one.
  CRecordset teams(&m_db);
  teams.Open(dbOpenDynaset, "SELECT * FROM TEAMS");
  std::vector<std::function<void()>> uses = {
      [&] { m_db.Execute("DELETE * FROM TEAMS"); },
      [&] { Rows(m_db, "SELECT COUNT(*) FROM TEAMS"); },
      [&] { m_db.BeginTrans(); },
      [&] { teams.MoveLast(); },
  };
  std::vector<int32_t> scodes;
  std::thread worker([&] {
    // Each use has its own try block, so one refusal doesn't keep the next use from being tried. A
    // use that went through would leave a 0 in the list.
    for (const std::function<void()>& use : uses) {
      try {
        use();
        scodes.push_back(0);
      } catch (const CDaoException& error) {
        // The error carries two numbers: the DAO code says the object is invalid, and m_scode says
        // why, namely the wrong thread.
        EXPECT_EQ(error.m_pErrorInfo.m_lErrorCode, kDaoObjectInvalid);
        scodes.push_back(error.m_scode);
      }
    }
  });
  worker.join();
  EXPECT_EQ(scodes, std::vector<int32_t>(uses.size(), kRpcWrongThread));
  // Both teams are still there, so the worker's DELETE did nothing.
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM TEAMS"), RowList{"2"}) << "the opening thread goes on";
}

TEST_F(DatabaseTest, TransactionsNestAndRollBack) {
  m_db.BeginTrans();
  m_db.Execute("DELETE * FROM SEASON WHERE COMPID = 1");
  m_db.BeginTrans();
  m_db.Execute("DELETE * FROM SEASON");
  // This ends the inner level only. Its delete shows in the count of 0, but the outer Rollback
  // below still undoes it and brings back all five rows.
  m_db.CommitTrans();
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM SEASON"), RowList{"0"});
  m_db.Rollback();
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM SEASON"), RowList{"5"});
  // The Rollback closed the outermost level, so there is nothing left to commit.
  EXPECT_EQ(DaoError([&] { m_db.CommitTrans(); }), kDaoNoTransaction);

  // Databases on the same file share their transactions; closing one rolls back what it began.
  CDatabase second;
  second.Open(Path());
  second.BeginTrans();
  // The delete goes through m_db, yet it falls within the transaction that `second` began, so
  // closing `second` undoes it.
  m_db.Execute("DELETE * FROM TEAMS");
  second.Close();
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM TEAMS"), RowList{"2"});
}

TEST_F(DatabaseTest, OutsideValuesWithQuotesStayIntact) {
  // The last name would end its literal and drop TEAMS if it were pasted into the SQL as it
  // stands.
  const std::string names[] = {"O'Neil", "The \"Quoted\" One", "x'); DROP TABLE TEAMS; --"};
  for (const std::string& name : names) {
    m_db.Execute("INSERT INTO ROSTERS (TMID, NUMBER, LASTNAME) VALUES (?, ?, ?)",
                 {COleVariant(1), COleVariant("12"), COleVariant(name)});
  }
  for (const std::string& name : names) {
    CRecordset rs(&m_db);
    // The name is passed as a parameter here; the check further down finds the same row with the
    // name written as a quoted literal.
    rs.Open(dbOpenSnapshot, "SELECT LASTNAME FROM ROSTERS WHERE LASTNAME = ?", 0, {COleVariant(name)});
    ASSERT_FALSE(rs.IsEOF()) << name;
    EXPECT_EQ(Text(rs.GetFieldValue(0)), name);
    EXPECT_EQ(Rows(m_db, "SELECT LASTNAME FROM ROSTERS WHERE LASTNAME = " + QuoteSqlText(name)), RowList{name});
  }
  EXPECT_EQ(QuoteSqlText("O'Neil"), "'O''Neil'");
  EXPECT_EQ(Rows(m_db, "SELECT COUNT(*) FROM TEAMS"), RowList{"2"});
  // The statement has two question marks and gets one value.
  EXPECT_EQ(DaoError([&] { m_db.Execute("UPDATE TEAMS SET TEAMSHORT = ? WHERE TMID = ?", {COleVariant("x")}); }),
            kDaoTooFewParameters);
}

TEST_F(DatabaseTest, ExternalDatabaseInAFolderWithAQuoteAndASemicolon) {
  // The semicolon could be taken for the separator in "[; database=...]", and the quote for the
  // end of the text after IN. Both forms are used below.
  const std::filesystem::path folder = m_folder / "Fall; '24";
  std::filesystem::create_directories(folder);
  const std::string schools = (folder / "Schools.mdb").string();
  {
    CDatabase db;
    db.Create(schools);
    db.Execute("CREATE TABLE LeagueSchools (College_ID LONG, TEAMCODE TEXT(10), College_name TEXT(80), LEAGUE TEXT(40))");
    db.Execute("INSERT INTO LeagueSchools VALUES (1718, 'ABC', 'North High', 'O''Neil League')");
  }
  const std::string source = JetExternalTable(schools, "LeagueSchools");
  // The stored league is 'O'Neil League'. The lower-case text finds it because Jet compares texts
  // without regard to case, in an external table too.
  EXPECT_EQ(Rows(m_db, "SELECT College_name FROM " + source + " WHERE [LEAGUE] = 'o''neil league'"),
            RowList{"North High"});

  CRecordset rs(&m_db);
  // No league has this name, so the dynaset opens empty and serves just to add a row. It must be
  // updatable although it has no rows.
  rs.Open(dbOpenDynaset, "SELECT * FROM " + source + " WHERE [LEAGUE] = 'NoWayLeague12YZ'");
  ASSERT_TRUE(rs.CanUpdate());
  rs.AddNew();
  rs.SetFieldValue("College_ID", COleVariant(12));
  rs.SetFieldValue("TEAMCODE", COleVariant("JUC12"));
  rs.Update();
  // Makes TEAMCOPY in the other file from the two teams of this one; the INSERT after it adds a
  // third row there.
  m_db.Execute("SELECT TMID, TEAMSHORT INTO TEAMCOPY IN " + QuoteSqlText(schools) + " FROM TEAMS");
  m_db.Execute("INSERT INTO " + JetExternalTable(schools, "TEAMCOPY") + " SELECT 3 AS TMID, 'Owls' AS TEAMSHORT");

  CDatabase db;
  // Opens the file directly, so the rows are seen where they were stored and not through the
  // external table syntax.
  db.Open(schools);
  // Ordered by College_ID, the added row with 12 comes before the first one with 1718.
  EXPECT_EQ(Rows(db, "SELECT TEAMCODE FROM LeagueSchools ORDER BY College_ID"), (RowList{"JUC12", "ABC"}));
  EXPECT_EQ(Rows(db, "SELECT TEAMSHORT FROM TEAMCOPY ORDER BY TMID"), (RowList{"Eagles", "Hawks", "Owls"}));
  EXPECT_EQ(DaoError([&] { Rows(m_db, "SELECT * FROM " + JetExternalTable(Path("none.mdb"), "T")); }), kDaoFileNotFound);
}

TEST_F(DatabaseTest, ExternalTableRefusesAPathThatWouldEndItsBracket) {
  EXPECT_EQ(JetExternalTable("/data/Fall 2024/Schools.mdb", "LeagueSchools"),
            "[; database=/data/Fall 2024/Schools.mdb].LeagueSchools");
  // Read up to the "]", the path would name another file.
  EXPECT_EQ(DaoError([] { JetExternalTable("/data/Fall]24/Fall]24.mdb", "SEASON"); }), kDaoSyntaxInFrom);
}

TEST_F(DatabaseTest, EnumeratesTablesFieldsAndIndexes) {
  ASSERT_EQ(m_db.GetTableDefCount(), 4);
  CDaoTableDefInfo info;
  m_db.GetTableDefInfo(0, info);
  // COMPETITIONS was the third table created but has index 0, so the index doesn't follow the
  // order of creation.
  EXPECT_EQ(info.m_strName, "COMPETITIONS");
  // The name is found without regard to case, and the info gives it back as the table spells it.
  m_db.GetTableDefInfo("season", info, AFX_DAO_ALL_INFO);
  EXPECT_EQ(info.m_strName, "SEASON");
  EXPECT_EQ(info.m_lRecordCount, 5);
  // Indexes count from 0, so with four tables the last is 3 and 4 is one past the end.
  EXPECT_EQ(DaoError([&] { m_db.GetTableDefInfo(4, info); }), kDaoItemNotFound);

  const std::vector<CDaoIndexInfo> season = m_db.GetTableIndexes("SEASON");
  ASSERT_EQ(season.size(), 2u);
  // The primary index is searched for by its flag, so the check doesn't depend on the order of the
  // list.
  const auto primary = std::find_if(season.begin(), season.end(), [](const CDaoIndexInfo& i) { return i.m_bPrimary; });
  ASSERT_NE(primary, season.end());
  EXPECT_EQ(primary->m_strName, "PrimaryKey");
  ASSERT_EQ(primary->m_pFieldInfos.size(), 3u);
  // Fields come in the order of the constraint: COMPID, PLRID, PERIODNUM.
  EXPECT_EQ(primary->m_pFieldInfos[2].m_strName, "PERIODNUM");
  const auto byPlayer = std::find_if(season.begin(), season.end(), [](const CDaoIndexInfo& i) { return !i.m_bPrimary; });
  EXPECT_EQ(byPlayer->m_strName, "PLRID");
  const std::vector<CDaoIndexInfo> rosters = m_db.GetTableIndexes("ROSTERS");
  // The one index comes from PRIMARY KEY written beside the PLRID column, without a constraint
  // name.
  ASSERT_EQ(rosters.size(), 1u);
  EXPECT_EQ(rosters[0].m_pFieldInfos[0].m_strName, "PLRID");

  m_db.Execute("ALTER TABLE ROSTERS ADD CONSTRAINT ByNumber UNIQUE (TMID, NUMBER)");
  const std::vector<CDaoIndexInfo> withKey = m_db.GetTableIndexes("ROSTERS");
  ASSERT_EQ(withKey.size(), 2u);
  // A constraint added later is listed as an index too, after the primary key.
  EXPECT_EQ(withKey[1].m_strName, "ByNumber");
  EXPECT_TRUE(withKey[1].m_bUnique);
  ASSERT_EQ(withKey[1].m_pFieldInfos.size(), 2u);
  EXPECT_EQ(withKey[1].m_pFieldInfos[1].m_strName, "NUMBER");

  m_db.Execute("ALTER TABLE ROSTERS ADD COLUMN NICKNAME TEXT(20)");
  const std::vector<CDaoFieldInfo> fields = m_db.GetTableFields("ROSTERS");
  EXPECT_EQ(fields.back().m_strName, "NICKNAME");
  // The size is the 20 declared in TEXT(20); the new column holds no text yet.
  EXPECT_EQ(fields.back().m_lSize, 20);
  EXPECT_EQ(DaoError([&] { m_db.GetTableFields("NOTABLE"); }), kDaoTableNotFound);
}

TEST_F(DatabaseTest, RemovesADatabaseFileWithItsLogs) {
  m_db.Close();
  // The names SQLite gives the files beside a database: write-ahead log, shared memory and
  // rollback journal.
  const StringArray logs = {Path() + "-wal", Path() + "-shm", Path() + "-journal"};
  for (const std::string& log : logs) testing_support::WriteFile(log, "log");
  DatabaseMaintenance::RemoveSideFiles(Path());
  EXPECT_TRUE(std::filesystem::exists(Path()));
  for (const std::string& log : logs) EXPECT_FALSE(std::filesystem::exists(log)) << log;

  // One log is put back so that RemoveDatabaseFile has to take both the database and its log.
  testing_support::WriteFile(logs[0], "log");
  DatabaseMaintenance::RemoveDatabaseFile(Path());
  EXPECT_FALSE(std::filesystem::exists(Path()));
  EXPECT_FALSE(std::filesystem::exists(logs[0]));
  // Nothing left to remove is no failure.
  DatabaseMaintenance::RemoveDatabaseFile(Path());
}

TEST_F(DatabaseTest, CompactsChecksAndBacksUpFiles) {
  m_db.Execute("DELETE * FROM SEASON WHERE COMPID = 2");
  // m_db still has the file open, and compacting in place would replace it under that connection.
  EXPECT_EQ(DaoError([&] { DatabaseMaintenance::CompactInPlace(Path()); }), kDaoFileInUse);

  // A backup while the database is open holds every committed row.
  DatabaseMaintenance::BackupDatabase(Path(), Path("backup.mdb"));
  // A recordset whose open failed does not hold the file.
  CRecordset failed(&m_db);
  EXPECT_EQ(DaoError([&] { failed.Open(dbOpenDynaset, "SELECT * FROM NOTABLE"); }), kDaoTableNotFound);
  // `failed` is still alive here, so the compaction below succeeds only if its failed open let go
  // of the file.
  m_db.Close();
  // A copy that an interrupted compaction left does not stop the next one.
  testing_support::WriteFile(Path() + ".compact", "leftover");
  DatabaseMaintenance::CompactInPlace(Path());
  EXPECT_FALSE(std::filesystem::exists(Path() + ".compact"));
  StringArray problems;
  EXPECT_TRUE(DatabaseMaintenance::CheckIntegrity(Path(), problems)) << Join(problems, "; ");
  // Both files hold the three rows of game 1, as the delete of game 2 was committed before the
  // backup was taken.
  for (const std::string& file : {Path(), Path("backup.mdb")}) {
    CDatabase db;
    db.Open(file);
    EXPECT_EQ(Rows(db, "SELECT COUNT(*) FROM SEASON"), RowList{"3"}) << file;
  }
  // The target has to be a new file, and backup.mdb exists.
  EXPECT_EQ(DaoError([&] { DatabaseMaintenance::CompactDatabase(Path(), Path("backup.mdb")); }), kDaoDatabaseExists);

  // Damage the pages after the header.
  {
    // Opening with both in and out keeps the contents; out alone would cut the file to nothing.
    // The block's end closes the stream, so the bytes are written before the check.
    std::fstream file(Path("backup.mdb"), std::ios::in | std::ios::out | std::ios::binary);
    // Overwrites bytes 4096 to 12287. SQLite's header, the first 100 bytes, stays whole, so the
    // file still looks like a database.
    file.seekp(4096);
    const std::string garbage(8192, '\x5A');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  EXPECT_FALSE(DatabaseMaintenance::CheckIntegrity(Path("backup.mdb"), problems));
  EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace platform::testing
