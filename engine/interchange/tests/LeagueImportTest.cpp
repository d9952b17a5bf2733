// The league import of a team's season-to-date file into a league office's
// season: teams and players by their codes, games matched or added, the
// rows each team's report replaces, the refusals and the import log.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/tests/LeagueFixture.h"
#include "platform/settings/IniFile.h"

namespace import_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The league season: its conference teams Abbot (ABC12) and Xavier (XYZ34),
// the non-member Guests (99999), the non-conference Norton; Abbot's players
// Ann (code in lower case) and Old; three games of Abbot: a double header
// against Xavier on 5 September (19:00 first in the table, then 13:00, both
// 1-0) and Guests' visit on 12 September (3-1).
constexpr char kLeagueSeason[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, TEAMCODE, COLLEGEID, GENDER)
  VALUES (1, -1, 'ABB', 'Abbot', 'Owls', 'ABC12', 11, 0), (2, -1, 'XAV', 'Xavier', 'Foxes', 'XYZ34', 22, 0),
         (3, -1, 'GUE', 'Guests', 'Hikers', '99999', 1718, 0), (4, -1, 'NOR', 'Norton', 'Elks', 'NCX56', 44, 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, TEAMCODE)
  VALUES (10, 1, -1, 'TM', '', 'TEAM', ''), (20, 2, -1, 'TM', '', 'TEAM', ''), (30, 3, -1, 'TM', '', 'TEAM', ''),
         (40, 4, -1, 'TM', '', 'TEAM', ''), (11, 1, -1, ' 7', 'Ann', 'Able', 'abc1200011'),
         (19, 1, -1, '19', 'Oz', 'Old', 'ABC1200099'), (21, 2, -1, ' 4', 'Xi', 'Xu', 'XYZ3400021');
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, STARTTIME, STATUS, ENTRYMODE)
  VALUES (1, 2, 1, '2026-09-05 19:00:00', '2026-09-05 19:00:00', 1, 1),
         (2, 2, 1, '2026-09-05 13:00:00', '2026-09-05 13:00:00', 1, 1),
         (3, 3, 1, '2026-09-12 18:00:00', '2026-09-12 18:00:00', 1, 1);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE)
  VALUES (1, 1, 1, 1), (1, 2, 1, 0), (2, 1, 1, 1), (2, 2, 1, 0), (3, 1, 1, 3), (3, 3, 1, 1);
INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SOG) VALUES (1, 1, 2, 9), (1, 1, 1, 8);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, G, SOG)
  VALUES (21, 1, 1, 0, 3), (20, 1, 1, 0, 3), (20, 2, 1, 0, 6), (11, 1, 1, 5, 5);
)";

// Abbot's file: its teams 1 to 4 as the exporting season numbers them, its
// players 111 (Ann) and 112 (Bea, new), the pseudo-players 110 to 140; games
// 500 (13:00) and 501 (19:00) against Xavier, 1-0 both; 502 against Guests,
// 2-1; 503 at Norton.
struct SFile {
  std::vector<std::string> teams = {
      "1\tAbbot\tOwls\tABB\tABC12\t11\t0", "2\tXavier\tFoxes\tXAV\tXYZ34\t22\t0",
      "3\tGuests\tHikers\tGUE\t99999\t1718\t0", "4\tNorton\tElks\tNOR\tNCX56\t44\t0"};
  std::vector<std::string> players = {"110\t1\tTM\t\tTEAM\t0TM",
                                      "111\t1\t 7\tAnna\tAble\tABC1200011",
                                      "112\t1\t10\tBea\tBest\tABC1200012",
                                      "120\t2\tTM\t\tTEAM\t0TM",
                                      "130\t3\tTM\t\tTEAM\t0TM",
                                      "140\t4\tTM\t\tTEAM\t0TM"};
  std::vector<std::string> games = {"500\t2\t1\t09/05/2026 01:00PM\t09/05/2026 01:00PM\t1\t1",
                                    "501\t2\t1\t09/05/2026 07:00PM\t09/05/2026 07:00PM\t1\t1",
                                    "502\t3\t1\t09/12/2026 06:00PM\t09/12/2026 06:00PM\t1\t1",
                                    "503\t1\t4\t09/19/2026 04:00PM\t09/19/2026 04:00PM\t1\t1"};
  std::vector<std::string> periods = {"500\t1\t1\t1", "500\t2\t1\t0", "501\t1\t1\t1", "501\t2\t1\t0",
                                      "502\t1\t1\t2", "502\t3\t1\t1", "503\t1\t1\t0", "503\t4\t1\t0"};
  std::vector<std::string> periodTotals = {"501\t1\t1\t4", "501\t1\t2\t5", "501\t2\t2\t6"};
  std::vector<std::string> season = {"111\t500\t1\t1\t2", "111\t501\t1\t1\t4", "112\t501\t1\t0\t1",
                                     "110\t501\t1\t1\t7", "111\t502\t1\t2\t3"};
  std::vector<std::string> opponents = {"120\t500\t1\t0\t1", "120\t501\t1\t0\t2", "130\t502\t1\t1\t1"};

