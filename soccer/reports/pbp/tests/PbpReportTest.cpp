// The play-by-play pages of a game entered through the soccer mediator: one
// page a period, read back as rows of cell texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "soccer/reports/pbp/SocPoPbp.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

namespace fs = std::filesystem;
using platform::Format;

constexpr int kPlayByPlay = 200;
// Half an hour and a quarter in seconds, 2700, so that 2 * kHalf is 5400 seconds, the 90:00 at
// which overtime starts.
constexpr int32_t kHalf = 45 * 60;
// The note holds tags and an ampersand, so a page that failed to escape it, or escaped it twice,
// would give a different row.
constexpr char kNote[] = "<i>x</i> & y";
constexpr char kCannotCreate[] = "Unable to Display Play by Play Report:\nUnable To Create All Necessary Files";

// The text of markup: tags dropped, blanks at the ends trimmed.
std::string TextOf(const std::string& markup) {
  // Entities are left as they stand in the page. Escaped text thus shows up as &lt;i&gt;, while a
  // raw tag would vanish from the result and make the comparison fail.
  return platform::Trim(std::regex_replace(markup, std::regex("<[^>]*>"), ""));
}

// The rows of a part of a page, one line a row: its cells' texts joined by
// "|", "[n]" before a cell spanning n columns.
std::vector<std::string> RowsOf(const std::string& part) {
  // The back reference pairs td with td and th with th. The body pattern also matches line breaks,
  // which a plain dot would not, and stops at the first closing tag.
  static const std::regex cell("<t([dh])([^>]*)>([\\s\\S]*?)</t\\1>", std::regex::icase);
  static const std::regex colspan("colspan=\"?([0-9]+)", std::regex::icase);
  std::vector<std::string> rows;
  size_t start = part.find("<tr");
  while (start != std::string::npos) {
    // A row runs up to the next row's start, not to its end tag, because the pages leave some rows
    // unclosed, such as the first row of period links.
    const size_t next = part.find("<tr", start + 3);
    const std::string row = part.substr(start, next == std::string::npos ? std::string::npos : next - start);
    std::vector<std::string> cells;
    for (std::sregex_iterator it(row.begin(), row.end(), cell), end; it != end; ++it) {
      std::smatch span;
      const std::string attributes = (*it)[2];
      std::string text = TextOf((*it)[3]);
      // Only a span other than 1 is marked, so an explicit colspan of 1 reads the same as none.
      if (std::regex_search(attributes, span, colspan) && span[1] != "1") text = "[" + span[1].str() + "]" + text;
      cells.push_back(text);
    }
    // Rows without cells are dropped, such as the frame row that only wraps the nested statistics
    // table.
    if (!cells.empty()) rows.push_back(platform::Join(cells, "|"));
    start = next;
  }
  return rows;
}

