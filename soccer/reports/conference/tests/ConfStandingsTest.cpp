// The conference standings over the fixture's conference: the records
// counted into CONFSTANDINGS, the ranking and the two schedules.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reports/print/Print.h"
#include "platform/error/Exception.h"
#include "soccer/reports/SocReportFactory.h"
#include "tests/fixtures/socconference/ConferenceFixture.h"

namespace {

using socconference_testing::PageBody;
using socconference_testing::SStandingsRow;
using socreports_testing::Cell;
using socreports_testing::Has;
using socreports_testing::SeasonGame;

// Each test replaces the season's games, runs a standings page and checks the rows of
// CONFSTANDINGS, the page text or both.
class ConfStandingsTest : public socconference_testing::ConferenceReportTest {
 protected:
  // Replaces every game of the season with these, all selected.
  void Games(std::vector<SeasonGame> games, const std::function<void(std::vector<uint32_t>&)>& change = {}) {
    // The period rows go with the games, so no score of an earlier case can be counted in the next
    // one.
    Sql("DELETE FROM COMPETITIONS; DELETE FROM PERIODS;");
    std::vector<uint32_t> ids;
    for (SeasonGame& game : games) ids.push_back(Game(game));
    // The ids stand in the order of the games given, so a test can address ids[1] as its second
    // game. The change is made before the run reads any scores.
    if (change) change(ids);
    Select(ids);
  }
  // A game of type 3, which counts for the conference when both teams belong to it; the first test
  // sets the type to 0 for a non-conference game.
  SeasonGame Conf(uint32_t home, uint32_t visitor, int homeGoals, int visitorGoals, int day = 1) const {
    return {.home = home,
            .visitor = visitor,
            .day = day,
            .homeGoals = homeGoals,
            .visitorGoals = visitorGoals,
            .compType = 3};
  }
};

// Each expected row holds wins, losses, ties, goals for, goals against and forfeits without goals,
// first in the conference and then in all games.
TEST_F(ConfStandingsTest, OneGameCountedByTheSoccerRules) {
  const uint32_t harbor = m_teams.m_home;
  // The home team leads 2-1 but forfeits, so the result is decided as 0-1 while the goals counted
  // stay 2 and 1.
  SeasonGame homeForfeit21 = Conf(harbor, m_north, 2, 1);
  homeForfeit21.forfeit = 1;
  // The forfeiting team is already behind, so the score needs no adjustment.
  SeasonGame homeForfeit03 = Conf(harbor, m_north, 0, 3);
  homeForfeit03.forfeit = 1;
  // Code 2 makes the visitor lose, which turns the 2-2 tie into a home win with both teams' goals
  // kept.
  SeasonGame visitorForfeit = Conf(harbor, m_north, 2, 2);
  visitorForfeit.forfeit = 2;
  // Differs from neverStarted in the status: here the game counts as a forfeit without goals, a
  // number that the winning percentage later takes out of its divisor.
  SeasonGame forfeitWithoutGoals = Conf(harbor, m_north, 0, 0);
  forfeitWithoutGoals.forfeit = 1;
  // At status 2 the forfeit still gives a win and a loss, but neither goals nor a forfeit without
  // goals.
  SeasonGame neverStarted = Conf(harbor, m_north, 0, 0);
  neverStarted.forfeit = 2;
  neverStarted.status = 2;
  // Without a forfeit, a game at status 2 has no result and counts for nobody.
  SeasonGame notStarted = Conf(harbor, m_north, 0, 0);
  notStarted.status = 2;
  SeasonGame nonConference = Conf(harbor, m_north, 3, 1);
  nonConference.compType = 0;
  const struct {
    const char* what;
    SeasonGame game;
    bool dropScores;   // no PERIODS rows
    bool oneTeamRows;  // PERIODS rows of the home team only
    SStandingsRow harbor;
    SStandingsRow north;
  } cases[] = {
      {"home forfeit entered 2-1: a loss with its goals",
       homeForfeit21,
       false,
       false,
       {0, 1, 0, 2, 1, 0, 0, 1, 0, 2, 1, 0},
       {1, 0, 0, 1, 2, 0, 1, 0, 0, 1, 2, 0}},
      {"home forfeit entered 0-3: a loss with its score",
       homeForfeit03,
       false,
       false,
       {0, 1, 0, 0, 3, 0, 0, 1, 0, 0, 3, 0},
       {1, 0, 0, 3, 0, 0, 1, 0, 0, 3, 0, 0}},
      {"visitor forfeit of a tie: the home team wins",
       visitorForfeit,
       false,
       false,
       {1, 0, 0, 2, 2, 0, 1, 0, 0, 2, 2, 0},
       {0, 1, 0, 2, 2, 0, 0, 1, 0, 2, 2, 0}},
      {"forfeit without goals at Complete",
       forfeitWithoutGoals,
       false,
       false,
       {0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
      {"never-started forfeit: no goals, no forfeit without goals",
       neverStarted,
       true,
       false,
       {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
       {0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"a 1-1 tie",
       Conf(harbor, m_north, 1, 1),
       false,
       false,
       {0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0},
       {0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0}},
      {"a non-conference game counts overall only",
       nonConference,
       false,
       false,
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 3, 1, 0},
       {0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 3, 0}},
      {"period rows of one team: left out",
       Conf(harbor, m_north, 2, 0),
       false,
       true,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a game not started: left out",
       notStarted,
       true,
       false,
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // DropScores with a team removes that team's period rows only; without one it removes the rows
    // of the whole game.
    Games({c.game}, [&](std::vector<uint32_t>& ids) {
      if (c.dropScores) DropScores(ids[0]);
      if (c.oneTeamRows) DropScores(ids[0], m_north);
    });
    Run(1002, "conf_stand");
    EXPECT_EQ(Standing(harbor), c.harbor);
    EXPECT_EQ(Standing(m_north), c.north);
  }
}

TEST_F(ConfStandingsTest, TheOutsideTeamsGameCountsOverallForTheConferenceTeamOnly) {
  // Both games are of the conference type, yet the opponent is no conference team, so Harbor's win
  // and North's tie appear in the overall half only.
  Games({Conf(m_teams.m_home, m_outside, 2, 0), Conf(m_outside, m_north, 1, 1)});
  Run(1002, "conf_stand");
  EXPECT_EQ(Standing(m_teams.m_home), (SStandingsRow{0, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(Standing(m_north), (SStandingsRow{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0}));
  // The outside team has no row of its own; -1 stands for that.
  EXPECT_EQ(Standing(m_outside).overWins, -1);
}

TEST_F(ConfStandingsTest, PercentagesAndTheirOrder) {
  const uint32_t harbor = m_teams.m_home;
  const uint32_t valley = m_teams.m_visitor;
  // The visiting Harbor forfeits at 0-0, so South wins a game that counts as a forfeit without
  // goals for both.
  SeasonGame forfeitWin = Conf(m_south, harbor, 0, 0, 5);
  forfeitWin.forfeit = 2;
  // North 2-1-1; South a forfeit win without goals and a loss; the visitor
  // 1-1-1 and Harbor 1-2 with a forfeit loss without goals, both 0.500.
  Games({Conf(m_north, m_south, 2, 0, 1), Conf(m_north, harbor, 3, 1, 2), Conf(valley, m_north, 1, 0, 3),
         Conf(m_north, valley, 1, 1, 4), forfeitWin, Conf(harbor, valley, 2, 1, 6)});
  const std::string page = Run(1002, "conf_stand");
  // The first cell with the name is the one in the standings table, which comes before the
  // schedule.
  const auto row = [&](const std::string& name) { return page.find(Cell(name)); };
  // North: (2 + 0.5) / 4; South: 1 / (1 + 1 - 1).
  EXPECT_TRUE(
      Has(page, Cell("North") + Cell("2", "RIGHT") + Cell("1", "RIGHT") + Cell("1", "RIGHT") + Cell("0.625", "RIGHT")))
      << page;
  EXPECT_TRUE(
      Has(page, Cell("South") + Cell("1", "RIGHT") + Cell("1", "RIGHT") + Cell("0", "RIGHT") + Cell("1.000", "RIGHT")));
  EXPECT_LT(row("South"), row("North"));
  // Equal at 0.500: fewer conference losses first.
  EXPECT_LT(row("North"), row("&lt;b&gt;&amp;&quot;x&quot;"));
  // The visitor has (1 + 0.5) / 3 and Harbor 1 / (1 + 2 - 1), both 0.500 with one win each. One
  // loss against two decides.
  EXPECT_LT(row("&lt;b&gt;&amp;&quot;x&quot;"), row("Harbor"));
}

TEST_F(ConfStandingsTest, EqualPercentagesByWinsLossesOverallAndName) {
  const uint32_t harbor = m_teams.m_home;
  const uint32_t valley = m_teams.m_visitor;
  // All at 0.500 in the conference: North 2-2, the others 1-1; Harbor won
  // outside too; South and the visitor are equal in all.
  Games({Conf(m_north, m_south, 1, 0, 1), Conf(m_north, harbor, 1, 0, 2), Conf(m_south, m_north, 1, 0, 3),
         Conf(valley, m_north, 1, 0, 4), Conf(harbor, valley, 1, 0, 5), Conf(harbor, m_outside, 1, 0, 7)});
  const std::string page = Run(1002, "conf_stand");
  const auto row = [&](const std::string& name) { return page.find(Cell(name)); };
  // Wins are compared before losses: North's two wins put it first although it also has the most
  // losses.
  EXPECT_LT(row("North"), row("Harbor")) << page;
  // Both are 1-1 in the conference, but Harbor is 2-1 overall with its win over the outside team.
  EXPECT_LT(row("Harbor"), row("&lt;b&gt;&amp;&quot;x&quot;"));
  // By the short name, "<" before "S".
  EXPECT_LT(row("&lt;b&gt;&amp;&quot;x&quot;"), row("South"));
}

TEST_F(ConfStandingsTest, ATeamWithoutGamesIsListedWithZeros) {
  // The rows come from the conference's teams and not from the games, so Harbor is listed without
  // playing, and its percentage is 0.000 instead of a division by zero.
  Games({Conf(m_north, m_south, 2, 0)});
  const std::string page = Run(1002, "conf_stand");
  EXPECT_EQ(Standing(m_teams.m_home), (SStandingsRow{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(
      Has(page, Cell("Harbor") + Cell("0", "RIGHT") + Cell("0", "RIGHT") + Cell("0", "RIGHT") + Cell("0.000", "RIGHT")))
      << page;
}

TEST_F(ConfStandingsTest, BothSchedulesNewestFirstPassingOverAGameOfOneTeam) {
  // North's 4-0 win is of type 0, so the schedule must show it without the conference mark.
  SeasonGame outside = Conf(m_north, m_outside, 4, 0, 20);
  outside.compType = 0;
  // ids[1] is the 5-5 game of South and North. Without North's period rows it has only one team's
  // score and must be passed over.
  Games({Conf(m_teams.m_home, m_north, 2, 1, 10), Conf(m_south, m_north, 5, 5, 15), outside},
        [&](std::vector<uint32_t>& ids) { DropScores(ids[1], m_north); });
  const std::string stacked = Run(1002, "conf_stand");
  const size_t schedule = stacked.find("Season Schedule");
  ASSERT_NE(schedule, std::string::npos) << stacked;
  // South is also in the standings above, so its absence can only be checked in the schedule's
  // part of the page.
  const std::string games = stacked.substr(schedule);
  EXPECT_LT(games.find("09/20/2019"), games.find("09/10/2019")) << games;
  EXPECT_FALSE(Has(games, "09/15/2019"));
  EXPECT_FALSE(Has(games, "South"));
  // In the stacked schedule the visitor's row ends after the score, while the home team's row has
  // one more cell: "*" for a conference game, empty for another.
  EXPECT_TRUE(Has(games, Cell("") + Cell("Outsider") + Cell("0") + "</tr>"));
  EXPECT_TRUE(Has(games, Cell("") + Cell("North") + Cell("4") + Cell("")));
  EXPECT_TRUE(Has(games, Cell("") + Cell("North") + Cell("1") + "</tr>"));
  EXPECT_TRUE(Has(games, Cell("") + Cell("Harbor") + Cell("2") + Cell("*")));
  EXPECT_TRUE(Has(stacked, "Note: * denotes a conference game."));

  const std::string oneLine = Run(1003, "conf_standsingle");
  const std::string lines = oneLine.substr(oneLine.find("<B>Season Schedule</B><BR>"));
  // The one-line schedule prints the day in bold, so the order is checked by day 20 against day
  // 10.
  EXPECT_LT(lines.find("<b>20</b>"), lines.find("<b>10</b>")) << lines;
  EXPECT_FALSE(Has(lines, "South"));
}

TEST_F(ConfStandingsTest, BothPagesAreTheGoldenPages) {
  // One decided game and one scoreless tie give both golden pages a win, a loss and ties to show.
  Games({Conf(m_teams.m_home, m_north, 2, 1, 10), Conf(m_south, m_teams.m_visitor, 0, 0, 20)});
  for (const auto& [id, key] : {std::pair{1002, "conf_stand"}, {1003, "conf_standsingle"}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(PageBody(Run(id, key)), testing_support::ReadFile(std::filesystem::path(VX_CONF_TEST_DATA) /
                                                                (std::string(key) + ".body.golden.html")));
  }
}

TEST_F(ConfStandingsTest, AFailingInsertLeavesTheTableAsItWas) {
  Games({Conf(m_north, m_south, 2, 0)});
  Run(1002, "conf_stand");
  // The trigger refuses South's row only, so the run fails in the middle of refilling the table,
  // whichever rows it has already written.
  Sql("CREATE TRIGGER refuse BEFORE INSERT ON CONFSTANDINGS WHEN NEW.TMID = " + std::to_string(m_south) +
      " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  // The result is turned round: a table filled from this game would give North a loss. Games does
  // not touch CONFSTANDINGS, so the rows of the first run are still there.
  Games({Conf(m_south, m_north, 3, 0)});
  // The report is created and exported directly, so that the exception reaches EXPECT_THROW.
  std::unique_ptr<CTavrixPrint> report(CVXSocReportFactory().CreateNewReport(1002));
  EXPECT_THROW(report->ExportFile(0, TTmID(0)), platform::CException);
  // North keeps its 2-0 win and South its loss, which shows that the emptying of the table was
  // rolled back together with the inserts.
  EXPECT_EQ(Standing(m_north), (SStandingsRow{1, 0, 0, 2, 0, 0, 1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(Standing(m_south).confLosses, 1);
}

}  // namespace