  std::string Text(const std::string& headerIds = "1", const std::string& kind = "SEASON") const {
    return Header(headerIds + "\t" + kind) +
           Section("TEAMS\tTMID\tLOCATION\tNICKNAME\tABBREV\tTEAMCODE\tCOLLEGEID\tGENDER", teams) +
           Section("ROSTERS\tPLRID\tTMID\tNUMBER\tFIRSTNAME\tLASTNAME\tTEAMCODE", players) +
           Section("COMPETITIONS\tCOMPID\tV_TMID\tH_TMID\tDATE\tSTARTTIME\tSTATUS\tENTRYMODE", games) +
           Section("PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE", periods) +
           Section("PERIODTOTALS\tCOMPID\tPERIODNUM\tTMID\tTM_SOG", periodTotals) +
           Section("SEASON\tPLRID\tCOMPID\tPERIODNUM\tG\tSOG", season) +
           Section("Opponents.SEASON\tPLRID\tCOMPID\tPERIODNUM\tG\tSOG", opponents);
  }
};

class LeagueImportTest : public LeagueTest {
 protected:
  LeagueImportTest() {
    RunSql(SeasonFile(kSeason), kLeagueSeason);
    MakeDefaultConference({1, 2});
    m_prompt->Clear();
  }

  static void MakeDefaultConference(const std::vector<uint32_t>& teams) {
    CTavrixConference conference;
    conference.Set(0, kSeason);
    conference.SetConfName("North");
    for (uint32_t team : teams) conference.AddTeam(team);
    ASSERT_EQ(conference.ConferenceSet(), 1);
    ASSERT_EQ(CTavrixConference::SetDefaultImport(kSeason, conference.GetConfID()), 1);
  }

  int Import(const std::string& text, const std::string& name = "Abbot.txt") {
    m_prompt->Clear();
    m_file.Reset();
    return m_file.ImportCompetitionFile(WriteFile(text, name));
  }

  std::vector<std::string> Rows(const std::string& sql) const { return SeasonFixture::Rows(SeasonFile(kSeason), sql); }
  // The games and statistics a league import replaces.
  std::vector<std::string> GamesAndStatistics() const {
    std::vector<std::string> rows;
    for (const char* table : {"COMPETITIONS", "PERIODS", "PERIODTOTALS", "SEASON"})
      for (const std::string& row : Rows(std::string("SELECT * FROM ") + table + " ORDER BY 1, 2, 3"))
        rows.push_back(std::string(table) + ": " + row);
    return rows;
  }
  // The games of a day of Abbot's season, by start time: COMPID|V_TMID.
  std::vector<std::string> Games(const std::string& day) const {
    return Rows("SELECT COMPID || '|' || V_TMID FROM COMPETITIONS WHERE DATE LIKE '" + day + "%' ORDER BY STARTTIME");
  }
  std::filesystem::path LogPath() const { return GTavrixNameGenerator::GetCommonTavrixAppPath() / "ImpLog_Fall '24.txt"; }

  CTavrixImportExportFile m_file;
};

