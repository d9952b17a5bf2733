#include "engine/database/seasondb/DlgSeasons.h"

#include <gtest/gtest.h>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"
#include "platform/db/DaoError.h"
#include "platform/db/SqliteConnection.h"

namespace dbcore_testing {
namespace {

using Texts = std::vector<std::string>;

constexpr char kSuccess[] = "Successfully updated the database fields.";

// A season of an older schema: no TEAMS or ROSTERS table, COMPETITIONS
// without most of today's columns and with one no longer kept, a table the
// template no longer has, and COMPTYPE rows of its own.
constexpr char kOldSeason[] =
    "CREATE TABLE COMPETITIONS (COMPID INTEGER PRIMARY KEY AUTOINCREMENT, H_TMID LONG, V_TMID LONG,"
    " OLDCOLUMN LONG);"
    "INSERT INTO COMPETITIONS VALUES (5, 1, 2, 9), (8, 2, 1, 9);"
    "CREATE TABLE comptype (COMPTYPEID INTEGER PRIMARY KEY AUTOINCREMENT, COMPTYPE TEXT(30));"
    "INSERT INTO comptype VALUES (1, 'Old kind');"
    "CREATE TABLE OLDTABLE (X LONG);";

class DlgSeasonsTest : public SeasonFixture {
 protected:
  static void MakeSystemDatabase() {
    CTavrixDatabaseTemplates::EnsureSystemDatabase();
    RunSql(CTavrixDatabaseTemplates::GetSystemDatabasePath(),
           "INSERT INTO TEAMS (TMID, ABBREV) VALUES (1, 'HOM'), (2, 'VIS');"
           "INSERT INTO ROSTERS (PLRID, TMID, LASTNAME) VALUES (10, 1, 'O''Neil');");
  }
};

TEST_F(DlgSeasonsTest, AnOldSeasonGetsTheTemplateTablesAndKeepsItsRows) {
  const std::string season = "Fall '24";
  const fs::path file = MakeSeasonFromSql(season, kOldSeason);
  MakeSystemDatabase();

  ASSERT_EQ(CTavrixDlgSeasons::UpdateSeason(season, 1), 1);
  EXPECT_EQ(m_prompt->Texts(), Texts{kSuccess});
  EXPECT_EQ(Column(file, "SELECT COMPID || ',' || H_TMID || ',' || V_TMID FROM COMPETITIONS ORDER BY COMPID"),
            (Texts{"5,1,2", "8,2,1"}));
  // A template column takes its default; a column and a table the template
  // lacks are gone; COMPTYPE keeps the template's rows.
  EXPECT_EQ(Column(file, "SELECT count(*) FROM pragma_table_info('COMPETITIONS') WHERE name = 'OLDCOLUMN'"),
            Texts{"0"});
  EXPECT_EQ(Column(file, "SELECT count(*) FROM sqlite_master WHERE name = 'OLDTABLE'"), Texts{"0"});
  EXPECT_EQ(Column(file, "SELECT COMPTYPE FROM COMPTYPE WHERE COMPTYPEID = 1"), Texts{"Exhibition"});
  // The play-by-play digests start empty: each game is rebuilt at its next opening.
  EXPECT_EQ(Column(file, "SELECT count(*) FROM PBPDIGEST"), Texts{"0"});
  // Teams and players of a season older than the TEAMS table come from the
  // system database.
  EXPECT_EQ(Column(file, "SELECT ABBREV FROM TEAMS ORDER BY TMID"), (Texts{"HOM", "VIS"}));
  EXPECT_EQ(Column(file, "SELECT LASTNAME FROM ROSTERS"), Texts{"O'Neil"});
  EXPECT_FALSE(fs::exists(file.parent_path() / "Update.mdb"));
  // The old file went to the trash, where the user can restore it.
  EXPECT_TRUE(fs::exists(m_root.Path() / "xdg" / "Trash" / "files" / file.filename()));
}

TEST_F(DlgSeasonsTest, MessagesOnlyWhenAskedAndTheOpenSeasonIsReopened) {
  const fs::path file = MakeSeason("Fall");
  RunSql(file, "INSERT INTO TEAMS (ABBREV) VALUES ('ABC');");
  OpenSeason("Fall");

  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("Fall", 0), 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_TRUE(GTavrixSeasonDBClient::IsSeasonOpen());
  EXPECT_EQ(Column(file, "SELECT ABBREV FROM TEAMS"), Texts{"ABC"});
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("", 1), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(DlgSeasonsTest, RefusedWhileAGameOfThatSeasonIsOpen) {
  const fs::path file = MakeSeason("Fall");
  COpenGameSeasonDouble openGame("FALL");
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("Fall", 0), 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("Fall", 1), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{"Can NOT update the season while there is an OPEN competition.\n"
                                     "Please close the competition first."});
  EXPECT_FALSE(fs::exists(file.parent_path() / "Update.mdb"));
}

TEST_F(DlgSeasonsTest, AFileStillOpenElsewhereIsNotReplaced) {
  const fs::path file = MakeSeason("Fall");
  platform::CDaoDatabase reader;
  reader.Open(file.string(), true);
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("Fall", 1), 0);
  EXPECT_EQ(m_prompt->Texts(), Texts{"Update Failed!!!\nCould not delete the old season."});
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(DlgSeasonsTest, ADatabaseErrorLeavesTheSeasonAsItWas) {
  // No column of this PERIODS is one of the template's.
  const fs::path file = MakeSeasonFromSql("Fall", "CREATE TABLE TEAMS (TMID LONG); CREATE TABLE PERIODS (Q LONG);");
  try {
    CTavrixDlgSeasons::UpdateSeason("Fall", 1);
    FAIL() << "no database error";
  } catch (const platform::CDaoException&) {
  }
  EXPECT_EQ(Column(file, "SELECT count(*) FROM pragma_table_info('PERIODS')"), Texts{"1"});
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(DlgSeasonsTest, TemplatesAreWrittenWhenMissingOrStale) {
  const fs::path templateFile = CTavrixDatabaseTemplates::GetSeasonTemplatePath();
  EXPECT_EQ(templateFile, m_program.Path() / "Season.mdb");
  testing_support::WriteFile(templateFile, "an old template");
  const fs::path file = MakeSeason("Fall");
  EXPECT_EQ(Column(file, "SELECT count(*) FROM sqlite_master WHERE name = 'CONFSTANDINGS'"), Texts{"1"});
  EXPECT_THROW(CTavrixDatabaseTemplates::CreateSeasonDatabase(file), platform::CFileException);

  // The system database holds the user's rows: it is never written over.
  MakeSystemDatabase();
  CTavrixDatabaseTemplates::EnsureSystemDatabase();
  EXPECT_EQ(Column(CTavrixDatabaseTemplates::GetSystemDatabasePath(), "SELECT count(*) FROM TEAMS"), Texts{"2"});
  EXPECT_EQ(CTavrixDatabaseTemplates::GetSystemDatabasePath().filename(), "VXSOC.mdb");
}

}  // namespace
}  // namespace dbcore_testing
