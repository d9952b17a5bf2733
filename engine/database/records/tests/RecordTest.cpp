/*
 * Drives the shared record operations through TeamRecord, which is keyed by an auto-number, and
 * PlayerRecord, which has no key of its own. Each test works on a season file made for it. Results
 * are checked from three sides: the return value and the record's members, the rows read back from
 * the file, and the messages and change posts that m_prompt collects. The tests also cover
 * failures, where an operation must answer 0 and leave the stored rows as they were.
 */
#include <gtest/gtest.h>

#include "engine/database/records/tests/TestRecords.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace dbcore_testing {
namespace {

using Texts = std::vector<std::string>;

// Holds the default of ITavrixDBRecord::m_sSupportAddress written out, so changing that default
// means changing this text too.
constexpr char kNewInstallation[] =
    "New database installation detected. Please restart Tavrix, update your season, and try again.\n\n"
    "If this message persists, please write to support@corvalen.example.";

class RecordTest : public SeasonFixture {
 protected:
  // The file has to exist before OpenSeason can open it by name.
  RecordTest() {
    m_file = MakeSeason("Fall");
    OpenSeason("Fall");
  }
  // Both flags are static and would outlive the test; one left set would silence the posts that
  // later tests count.
  ~RecordTest() override {
    ITavrixDBBase::SetRebuildFlag(0);
    ITavrixDBBase::SetPausedFlag(0);
  }

  void Execute(const std::string& sql) { GTavrixSeasonDBClient::GetSeasonDB()->Execute(sql); }
  // Reads the season file by its path and not through the record under test, so it shows what was
  // really stored.
  Texts Rows(const std::string& sql) const { return Column(m_file, sql); }

  fs::path m_file;
};

TEST_F(RecordTest, TheSqlTextsOfARecord) {
  TeamRecord team(12);
  EXPECT_EQ(team.GetFormatString(), "SELECT * FROM TEAMS");
  EXPECT_EQ(team.GetFilterString(), "[TMID]=12");
  EXPECT_EQ(TeamRecord(0).GetFilterString(), "[TMID]=0");
  EXPECT_EQ(team.GetAutoNumberString(), "12");
  EXPECT_EQ(team.GetDatabaseName(1), "Fall");

  // The empty recordset is opened on the first row of the table only.
  for (const char* abbrev : {"A", "B", "C"}) Execute(std::string("INSERT INTO TEAMS (ABBREV) VALUES ('") + abbrev + "')");
  CTavrixDBRecordset empty;
  ASSERT_EQ(team.GetEmptyRecordSet(empty), 1);
  // The table holds three rows by now, yet only the first is in the recordset.
  EXPECT_EQ(empty.GetRecordCount(), 1);
  empty.AddNew();
  empty.SetFieldValue("ABBREV", "D");
  empty.Update();
  EXPECT_EQ(Rows("SELECT count(*) FROM TEAMS"), Texts{"4"});
  empty.Close();

  GTavrixSeasonDBClient::CloseSeason();
  // A closed season is answered with 0 and no message, unlike GetRecord and AddRecord, which show
  // the error.
  EXPECT_EQ(team.GetEmptyRecordSet(empty), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(RecordTest, GetRecordReopensOnlyForAnotherFilter) {
  Execute("INSERT INTO ROSTERS (LASTNAME, FIRSTNAME) VALUES ('Smith', 'Ann')");
  Execute("INSERT INTO ROSTERS (LASTNAME, FIRSTNAME) VALUES ('Jones', 'Bo')");
  PlayerRecord player("Smith");
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.m_firstName, "Ann");
  // A row added elsewhere is seen only by a recordset opened afterwards.
  Execute("INSERT INTO ROSTERS (LASTNAME, FIRSTNAME) VALUES ('Smith', 'Cy')");
  ASSERT_EQ(player.GetRecord(), 1);
  // Still 1 although the table now has two Smiths: the filter is unchanged, so the open recordset
  // was used again.
  EXPECT_EQ(player.GetRS().GetRecordCount(), 1);

  player.m_lastName = "Jones";
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.m_firstName, "Bo");
  // Going to Jones and back changes the filter twice, so this load opens a new recordset and
  // counts both Smiths.
  player.m_lastName = "Smith";
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.GetRS().GetRecordCount(), 2);

  // No row: the result is 0 and the recordset is closed.
  player.m_lastName = "Nobody";
  EXPECT_EQ(player.GetRecord(), 0);
  EXPECT_FALSE(player.GetRS().IsOpen());
  EXPECT_TRUE(m_prompt->Texts().empty());

  // A copy has a recordset of its own.
  TeamRecord team(1);
  // The original must have its recordset before it is copied, or a shared one would go unnoticed.
  team.GetRS();
  const TeamRecord copy(team);
  // GetRS is not const, hence the cast; the two addresses must differ.
  EXPECT_NE(&const_cast<TeamRecord&>(copy).GetRS(), &team.GetRS());
}