TEST_F(LeagueImportTest, MapsTeamsAndPlayersByTheirCodesAndAddsTheNewGames) {
  SFile file;
  // A second team with Abbot's code finds no season team left: it is added.
  file.teams.push_back("5\tAbbot Two\tBears\tAB2\tabc12\t11\t0");
  EXPECT_EQ(Import(file.Text()), -2);
  EXPECT_THAT(m_prompt->Texts(), IsEmpty());

  std::vector<uint32_t> mapped;
  for (const auto& entry : m_file.m_aImportTeams) mapped.push_back(entry->m_nDatabaseId);
  EXPECT_THAT(mapped, ElementsAre(1u, 2u, 3u, 4u, ::testing::Gt(4u)));
  std::vector<int> kinds;
  for (const auto& entry : m_file.m_aImportTeams) kinds.push_back(entry->m_eTeamType);
  EXPECT_THAT(kinds, ElementsAre(kQelTeamReporting, kQelTeamConference, kQelTeamNonReporting, kQelTeamNonConference,
                                 kQelTeamNonConference));
  EXPECT_THAT(Rows("SELECT LOCATION || '|' || NICKNAME || '|' || TEAMCODE FROM TEAMS WHERE TMID = " +
                   std::to_string(mapped.back())),
              ElementsAre("Abbot Two|Bears|abc12"));
  EXPECT_THAT(Rows("SELECT LOCATION FROM TEAMS WHERE TMID <= 4 ORDER BY TMID"),
              ElementsAre("Abbot", "Xavier", "Guests", "Norton"));

  // Ann by her code in another case, overwritten from the file; Bea added;
  // Old, whom the file does not carry, stays.
  EXPECT_THAT(Rows("SELECT PLRID || '|' || FIRSTNAME || '|' || TEAMCODE FROM ROSTERS WHERE TMID = 1 AND NUMBER <> 'TM' "
                   "ORDER BY PLRID"),
              ElementsAre("11|Anna|ABC1200011", "19|Oz|ABC1200099", ::testing::MatchesRegex("[0-9]+\\|Bea\\|ABC1200012")));

  // The double header by start hour; the Guests game of another score
  // added beside the old one (Delete To Date off); the Norton game added.
  EXPECT_THAT(Games("2026-09-05"), ElementsAre("2|2", "1|2"));
  EXPECT_THAT(m_file.m_aCompIds.size(), 4u);
  EXPECT_EQ(m_file.m_aCompIds[0], 2u);
  EXPECT_EQ(m_file.m_aCompIds[1], 1u);
  EXPECT_THAT(Rows("SELECT COUNT(*) FROM COMPETITIONS WHERE V_TMID = 3"), ElementsAre("2"));
  EXPECT_THAT(Rows("SELECT ENTRYMODE FROM COMPETITIONS WHERE COMPID > 3"), ElementsAre("0", "0"));
}

TEST_F(LeagueImportTest, ReplacesTheRowsEachTeamsReportDoesNotHoldItself) {
  const int on = 1;
  CVxRegistry::SetRegistryBool(CVxRegistry::kSectionPreferences, "Delete To Date", &on);
  SFile file;
  // Xavier's second row of game 2: a team that had one row gets all the file's.
  file.opponents.push_back("120\t500\t2\t0\t4");
  EXPECT_EQ(Import(file.Text()), -2);
  EXPECT_THAT(Rows("SELECT COUNT(*) FROM COMPETITIONS WHERE COMPID = 3"), ElementsAre("0"));  // Delete To Date

  // Abbot's rows are the file's: its old row of game 1 is gone.
  EXPECT_THAT(Rows("SELECT COMPID || '|' || PLRID || '|' || G FROM SEASON WHERE PLRID IN (10, 11) ORDER BY 1"),
              ElementsAre("1|10|1", "1|11|1", "2|11|1", "4|11|2"));
  // Xavier kept its two rows of game 1; its one row of game 2 gave way to the file's two.
  EXPECT_THAT(Rows("SELECT COMPID || '|' || PLRID || '|' || SOG FROM SEASON WHERE PLRID IN (20, 21) ORDER BY 1"),
              ElementsAre("1|20|3", "1|21|3", "2|20|1", "2|20|4"));
  // Xavier's period rows of game 1 only for the period the season lacked;
  // the Guests' (a non-member) always the file's.
  EXPECT_THAT(Rows("SELECT PERIODNUM || '|' || TMID || '|' || TM_SOG FROM PERIODTOTALS WHERE COMPID = 1 ORDER BY 1"),
              ElementsAre("1|1|4", "1|2|9", "2|1|0", "2|2|6"));
  EXPECT_THAT(Rows("SELECT G FROM SEASON WHERE PLRID = 30"), ElementsAre("1"));
}

