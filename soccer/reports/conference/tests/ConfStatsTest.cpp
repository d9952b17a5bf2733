// The conference team (1000) and individual (1001) statistics over games
// of the fixture's conference.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/database/compstats/SeasonStatements.h"
#include "engine/reports/conference/ConfMainReport.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "tests/fixtures/socconference/ConferenceFixture.h"

namespace {

using socconference_testing::PageBody;
using socconference_testing::RosterId;
using socreports_testing::Cell;
using socreports_testing::Has;

// Each test adds games and statistics, picks sub-reports with Include or SetTopN, then calls
// Write; Layout and Table cut the returned page down to the part being checked. m_games links the
// steps: ConfGame appends to it and Write selects all of it. GoogleTest makes a new fixture object
// for each test, so the list starts empty.
class ConfStatsTest : public socconference_testing::ConferenceReportTest {
 protected:
  // A conference game the pseudo-players of both teams played.
  uint32_t ConfGame(uint32_t home, uint32_t visitor, int day) {
    const uint32_t game = Game({.home = home, .visitor = visitor, .day = day, .compType = 3});
    // The PLAYED value on each TM pseudo-player gives both teams their game even if no real player
    // has statistics, so a test may add a game and nothing else.
    for (const uint32_t team : {home, visitor})
      socreports_testing::AddSeasonStats(game, RosterId(team, "TM"), 1, {{"PLAYED", 1}});
    m_games.push_back(game);
    return game;
  }
  void Stats(uint32_t game, uint32_t player, std::initializer_list<std::pair<const char*, int>> stats) {
    socreports_testing::AddSeasonStats(game, player, 1, stats);
  }
  // Selects the games added, rebuilds the games played and the team totals,
  // and writes the report.
  std::string Write(int reportID, const std::string& key) {
    // The order matters: the tables are rebuilt for the selection, so Select comes first, and the
    // report reads them, so Run comes last. Statistics added after this call need another Write to
    // reach the team totals. A failed EXPECT_EQ does not leave the function, so a page is still
    // returned.
    Select(m_games);
    EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
    CombineTeamTotals();
    return Run(reportID, key);
  }
  // Top N of the sub-reports by description, every other one left out.
  static void Include(int reportID, const std::map<std::string, int>& topN, float minimum = 0) {
    CTavrixPOConfMainReport definition(reportID);
    for (const SVXSocConfSubReportName& name : UVXSocConfDefinitions::SubReportsOf(reportID))
      definition.AddSubReport(name.m_sKey, 0, name.m_sDescription);
    // Each index gets either its own N or 0, so no count from an earlier call carries over. The
    // match is on the exact description: a misspelt name in topN raises no error, its sub-report
    // is just left out.
    for (int i = 0; i < definition.GetNumSubReports(); ++i) {
      const auto found = topN.find(definition.GetSubReportDescription(i));
      definition.SetNumRecordsToShow(i, found == topN.end() ? 0 : found->second);
      if (found != topN.end()) definition.SetMinAvgValue(i, minimum);
    }
    definition.SaveSettings("");
  }
  // The outer table as "[A|B][C*]": its rows, each sub-report's title, "*"
  // for one two columns wide.
  static std::string Layout(const std::string& page) {
    // Without the outer table, substr throws std::out_of_range, so the test fails here instead of
    // comparing an empty layout.
    const size_t start = page.find("CELLPADDING = 10");
    // The inner tables are cut out first; otherwise the first closing tag found below would belong
    // to one of them and the outer table would end too early. The lazy pattern stops at the
    // nearest closing tag, and [^] matches line breaks too.
    std::string outer =
        std::regex_replace(page.substr(start), std::regex("<table border=0 width=[79]5%[^]*?</table>\n"), "");
    outer = outer.substr(0, outer.find("</table>"));
    std::string layout;
    // Groups 1 and 2 are the start and end of a row, group 3 matches only in a cell two columns
    // wide, group 4 is the title. The brackets come from real row tags, so a row left open shows
    // up as a missing "]".
    const std::regex part("(<tr>)|(</tr>)|<td nowrap  align=LEFT valign=TOP( colspan=2)?><FONT SIZE=2><b>([^<]*)</b>");
    bool first = true;
    for (auto it = std::sregex_iterator(outer.begin(), outer.end(), part); it != std::sregex_iterator(); ++it) {
      if ((*it)[1].matched)
        layout += "[", first = true;
      else if ((*it)[2].matched)
        layout += "]";
      else
        layout += (first ? "" : "|") + (*it)[4].str() + ((*it)[3].matched ? "*" : ""), first = false;
    }
    return layout;
  }
  // The rows of the sub-report's table, from its title to the table's end.
  static std::string Table(const std::string& page, const std::string& title) {
    // The bold tags around the title make the match exact: "Goals" does not find "Goals Allowed".
    // An absent title gives an empty string, on which any check that a name is missing passes, so
    // pair such a check with one that finds a row.
    const size_t start = page.find("<b>" + title + "</b>");
    if (start == std::string::npos) return {};
    return page.substr(start, page.find("</table>", start) - start);
  }

