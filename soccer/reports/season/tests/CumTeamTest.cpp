// The team statistics of the fixture's home team against its opponents.
#include <gtest/gtest.h>

#include <string>

#include "soccer/reports/season/CumTeam.h"
#include "tests/fixtures/socreports/SeasonReportFixture.h"

namespace {

using socreports_testing::Cell;
using socreports_testing::Has;

// Each statistic is checked as a pair, the team's figure and its opponents' figure, so swapped
// columns fail as well as wrong sums.
class CumTeamTest : public socreports_testing::SeasonReportTest {
 protected:
  std::string Write() { return SeasonReportTest::Write<CVXSocPOCumTeam>(304, "sTeam"); }
  // The row is closed on both sides, so it matches only with exactly these three cells.
  static std::string Row(const std::string& label, const std::string& team, const std::string& opponents) {
    return "<tr align=LEFT>\n" + Cell(label) + Cell(team, "RIGHT") + Cell(opponents, "RIGHT") + "</tr>";
  }
};

TEST_F(CumTeamTest, ShotsAndRatesOfTheFixtureGame) {
  const std::string page = Write();
  // Harbor: 2 goals of 10 shots, 4 on goal; the visitor 1 of 6, 4 on goal.
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Goals-Shot Attempts", "2-10", "1-6"))) << page;
  // 2 / 10 is .200 and 1 / 6 rounds to .167; below one, a blank stands in place of the leading
  // zero.
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Shot Pct", " .200", " .167")));
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Shots On Goal-Attempts", "4-10", "4-6")));
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Goals/Game", "2.0", "1.0")));
  EXPECT_TRUE(Has(page, Row("PENALTY KICKS", "0-0", "0-0")));
  // The section heading is a row of one cell, without figures.
  EXPECT_TRUE(Has(page, "<tr align=LEFT>\n" + Cell("PENALTIES") + "</tr>"));
  EXPECT_TRUE(Has(page, "<th align=RIGHT><FONT SIZE=2>Harbor</th>"));
}

TEST_F(CumTeamTest, RatesAndGamesOfALongerSeason) {
  // 12 goals in 45 shots over 8 games, the fixture game's statistics replaced.
  Sql("DELETE FROM SEASON;");
  // Four days with 3 goals make 12, and five days with 9 shots make 45. Over 8 games that is 12 /
  // 45 = .267, 12 / 8 = 1.5 and 45 / 8 = 5.625, shown as 5.6.
  std::vector<uint32_t> games;
  for (int day = 1; day <= 8; ++day) {
    games.push_back(Game({.day = day}));
    socreports_testing::AddSeasonStats(games.back(), m_teams.Home("9"), 1,
                                       {{"PLAYED", 1}, {"G", day <= 4 ? 3 : 0}, {"SNOG", day <= 5 ? 9 : 0}});
  }
  Select(games);
  std::string page = Write();
  // The opponents have no statistics in these games: zeros.
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Goals-Shot Attempts", "12-45", "0-0"))) << page;
  // Without shots the percentage is a plain "0", while the per-game rates below keep their decimal
  // as "0.0".
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Shot Pct", " .267", "0")));
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Goals/Game", "1.5", "0.0")));
  EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Shots/Game", "5.6", "0.0")));

  // A rate of one keeps its leading digit.
  Sql("UPDATE SEASON SET G = SNOG;");
  EXPECT_TRUE(Has(Write(), Row("&nbsp;&nbsp;Shot Pct", "1.000", "0")));
}

TEST_F(CumTeamTest, AttendanceBySite) {
  CTavrixDBTeamRec other;
  other.m_sTeamShort = "Others";
  // The team is stored before the cases are built, because one of them takes its id.
  ASSERT_EQ(other.AddRecord(), 1);
  // Averages are whole numbers: 2500 / 2 is 1250 and 1000 / 3 shows as 333. In the last case the
  // opponents' total of 100 is 70 away plus 30 neutral, and the 1000 of the game not started
  // appears nowhere.
  const struct {
    const char* what;
    std::vector<socreports_testing::SeasonGame> games;
    const char* total;
    const char* awayTotal;
    const char* home;
    const char* away;
    const char* neutral;
  } cases[] = {
      {"two at home", {{.attendance = 1500}, {.attendance = 1000}}, "2500", "0", "2-1250", "0-0", "0-0"},
      {"three at home", {{.attendance = 300}, {.attendance = 300}, {.attendance = 400}}, "1000", "0", "3-333", "0-0",
       "0-0"},
      {"a game of two other teams counts away, a neutral one neutral, one not started not at all",
       {{.home = other.m_ulTmID, .attendance = 70},
        {.location = 1, .attendance = 30},
        {.status = 2, .attendance = 1000}},
       "0", "100", "0-0", "1-70", "1-30"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint32_t> games;
    for (const auto& game : c.games) games.push_back(Game(game));
    // The selection names this case's games alone, so games stored by earlier cases do not add to
    // the sums.
    Select(games);
    const std::string page = Write();
    EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Total:", c.total, c.awayTotal))) << page;
    EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Home games-Avg/Game", c.home, c.away)));
    // Neutral games are reported in the second column; the first holds a dash in each case.
    EXPECT_TRUE(Has(page, Row("&nbsp;&nbsp;Neutral site-Avg/Game", "-", c.neutral)));
  }
}

}  // namespace
