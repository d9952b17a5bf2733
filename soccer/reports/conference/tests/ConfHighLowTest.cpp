// The conference highs and lows (1004-1007) over games of the fixture's
// conference.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/reports/conference/ConfMainReport.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "tests/fixtures/socconference/ConferenceFixture.h"

namespace {

using socconference_testing::PageBody;
using socconference_testing::RosterId;
using socreports_testing::Cell;
using socreports_testing::Has;

// Each test adds games, gives players statistics in them, saves a definition with a single
// sub-report included and checks the page that Run returns.
class ConfHighLowTest : public socconference_testing::ConferenceReportTest {
 protected:
  // The whole list is selected again after each game, so a test can add games one at a time and
  // still run over all of them.
  uint32_t ConfGame(uint32_t home, uint32_t visitor, int day) {
    const uint32_t game = Game({.home = home, .visitor = visitor, .day = day, .compType = 3});
    m_games.push_back(game);
    Select(m_games);
    return game;
  }
  // A second call for the same player and game with another period adds to the player's game, as
  // the points test does.
  void Stats(uint32_t game, uint32_t player, std::initializer_list<std::pair<const char*, int>> stats, int period = 1) {
    socreports_testing::AddSeasonStats(game, player, period, stats);
  }
  // One sub-report included by its description, with Top N and minimum.
  static void Include(int reportID, const std::string& description, int topN, float minimum = 0) {
    CTavrixPOConfMainReport definition(reportID);
    for (const SVXSocConfSubReportName& name : UVXSocConfDefinitions::SubReportsOf(reportID))
      definition.AddSubReport(name.m_sKey, 0, name.m_sDescription);
    // A Top N of 0 leaves a sub-report out. The description must match exactly, or none is
    // included.
    for (int i = 0; i < definition.GetNumSubReports(); ++i) {
      const bool included = definition.GetSubReportDescription(i) == description;
      definition.SetNumRecordsToShow(i, included ? topN : 0);
      definition.SetMinAvgValue(i, included ? minimum : 0);
    }
    // The definition reaches the report through the saved settings, so Include must come before
    // Run.
    definition.SaveSettings("");
  }
  // The values of the written rows in order.
  static std::vector<std::string> Values(const std::string& page) {
    std::vector<std::string> values;
    // The markup of a right-aligned cell, which holds either a value or a date. A change in the
    // cell markup leaves the list empty.
    const std::string marker = "<td nowrap  align=RIGHT valign=TOP><FONT SIZE=2>";
    for (size_t at = page.find(marker); at != std::string::npos; at = page.find(marker, at + 1)) {
      const size_t start = at + marker.size();
      const std::string value = page.substr(start, page.find('<', start) - start);
      // Dates such as 09/01/2019 share the marker and are told apart by the slash.
      if (value.find('/') == std::string::npos) values.push_back(value);
    }
    return values;
  }

