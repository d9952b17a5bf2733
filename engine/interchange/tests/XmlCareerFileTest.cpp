/*
 * Exports a team's career from three small seasons and reads the saved XML back. The fixture fills
 * the seasons and installs CareerSeasons as the source of the season map, while GoalsCareerFile
 * supplies the sport's own part: the player elements and the goals query for each season. Export()
 * runs two steps in a fixed order: the first leaves the document in m_pXmlDoc, and the second adds
 * the seasons to it and saves it. Players are joined across seasons by name, because their ids
 * differ from season to season.
 */
#include <gtest/gtest.h>

#include "engine/database/lists/CareerSeasonMap.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/reports/POColumnArray.h"
#include "platform/xml/XmlDocument.h"

namespace {

using platform::CXmlNode;

// Seasons S1 and S2 count in the career in that order; S3 has print order 0.
class CareerSeasons : public ITavrixCareerSeasons {
 public:
  // Hands out a copy, so the caller may sort or change its map without touching m_map.
  int GetArrayCarSeaMap(CareerSeasonMap& map) override {
    map = m_map;
    return 1;
  }
  int UpdateSavePrintName(const std::string&, CareerSeasonMap&, const std::string&) override { return 0; }
  int UpdateSavePrintOrder(const std::string&, CareerSeasonMap&, int) override { return 0; }

  // Listed out of order on purpose: the export has to bring S1, with order 1, before S2, with
  // order 2.
  CareerSeasonMap m_map = {{2, "2024", "S2"}, {0, "old", "S3"}, {1, "2023", "S1"}};
};

// A sport with one statistic, goals: the roster players as player elements,
// and per season one row per player name (or one for the team) of its career
// rows, with the season's print name as "year".
class GoalsCareerFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::m_pXmlDoc;

  // The document comes with one player element as a template. Each roster row is inserted directly
  // before it, which keeps the order of the recordset.
  int NcaaSeasonTotalsOutputStatsPlayers(CTavrixRecordSet* roster) override {
    CXmlNode root = m_pXmlDoc->SelectSingleNode(GetNcaaSeasonXmlRootText());
    const CXmlNode templatePlayer = root.SelectSingleNode("player");
    for (; !roster->IsEOF(); roster->MoveNext()) {
      const CXmlNode player = root.InsertBefore(m_pXmlDoc->CreateElement("player"), templatePlayer);
      AddRecordToXml(player, roster, &m_aCareerColumns, "", 0);
    }
    // Without this the template would stay in the file as a player without data.
    root.RemoveChild(templatePlayer);
    return 1;
  }

  // Runs once for the players and once for the team in each counted season, then once more for
  // each with career set. That last pass opens no query and only names its year TOTAL. Each call
  // is logged first, for example as "S1 players" or "S3 team career".
  int FormatSQLCareerStatsXml(const tagCareerSeasonMap& season, int, int players, const std::string& teamFilter,
                              int career) override {
    m_calls.push_back(season.m_sSeasonName + (players ? " players" : " team") + (career ? " career" : ""));
    CTavrixPOColumnArray columns;
    // The outer query's name of the inner query's year column.
    columns.AddColumn("noyear", "year", SQL_FIRST, "");
    columns.AddColumn("g", "g", SQL_SUM, "");
    CTavrixRecordSet rows(season.m_sSeasonName, GTavrixNameGenerator::GetCommonTavrixAppPath());
    if (career) {
      rows.AddField("year", SQL_NONE, "'TOTAL'");
    } else {
      // The key that ties a row to its element: the name as written in NameLastFirst, or a
      // constant for the team, which makes GROUP BY return a single row.
      const std::string name = players ? "(ROSTERS.LASTNAME + ', ' + ROSTERS.FIRSTNAME)" : "'team'";
      rows.Open(platform::AFX_DAO_USE_DEFAULT_TYPE,
                "SELECT " + name + " AS nonoNameLastFirst, '" + season.m_sPrintName +
                    "' AS noyear, SUM(SEASON_TOTALS.G) AS g FROM ROSTERS INNER JOIN SEASON_TOTALS ON "
                    "ROSTERS.PLRID = SEASON_TOTALS.PLRID WHERE ROSTERS." + teamFilter + " GROUP BY " + name);
    }
    const std::vector<CTavrixRecordSet*> sets = {&rows};
    const std::vector<const CTavrixPOColumnArray*> arrays = {&columns};
    // Both functions take the recordsets and their column lists as parallel vectors, one entry
    // each here.
    return players ? AddSeasonToCareerXml(sets, arrays, {""}, {0}, career)
                   : AddSeasonTotalsToCareerXml(sets, arrays, {""}, {0}, career);
  }

  std::vector<std::string> m_calls;
};

