// The soccer team career file and its report pages, over three seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/tests/SocCareerFixture.h"
#include "soccer/resources/career/CareerResources.h"

namespace {

namespace fs = std::filesystem;
using soc_career_testing::kS1;
using soc_career_testing::kS2;
using soc_career_testing::kS3;
using soc_career_testing::SCareerRow;

constexpr const char kNoTeamCode[] =
    "Team Code or College Id must be set in order to reconcile teams between seasons!\n"
    "This value can be set via the Configure - Teams menu option.";

// Builds three seasons for each test and puts a test application with a recording main window in
// place. Exports run from S2, and the tests read the career file back by XPath.
class SocCareerExportTest : public soc_career_testing::SocCareerTest {
 protected:
  SocCareerExportTest() : m_window(m_app.MakeMainWindow()) {
    m_appInstalled = GTavrixAppClient::Install(&m_app);
    MakeCareerSeason(kS1, 1, "A100",
                     {{"Scott", "Sam", "9", 1, 3, 0}, {"D'Arcy", "Dee", "4", 1, 1, 2},
                      {"Keep", "Kim", "1", 1, 0, 0, 3, 12, 5400, 1}});
    // Twin, Tom has two rows here, under numbers 7 and 8, and Kim's 59 seconds give a time below
    // one minute.
    MakeCareerSeason(kS2, 2, "A100",
                     {{"Scott", "Sam", "9", 1, 4, 8}, {"D'Arcy", "Dee", "4", 1, 2, 4},
                      {"Keep", "Kim", "1", 1, 0, 0, 0, 2, 59, 1}, {"Twin", "Tom", "7", 1, 1, 1},
                      {"Twin", "Tom", "8", 1, 2, 2}});
    // These 10 goals would show if a season of order 0 were counted: Scott's total would be 17
    // instead of 7.
    MakeCareerSeason(kS3, 3, "A100", {{"Scott", "Sam", "9", 1, 10, 10}});
    SetCareerMap({{1, "2023", kS1}, {2, "2024", kS2}, {0, "old", kS3}});
  }
  ~SocCareerExportTest() override = default;

  // Gives 1 when the export is done and 0 when it is refused. Team 2 is the men's team's TMID in
  // S2; S1 and S3 hold that team under 1 and 3.
  int Export(uint32_t team = 2) {
    CVXSocImportExportFile file;
    return file.ExportTavrixTeamCareerFile(kS2, TTmID(team));
  }
  std::vector<std::string> Opened() const { return m_window.m_calls; }

