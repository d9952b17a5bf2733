// The eight conference pages over the conference season of the fixture, with
// every Top N 3 and again with minimums, against their golden pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/database/compstats/SeasonStatements.h"
#include "engine/reports/conference/ConfMainReport.h"
#include "tests/fixtures/socconference/ConferenceFixture.h"

namespace {

namespace fs = std::filesystem;
using socconference_testing::PageBody;

// The constructor prepares the season for both tests: the games are added and selected first, then
// the played table and the team totals are brought up to date from them.
class ConfSeasonPagesTest : public socconference_testing::ConferenceReportTest {
 protected:
  ConfSeasonPagesTest() {
    Select(socconference_testing::AddConferenceGames(
        {m_teams.m_home, m_teams.m_visitor, m_north, m_south, m_outside}));
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return from the function and
    // cannot be used in a constructor.
    EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
    CombineTeamTotals();
  }
  // The page's body against tests/data/season/<golden>.body.golden.html.
  void ExpectGolden(int reportID, const std::string& key, const std::string& golden) {
    SCOPED_TRACE(golden);
    const fs::path file = fs::path(VX_CONF_TEST_DATA) / "season" / (golden + ".body.golden.html");
    EXPECT_EQ(PageBody(Run(reportID, key)), testing_support::ReadFile(file));
  }
};

// subReports marks the pages that take a Top N and minimums. The two standings pages have neither,
// so the second test passes over them.
constexpr struct {
  int id;
  const char* key;
  bool subReports;
} kPages[] = {
    {1000, "conf_team", true},           {1001, "conf_indv", true},
    {1002, "conf_stand", false},         {1003, "conf_standsingle", false},
    {1004, "conf_teamhigh", true},       {1005, "conf_teamlow", true},
    {1006, "conf_individualhigh", true}, {1007, "conf_individuallow", true},
};

TEST_F(ConfSeasonPagesTest, EveryPageWithTopThree) {
  for (const auto& page : kPages) {
    if (page.subReports) SetTopN(page.id, 3);
    ExpectGolden(page.id, page.key, page.key);
  }
}

TEST_F(ConfSeasonPagesTest, EveryPageWithMinimums) {
  for (const auto& page : kPages) {
    if (!page.subReports) continue;
    SetTopN(page.id, 3, 1.5f);
    if (page.id == 1001) {
      // Half of the team's games played, too.
      CTavrixPOConfMainReport definition(page.id);
      // Loading what SetTopN has just saved keeps its Top N and minimums; saving a fresh
      // definition would lose them.
      definition.LoadSettings("");
      definition.SetMinPercentPlayed(0.5f);
      definition.SaveSettings("");
    }
    // The second set of golden pages has the suffix, such as conf_team_min.
    ExpectGolden(page.id, page.key, std::string(page.key) + "_min");
  }
}

}  // namespace