// Team A is team 1 of S1, 2 of S2 and 3 of S3 by its code; S2 also holds
// the women's team of that code and another team.
constexpr char kS1[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, LOCATION, TEAMCODE, COLLEGEID, GENDER) VALUES (1, -1, 'Aces', 'A1', 55, 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (11, 1, -1, '9', 'Ben', 'Ortiz'),
  (12, 1, -1, '4', 'Sean', 'D''Arcy');
INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, G) VALUES (11, 13, 3), (12, 13, 1);
)";
// Ben Ortiz also plays for teams 5 and 6, with 100 and 1000 goals. Mixing in the wrong team would
// turn his 4 into 104 or 1004. Player 23 has no totals and player 24 is inactive.
constexpr char kS2[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, LOCATION, TEAMCODE, COLLEGEID, GENDER) VALUES (2, -1, 'Aces', 'A1', 55, 0),
  (5, -1, 'Aces Women', 'A1', 55, -1), (6, -1, 'Others', 'Z9', 0, 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION, YEAR) VALUES
  (20, 2, -1, 'TM', '', 'TEAM', '', ''), (21, 2, -1, '9', 'Ben', 'Ortiz', 'F', 'SR'), (22, 2, -1, '4', 'Sean', 'D''Arcy', 'D', 'JR'),
  (23, 2, -1, '8', 'Al', 'New', 'MF', 'FR'), (24, 2, 0, '3', 'Old', 'Gone', '', ''), (50, 5, -1, '9', 'Ben', 'Ortiz', '', ''),
  (60, 6, -1, '9', 'Ben', 'Ortiz', '', '');
INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, G) VALUES (21, 13, 4), (22, 13, 2), (50, 13, 100), (60, 13, 1000);
)";
// These 50 goals must not reach the career: Ortiz ends with 3 + 4 = 7, not 57.
constexpr char kS3[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, LOCATION, TEAMCODE, GENDER) VALUES (3, -1, 'Aces', 'A1', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (31, 3, -1, '9', 'Ben', 'Ortiz');
INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, G) VALUES (31, 13, 50);
)";

// Builds the three season files under the soccer code and puts the stub in place of the installed
// source of career seasons. The sport code and that source are global, so the fixture keeps the
// former ones and restores them.
class XmlCareerFileTest : public dbcore_testing::SeasonFixture {
 protected:
  XmlCareerFileTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) {
    GTavrixNameGenerator::SetSportCode("SO");
    for (const auto& [season, rows] : {std::pair{"S1", kS1}, {"S2", kS2}, {"S3", kS3}}) {
      MakeSeason(season);
      RunSql(SeasonFile(season), rows);
    }
    m_previousSeasons = GTavrixCareerSeasons::Install(&m_seasons);
  }
  ~XmlCareerFileTest() override {
    // The installed pointer refers to a member of this fixture and must be replaced before that
    // member is destroyed.
    GTavrixCareerSeasons::Install(m_previousSeasons);
    GTavrixNameGenerator::SetSportCode(m_previousCode);
  }

  // The second step runs only if the first succeeds; the result is 1 when both do and 0 otherwise.
  int Export(uint32_t team = 2) {
    return m_file.ExportTavrixTeamCareerFile("S2", TTmID(team)) && m_file.ExportTavrixTeamCareerFile2("S2", TTmID(team));
  }

  static std::filesystem::path CareerFile() { return GTavrixNameGenerator::GetSeasonPath("S2") / "SO_career.xml"; }

  // Each player's seasons as "name: year g, ..." lines, then the team's.
  static std::vector<std::string> Seasons() {
    platform::CXmlDocument saved;
    EXPECT_TRUE(saved.LoadFile(CareerFile()));
    std::vector<std::string> lines;
    for (const char* path : {"/socareer/player", "/socareer/totals"}) {
      for (const CXmlNode& element : saved.SelectNodes(path).value_or(std::vector<CXmlNode>{})) {
        std::string line = element.GetAttribute("NameLastFirst").value_or("team") + ":";
        // A missing attribute is shown as "-", which tells an empty season element from having
        // none at all.
        for (const CXmlNode& season : element.SelectNodes("season").value_or(std::vector<CXmlNode>{}))
          line += " " + season.GetAttribute("year").value_or("-") + " " + season.GetAttribute("g").value_or("-");
        lines.push_back(line);
      }
    }
    return lines;
  }

  std::string m_previousCode;
  CareerSeasons m_seasons;
  ITavrixCareerSeasons* m_previousSeasons = nullptr;
  GoalsCareerFile m_file;
};

