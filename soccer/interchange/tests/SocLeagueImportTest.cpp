// A team's season-to-date file as the soccer program writes it, imported into
// the league office's season: the whole round from one program to the other.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/testing/SeasonToDateSeason.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/factory/SocRecordFactory.h"

namespace {

namespace fs = std::filesystem;
using namespace interchange_testing::season_to_date;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SocLeagueImportTest : public interchange_testing::SeasonToDateTest {
 protected:
  SocLeagueImportTest() { platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini"); }
  ~SocLeagueImportTest() override { platform::AppProfile::SetIniPath({}); }

  // The team file of "ABC12", written from the season, then the league's season opened.
  fs::path ExportIntoLeague() {
    const fs::path path = m_root.Path() / "ABC12.txt";
    CVXSocImportExportFile exporter;
    EXPECT_EQ(exporter.ExportTavrixTeamSeasonToDateFile(path.string(), kTeamAbc, 0, 1), 1);
    MakeLeagueSeason();
    OpenSeason(kLeagueSeason);
    m_prompt->Clear();
    return path;
  }
  std::vector<std::string> League(const std::string& sql) const { return Rows(SeasonFile(kLeagueSeason), sql); }

  CVXSocRecordFactory m_factory;
};

TEST_F(SocLeagueImportTest, TheTeamFileOfABC12ImportsIntoTheLeaguesSeason) {
  const fs::path path = ExportIntoLeague();
  CVXSocImportExportFile importer;
  EXPECT_EQ(importer.ImportCompetitionFile(path.string()), -4);
  EXPECT_THAT(m_prompt->Texts(), IsEmpty());

  // The members by their codes; the non-member added from its record.
  ASSERT_EQ(importer.m_aImportTeams.size(), 3u);
  EXPECT_EQ(importer.m_aImportTeams[0]->m_nDatabaseId, kLeagueAbc);
  EXPECT_EQ(importer.m_aImportTeams[1]->m_nDatabaseId, kLeagueXyz);
  EXPECT_EQ(importer.m_aImportTeams[2]->m_eTeamType, kQelTeamNonReporting);
  const std::string carver = std::to_string(importer.m_aImportTeams[2]->m_nDatabaseId);
  EXPECT_THAT(League("SELECT LOCATION || '|' || TEAMCODE FROM TEAMS WHERE TMID = " + carver),
              ElementsAre("Carver|99999"));
  // Avondale's active players with their codes.
  EXPECT_THAT(League("SELECT LASTNAME || '|' || TEAMCODE FROM ROSTERS WHERE TMID = 8 AND NUMBER <> 'TM' ORDER BY 1"),
              ElementsAre("Gold|ABC1200013", "Lopez|ABC1200011", "Ortiz|ABC1200012", "Stone|KEEP1"));
  // Every game a box score of game totals, with the rows of each team.
  EXPECT_THAT(League("SELECT COUNT(*) || '|' || SUM(ENTRYMODE) FROM COMPETITIONS"), ElementsAre("4|0"));
  EXPECT_THAT(League("SELECT COUNT(*) FROM SEASON S JOIN ROSTERS R ON R.PLRID = S.PLRID WHERE R.TMID = 8"),
              ElementsAre("10"));
  EXPECT_THAT(League("SELECT COUNT(*) FROM SEASON WHERE PLRID = 70"), ElementsAre("2"));
  EXPECT_THAT(League("SELECT COUNT(*) FROM PERIODS"), ElementsAre("12"));

  // The same file again matches every game.
  CVXSocImportExportFile again;
  EXPECT_EQ(again.ImportCompetitionFile(path.string()), 1);
  EXPECT_THAT(League("SELECT COUNT(*) FROM COMPETITIONS"), ElementsAre("4"));
  const platform::IniFile log(GTavrixNameGenerator::GetCommonTavrixAppPath() / "ImpLog_League.txt");
  EXPECT_THAT(log.GetSectionNames(), ElementsAre("ABC12_Avondale_8"));
  EXPECT_EQ(log.GetString("ABC12_Avondale_8", "Games Added On Last Import"), "0");
  EXPECT_EQ(log.GetString("ABC12_Avondale_8", "Number Games In Data File"), "4");
}

}  // namespace