TEST_F(LeagueImportTest, CollegeIdModeMapsTeamsByTheirIds) {
  CVxRegistry().SetUseTeamCodeImport(0);
  SFile file;
  for (std::string& team : file.teams) platform::ReplaceAll(team, "\tABC12\t", "\tOTHER\t");
  EXPECT_EQ(Import(file.Text()), -2);
  std::vector<uint32_t> mapped;
  for (const auto& entry : m_file.m_aImportTeams) mapped.push_back(entry->m_nDatabaseId);
  EXPECT_THAT(mapped, ElementsAre(1u, 2u, 3u, 4u));
  EXPECT_EQ(m_file.m_aImportTeams[2]->m_eTeamType, kQelTeamNonReporting);
  EXPECT_THAT(platform::IniFile(LogPath()).GetSectionNames(), ElementsAre("11_Abbot_1"));
}

TEST_F(LeagueImportTest, RefusalsChangeNoGameOrStatisticsAndWriteNoLog) {
  const std::vector<std::string> before = GamesAndStatistics();
  struct SCase {
    std::string m_sName;
    std::function<void(SFile&)> m_prepare;
    std::string m_sMessage;
  } cases[] = {
      {"blank player code",
       [](SFile& file) { file.players[2] = "112\t1\t10\tBea\tBest\t  "; },
       "Import Failed!!  Player 10 Best doesn't have a valid code."},
      {"no default conference",
       [](SFile&) { CTavrixConference::SetDefaultImport(kSeason, 0); },
       "Import Failed!! There is no DEFAULT import conference.  Set in the Conference Configuration."},
      {"team outside the default conference",
       [](SFile&) { MakeDefaultConference({2}); },
       "Import Failed!!\nThe Team Season To Date file being imported does NOT belong to your DEFAULT IMPORT "
       "CONFERENCE.\nPlease fix in the Conference configuration before continuing."},
      {"code missing from the league's list",
       [](SFile&) {
         WriteSchools({{11, "ABC12"}, {22, "XYZ34"}, {66, "NEW78"}});
       },
       "Import Failed!  The file contains Invalid Team Code for Norton"},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.m_sName);
    SFile file;
    // A team the season lacks, mapped before the refusal: it stays.
    file.teams.insert(file.teams.begin() + 1, "6\tNewton\tNewts\tNEW\tNEW78\t66\t0");
    test.m_prepare(file);
    CTavrixImportExportFile importer;
    m_prompt->Clear();
    EXPECT_EQ(importer.ImportCompetitionFile(WriteFile(file.Text(), "Abbot.txt")), 0);
    EXPECT_THAT(m_prompt->Texts(), ElementsAre(test.m_sMessage));
    EXPECT_EQ(GamesAndStatistics(), before);
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM TEAMS WHERE LOCATION = 'Newton'"), ElementsAre("1"));
    EXPECT_FALSE(std::filesystem::exists(LogPath()));
    RunSql(SeasonFile(kSeason), "DELETE FROM TEAMS WHERE LOCATION = 'Newton'");
  }
  // The player refusal came after Ann was mapped: her row keeps the file's values.
  EXPECT_THAT(Rows("SELECT FIRSTNAME FROM ROSTERS WHERE PLRID = 11"), ElementsAre("Anna"));
}