// The part of the page from the row holding the text `from` up to the text
// `to` (the end when `to` is not found).
std::string Between(const std::string& page, const std::string& from, const std::string& to) {
  // A missing start text gives an empty part, so the helpers built on this return no rows and the
  // test fails on the comparison.
  size_t start = page.find(from);
  if (start == std::string::npos) return {};
  // The search for the end begins behind the start text, so an earlier match of the end text
  // elsewhere on the page does no harm.
  const size_t end = page.find(to, start + from.size());
  const size_t row = page.rfind("<tr", start);
  const size_t rowEnd = page.rfind("</tr>", start);
  // Step back to the row's start only when that row is still open at the text, meaning no end tag
  // lies between the two. Otherwise the part begins at the text itself.
  if (row != std::string::npos && (rowEnd == std::string::npos || rowEnd < row)) start = row;
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Each test gets its own reports folder below the fixture's temporary root. The folder must exist
// and be set as the target before Export runs, since the page paths read back here point into it.
class PbpReportTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  PbpReportTest() : m_reports(m_root.Path() / "reports") {
    fs::create_directories(m_reports);
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    CVxRegistry().PoSetTargetFolder(m_reports.string(), "");
  }
  // The settings path is global, so it is cleared to keep later tests from using this test's
  // folder.
  ~PbpReportTest() override { platform::AppProfile::SetIniPath({}); }

  // Writes the pages of the open game; the report's file path in m_sFilePath.
  int Export() {
    // Each call builds a new report object, so the goal totals start at zero even when a test
    // exports the same game several times.
    CVXSocPoPbp report(Game()->GetDocument(), kPlayByPlay);
    const int written = report.ExportFile(0, TTmID());
    // The path is taken while the report still exists, and also when the export failed.
    m_sFilePath = report.GetFilePath();
    return written;
  }
  fs::path PagePath(int period) const { return m_reports / Format("pbp_%d.html", period); }
  std::string Page(int period) const { return testing_support::ReadFile(PagePath(period)); }

  // The play table's rows below its headings and rule.
  std::vector<std::string> PlayRows(int period) const {
    // The text (V-H) stands in the second heading row, so the part starts with that row. The end
    // text is the rule that is directly followed by the table of the end-of-period line.
    std::vector<std::string> rows = RowsOf(Between(Page(period), "(V-H)", "<hr/>\n<table"));
    // The two rows skipped are the second heading row and the rule below it. The minimum keeps the
    // iterator in range when the page is missing and there are no rows.
    return {rows.begin() + std::min<size_t>(rows.size(), 2), rows.end()};
  }
  std::string EndLine(int period) const {
    const std::vector<std::string> rows = RowsOf(Between(Page(period), "End of ", "</table>"));
    return rows.empty() ? std::string() : rows.front();
  }
  // The team statistics rows of the period box (headings, visitor, home).
  std::vector<std::string> PeriodBox(int period) const {
    // The line break after the tag is part of the search, because the first page also centres its
    // starters table and a bare tag would find that one first.
    return RowsOf(Between(Page(period), "<center>\n<br/>", "</center>"));
  }
  // Team names and arena with markup. Period 1: both line-ups of two, a
  // home foul, a home goal with a note, a visitor shot. Period 2: the first
  // half's line-ups, a visitor goal, a home goal. Overtime: the home line-up
  // alone and a visitor foul.
  void EnterTwoHalvesAndAnOvertime() {
    Execute(Format("UPDATE TEAMS SET TEAMSHORT = 'Abbots' WHERE TMID = %u", m_visitor));
    Execute(Format("UPDATE TEAMS SET TEAMSHORT = 'X & Y' WHERE TMID = %u", m_home));
    Execute(Format("UPDATE COMPETITIONS SET ARENA = 'Field <1>', CITY = 'Springs', STATE = 'CO' WHERE COMPID = %u",
                   m_comp));
    ASSERT_EQ(Game()->UpdateTeams(), 1);
    ASSERT_TRUE(EnterBothStarters(2));
    // Play times are match seconds: 600 is listed as 10:00.
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
    // The first player is the scorer and the third the assisting one; the middle slot stays empty
    // with 0. The expected row names PLAYER2 as the scorer and Ann KEEPER for the assist.
    CVXSocSegment* goal = Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_homePlayers[1], 0, m_homePlayers[0]}, 1200);
    goal->SetText(kNote);
    ASSERT_TRUE(Enter(goal));
    ASSERT_TRUE(EnterPlay(SOC_PLAY_SHOT, SOC_SUB_WIDE, {m_visitorPlayers[1]}, 1500));

    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    m_mediator.UsePreviousStarters();
    // Times keep counting through the second half, so 3000 seconds is 50:00, five minutes after
    // the break.
    ASSERT_TRUE(EnterPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, {m_visitorPlayers[1]}, 3000));
    ASSERT_TRUE(EnterPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_homePlayers[1]}, 3300));

    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    // Only the home team gets a line-up in overtime, which is the case where the page must leave
    // out the starters altogether.
    ASSERT_TRUE(EnterStarters(Lineup(m_home, 2), 2 * kHalf));
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[0]}, 2 * kHalf + 120));
    // The end entry is a play without a clock, so it must not show up among the rows of page 3.
    ASSERT_TRUE(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 2 * kHalf + 600)));
    ClearLogs();
  }

  // The game's kicks of the shootout: (player, result) in kick order.
  void AddKicks(const std::vector<std::pair<uint32_t, int>>& kicks) {
    // The counter is raised before use, so the first kick is stored with order 1.
    int order = 0;
    for (const auto& [player, result] : kicks)
      Execute(Format("INSERT INTO SHOOTOUT (COMPID, ORD, PLRID, RESULT) VALUES (%u, %d, %u, %d)", m_comp, ++order,
                     player, result));
  }
  // The shootout section of the last page.
  std::vector<std::string> ShootoutRows(int lastPeriod) const {
    // The angle brackets tie the search to the heading cell, so the same word within a longer text
    // would not match.
    return RowsOf(Between(Page(lastPeriod), ">Shootout<", "</table>"));
  }

  fs::path m_reports;
  std::string m_sFilePath;
};