TEST_F(RecordTest, AddAndSetTakeTheNewKeyAndPostTheChange) {
  TeamRecord team(999);
  team.m_abbrev = "ABC";
  // No row has the key 999, so SetRecord adds one and the record takes the key the database gave
  // it.
  ASSERT_EQ(team.SetRecord(), 1);
  const uint32_t key = team.m_key;
  EXPECT_NE(key, 999u);
  EXPECT_EQ(Rows("SELECT TMID || ABBREV FROM TEAMS"), Texts{std::to_string(key) + "ABC"});

  team.m_abbrev = "XYZ";
  // The record now carries a key that selects its row, so this call edits that row and the key
  // stays.
  ASSERT_EQ(team.SetRecord(), 1);
  EXPECT_EQ(team.m_key, key);
  // AddRecord does not look for an existing row: the same values go into a second row under a new
  // key.
  ASSERT_EQ(team.AddRecord(), 1);
  EXPECT_EQ(Rows("SELECT ABBREV FROM TEAMS ORDER BY TMID"), (Texts{"XYZ", "XYZ"}));

  PlayerRecord player("Smith");
  ASSERT_EQ(player.AddRecord(), 1);

  // One post for each successful write: the team's add, edit and second add, then the player's
  // add.
  ASSERT_EQ(m_prompt->m_posted.size(), 4u);
  const auto& added = m_prompt->m_posted[0];
  EXPECT_EQ(added.message, 0x87D0u);
  EXPECT_EQ(added.wParam, kChangeTeam);
  EXPECT_EQ(added.lParam, static_cast<intptr_t>(key));
  // The second add replaced m_key, so the third post carries the newer key.
  EXPECT_EQ(m_prompt->m_posted[2].lParam, static_cast<intptr_t>(team.m_key));
  EXPECT_EQ(m_prompt->m_posted[3].wParam, kChangePlayer);
  // A plain record has no key to send, so its change code stands in both parameters.
  EXPECT_EQ(m_prompt->m_posted[3].lParam, static_cast<intptr_t>(kChangePlayer));

  // While the statistics are rebuilt or the output is paused, changes are silent.
  m_prompt->Clear();
  for (void (*silence)(int) : {&ITavrixDBBase::SetRebuildFlag, &ITavrixDBBase::SetPausedFlag}) {
    silence(1);
    EXPECT_EQ(team.AddRecord(), 1);
    // PostChange answers 1 even when the flag keeps the change from being posted.
    EXPECT_EQ(team.PostChange(1), 1);
    silence(0);
  }
  EXPECT_TRUE(m_prompt->m_posted.empty());
}

TEST_F(RecordTest, DeleteWithoutARow) {
  TeamRecord team(42);
  // A missing row is no error for an auto-number record: 0 and no message. The plain record below
  // shows the database's error instead.
  EXPECT_EQ(team.DeleteRecord(), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());

  PlayerRecord player("Nobody");
  EXPECT_EQ(player.DeleteRecord(), 0);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_NE(m_prompt->Texts()[0].find("No current record"), std::string::npos) << m_prompt->Texts()[0];
  EXPECT_TRUE(m_prompt->m_posted.empty());
}

