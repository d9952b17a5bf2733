// The season results of the fixture's home team: one row per selected game
// by date with its marks, the attendance by site and the notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/competitions/CompetitionStatus.h"
#include "engine/database/teams/TeamRec.h"
#include "soccer/reports/season/SeasonResults.h"
#include "tests/fixtures/socreports/SeasonReportFixture.h"

namespace {

using socreports_testing::Cell;
using socreports_testing::Has;
using socreports_testing::SeasonGame;

// The alignments of the detailed report's 17 cells.
constexpr const char* kDetailedAligns[] = {"LEFT",  "LEFT",   "LEFT",   "LEFT",  "CENTER", "LEFT",
                                           "CENTER", "CENTER", "LEFT",  "LEFT",  "LEFT",   "RIGHT",
                                           "CENTER", "CENTER", "RIGHT", "CENTER", "RIGHT"};

// The marks are checked on the detailed report, which has the start time and site columns too;
// order, summary and conference filter are checked on report 302.
class SeasonResultsTest : public socreports_testing::SeasonReportTest {
 protected:
  // Report 302 is paired with "sSched", another id with "sSchedDet".
  std::string Write(int reportID) {
    return SeasonReportTest::Write<CVXSocPOSeasonResults>(reportID, reportID == 302 ? "sSched" : "sSchedDet");
  }
};

TEST_F(SeasonResultsTest, OneGameRowShowsItsMarks) {
  // The visitor's short name contains markup characters, and the page must show them escaped.
  // Unescaped, the name would become part of the table's HTML.
  const std::string visitor = "&lt;b&gt;&amp;&quot;x&quot;";
  // Each case lists exactly 17 cells, since they are paired by index with kDetailedAligns. Win,
  // loss and tie have a column each: "Wf", "L" and "T" stand in the first, second and third of
  // them, and a game not started leaves all three empty. The score and record are those expected
  // for the reported team: at the visitor's site, 1 and 2 goals read "1-2" with an L.
  const struct {
    const char* what;
    SeasonGame game;
    // Date to Record, then the detailed report's site, then attendance; a
    // text left empty is stored as a blank.
    std::vector<std::string> cells;
  } cases[] = {
      {"conference forfeit win",
       {.month = 9, .day = 20, .hour = 10, .homeGoals = 1, .forfeit = 2, .attendance = 300, .compType = 3,
        .arena = "<i>x</i> & y", .homeRecord = "5-1-0", .visitorRecord = "x"},
       {"09/20/2019", "10:00 am", "* ", "h", "&nbsp;", visitor, "1-0", "&nbsp;", "Wf", "", "", "5-1-0", "&nbsp;",
        "&nbsp;", "&lt;i&gt;x&lt;/i&gt; &amp; y", "&nbsp;", "300"}},
      {"two overtimes lost at the visitor's site, the roles swapped",
       {.month = 10, .day = 2, .hour = 12, .minute = 5, .homeGoals = 1, .visitorGoals = 2, .overtimes = 2,
        .location = 2, .homeRecord = "1-1-0", .visitorRecord = "y"},
       {"10/02/2019", "12:05 pm", "", "a", "&nbsp;", visitor, "1-2", "2OT", "", "L", "", "1-1-0", "&nbsp;", "&nbsp;", " ",
        "&nbsp;", "0"}},
      {"one overtime tied at a neutral site, in the evening",
       {.month = 10, .day = 3, .hour = 19, .minute = 5, .homeGoals = 1, .visitorGoals = 1, .overtimes = 1,
        .location = 1},
       {"10/03/2019", "7:05 pm", "", "n", "&nbsp;", visitor, "1-1", "OT", "", "", "T", " ", "&nbsp;", "&nbsp;", " ",
        "&nbsp;", "0"}},
      {"not started, no start time",
       {.month = 10, .day = 4, .hour = -1, .status = CS_NOT_STARTED, .attendance = 50},
       {"10/04/2019", "", "", "h", "&nbsp;", visitor, "0-0", "&nbsp;", "", "", "", " ", "&nbsp;", "&nbsp;", " ",
        "&nbsp;", "50"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t game = Game(c.game);
    // A negative hour marks the case without a start time. The column is set to NULL before the
    // page is written, and the time cell must then be empty.
    if (c.game.hour < 0) Sql("UPDATE COMPETITIONS SET STARTTIME = NULL WHERE COMPID = " + std::to_string(game) + ";");
    // With one game selected, both the row and the forfeit note below depend on this case alone.
    Select({game});
    std::string row = "<tr>\n";
    for (size_t i = 0; i < c.cells.size(); ++i) row += Cell(c.cells[i], kDetailedAligns[i]);
    // The closing tag makes an extra cell at the end of the row fail the match.
    row += "</tr>";
    const std::string detailed = Write(303);
    EXPECT_TRUE(Has(detailed, row)) << row << "\n" << detailed;
    // The note is tied to the listed games: it must appear for the forfeit case and be absent for
    // the others.
    EXPECT_EQ(Has(detailed, " denotes a forfeited game."), c.game.forfeit != 0);
  }
}

// Games are stored and selected out of date order, so neither the order of their ids nor that of
// the selection can produce the expected page.
TEST_F(SeasonResultsTest, GamesComeByDateAndPlayedGamesMakeTheSummary) {
  const uint32_t later = Game({.month = 10, .day = 6, .attendance = 4});
  const uint32_t earlier = Game({.month = 10, .day = 5, .attendance = 3});
  // This game must be listed first by its date, yet its attendance of 50 must stay out of the
  // summary.
  const uint32_t notStarted = Game({.month = 10, .day = 1, .status = CS_NOT_STARTED, .attendance = 50});
  const uint32_t neutral = Game({.month = 10, .day = 7, .location = 1, .attendance = 10});
  Select({neutral, later, earlier, notStarted});
  const std::string page = Write(302);
  const size_t first = page.find("10/01/2019");
  const size_t second = page.find("10/05/2019");
  const size_t third = page.find("10/06/2019");
  const size_t fourth = page.find("10/07/2019");
  EXPECT_TRUE(first < second && second < third && third < fourth) << page;

  // Averages drop the fraction: at home (3 + 4) / 2 = 3.5 shows as 3, and in total 17 / 3 = 5.67
  // shows as 5.
  const auto summary = [](const char* label, const char* games, const char* total, const char* average) {
    return "<tr>\n" + Cell(label) + Cell(games, "RIGHT") + Cell(total, "RIGHT") + Cell(average, "RIGHT") + "</tr>";
  };
  EXPECT_TRUE(Has(page, summary("Home", "2", "7", "3"))) << page;
  EXPECT_TRUE(Has(page, summary("Away", "0", "0", "0")));
  EXPECT_TRUE(Has(page, summary("Neutral", "1", "10", "10")));
  EXPECT_TRUE(Has(page, summary("Total", "3", "17", "5")));
  EXPECT_FALSE(Has(page, " denotes a forfeited game."));
  EXPECT_TRUE(Has(page, Cell("Note:") + Cell("*", "CENTER") + Cell(" denotes a conference game.")));
}

TEST_F(SeasonResultsTest, ColumnsAndRuleOfBothReports) {
  // The rule is wider than the count of heading cells: it spans 15 columns under 13 headings and
  // 20 under 17.
  const struct {
    int id;
    size_t headings;
    const char* rule;
  } cases[] = {{302, 13, "colspan=15"}, {303, 17, "colspan=20"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string page = Write(c.id);
    // The heading row is found by going back from its Date text to the nearest row start.
    const size_t start = page.rfind("<tr>\n", page.find("<b>Date</b>"));
    const size_t end = page.find("</tr>", start);
    const std::string headings = page.substr(start, end - start);
    size_t cells = 0;
    // Each opening "<td" counts as one cell; the search resumes one character after the last match
    // so that it moves on.
    for (size_t at = headings.find("<td"); at != std::string::npos; at = headings.find("<td", at + 1)) ++cells;
    EXPECT_EQ(cells, c.headings) << headings;
    // Looking at just the 200 characters after the headings requires the rule to follow them
    // directly.
    EXPECT_TRUE(Has(page.substr(end, 200), c.rule)) << page.substr(end, 200);
    // One row of the fixture game with as many cells.
    const size_t row = page.rfind("<tr>\n", page.find("09/14/2019"));
    const std::string game = page.substr(row, page.find("</tr>", row) - row);
    cells = 0;
    for (size_t at = game.find("<td"); at != std::string::npos; at = game.find("<td", at + 1)) ++cells;
    EXPECT_EQ(cells, c.headings) << game;
  }
}

TEST_F(SeasonResultsTest, ConferenceReportsListOnlyTheTeamsGames) {
  CTavrixDBTeamRec other;
  other.m_sTeamShort = "Others";
  ASSERT_EQ(other.AddRecord(), 1);
  // This game has another team as its home team, so nothing but the selection links it to the
  // reported team.
  const uint32_t theirs = Game({.home = other.m_ulTmID, .day = 2});
  Select({m_comp, theirs});
  // Without a report group the selection is taken as it is, and the other team's game is listed.
  EXPECT_TRUE(Has(Write(302), "09/02/2019"));
  uint32_t conference = 2;
  // The group is set between the two writes, so the same selection must now lose the other team's
  // game and keep the team's own.
  m_settings.PoSetSelReportGroup(&conference, "");
  const std::string page = Write(302);
  EXPECT_FALSE(Has(page, "09/02/2019"));
  EXPECT_TRUE(Has(page, "09/14/2019"));
}

}  // namespace