// Covers what each page holds from the title block to the line at the end of the period, with the
// score carried across the three pages.
TEST_F(PbpReportTest, AGameOfTwoHalvesAndAnOvertimeWritesAPageAPeriod) {
  EnterTwoHalvesAndAnOvertime();
  ASSERT_EQ(Export(), 1);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(m_sFilePath, PagePath(1).string()) << "showing the report opens the first period's page";
  for (int period = 1; period <= 3; ++period) {
    const std::string page = Page(period);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << period;
    EXPECT_NE(page.find("<title>\nPlay by Play Report\n\t</title>"), std::string::npos) << period;
    EXPECT_NE(page.find("content = \"Tavrix_Report, Tavrix_SO_Reports, "), std::string::npos) << period;
    EXPECT_NE(page.find("<body style=\"font-family: 'VERDANA';\">"), std::string::npos) << period;
    // The title block's two tables.
    EXPECT_EQ(RowsOf(page.substr(0, page.find("</table>", page.find("</table>") + 1))),
              (std::vector<std::string>{"Play by Play Report", "Abbots vs X &amp; Y|Field &lt;1&gt;",
                                        "Sep 14, 2019|Springs, CO"}))
        << period;
    EXPECT_EQ(page.find("Fall Classic"), std::string::npos) << "no user titles";
    EXPECT_TRUE(platform::EndsWith(page, "</body></HTML>")) << "no credit footer";
  }
  EXPECT_FALSE(fs::exists(PagePath(4)));

  // No line-up and no end entries; visitor plays one column right; the
  // note escaped once; the clock of the stored match time.
  EXPECT_EQ(PlayRows(1), (std::vector<std::string>{
                             "10:00|[2]Foul on   PLAYER2 (XYZ)|",
                             "20:00|[2]GOAL kicked in by   PLAYER2 (XYZ), Assist by Ann KEEPER. &lt;i&gt;x&lt;/i&gt; "
                             "&amp; y|(0-1)",
                             "25:00||Shot Missed by   Player2 (ABC) goes WIDE|",
                         }));
  // The score goes on from page 1: 0-1 becomes 1-1 with the visitor's goal and 1-2 with the home
  // goal, visitor first.
  EXPECT_EQ(PlayRows(2), (std::vector<std::string>{
                             "50:00||GOAL headed in by   Player2 (ABC)|(1-1)",
                             "55:00|[2]GOAL kicked in by   PLAYER2 (XYZ)|(1-2)",
                         }));
  EXPECT_EQ(PlayRows(3), std::vector<std::string>{"92:00||Foul on Bea Goalie (ABC)|"});
  EXPECT_EQ(EndLine(1), "End of First Half (XYZ 1 ABC 0)");
  EXPECT_EQ(EndLine(2), "End of Second Half (XYZ 2 ABC 1)") << "home first";
  EXPECT_EQ(EndLine(3), "End of Overtime 1  (XYZ 2 ABC 1)");
}

TEST_F(PbpReportTest, StartersFirstInATableThenOnOneLineWhenBothTeamsStart) {
  EnterTwoHalvesAndAnOvertime();
  ASSERT_EQ(Export(), 1);
  EXPECT_EQ(RowsOf(Between(Page(1), "<center>", "</center>")),
            (std::vector<std::string>{"[3]ABC Starters", "##|Name|Position", "[3]", "1|Bea Goalie|G", "2|Player2|D",
                                      "[3]XYZ Starters", "##|Name|Position", "[3]", "1|Ann KEEPER|G", "2|PLAYER2|D"}));
  // The second page has the short form, one row a team with last names only, where the first page
  // lists number, name and position.
  EXPECT_EQ(RowsOf(Between(Page(2), "<table border=0 CELLPADDING", "</table>")),
            (std::vector<std::string>{"ABC Starters:|Goalie, Player2", "XYZ Starters:|KEEPER, PLAYER2"}));
  EXPECT_EQ(Page(3).find("Starters"), std::string::npos) << "the visitor has no line-up in overtime";
}

