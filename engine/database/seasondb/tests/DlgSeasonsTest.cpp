#include "engine/database/seasondb/DlgSeasons.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"
#include "platform/db/DaoError.h"
#include "platform/db/SqliteConnection.h"

// The rename of the file system, made to fail once for one target path.
namespace {
std::string g_failingRenameTarget;
}  // namespace

extern "C" int rename(const char* from, const char* to) {
  if (!g_failingRenameTarget.empty() && g_failingRenameTarget == to) {
    g_failingRenameTarget.clear();
    errno = EACCES;
    return -1;
  }
  return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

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

// System teams 1-3 with players and league links; the old season's games are
// all between teams 1 and 2.
class SurplusTeamsTest : public DlgSeasonsTest {
 protected:
  SurplusTeamsTest() {
    m_file = MakeSeasonFromSql("Old", kOldSeason);
    CTavrixDatabaseTemplates::EnsureSystemDatabase();
    RunSql(CTavrixDatabaseTemplates::GetSystemDatabasePath(),
           "INSERT INTO TEAMS (TMID, ABBREV, LEAGUEID, TEAMCODE) VALUES (1, 'HOM', 4, 'H'), (2, 'VIS', 5, 'V'),"
           " (3, 'OFF', 6, 'O');"
           "INSERT INTO ROSTERS (PLRID, TMID, NUMBER, LASTNAME, LEAGUEID, TEAMCODE) VALUES"
           " (10, 1, '7', 'Ames', 8, 'H'), (11, 2, '9', 'Bell', 8, 'V'), (12, 3, '4', 'Cruz', 8, 'O'),"
           " (13, 3, 'TM', 'Team', 0, 'O');");
  }
  fs::path m_file;
};

TEST_F(SurplusTeamsTest, TeamsInNoGameGoWithTheirPlayersAndLeagueLinksAreCleared) {
  RunSql(m_program.Path() / "Schools.mdb", "CREATE TABLE LeagueSchools (College_ID LONG);");
  ASSERT_EQ(CTavrixDlgSeasons::UpdateSeason("Old", 1), 1);
  EXPECT_EQ(m_prompt->Texts(), Texts{kSuccess});
  EXPECT_EQ(Rows(m_file, "SELECT TMID, LEAGUEID FROM TEAMS ORDER BY TMID"), (Texts{"1|0", "2|0"}));
  EXPECT_EQ(Rows(m_file, "SELECT PLRID, LEAGUEID, '[' || TEAMCODE || ']' FROM ROSTERS ORDER BY PLRID"),
            (Texts{"10|0|[ ]", "11|0|[ ]"}));
  EXPECT_TRUE(fs::exists(m_file.parent_path() / "Schools.mdb")) << "the league list comes with the teams";
  EXPECT_FALSE(GTavrixSeasonDBClient::IsSeasonOpen());
}

TEST_F(SurplusTeamsTest, TheSeasonsOwnLeagueListIsKept) {
  RunSql(m_program.Path() / "Schools.mdb", "CREATE TABLE LeagueSchools (College_ID LONG);");
  RunSql(m_file.parent_path() / "Schools.mdb", "CREATE TABLE Own (X LONG);");
  ASSERT_EQ(CTavrixDlgSeasons::UpdateSeason("Old", 0), 1);
  EXPECT_EQ(Column(m_file.parent_path() / "Schools.mdb", "SELECT name FROM sqlite_master"), Texts{"Own"});
}

TEST_F(SurplusTeamsTest, AFaultWhileRemovingLeavesEveryTeam) {
  // The updated database comes from the template: its trigger refuses the
  // league-link update after the surplus team was deleted.
  CTavrixDatabaseTemplates::EnsureSeasonTemplate();
  RunSql(CTavrixDatabaseTemplates::GetSeasonTemplatePath(),
         "CREATE TRIGGER refuse BEFORE UPDATE OF LEAGUEID ON TEAMS BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_THROW(CTavrixDlgSeasons::UpdateSeason("Old", 1), platform::CDaoException);
  EXPECT_EQ(Column(m_file, "SELECT TMID FROM TEAMS ORDER BY TMID"), (Texts{"1", "2", "3"}));
  EXPECT_EQ(Column(m_file, "SELECT count(*) FROM ROSTERS"), Texts{"4"});
}

TEST_F(DlgSeasonsTest, AFailingRenamePutsTheOldDatabaseBack) {
  const fs::path file = MakeSeason("Fall");
  RunSql(file, "INSERT INTO TEAMS (ABBREV) VALUES ('ABC');");
  g_failingRenameTarget = file.string();
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("Fall", 0), 0);
  g_failingRenameTarget.clear();
  ASSERT_EQ(m_prompt->Texts().size(), 1u) << "the file error is always shown";
  EXPECT_EQ(Column(file, "SELECT ABBREV FROM TEAMS"), Texts{"ABC"});
  // Nothing but the season's own files is left: the next update starts afresh.
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason("Fall", 0), 1);
  EXPECT_EQ(Column(file, "SELECT ABBREV FROM TEAMS"), Texts{"ABC"});
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename(), file.filename());
}