  // Members are built in this order, and m_window refers to a window that m_app makes, so m_app
  // has to come first. Destruction runs backwards, so m_appInstalled goes before m_app.
  app_testing::CTestApp m_app;
  GTavrixAppClient::Registration m_appInstalled;
  app_testing::CRecordingMainWindow& m_window;
};

TEST_F(SocCareerExportTest, PlayersHaveTheirSeasonsAndTheCareerAndThePagesAreWritten) {
  ASSERT_EQ(Export(), 1);
  ASSERT_TRUE(fs::exists(CareerFile()));
  const std::string sam = "/socareer/player[@NameLastFirst='Scott, Sam']";
  // Two counted seasons and the TOTAL element.
  ASSERT_EQ(Count(sam + "/season"), 3u);
  const char* years[] = {"2023", "2024", "TOTAL"};
  const char* goals[] = {"3", "4", "7"};
  for (int i = 0; i < 3; ++i) {
    const std::string season = sam + "/season[" + std::to_string(i + 1) + "]";
    EXPECT_EQ(Attribute(season, "year"), years[i]);
    EXPECT_EQ(Attribute(season + "/shots", "g"), goals[i]) << years[i];
  }
  // Goals without shots, and the career's rate over both seasons.
  EXPECT_EQ(Attribute(sam + "/season[1]/shots", "shpct"), "0.000");
  EXPECT_EQ(Attribute(sam + "/season[1]/shots", "sogpct"), "0.000");
  // S1 gives 3 goals on no shots and S2 gives 4 on 8, so the career has 7 / 8 = 0.875.
  EXPECT_EQ(Attribute(sam + "/season[3]/shots", "shpct"), "0.875");
  // An XPath string can't escape its own quote, so the name with an apostrophe stands in double
  // quotes.
  EXPECT_EQ(Count("/socareer/player[@NameLastFirst=\"D'Arcy, Dee\"]/season"), 3u);
  // The team: one season element each, then the career; the women's team
  // of the same code counts in none.
  ASSERT_EQ(Count("/socareer/totals/season"), 3u);
  EXPECT_EQ(Attribute("/socareer/totals/season[1]", "year"), "2023");
  // Scott 3, D'Arcy 1 and Keep 0 make 4; with the women's 5 goals it would be 9.
  EXPECT_EQ(Attribute("/socareer/totals/season[1]/shots", "g"), "4");
  EXPECT_EQ(Attribute("/socareer/totals/season[3]", "year"), "TOTAL");
  EXPECT_EQ(Count("/socareer/player[@NameLastFirst='Wom, An']"), 0u);

  for (const SVXSocCareerResource& page : kVXSocCareerResources)
    EXPECT_TRUE(fs::exists(GTavrixNameGenerator::GetSeasonPath(kS2) / page.fileName)) << page.fileName;
  // Comparing the whole list also shows that the first page is opened once and the others are not.
  EXPECT_EQ(Opened(), (std::vector<std::string>{
                          "open " + (GTavrixNameGenerator::GetSeasonPath(kS2) / kVXSocCareerResources[0].fileName)
                                        .string()}));
}

TEST_F(SocCareerExportTest, GoalkeepingValuesOfTheSeasonsAndTheCareer) {
  ASSERT_EQ(Export(), 1);
  const std::string kim = "/socareer/player[@NameLastFirst='Keep, Kim']";
  // Kim's career is 5400 + 59 = 5459 seconds, or 90:59. The average is 3 * 5400 / 5459 = 2.968 and
  // the save rate 14 / (14 + 3) = 0.824. Season is a position in the file, so 3 means the TOTAL
  // element.
  const struct {
    int season;
    const char* attribute;
    const char* value;
  } kValues[] = {
      {1, "min", "90:00"}, {1, "gaavg", "3.000"}, {1, "svpct", "0.800"}, {1, "ga", "3"}, {1, "saves", "12"},
      {2, "min", "0:59"},  {3, "min", "90:59"},   {3, "gaavg", "2.968"}, {3, "svpct", "0.824"},
  };
  for (const auto& v : kValues)
    EXPECT_EQ(Attribute(kim + "/season[" + std::to_string(v.season) + "]/goalie", v.attribute), v.value)
        << v.season << " " << v.attribute;
  // Field players have no goalkeeping group.
  EXPECT_EQ(Attribute("/socareer/player[@NameLastFirst='Scott, Sam']/season[1]/goalie", "ga"), "<none>");
}

TEST_F(SocCareerExportTest, TwoSameNamedPlayersShareOneRow) {
  ASSERT_EQ(Export(), 1);
  // Tom played in S2 alone, so season[1] is 2024 and its goals are 1 + 2 = 3. Separate rows would
  // give 1 or 2.
  EXPECT_EQ(Attribute("/socareer/player[@NameLastFirst='Twin, Tom']/season[1]/shots", "g"), "3");
}

TEST_F(SocCareerExportTest, ATeamWithoutCodeOrCollegeIdIsRefusedAndNothingIsWrittenOrOpened) {
  // The export takes this pair as no code and no college id, though both columns hold a value.
  RunSql(SeasonFile(kS2), "UPDATE TEAMS SET TEAMCODE = '99999', COLLEGEID = 1718");
  EXPECT_EQ(Export(), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kNoTeamCode}));
  EXPECT_FALSE(fs::exists(CareerFile()));
  for (const SVXSocCareerResource& page : kVXSocCareerResources)
    EXPECT_FALSE(fs::exists(GTavrixNameGenerator::GetSeasonPath(kS2) / page.fileName)) << page.fileName;
  EXPECT_TRUE(Opened().empty());
}

TEST_F(SocCareerExportTest, ABlankCodeGoesByTheCollegeId) {
  // Changed alike in the three seasons, because the team is matched between them by this id.
  for (const char* season : {kS1, kS2, kS3}) RunSql(SeasonFile(season), "UPDATE TEAMS SET TEAMCODE = '  ', COLLEGEID = 55");
  ASSERT_EQ(Export(), 1);
  EXPECT_EQ(Count("/socareer/player[@NameLastFirst='Scott, Sam']/season"), 3u);
}

TEST_F(SocCareerExportTest, AnEmptyMapLeavesThePlayersWithoutSeasons) {
  // With no season mapped, even the TOTAL element is left out, yet the export succeeds.
  SetCareerMap({});
  ASSERT_EQ(Export(), 1);
  EXPECT_GT(Count("/socareer/player"), 0u);
  EXPECT_EQ(Count("/socareer/player/season"), 0u);
}

}  // namespace