TEST_F(PbpReportTest, PeriodBoxesSumThroughTheirPeriodAndLinkEveryPage) {
  EnterTwoHalvesAndAnOvertime();
  ASSERT_EQ(Export(), 1);
  // Shots, SOG, G, AST, CK, PKM, PKA, FL, YC, RC, BLK, GA, SV.
  const std::string headings = "|Shots|SOG|G|AST|CK|PKM|PKA|FL|YC|RC|BLK|GA|SV";
  // ABC's wide shot counts as a shot but not as SOG. XYZ's goal counts as a shot, a SOG, a goal
  // and an assist, and gives ABC its one goal against.
  EXPECT_EQ(PeriodBox(1), (std::vector<std::string>{headings, "[14]", "ABC|1|0|0|0|0|0|0|0|0|0|0|1|0",
                                                    "XYZ|1|1|1|1|0|0|0|1|0|0|0|0|0"}));
  // One goal each in the second half is added to page 1: ABC goes from 1 shot and no goal to 2 and
  // 1, and its goals against rise from 1 to 2.
  EXPECT_EQ(PeriodBox(2), (std::vector<std::string>{headings, "[14]", "ABC|2|1|1|0|0|0|0|0|0|0|0|2|0",
                                                    "XYZ|2|2|2|1|0|0|0|1|0|0|0|1|0"}));
  // Overtime brings only a visitor foul, so FL of ABC is the single value that differs from page
  // 2.
  EXPECT_EQ(PeriodBox(3), (std::vector<std::string>{headings, "[14]", "ABC|2|1|1|0|0|0|0|1|0|0|0|2|0",
                                                    "XYZ|2|2|2|1|0|0|0|1|0|0|0|1|0"}));
  for (int period = 1; period <= 3; ++period) {
    const std::string page = Page(period);
    // The raw markup is compared here because RowsOf drops the tags and with them the link
    // targets.
    EXPECT_NE(page.find("<tr>\n<td nowrap  align=CENTER valign=TOP><FONT SIZE=2><b><a href = pbp_1.html>First "
                        "Half</a></b></td>\n<td nowrap  align=CENTER valign=TOP><FONT SIZE=2><b><a href = "
                        "pbp_2.html>Second Half</a></b></td>\n<tr align=LEFT>\n<td nowrap  align=CENTER "
                        "valign=TOP><FONT SIZE=2><b><a href = pbp_3.html>Overtime 1 </a></b></td>\n</tr></table>"),
              std::string::npos)
        << "regulation links in one row, overtime in a second\n"
        << page;
  }
}

