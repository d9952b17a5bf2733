// The game-by-game tables of the fixture's home players over added games.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/reports/print/ReportPlayerChooser.h"
#include "soccer/reports/gamebygame/GameByGame.h"
#include "tests/fixtures/socreports/SeasonReportFixture.h"

namespace {

namespace fs = std::filesystem;
using socreports_testing::Cell;
using socreports_testing::Has;
using socreports_testing::Value;

// Answers the player choice from a script and keeps what it was asked.
class CScriptedChooser : public ITavrixReportPlayerChooser {
 public:
  // Installs itself and keeps the chooser that was there before, which the destructor puts back,
  // so a test that ends early at an assertion does not leave its script in place for the next one.
  CScriptedChooser() : m_previous(Install(this)) {}
  ~CScriptedChooser() override { Install(m_previous); }
  TPlrID SelectPlayer(const std::vector<CTavrixDBPlayerRec>& players, const std::string& title) override {
    m_asked = title;
    m_offered = players.size();
    return m_answer;
  }
  // Left at its default it stands for a cancelled choice, on which the report returns 0.
  TPlrID m_answer;
  std::string m_asked;
  size_t m_offered = 0;

 private:
  ITavrixReportPlayerChooser* m_previous;
};

// Gives the season fixture a player with known figures and reads back his individual page, so that
// each test states only its games, its statistics and the HTML it expects.
class GameByGameTest : public socreports_testing::SeasonReportTest {
 protected:
  // A new home player with one row of statistics in each of the games.
  uint32_t PlayerWithGames(const std::vector<uint32_t>& games,
                           const std::vector<std::initializer_list<std::pair<const char*, int>>>& stats) {
    CTavrixDBPlayerRec player;
    player.m_lTmID = static_cast<int32_t>(m_teams.m_home);
    player.m_sNumber = "30";
    player.m_sLastName = "O'Neil";
    // The apostrophe in the last name and the angle brackets here must reach the page escaped, not
    // as raw markup.
    player.m_sFirstName = "<Jo>";
    EXPECT_EQ(player.AddRecord(), 1);
    // stats[i] belongs to games[i], so stats needs at least as many rows as there are games. With
    // no games the player exists without a row.
    for (size_t i = 0; i < games.size(); ++i)
      socreports_testing::AddSeasonStats(games[i], player.GetAutoNumber(), 1, stats[i]);
    return player.GetAutoNumber();
  }
  std::string Individual(uint32_t player, int reportID = 401) {
    // Runs after the statistics are added and before the report, so that the played table takes
    // them in.
    EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
    {
      std::unique_ptr<CVXSocPOGameByGame> report;
      // Any id but 401 makes the goalkeeper report, and the prefix of the file name follows the
      // same test.
      if (reportID == 401) report = std::make_unique<CVXSocPOGbgIndividual>(reportID);
      else report = std::make_unique<CVXSocPOGbgIndGoalie>(reportID);
      report->SetPlayerForReport(TPlrID(player));
      EXPECT_EQ(report->ExportFile(0, TTmID(m_teams.m_home)), 1);
    }
    return testing_support::ReadFile(m_root.Path() /
                                     ((reportID == 401 ? "gind_" : "gindgoal_") + std::to_string(player) + ".html"));
  }
};

TEST_F(GameByGameTest, TotalsAndAveragesOfThreeGames) {
  // Created from the latest date to the earliest, so the ascending dates checked further down
  // cannot come from the order of creation.
  const std::vector<uint32_t> games = {Game({.day = 3}), Game({.day = 2}), Game({.day = 1})};
  Select(games);
  const uint32_t player = PlayerWithGames(
      games, {{{"PLAYED", 1}, {"G", 2}, {"A", 1}, {"SNOG", 4}}, {{"PLAYED", 1}, {"SNOG", 3}}, {{"PLAYED", 1}, {"SOG", 3}}});
  const std::string page = Individual(player);
  EXPECT_TRUE(Has(page, "<b>#30 O&#39;Neil, &lt;Jo&gt;</b>")) << page;
  EXPECT_TRUE(Has(page, "colspan=17"));
  // Games by date.
  EXPECT_LT(page.find("09/01/2019"), page.find("09/02/2019"));
  EXPECT_LT(page.find("09/02/2019"), page.find("09/03/2019"));
  // The 2 goals and 1 assist make 5 points (2 * 2 + 1), and 4 and 3 of SNOG with 3 of SOG make 10
  // shots.
  EXPECT_TRUE(Has(page, "<b>Total:</b></td>\n" + Value("3") + Value("0") + Value("2") + Value("1") + Value("5") +
                            Value("10")));
  // Totals over the 3 games: 2 / 3 = 0.67, 1 / 3 = 0.33, 5 / 3 = 1.67 and 10 / 3 = 3.33. The first
  // two columns have no average and stay empty.
  EXPECT_TRUE(Has(page, "<b>AVG/GM</b></td>\n" + Cell("") + Cell("") + Cell("0.67", "RIGHT") + Cell("0.33", "RIGHT") +
                            Cell("1.67", "RIGHT") + Cell("3.33", "RIGHT")));
}

// The games differ only by their hour, so a report that grouped its rows by date would merge them
// into one.
TEST_F(GameByGameTest, TwoGamesOnOneDateAreTwoRows) {
  const std::vector<uint32_t> games = {Game({.day = 3, .hour = 10}), Game({.day = 3, .hour = 15})};
  Select(games);
  const std::string page = Individual(PlayerWithGames(games, {{{"PLAYED", 1}}, {{"PLAYED", 1}}}));
  const size_t first = page.find("09/03/2019");
  // Stops when the date is missing, since npos + 1 wraps to 0 and the next search would start
  // again from the top.
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(page.find("09/03/2019", first + 1), std::string::npos);
}

TEST_F(GameByGameTest, APlayerWithoutGamesHasHisTitleAndHeadingsAlone) {
  // Individual still expects ExportFile to return 1 here: having no games is not a failure, and
  // the page is written.
  const std::string page = Individual(PlayerWithGames({}, {}), 402);
  EXPECT_TRUE(Has(page, "colspan=13"));
  EXPECT_TRUE(Has(page, "Save%</th>"));
  EXPECT_FALSE(Has(page, "<b>Total:</b>"));
  EXPECT_FALSE(Has(page, "AVG/GM"));
}

TEST_F(GameByGameTest, TeamReportsListTheirPlayers) {
  // Baker kept goal once without any other goalkeeping figure.
  Sql("UPDATE SEASON SET PLAYED_GL = 1 WHERE PLRID = " + std::to_string(m_teams.Home("14")) + ";");
  const std::string players = Write<CVXSocPOGbgPlayer>(400, "gplr");
  // Every active player by jersey, the team's own row last.
  const size_t keeper = players.find("<b># 1 Keeper, Hal</b>");
  const size_t baker = players.find("<b>#14 Baker, Sam</b>");
  const size_t team = players.find("<b>#TM TEAM");
  // A missing title gives npos, the largest value, so the chain and the check on team together
  // prove that all three titles are there.
  EXPECT_TRUE(keeper < baker && baker < team && team != std::string::npos) << players;
  EXPECT_EQ(players.rfind("<b>#"), team);

  const std::string goalkeepers = Write<CVXSocPOGbgGoalie>(403, "gplrgoal");
  EXPECT_TRUE(Has(goalkeepers, "<b># 1 Keeper, Hal</b>"));
  // PLAYED_GL alone is enough to bring Baker into this report.
  EXPECT_TRUE(Has(goalkeepers, "<b>#14 Baker, Sam</b>"));
  EXPECT_FALSE(Has(goalkeepers, "Rivera"));
}

TEST_F(GameByGameTest, CancelledChoiceWritesNothing) {
  CScriptedChooser chooser;
  CVXSocPOGbgIndividual report(401);
  // No player has been set, so the report asks the chooser, gets the default answer and stops
  // before it makes a file.
  EXPECT_EQ(report.ExportFile(0, TTmID(m_teams.m_home)), 0);
  EXPECT_EQ(chooser.m_asked, "Individual Game by Game");
  EXPECT_EQ(chooser.m_offered, 6u);
  EXPECT_FALSE(fs::exists(m_root.Path() / "gind_0.html"));

  // The same chooser now answers with a player, and the page is named after that player's id.
  chooser.m_answer = TPlrID(m_teams.Home("9"));
  CVXSocPOGbgIndGoalie goalie(402);
  EXPECT_EQ(goalie.ExportFile(0, TTmID(m_teams.m_home)), 1);
  EXPECT_TRUE(Has(testing_support::ReadFile(m_root.Path() / ("gindgoal_" + std::to_string(m_teams.Home("9")) + ".html")),
                  "<b># 9 Rivera, Ana</b>"));
}

}  // namespace