  std::vector<uint32_t> m_games;
};

// North scores 5, 4, 4, 4 and 3 in five games, visiting on the odd days. Top 3 ends at a 4, so the
// other 4 stays and four rows are written; the 3 is dropped.
TEST_F(ConfHighLowTest, TopThreeWithTheTiesAtTheThirdPlace) {
  const int goals[] = {5, 4, 4, 4, 3};
  for (int i = 0; i < 5; ++i) {
    const uint32_t game = ConfGame(i % 2 ? m_north : m_south, i % 2 ? m_south : m_north, i + 1);
    Stats(game, RosterId(m_north, "9"), {{"G", goals[i]}});
  }
  Include(1004, "Goals Made", 3);
  const std::string page = Run(1004, "conf_teamhigh");
  EXPECT_EQ(Values(page), (std::vector<std::string>{"5", "4", "4", "4"})) << page;
  // The first row names the sub-report; a home row "vs", a visiting one "at".
  EXPECT_TRUE(Has(page, Cell("Goals Made") + Cell("5", "RIGHT") + Cell("&nbsp;", "CENTER") + Cell("North") +
                            Cell("&nbsp;at South") + Cell("09/01/2019", "RIGHT")));
  // Later rows leave the first cell blank, as the sub-report is named once.
  EXPECT_TRUE(Has(page, Cell("&nbsp;") + Cell("4", "RIGHT") + Cell("&nbsp;", "CENTER") + Cell("North") +
                            Cell("&nbsp;vs South") + Cell("09/02/2019", "RIGHT")));
  EXPECT_FALSE(Has(page, "Player(s)"));
  EXPECT_TRUE(Has(page, "colspan=6"));

  // All five values reach 2.5, so Top 5 lists them all; the label shows the minimum as 2.
  Include(1004, "Goals Made", 5, 2.5f);
  const std::string minimum = Run(1004, "conf_teamhigh");
  EXPECT_TRUE(Has(minimum, Cell("Goals Made&nbsp;(Min 2)") + Cell("5", "RIGHT"))) << minimum;
  EXPECT_EQ(Values(minimum), (std::vector<std::string>{"5", "4", "4", "4", "3"}));
}

// North has 2 + 1 = 3 shots. Harbor has statistics but no shots and must still appear, as 0 and
// ahead of North.
TEST_F(ConfHighLowTest, TeamLowListsTheFewestShotsFirst) {
  const uint32_t game = ConfGame(m_north, m_teams.m_home, 1);
  Stats(game, RosterId(m_north, "9"), {{"SOG", 2}, {"SNOG", 1}});
  Stats(game, RosterId(m_teams.m_home, "9"), {{"PLAYED", 1}});
  Include(1005, "Shots Attempted", 5);
  const std::string page = Run(1005, "conf_teamlow");
  EXPECT_EQ(Values(page), (std::vector<std::string>{"0", "3"})) << page;
  EXPECT_TRUE(Has(page, Cell("0", "RIGHT") + Cell("&nbsp;", "CENTER") + Cell("Harbor") + Cell("&nbsp;at North")));
}

TEST_F(ConfHighLowTest, IndividualPointsAndGoalkeepersGames) {
  const uint32_t game = ConfGame(m_teams.m_visitor, m_north, 1);
  const uint32_t oneil = RosterId(m_teams.m_visitor, "4");
  // Two goals over two periods and one assist make 2 * 2 + 1 = 5 points, so the periods of a game
  // are added up before ranking.
  Stats(game, oneil, {{"G", 1}, {"A", 1}});
  Stats(game, oneil, {{"G", 1}}, 2);
  // The team's own roster entry would lead with 14 points if it counted as a player; the page must
  // not show it.
  Stats(game, RosterId(m_teams.m_visitor, "TM"), {{"G", 7}});
  // Both players have 0 goals against, but only the first has PLAYED_GL, a game in goal, and only
  // he may be listed.
  Stats(game, RosterId(m_north, "1"), {{"PLAYED_GL", 1}, {"GA", 0}});
  Stats(game, RosterId(m_north, "9"), {{"GA", 0}});
  Include(1006, "Points", 3);
  const std::string points = Run(1006, "conf_individualhigh");
  EXPECT_TRUE(Has(points, Cell("Points") + Cell("5", "RIGHT") + Cell("&nbsp;", "CENTER") +
                              Cell("&nbsp;O&#39;Neil, Jörg") + Cell("&lt;b&gt;&amp;&quot;x&quot;") +
                              Cell("&nbsp;vs North")))
      << points;
  // The individual pages have a player column that the team pages lack, hence 7 columns instead of
  // 6.
  EXPECT_TRUE(Has(points, "Player(s)"));
  EXPECT_TRUE(Has(points, "colspan=7"));
  EXPECT_FALSE(Has(points, "TEAM"));

  Include(1007, "Goals Against", 5);
  const std::string against = Run(1007, "conf_individuallow");
  EXPECT_TRUE(Has(against, "Guard, North")) << against;
  EXPECT_FALSE(Has(against, "Striker, North"));
  EXPECT_TRUE(Has(against, "Player(s)"));
}

TEST_F(ConfHighLowTest, HighsAndLowsAreTheGoldenPages) {
  const uint32_t game = ConfGame(m_teams.m_home, m_north, 10);
  Stats(game, RosterId(m_teams.m_home, "9"), {{"G", 2}});
  Stats(game, RosterId(m_north, "9"), {{"G", 1}});
  // The scorers have 2 goals and 1 goal. A minimum of 1.5 keeps only the first, which is why 1006
  // runs twice with separate golden pages.
  const struct {
    int id;
    const char* key;
    float minimum;
    const char* golden;
  } cases[] = {
      {1004, "conf_teamhigh", 0, "conf_teamhigh"},
      {1005, "conf_teamlow", 0, "conf_teamlow"},
      {1006, "conf_individualhigh", 0, "conf_individualhigh"},
      {1006, "conf_individualhigh", 1.5f, "conf_individualhigh_min"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    Include(c.id, "Goals Made", 3, c.minimum);
    const std::string page = Run(c.id, c.key);
    EXPECT_EQ(PageBody(page), testing_support::ReadFile(std::filesystem::path(VX_CONF_TEST_DATA) /
                                                        (std::string(c.golden) + ".body.golden.html")));
  }
}

TEST_F(ConfHighLowTest, NoRowsWriteNothing) {
  // The game has no player statistics, so the included sub-report has no rows and even its title
  // must be missing.
  ConfGame(m_north, m_south, 1);
  Include(1006, "Red Cards", 3);
  const std::string page = Run(1006, "conf_individualhigh");
  EXPECT_FALSE(Has(page, "Red Cards")) << page;
}

}  // namespace