// The cases share one game of two periods, so page 2 is the last one. In the first case the home
// team makes 2 of 3 and the visitor 1 of 3. In the third, results 3 and 7 are listed but not
// counted as attempts, which leaves ABC at 1/1.
TEST_F(PbpReportTest, TheLastPageCarriesTheShootout) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> kicks;  // (player: home > 0, visitor < 0, index + 1), result
    std::vector<std::string> rows;
  } const cases[] = {
      {"home wins", {{1, 2}, {-1, 1}, {2, 2}, {-2, 2}, {3, 1}, {-3, 1}},
       {"Shootout", "[5]", "XYZ   PLAYER2 makes the shot.", "ABC   Player2 misses the shot.",
        "XYZ   PLAYER3 makes the shot.", "ABC   Player3 makes the shot.", "XYZ   PLAYER4 misses the shot.",
        "ABC   Player4 misses the shot.", "XYZ wins (2/3) over ABC (1/3)", "[5]"}},
      {"equal made kicks: no winner",
       {{1, 2}, {-1, 2}},
       {"Shootout", "[5]", "XYZ   PLAYER2 makes the shot.", "ABC   Player2 makes the shot.", "[5]"}},
      {"a kick not needed is no attempt",
       {{-1, 2}, {1, 1}, {-2, 3}, {-3, 7}},
       {"Shootout", "[5]", "ABC   Player2 makes the shot.", "XYZ   PLAYER2 misses the shot.",
        "ABC   Player3 did not need to participate in the shootout.", "ABC   Player4 UNKNOWN",
        "ABC wins (1/1) over XYZ (0/1)", "[5]"}},
      {"no kicks: the heading and the two rules", {}, {"Shootout", "[5]", "[5]"}},
  };
  ASSERT_TRUE(EnterBothStarters(2));
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  for (const Case& c : cases) {
    // The kicks of the case before are removed first, as all cases use the same game.
    Execute(Format("DELETE * FROM SHOOTOUT WHERE COMPID = %u", m_comp));
    std::vector<std::pair<uint32_t, int>> kicks;
    // The sign picks the team and the number is used directly as the index: 1 is m_homePlayers[1],
    // shown as PLAYER2, and -1 is the visitor's player at the same index. Index 0 cannot be given
    // this way, since zero has no sign.
    for (const auto& [who, result] : c.kicks)
      kicks.emplace_back(who > 0 ? m_homePlayers[who] : m_visitorPlayers[-who], result);
    AddKicks(kicks);
    ASSERT_EQ(Export(), 1) << c.name;
    EXPECT_EQ(ShootoutRows(2), c.rows) << c.name;
    EXPECT_EQ(Page(1).find("Shootout"), std::string::npos) << c.name;
  }

  // This comes after the cases because the table is gone for the rest of the test. The export must
  // still succeed, just without the section.
  Execute("DROP TABLE SHOOTOUT");
  ASSERT_EQ(Export(), 1);
  EXPECT_EQ(Page(2).find("Shootout"), std::string::npos) << "a season without the table";
}

TEST_F(PbpReportTest, ClocksOfAHundredMinutesOrMoreAreListed) {
  SetRules("CountUpOrDown=1\r\n");
  ASSERT_TRUE(EnterBothStarters(2));
  // With the period already there this makes four: two halves and two overtimes, so the goal below
  // falls on page 4.
  for (int period = 2; period <= 4; ++period) ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  // The second overtime runs from the hundredth minute.
  ASSERT_TRUE(EnterPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_visitorPlayers[1]}, 100 * 60 + 5));
  ASSERT_EQ(Export(), 1);
  EXPECT_EQ(PlayRows(4), std::vector<std::string>{"100:05||GOAL kicked in by   Player2 (ABC)|(1-0)"});
  EXPECT_EQ(EndLine(4), "End of Overtime 2  (XYZ 0 ABC 1)");
}

TEST_F(PbpReportTest, APageThatCannotBeOpenedStopsTheReportAndKeepsTheEarlierPages) {
  EnterTwoHalvesAndAnOvertime();
  // A folder of that name keeps the page file from being opened. The failure thus comes in the
  // middle of the report, after page 1 and before page 3.
  fs::create_directories(PagePath(2));  // a folder where the page should be
  EXPECT_EQ(Export(), 0);
  // One box is expected for the whole report, not one for each page that is left out.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kCannotCreate});
  EXPECT_EQ(m_prompt->m_boxes.front().buttons & platform::MB_ICONMASK, platform::MB_ICONERROR);
  EXPECT_TRUE(platform::EndsWith(Page(1), "</body></HTML>")) << "the first page is whole";
  EXPECT_FALSE(fs::exists(PagePath(3)));
}

// Both a document without periods and no document at all count as failures, each with the same
// error box, and neither leaves a file in the folder.
TEST_F(PbpReportTest, AGameWithoutPeriodsOrDocumentWritesNoPage) {
  EXPECT_EQ(Export(), 0);
  CVXSocPoPbp withoutDocument(nullptr, kPlayByPlay);
  EXPECT_EQ(withoutDocument.ExportFile(0, TTmID()), 0);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kCannotCreate, kCannotCreate}));
  EXPECT_TRUE(fs::is_empty(m_reports));
}

}  // namespace