// The totals follow from the fixture's rows: 1 + 2 for D'Arcy, 3 + 4 for Ortiz and 4 + 6 for the
// team.
TEST_F(XmlCareerFileTest, PlayersAcrossTheSeasonsOfTheMap) {
  ASSERT_EQ(Export(), 1);
  // The export reads other seasons on its way, but S2 must be the open one again when it returns.
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "S2");
  // S3 is passed over for the yearly rows because of its order 0. It appears only as the argument
  // of the career pass, which does not query it.
  EXPECT_EQ(m_file.m_calls, (std::vector<std::string>{"S1 players", "S1 team", "S2 players", "S2 team",
                                                      "S3 players career", "S3 team career"}));
  // New has no career rows, so his career element stays empty.
  EXPECT_EQ(Seasons(), (std::vector<std::string>{"D'Arcy, Sean: 2023 1 2024 2 TOTAL 3", "New, Al: - -",
                                                 "Ortiz, Ben: 2023 3 2024 4 TOTAL 7", "TEAM, : - -",
                                                 "team: 2023 4 2024 6 TOTAL 10"}));
  platform::CXmlDocument saved;
  ASSERT_TRUE(saved.LoadFile(CareerFile()));
  const CXmlNode team = saved.SelectSingleNode("/socareer/team");
  EXPECT_EQ(team.GetAttribute("did").value_or("-"), "2");
  EXPECT_EQ(team.GetAttribute("season").value_or("-"), "S2");
  EXPECT_EQ(team.GetAttribute("code").value_or("-"), "A1");
  EXPECT_EQ(team.GetAttribute("cid").value_or("-"), "55");
  // The soccer file has no gender on its team element; the women's lacrosse one checked further
  // down does.
  EXPECT_FALSE(team.GetAttribute("gender"));
  const CXmlNode ortiz = saved.SelectSingleNode("/socareer/player[@NameLastFirst='Ortiz, Ben']");
  // The id is that of the row in S2, the exported season, and not the 11 that Ortiz has in S1.
  EXPECT_EQ(ortiz.GetAttribute("did").value_or("-"), "21");
  EXPECT_EQ(ortiz.GetAttribute("NUMBER").value_or("-"), "9");
  EXPECT_EQ(ortiz.GetAttribute("POSITION").value_or("-"), "F");
  EXPECT_FALSE(ortiz.GetAttribute("IsTeamPlr"));
  EXPECT_FALSE(saved.SelectSingleNode("/socareer/player[@LASTNAME='Gone']")) << "inactive";
}

// S2's code is blank and S1's is changed, so the code can no longer join the two teams. The
// college id 55, equal in both, has to do it.
TEST_F(XmlCareerFileTest, TeamFoundByCollegeIdWithoutCode) {
  RunSql(SeasonFile("S2"), "UPDATE TEAMS SET TEAMCODE = '   ' WHERE TMID = 2;");
  RunSql(SeasonFile("S1"), "UPDATE TEAMS SET TEAMCODE = 'X' WHERE TMID = 1;");
  ASSERT_EQ(Export(), 1);
  // Index 2 is Ortiz, after D'Arcy and New. His 3 goals of 2023 show that S1's team was found.
  EXPECT_EQ(Seasons().at(2), "Ortiz, Ben: 2023 3 2024 4 TOTAL 7");
}

// The code 99999 marks a team outside the association, and it is refused although its college id
// is set. The first step fails, so the second never runs and no file is written.
TEST_F(XmlCareerFileTest, TeamOutsideTheAssociationIsRefused) {
  RunSql(SeasonFile("S2"), "UPDATE TEAMS SET TEAMCODE = '99999', COLLEGEID = 1718 WHERE TMID = 2;");
  EXPECT_EQ(Export(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{
                                   "Team Code or College Id must be set in order to reconcile teams between seasons!\n"
                                   "This value can be set via the Configure - Teams menu option."});
  EXPECT_FALSE(std::filesystem::exists(CareerFile()));
}

// Without seasons the players still come from the roster, but they get no season element, not even
// TOTAL, and the export succeeds.
TEST_F(XmlCareerFileTest, EmptyMapLeavesPlayersWithoutSeasons) {
  m_seasons.m_map.clear();
  ASSERT_EQ(Export(), 1);
  EXPECT_TRUE(m_file.m_calls.empty());
  EXPECT_EQ(Seasons(), (std::vector<std::string>{"D'Arcy, Sean:", "New, Al:", "Ortiz, Ben:", "TEAM, :", "team:"}));
}

TEST_F(XmlCareerFileTest, FileAndTemplateBySport) {
  // Team id 0 is refused at once.
  EXPECT_EQ(Export(0), 0);
  GTavrixNameGenerator::SetSportCode("WL");
  ASSERT_EQ(m_file.ExportTavrixTeamCareerFile("S2", TTmID(2)), 1);
  EXPECT_EQ(m_file.m_pXmlDoc->SelectSingleNode("/lccareer/team").GetAttribute("gender").value_or("-"), "WOMENS");
  // With no seasons left, the second step saves the file without running the soccer goals query
  // under the lacrosse code.
  m_seasons.m_map.clear();
  ASSERT_EQ(m_file.ExportTavrixTeamCareerFile2("S2", TTmID(2)), 1);
  EXPECT_TRUE(std::filesystem::exists(GTavrixNameGenerator::GetSeasonPath("S2") / "LAX_career.xml"));
  GTavrixNameGenerator::SetSportCode("IH");
  // This sport is refused without a message, as the check below shows.
  EXPECT_EQ(m_file.ExportTavrixTeamCareerFile("S2", TTmID(2)), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

}  // namespace