  std::vector<uint32_t> m_games;
};

TEST_F(ConfStatsTest, TeamSubReportsTwoToARowAndTheMiscellaneousAlone) {
  ConfGame(m_north, m_south, 2);
  const struct {
    const char* what;
    std::map<std::string, int> topN;
    const char* layout;
  } cases[] = {
      {"only Goals, closed before the table ends", {{"Goals", 3}}, "[Goals]"},
      {"Goals and the miscellaneous", {{"Goals", 3}, {"Team Miscellaneous", 3}}, "[Goals][Team Miscellaneous*]"},
      {"a per-game partner beside its statistic",
       {{"Shots", 3}, {"Shots Per Game", 3}, {"Fouls", 2}},
       "[Shots|Shots Per Game][Fouls]"},
  };
  // One game serves all the cases, since Include saves the whole choice of sub-reports again
  // before each Write.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Include(1000, c.topN);
    EXPECT_EQ(Layout(Write(1000, "conf_team")), c.layout);
  }
  SetTopN(1000, 3);
  const std::string all = Layout(Write(1000, "conf_team"));
  // Cutting before the first "][" also drops the closing bracket, hence none in the expected text.
  // The 12 rows counted below are eleven of statistics and the miscellaneous one.
  EXPECT_EQ(all.substr(0, all.find("][")), "[Goals|Goals Per Game");
  EXPECT_TRUE(Has(all, "][Red Cards|Red Cards Per Game][Team Miscellaneous*]")) << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), '['), 12);
}

TEST_F(ConfStatsTest, TeamRankingOrdersAndMinimums) {
  // North 4 goals in 2 games, South 1 in 1, Harbor 0 in 1 (allowed 2),
  // the visitor none: no SUM_TEAM row.
  const uint32_t first = ConfGame(m_north, m_south, 2);
  const uint32_t second = ConfGame(m_north, m_teams.m_home, 3);
  // Goals allowed come to 1 for North in 2 games, 1 for South in 1 and 3 for Harbor in 1. North
  // and South tie on the total, where South leads by name from Z to A, but per game North leads
  // with 0.50 against 1.00. That difference tells the two orders apart.
  Stats(first, RosterId(m_north, "9"), {{"G", 1}, {"YC", 1}});
  Stats(first, RosterId(m_south, "9"), {{"G", 1}, {"YC", 3}});
  Stats(first, RosterId(m_south, "1"), {{"GA", 1}});
  Stats(first, RosterId(m_north, "1"), {{"GA", 1}});
  Stats(second, RosterId(m_north, "9"), {{"G", 3}});
  Stats(second, RosterId(m_teams.m_home, "1"), {{"GA", 3}});
  Include(
      1000,
      {{"Goals", 5}, {"Goals Allowed", 5}, {"Goals Allowed Per Game", 5}, {"Yellow Cards", 5}, {"Goals Per Game", 5}});
  std::string page = Write(1000, "conf_team");
  // Looks for each team from the place of the one before, so the result is true only if all of
  // them appear in this order. Other rows may stand between them; an empty table gives false.
  const auto order = [](const std::string& table, std::initializer_list<const char*> teams) {
    size_t at = 0;
    for (const char* team : teams) {
      const size_t found = table.find(Cell(team), at);
      if (found == std::string::npos) return false;
      at = found;
    }
    return true;
  };
  EXPECT_TRUE(order(Table(page, "Goals"), {"North", "South", "Harbor"})) << Table(page, "Goals");
  // A bold tag must reach the page as a tag, not escaped into visible text.
  EXPECT_FALSE(Has(page, "&lt;b&gt;"));
  EXPECT_TRUE(
      Has(Table(page, "Goals"), Cell("North") + Cell("2", "RIGHT") + Cell("4", "RIGHT") + Cell("2.00", "RIGHT")));
  // Fewest goals allowed first; per game lowest first.
  EXPECT_TRUE(order(Table(page, "Goals Allowed"), {"South", "North", "Harbor"})) << Table(page, "Goals Allowed");
  EXPECT_TRUE(order(Table(page, "Goals Allowed Per Game"), {"North", "South", "Harbor"}));
  EXPECT_TRUE(order(Table(page, "Yellow Cards"), {"South", "North", "Harbor"}));

  // A team whose PLAYED is 0 shows 0 per game.
  Sql("UPDATE SUM_TEAM SET PLAYED = 0;");
  // Run is called directly from here because Write would rebuild the team totals and undo the
  // zeroed PLAYED.
  Include(1000, {{"Goals", 5}});
  Run(1000, "conf_team");
  EXPECT_TRUE(Has(Table(Run(1000, "conf_team"), "Goals"),
                  Cell("North") + Cell("0", "RIGHT") + Cell("4", "RIGHT") + Cell("0.00", "RIGHT")));

  // Write brings the real game counts back. North's 4 goals in 2 games are 2.00 and pass the
  // minimum of 1.5; South's 1 in 1 is 1.00 and drops out, from the total as well as from the
  // average.
  Include(1000, {{"Goals", 5}, {"Goals Per Game", 5}}, 1.5f);
  page = Write(1000, "conf_team");
  EXPECT_TRUE(Has(page, "<b>Goals</b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;(Min. 1.5/game)")) << page;
  EXPECT_TRUE(Has(Table(page, "Goals"), Cell("North")));
  EXPECT_FALSE(Has(Table(page, "Goals"), Cell("South")));
  EXPECT_TRUE(Has(Table(page, "Goals Per Game"), Cell("North")));
  EXPECT_FALSE(Has(Table(page, "Goals Per Game"), Cell("South")));
}