TEST_F(LeagueImportTest, ADatabaseErrorInTheStatisticsLeavesEveryGameAndRowAsItWas) {
  const int on = 1;
  CVxRegistry::SetRegistryBool(CVxRegistry::kSectionPreferences, "Delete To Date", &on);
  RunSql(SeasonFile(kSeason),
         "CREATE TRIGGER refuse BEFORE INSERT ON SEASON WHEN NEW.G = 99 BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const std::vector<std::string> before = GamesAndStatistics();
  SFile file;
  file.season.push_back("111\t503\t1\t99\t0");
  EXPECT_EQ(Import(file.Text()), 0);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_THAT(m_prompt->Texts().front(), ::testing::HasSubstr("refused"));
  EXPECT_EQ(GamesAndStatistics(), before);
  // The players mapped before stay: Bea was added, Ann overwritten.
  EXPECT_THAT(Rows("SELECT FIRSTNAME FROM ROSTERS WHERE FIRSTNAME IN ('Anna', 'Bea') ORDER BY 1"),
              ElementsAre("Anna", "Bea"));
  EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(LeagueImportTest, APeriodNumberIsReadWholeAsANumber) {
  ASSERT_EQ(Import(SFile().Text()), -2);
  const int section = m_file.m_sections.GetSectionNumFromString("PERIODTOTALS");
  const auto periodRows = [this] { return Rows("SELECT COUNT(*) FROM PERIODTOTALS WHERE COMPID = 1"); };
  ASSERT_THAT(periodRows(), ElementsAre("4"));
  // Record 1: Xavier's period 1 of game 1.
  for (const char* text : {"1 OR 1=1", "1)", "", "x"}) {
    m_file.m_sections.SetSectionData(section, "PERIODNUM", 1, text);
    EXPECT_EQ(m_file.GetNumRecordsInMasterMDBAndDelete(section, 1, 1000), -1) << text;
    EXPECT_THAT(periodRows(), ElementsAre("4")) << text;
  }
  m_file.m_sections.SetSectionData(section, "PERIODNUM", 1, " 1 ");
  EXPECT_EQ(m_file.GetNumRecordsInMasterMDBAndDelete(section, 1, 0), 1);
  EXPECT_EQ(m_file.GetNumRecordsInMasterMDBAndDelete(section, 1, 1000), 1);
  EXPECT_THAT(Rows("SELECT PERIODNUM || '|' || TMID FROM PERIODTOTALS WHERE COMPID = 1 ORDER BY 1"),
              ElementsAre("1|1", "2|1", "2|2"));
}

TEST_F(LeagueImportTest, EachCompleteImportWritesItsLogSectionKeyByKey) {
  EXPECT_EQ(Import(SFile().Text()), -2);
  const std::string section = "ABC12_Abbot_1";
  platform::IniFile log(LogPath());
  std::vector<std::string> keys;
  for (const auto& [key, value] : log.GetSection(section)) keys.push_back(key + "=" + value);
  EXPECT_THAT(keys, ElementsAre(::testing::StartsWith("Import File Date="),
                                ::testing::StartsWith("Last Successful Import Date="),
                                "Games Added On Last Import=2", "Number Games In Data File=4",
                                "Number Games In Database=???"));
  EXPECT_FALSE(log.GetString(section, "Import File Date").empty());

  // The same file again: every game is matched.
  EXPECT_EQ(Import(SFile().Text()), 1);
  EXPECT_EQ(log.GetString(section, "Games Added On Last Import"), "0");
  EXPECT_THAT(log.GetSectionNames(), ElementsAre(section));

  // Conference files: under the name after "CST_", else under the path.
  const std::string conference = SFile().Text("1,2", "CONFERENCE");
  CTavrixImportExportFile first;
  EXPECT_EQ(first.ImportCompetitionFile(WriteFile(conference, "CST_North.txt")), 1);
  const std::string plain = WriteFile(conference, "north.txt");
  CTavrixImportExportFile second;
  EXPECT_EQ(second.ImportCompetitionFile(plain), 1);
  EXPECT_THAT(log.GetSectionNames(), ElementsAre(section, "North", plain));
  EXPECT_EQ(log.GetString("North", "Number Games In Database"), "???");
}

TEST_F(LeagueImportTest, AConferenceFileReplacesTheRowsOfItsConferenceTeams) {
  // The conference's teams are Abbot and Xavier (file ids 1 and 2).
  CTavrixImportExportFile file;
  EXPECT_EQ(file.ImportCompetitionFile(WriteFile(SFile().Text("1,2", "CONFERENCE"), "CST_North.txt")), -2);
  std::vector<int> kinds;
  for (const auto& entry : file.m_aImportTeams) kinds.push_back(entry->m_eTeamType);
  EXPECT_THAT(kinds, ElementsAre(kQelTeamConference, kQelTeamConference, kQelTeamNonReporting, kQelTeamNonConference));
  EXPECT_THAT(file.m_aHeaderTeamIds, ElementsAre(1u, 2u));
  // Xavier's two rows of game 1 gave way to the file's one; its period rows too.
  EXPECT_THAT(Rows("SELECT COMPID || '|' || PLRID || '|' || SOG FROM SEASON WHERE PLRID IN (20, 21) ORDER BY 1"),
              ElementsAre("1|20|2", "2|20|1"));
  EXPECT_THAT(Rows("SELECT PERIODNUM || '|' || TMID || '|' || TM_SOG FROM PERIODTOTALS WHERE COMPID = 1 ORDER BY 1"),
              ElementsAre("1|1|4", "1|2|5", "2|1|0", "2|2|6"));
  EXPECT_THAT(Rows("SELECT COUNT(*) FROM COMPETITIONS"), ElementsAre("5"));
}

}  // namespace
}  // namespace import_testing