TEST_F(RecordTest, GetRecordAfterDeleteFindsNoRow) {
  Execute("INSERT INTO ROSTERS (LASTNAME, FIRSTNAME) VALUES ('Smith', 'Ann')");
  PlayerRecord player("Smith");
  ASSERT_EQ(player.GetRecord(), 1);
  ASSERT_EQ(player.DeleteRecord(), 1);
  // The filter is the same as before the delete, so without a reopening the old recordset would be
  // used again.
  EXPECT_EQ(player.GetRecord(), 0);
  Execute("INSERT INTO ROSTERS (LASTNAME, FIRSTNAME) VALUES ('Smith', 'Cy')");
  // The failed load left the recordset closed, so this one opens afresh and finds the row added
  // since.
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.m_firstName, "Cy");

  // The same for a record keyed by its auto-number.
  TeamRecord team;
  team.m_abbrev = "ABC";
  ASSERT_EQ(team.AddRecord(), 1);
  ASSERT_EQ(team.GetRecord(), 1);
  ASSERT_EQ(team.DeleteRecord(), 1);
  EXPECT_EQ(team.GetRecord(), 0);
  EXPECT_EQ(team.DeleteRecord(), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(RecordTest, AFailedSetFieldsStoresNothing) {
  PlayerRecord player("Smith");
  player.m_firstName = "Ann";
  player.m_setFieldsResult = 0;
  EXPECT_EQ(player.AddRecord(), 0);
  EXPECT_EQ(player.SetRecord(), 0);  // no row yet: the add is cancelled
  EXPECT_EQ(Rows("SELECT count(*) FROM ROSTERS"), Texts{"0"});

  player.m_setFieldsResult = 1;
  ASSERT_EQ(player.AddRecord(), 1);
  player.m_firstName = "Bo";
  player.m_setFieldsResult = 0;
  EXPECT_EQ(player.SetRecord(), 0);  // the edit is cancelled
  EXPECT_EQ(Rows("SELECT FIRSTNAME FROM ROSTERS"), Texts{"Ann"});
  // Only the one add that succeeded was announced.
  EXPECT_EQ(m_prompt->m_posted.size(), 1u);

  player.m_setFieldsResult = 1;
  ASSERT_EQ(player.SetRecord(), 1);
  EXPECT_EQ(Rows("SELECT FIRSTNAME FROM ROSTERS"), Texts{"Bo"});
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(RecordTest, QuotedValuesGoThroughEveryOperationIntact) {
  PlayerRecord player("O'Neil");
  player.m_firstName = "\"Red\" Sean";
  ASSERT_EQ(player.AddRecord(), 1);
  // Cleared so that the name checked below can only have come from the row.
  player.m_firstName.clear();
  ASSERT_EQ(player.GetRecord(), 1);
  EXPECT_EQ(player.m_firstName, "\"Red\" Sean");
  player.m_firstName = "Sean 'Red'";
  ASSERT_EQ(player.SetRecord(), 1);
  EXPECT_EQ(Rows("SELECT LASTNAME || '|' || FIRSTNAME FROM ROSTERS"), Texts{"O'Neil|Sean 'Red'"});
  ASSERT_EQ(player.DeleteRecord(), 1);
  EXPECT_EQ(Rows("SELECT count(*) FROM ROSTERS"), Texts{"0"});

  TeamRecord team;
  team.m_abbrev = "O'N";
  team.m_location = "\"The\" Hill";
  ASSERT_EQ(team.AddRecord(), 1);
  // Knows nothing but the key, so the texts compared below must come from the database.
  TeamRecord loaded(team.m_key);
  ASSERT_EQ(loaded.GetRecord(), 1);
  EXPECT_EQ(loaded.m_abbrev, "O'N");
  EXPECT_EQ(loaded.m_location, "\"The\" Hill");
  ASSERT_EQ(loaded.DeleteRecord(), 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(RecordTest, DatabaseErrorsAreShownAndAnswered) {
  GTavrixSeasonDBClient::CloseSeason();
  TeamRecord team(1);
  team.m_abbrev = "ABC";
  EXPECT_EQ(team.GetRecord(), 0);
  EXPECT_EQ(team.AddRecord(), 0);
  // One message for each of the two failed operations.
  EXPECT_EQ(m_prompt->Texts().size(), 2u);

  // A failing write leaves the recordset closed.
  OpenSeason("Fall");
  team.m_abbrev = "TOO LONG";
  EXPECT_EQ(team.AddRecord(), 0);
  // The failed recordset was dropped; GetRS makes a new one here, which has not been opened.
  EXPECT_FALSE(team.GetRS().IsOpen());
  EXPECT_EQ(m_prompt->Texts().size(), 3u);
}

TEST_F(RecordTest, ASeasonWithoutTeamsIsUpdatedAndTheUserTold) {
  MakeSeasonFromSql("Old", "CREATE TABLE COMPETITIONS (COMPID INTEGER PRIMARY KEY AUTOINCREMENT, H_TMID LONG);");
  OpenSeason("Old");
  TeamRecord team(1);
  // The missing table is created during this call, but the call itself still answers 0.
  EXPECT_EQ(team.GetRecord(), 0);
  EXPECT_EQ(m_prompt->Texts(), (Texts{"Successfully updated the database fields.", kNewInstallation}));
  EXPECT_TRUE(GTavrixSeasonDBClient::IsSeasonOpen());
  // Asks the database's own catalogue, which shows that the update really created TEAMS.
  EXPECT_EQ(Column(SeasonFile("Old"), "SELECT count(*) FROM sqlite_master WHERE name = 'TEAMS'"), Texts{"1"});

  // Other missing tables go unmentioned; the baseball summary is not updated.
  m_prompt->Clear();
  EXPECT_EQ(TeamRecord(1, "NOSUCHTABLE").GetRecord(), 0);
  EXPECT_EQ(TeamRecord(1, "NOSUCHTABLE").SetRecord(), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(TeamRecord(1, "TEXT_BATTER_SUMMARY").GetRecord(), 0);
  // The notice comes alone, without the message about updated fields that preceded it for TEAMS.
  EXPECT_EQ(m_prompt->Texts(), Texts{kNewInstallation});
}

}  // namespace
}  // namespace dbcore_testing