TEST_F(ConfStatsTest, TeamGoalsAloneIsTheGoldenPage) {
  const uint32_t game = ConfGame(m_teams.m_home, m_north, 10);
  Stats(game, RosterId(m_teams.m_home, "9"), {{"PLAYED", 1}, {"G", 2}});
  Stats(game, RosterId(m_north, "9"), {{"PLAYED", 1}, {"G", 1}});
  Include(1000, {{"Goals", 3}});
  const std::string page = Write(1000, "conf_team");
  // The comparison is exact, so any change to the markup within the body, even in spacing, needs
  // the golden file changed with it.
  EXPECT_EQ(PageBody(page),
            testing_support::ReadFile(std::filesystem::path(VX_CONF_TEST_DATA) / "conf_team.body.golden.html"));
}

TEST_F(ConfStatsTest, EqualValuesShareARankByName) {
  const uint32_t game = ConfGame(m_north, m_south, 2);
  // Two players with one goal each give both teams 2 goals, and give the individual report four
  // players level on 1.
  for (const uint32_t team : {m_north, m_south}) {
    Stats(game, RosterId(team, "9"), {{"PLAYED", 1}, {"G", 1}});
    Stats(game, RosterId(team, "1"), {{"PLAYED", 1}, {"G", 1}});
  }
  Include(1000, {{"Goals", 3}});
  Include(1001, {{"Goals", 3}});
  // Teams from Z to A, players by "Last, First" from A to Z.
  const std::string teams = Table(Write(1000, "conf_team"), "Goals");
  // South takes rank 1 and North, being level, gets a blank rank cell. The games cell is 1
  // although two players and the TM row each carry PLAYED 1.
  EXPECT_TRUE(Has(teams, Cell("1&nbsp;", "RIGHT") + Cell("South") + Cell("1", "RIGHT") + Cell("2", "RIGHT"))) << teams;
  EXPECT_TRUE(Has(teams, Cell("&nbsp;", "RIGHT") + Cell("North")));
  const std::string players = Table(Write(1001, "conf_indv"), "Goals");
  // All four tied players must be listed although the sub-report asks for the top 3. A missing
  // name gives npos, the largest value, which would still count as sorted in the last place; the
  // check on the last entry rules that out.
  const std::vector<size_t> order = {players.find("Guard, North"), players.find("Guard, South"),
                                     players.find("Striker, North"), players.find("Striker, South")};
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << players;
  EXPECT_EQ(order.back() == std::string::npos, false);
}

