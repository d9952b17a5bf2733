// The single-game highs of the fixture's home team, one of its players and
// all of them over added games.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/app/testing/TestApp.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/highs/High.h"
#include "tests/fixtures/socreports/SeasonReportFixture.h"

namespace {

namespace fs = std::filesystem;
using socreports_testing::Cell;
using socreports_testing::Has;

// Adds games with chosen figures to the season fixture and cuts the pages into the rows of one
// statistic, so that ties can be counted without those of other statistics.
class HighTest : public socreports_testing::SeasonReportTest {
 protected:
  // Games on the first days of September, selected.
  std::vector<uint32_t> Games(int count) {
    std::vector<uint32_t> games;
    for (int day = 1; day <= count; ++day) games.push_back(Game({.day = day}));
    // The reports read only the selected games, so the new games replace the fixture's selection.
    Select(games);
    return games;
  }
  std::string Individual(uint32_t player) {
    {
      CVXSocPOHighIndividual report(501);
      report.SetPlayerForReport(TPlrID(player));
      EXPECT_EQ(report.ExportFile(0, TTmID(m_teams.m_home)), 1);
    }
    return testing_support::ReadFile(m_root.Path() / ("highindividual_" + std::to_string(player) + ".html"));
  }
  // The rows of one statistic: from its label to the next statistic's.
  static std::string Section(const std::string& page, const std::string& label, const std::string& next) {
    const size_t start = page.find(Cell(label));
    // The search for the next label starts at this one, so an earlier match does not count.
    // Without a next label the section runs to the end of the page; without the label itself
    // substr throws.
    return page.substr(start, page.find(Cell(next), start) - start);
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Each search goes on one character after the last match, so the loop always moves forward and
    // ends at npos.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
};

TEST_F(HighTest, TheHighAndTheGamesThatTieIt) {
  // The three ways the rows can end: at a smaller value, at the limit of five rows, and at once
  // when the best is 0.
  const struct {
    const char* what;
    std::vector<int> goals;
    size_t rows;
    const char* value;
  } cases[] = {
      {"three at the best, then less", {3, 2, 3, 3}, 3, "3"},
      {"six tied: five rows", {1, 1, 1, 1, 1, 1}, 5, "1"},
      {"best of 0: the label and the value", {0, 0}, 1, "0"},
  };
  const uint32_t rivera = m_teams.Home("9");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the fixture's rows and those of the previous case, which could otherwise hold a
    // higher value.
    Sql("DELETE FROM SEASON;");
    const std::vector<uint32_t> games = Games(static_cast<int>(c.goals.size()));
    for (size_t i = 0; i < games.size(); ++i)
      socreports_testing::AddSeasonStats(games[i], rivera, 1, {{"PLAYED", 1}, {"G", c.goals[i]}});
    const std::string goals = Section(Individual(rivera), "Goals", "Assists");
    const std::string value = Cell(std::string(c.value) + "&nbsp;&nbsp;", "right");
    EXPECT_EQ(Count(goals, value), c.rows) << goals;
    EXPECT_EQ(Count(goals, "<tr"), c.rows);
    // Every row names an opponent except the single one for a best of 0. The std::string makes
    // this a comparison of text and not of pointers.
    EXPECT_EQ(Count(goals, "vs&nbsp;"), c.value == std::string("0") ? 0u : c.rows);
    // Position 0 shows that the label and the best value stand in the same row, with nothing
    // between them.
    EXPECT_EQ(goals.find(Cell("Goals") + value), 0u) << goals;
  }
}

// The team's row is put once above every player and once among the ties, as the report has to pass
// over it at the start and again inside its loop.
TEST_F(HighTest, PlayerHighsPassOverTheTeamRow) {
  Sql("DELETE FROM SEASON;");
  const std::vector<uint32_t> games = Games(3);
  const auto saves = [&](const std::string& number, size_t game, int count) {
    socreports_testing::AddSeasonStats(games[game], m_teams.Home(number), 1, {{"PLAYED", 1}, {"SV", count}});
  };
  saves("TM", 0, 9);  // the best, but no player's
  saves("1", 1, 5);
  // Ties are sorted by last name, so this row comes after Keeper, and the report must go on past
  // it to reach Young.
  saves("TM", 1, 5);  // between the tied Keeper and Young
  saves("12", 2, 5);
  const std::string page = Write<CVXSocPOHighPlayer>(502, "highplayer");
  const size_t start = page.find(Cell("Saves"));
  ASSERT_NE(start, std::string::npos) << page;
  // Saves is the last statistic of this report, so the rest of the page holds its rows alone.
  const std::string rows = page.substr(start);
  EXPECT_TRUE(Has(rows, "Hal Keeper&nbsp;&nbsp;")) << rows;
  EXPECT_TRUE(Has(rows, "Lee Young&nbsp;&nbsp;"));
  EXPECT_FALSE(Has(rows, "TEAM"));
  // Keeper and Young make two rows of 5; a third would be the team's.
  EXPECT_EQ(Count(rows, Cell("5&nbsp;&nbsp;", "right")), 2u);

  // Only the team's rows: the last one is read.
  Sql("DELETE FROM SEASON WHERE PLRID <> " + std::to_string(m_teams.Home("TM")) + ";");
  // The team's rows come as 9 and then 5. Passing over both runs off the end and returns to the
  // last, so the value shown is 5 and not 9.
  const std::string teamOnly = Write<CVXSocPOHighPlayer>(502, "highplayer");
  EXPECT_TRUE(Has(teamOnly.substr(teamOnly.find(Cell("Saves"))), Cell("5&nbsp;&nbsp;", "right"))) << teamOnly;
}

TEST_F(HighTest, TeamHighsEndWithTheOpponentsFoulsOnTheClipboard) {
  // Named as the data folder already is.
  app_testing::CTestApp app(platform::AppProfile::GetAppName());
  // The report puts each statement on the clipboard only when there is an application, and this
  // window keeps the text for the checks at the end.
  app_testing::CRecordingMainWindow& window = app.MakeMainWindow();
  const std::string page = Write<CVXSocPOHighTeam>(500, "highteam");
  const size_t opponents = page.find("OPPONENTS");
  ASSERT_NE(opponents, std::string::npos) << page;
  // The team's best: 2 goals, the opponents' 1, each against the other.
  EXPECT_TRUE(Has(page.substr(0, opponents), Cell("2&nbsp;&nbsp;", "right") + Cell("&nbsp;&nbsp;", "left") +
                                                 Cell("vs&nbsp;&lt;b&gt;&amp;&quot;x&quot;&nbsp;&nbsp;&nbsp;&nbsp;") +
                                                 Cell("09/14/2019")));
  // The opponents' games are named by the team's opponent in them too.
  const std::string opponentsGoals = page.substr(page.find(Cell("Goals"), opponents));
  EXPECT_EQ(opponentsGoals.find(Cell("Goals") + Cell("1&nbsp;&nbsp;", "right") + Cell("&nbsp;&nbsp;", "left") +
                                Cell("vs&nbsp;&lt;b&gt;&amp;&quot;x&quot;&nbsp;&nbsp;&nbsp;&nbsp;")),
            0u)
      << opponentsGoals;
  // Each query overwrites the clipboard, so it ends with the last one: fouls, the last entry of
  // the list, in the opponents' half of the page.
  EXPECT_TRUE(Has(window.m_clipboard, "SUM(F)")) << window.m_clipboard;
  EXPECT_TRUE(Has(window.m_clipboard, platform::Format("ROSTERS.TMID <> %u", m_teams.m_home)));
}

TEST_F(HighTest, AnotherFormatWritesNothing) {
  CVXSocPOHighTeam team(500);
  CVXSocPOHighPlayer players(502);
  CVXSocPOHighIndividual individual(501);
  // Set beforehand so that the 0 comes from the format and not from a player choice.
  individual.SetPlayerForReport(TPlrID(m_teams.Home("9")));
  // The list's type is spelled out because the three addresses have different types. The calls go
  // through the base class to each report's own ExportFile.
  for (CVXSocPOHigh* report : std::initializer_list<CVXSocPOHigh*>{&team, &players, &individual}) {
    SCOPED_TRACE(report->GetReportID());
    EXPECT_EQ(report->ExportFile(1, TTmID(m_teams.m_home)), 0);
  }
  for (const auto& entry : fs::directory_iterator(m_root.Path()))
    EXPECT_NE(entry.path().extension(), ".html") << entry.path();
}

}  // namespace
