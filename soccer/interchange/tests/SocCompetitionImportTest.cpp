// A game exported from one season and imported into another through the
// application's import: every row arrives under the new season's ids, and exporting it
// again gives the file it came from.
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocInterchange.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

namespace fs = std::filesystem;
using interchange_testing::kGameId;
using ::testing::ElementsAre;

constexpr char kEmptySeason[] = "Import";

// The records of a native file, section by section, with every id written as
// what it names (a team by its LOCATION, a player by team and NUMBER) and the
// values an import does not carry over left out: the same game of two
// seasons gives the same records.
std::vector<std::string> GameRecords(const std::string& nativeText) {
  CVXSocImportExportFile file;
  EXPECT_EQ(file.LoadEntireStream(nativeText), 1);
  const CTavrixImportExportFileSections& sections = file.m_sections;
  std::map<std::string, std::string> teams, players;
  for (int record = 0; record < sections.GetNumDataRecords("TEAMS"); ++record)
    teams[sections.GetSectionData("TEAMS", "TMID", record)] = sections.GetSectionData("TEAMS", "LOCATION", record);
  for (int record = 0; record < sections.GetNumDataRecords("ROSTERS"); ++record) {
    players[sections.GetSectionData("ROSTERS", "PLRID", record)] =
        teams[sections.GetSectionData("ROSTERS", "TMID", record)] + "#" +
        sections.GetSectionData("ROSTERS", "NUMBER", record);
  }
  const auto named = [](const std::map<std::string, std::string>& names, const std::string& id) {
    const auto found = names.find(id);
    return found == names.end() ? id : found->second;
  };
  std::vector<std::string> records;
  for (int section = 0; section < sections.GetNumSections(); ++section) {
    const std::string table = sections.GetSectionTableName(section, 1);
    platform::StringArray columns;
    sections.GetSectionFieldNames(table, columns);
    for (int record = 0; record < sections.GetNumDataRecords(section); ++record) {
      std::string text = table + ":";
      for (const std::string& column : columns) {
        const std::string value = sections.GetSectionData(section, column, record);
        if (column == "COMPID" || column == "CARDID" || column == "GOALID" || column == "LEAGUEID" ||
            column == "TOURNID" || column == "DT_MODIFY") {
          continue;
        }
        const bool team = column == "TMID" || column == "V_TMID" || column == "H_TMID";
        const bool player = column == "PLRID" || column == "ASST1ID" || column == "ASST2ID" ||
                            column == "HOMEGOALIEID" || column == "GUESTGOALIEID";
        text += " " + column + "=" + (team ? named(teams, value) : player ? named(players, value) : value);
      }
      records.push_back(text);
    }
  }
  std::sort(records.begin(), records.end());
  return records;
}

class SocCompetitionImportTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  SocCompetitionImportTest() {
    // Quotes in names, a shootout, the location code and the start and end
    // times on the game's day as the competition record keeps them, and what
    // the import leaves to the season it imports into.
    RunSql(SeasonDatabase(),
           "UPDATE ROSTERS SET LASTNAME = 'O''Neil' WHERE PLRID = 11;"
           "UPDATE TEAMS SET NICKNAME = 'Rock \"n\" Roll' WHERE TMID = 2;"
           "INSERT INTO SHOOTOUT (COMPID, ORD, PLRID, RESULT) VALUES (17, 1, 21, 1);"
           "UPDATE COMPETITIONS SET LEAGUEID = 77, TOURNID = 5, DT_MODIFY = '2012-09-06 10:00:00', "
           "LOCATION = 'H', STARTTIME = '2012-09-05 19:30:00', ENDTIME = '2012-09-05 21:20:00' WHERE COMPID = 17;");
  }

  static std::string Export(uint32_t compId) {
    CVXSocImportExportFile file;
    EXPECT_EQ(file.ExportTavrixCompetitionFile({}, compId, 0), 1);
    return file.m_sBuffer;
  }
  fs::path WriteFile(const std::string& name, const std::string& text) const {
    const fs::path path = m_root.Path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  static void OpenEmptySeason() {
    MakeSeason(kEmptySeason);
    OpenSeason(kEmptySeason);
  }
  static std::vector<std::string> Query(const std::string& sql) { return Rows(SeasonFile(kEmptySeason), sql); }

  CVXSocRecordFactory m_factory;
  CTavrixScriptedImportChooser m_chooser;
};

TEST_F(SocCompetitionImportTest, AGameRoundTripsIntoAnEmptySeason) {
  const std::string exported = Export(kGameId);
  const fs::path path = WriteFile("game.txt", exported);
  OpenEmptySeason();
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.Answer(eResolveImportAddNew);
  ASSERT_NE(GVXSocInterchangeClient::Get(), nullptr);
  const int compId = GVXSocInterchangeClient::Get()->ImportCompetitionFile(path);

  ASSERT_GT(compId, 0);
  EXPECT_THAT(Query("SELECT COMPID FROM COMPETITIONS"), ElementsAre(std::to_string(compId)));
  ASSERT_EQ(m_chooser.m_calls.size(), 2u) << "the players of added teams are added unasked";
  EXPECT_EQ(m_chooser.m_calls[0].m_sItem, "Eastfield\nEagles\nEFD");
  EXPECT_EQ(m_chooser.m_calls[1].m_sItem, "Westbrook\nRock \"n\" Roll\nWBK");
  EXPECT_THAT(Query("SELECT LASTNAME FROM ROSTERS WHERE NUMBER = '7'"), ElementsAre("O'Neil"));
  EXPECT_THAT(Query("SELECT LEAGUEID || '|' || IFNULL(TOURNID, 0) || '|' || (IFNULL(DT_MODIFY, '') LIKE '2012-09-06%') "
                    "FROM COMPETITIONS"),
              ElementsAre("0|0|0")) << "left to the season imported into";
  for (const char* table : {"PERIODS", "PERIODTOTALS", "SEASON", "CARDS", "GOALS", "SHOOTOUT"}) {
    EXPECT_FALSE(Query(std::string("SELECT * FROM ") + table + " WHERE COMPID = " + std::to_string(compId)).empty())
        << table;
  }
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(GameRecords(Export(compId)), GameRecords(exported));
}

}  // namespace