TEST_F(ConfStatsTest, IndividualValuesAndGoalkeeping) {
  const uint32_t harbor = m_teams.m_home;
  std::vector<uint32_t> games;
  for (int day = 1; day <= 3; ++day) games.push_back(ConfGame(harbor, m_north, day));
  const uint32_t rivera = RosterId(harbor, "9");
  // Over his three games the player has 2 goals and 1 assist. A goal counts two points and an
  // assist one, so 2 * 2 + 1 = 5 points, and 5 / 3 games gives 1.67.
  Stats(games[0], rivera, {{"PLAYED", 1}, {"G", 2}});
  Stats(games[1], rivera, {{"PLAYED", 1}, {"A", 1}});
  Stats(games[2], rivera, {{"PLAYED", 1}});
  // Young has no game played; the keepers kept goal for 90 minutes and 62:05.
  Stats(games[0], RosterId(harbor, "12"), {{"A", 2}});
  // MINUTES holds seconds: 5400 prints as 90:00 and 3725 as 62:05. The average is goals against
  // per 5400 seconds, so 3 stays 3.00 and 1 * 5400 / 3725 gives 1.45.
  Stats(games[0], RosterId(harbor, "1"), {{"PLAYED", 1}, {"PLAYED_GL", 1}, {"MINUTES", 5400}, {"GA", 3}, {"SV", 4}});
  Stats(games[1], RosterId(harbor, "1"), {{"PLAYED", 1}, {"SV", 7}});
  Stats(games[0], RosterId(m_north, "1"), {{"PLAYED", 1}, {"PLAYED_GL", 1}, {"MINUTES", 3725}, {"GA", 1}});
  // Nine goals would put the pseudo-player above every real one, so the page would show it if the
  // report did not leave it out.
  socreports_testing::AddSeasonStats(games[0], RosterId(harbor, "TM"), 2, {{"G", 9}, {"SV", 9}});
  SetTopN(1001, 5);
  const std::string page = Write(1001, "conf_indv");
  EXPECT_TRUE(Has(Table(page, "Points"), Cell("Rivera, Ana") + Cell("HAR") + Cell("3", "RIGHT") + Cell("2", "RIGHT") +
                                             Cell("1", "RIGHT") + Cell("5", "RIGHT") + Cell("1.67", "RIGHT")))
      << Table(page, "Points");
  EXPECT_TRUE(Has(Table(page, "Assists"),
                  Cell("Young, Lee") + Cell("HAR") + Cell("0", "RIGHT") + Cell("2", "RIGHT") + Cell("0.00", "RIGHT")));
  EXPECT_FALSE(Has(page, "TEAM"));
  const std::string average = Table(page, "Goals Against Average");
  // His row with saves only counts here: two games.
  EXPECT_TRUE(Has(average, Cell("Keeper, Hal") + Cell("HAR") + Cell("2", "RIGHT") + Cell("90:00", "RIGHT") +
                               Cell("3", "RIGHT") + Cell("3.00", "RIGHT")))
      << average;
  EXPECT_TRUE(Has(average, Cell("62:05", "RIGHT") + Cell("1", "RIGHT") + Cell("1.45", "RIGHT")));
  // The lowest average comes first, 1.45 before 3.00.
  EXPECT_LT(average.find("Guard, North"), average.find("Keeper, Hal"));
  // Saves only over the rows kept in goal: 4, not 11.
  EXPECT_TRUE(Has(Table(page, "Saves"), Cell("Keeper, Hal") + Cell("HAR") + Cell("1", "RIGHT") + Cell("4", "RIGHT")))
      << Table(page, "Saves");
  EXPECT_FALSE(Has(Table(page, "Saves"), "Rivera"));
}

TEST_F(ConfStatsTest, IndividualShareOfTheTeamsGames) {
  std::vector<uint32_t> games;
  for (int day = 1; day <= 10; ++day) games.push_back(ConfGame(m_north, m_south, day));
  // Five of ten games is exactly 50 %, which still qualifies; four is 40 %. The player with four
  // games has 8 goals against 5, so when he is missing from the list it is his share of games that
  // removed him, not his goals.
  for (int i = 0; i < 5; ++i) Stats(games[static_cast<size_t>(i)], RosterId(m_north, "9"), {{"PLAYED", 1}, {"G", 1}});
  for (int i = 0; i < 4; ++i) Stats(games[static_cast<size_t>(i)], RosterId(m_north, "1"), {{"PLAYED", 1}, {"G", 2}});
  Include(1001, {{"Goals", 5}});
  const struct {
    float share;
    bool sentence;
    bool fourGamesListed;
  } cases[] = {{0.5f, true, false}, {0.0f, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.share);
    // Loading the settings saved by Include first keeps its choice of sub-reports, so only the
    // share differs between the two cases.
    CTavrixPOConfMainReport definition(1001);
    definition.LoadSettings("");
    definition.SetMinPercentPlayed(c.share);
    definition.SaveSettings("");
    const std::string page = Write(1001, "conf_indv");
    EXPECT_EQ(Has(page, "have played in at least 50.0 % of their team's games.)"), c.sentence) << page;
    EXPECT_TRUE(Has(Table(page, "Goals"), "Striker, North"));
    EXPECT_EQ(Has(Table(page, "Goals"), "Guard, North"), c.fourGamesListed);
  }
}

}  // namespace