TEST_F(DlgSeasonsTest, AnUpdateCutShortLeavesTheOldDatabaseToOpen) {
  const fs::path file = MakeSeason("Fall");
  RunSql(file, "INSERT INTO TEAMS (ABBREV) VALUES ('ABC');");
  // What a process that ended after sending the old file to the trash leaves.
  fs::create_hard_link(file, file.parent_path() / ".Fall.mdb.old");
  fs::remove(file);
  OpenSeason("Fall");
  EXPECT_EQ(Column(file, "SELECT ABBREV FROM TEAMS"), Texts{"ABC"});
}

// Tables another sport's template keeps to itself are not copied; baseball
// replaces the template's players by the old season's.
TEST_F(DlgSeasonsTest, OtherSportsSkipTheirTemplateTables) {
  struct Case {
    const char* sport;
    Texts copiedTables;
  };
  const std::vector<Case> cases = {{"SO", {"L_PENALTIES", "ROSTERS", "Standings"}},
                                   {"BA", {"L_PENALTIES", "ROSTERS"}},
                                   {"FB", {"ROSTERS", "Standings"}},
                                   {"ML", {"ROSTERS", "Standings"}},
                                   {"WL", {"ROSTERS", "Standings"}},
                                   {"LA", {"ROSTERS", "Standings"}}};
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  const Texts tables = {"L_PENALTIES", "ROSTERS", "Standings"};
  const fs::path source = m_program.Path() / "source.mdb";
  RunSql(source,
         "CREATE TABLE L_PENALTIES (X LONG); CREATE TABLE ROSTERS (X LONG); CREATE TABLE Standings (X LONG);"
         "INSERT INTO L_PENALTIES VALUES (1); INSERT INTO ROSTERS VALUES (1); INSERT INTO Standings VALUES (1);");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sport);
    const fs::path target = m_program.Path() / (std::string(test.sport) + ".mdb");
    RunSql(target,
           "CREATE TABLE L_PENALTIES (X LONG); CREATE TABLE ROSTERS (X LONG); CREATE TABLE standings (X LONG);"
           "INSERT INTO ROSTERS VALUES (7);");
    GTavrixNameGenerator::SetSportCode(test.sport);
    {
      platform::CDaoDatabase database;
      database.Open(target.string());
      for (const std::string& table : tables) {
        const Texts fields = {"X"};
        EXPECT_EQ(CTavrixDlgSeasons::InsertTableInfo(&database, source.string(), table, &fields), 1);
      }
    }
    Texts copied;
    for (const std::string& table : tables) {
      if (!Column(target, "SELECT X FROM " + table + " WHERE X = 1").empty()) copied.push_back(table);
    }
    EXPECT_EQ(copied, test.copiedTables);
    const bool baseball = std::string(test.sport) == "BA";
    EXPECT_EQ(Column(target, "SELECT count(*) FROM ROSTERS WHERE X = 7"), Texts{baseball ? "0" : "1"});
  }
  GTavrixNameGenerator::SetSportCode(sport);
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
