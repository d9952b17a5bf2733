/*
 * Checks the index pages that link the reports of a run: the style sheet, a team's index, a
 * conference's index and the plain list for other runs. A test adds games and reports through the
 * fixture, calls BuildBoxInfo where the games table matters, exports a page and compares the file
 * with the text expected of it. BuildBoxInfo works on the reports added so far, so it comes after
 * them and before the export. The recording window tells whether a page was also opened, and the
 * recorded prompts tell which error was reported. The remaining tests cover the target folder and
 * the building of paths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"
#include "engine/reports/index/tests/ReportIndexFixture.h"

namespace report_index_testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDocumentType =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
    "\"http://www.w3.org/TR/html4/loose.dtd\">\n";
// The style sheet is linked by its bare name, so it has to lie in the same folder as the pages.
constexpr const char* kHead =
    "<html><head><meta charset=\"utf-8\"><title>Report Index</title>"
    "<link rel=\"stylesheet\" href=\"style.css\"></head><body>\n";
// The picture is embedded as a data address, so the page needs no image file. Inside it %3C, %3E
// and %23 stand for the angle brackets and the number sign.
constexpr const char* kBottom =
    "<div class=\"bottom\"><a href=\"https://tavrix.corvalen.example\">"
    "<img src=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='150' height='24'%3E"
    "%3Ctext x='2' y='18' font-family='Verdana' font-size='14' fill='%23555'%3ETavrix by Corvalen"
    "%3C/text%3E%3C/svg%3E\" alt=\"Tavrix by Corvalen\"></a></div>\n";

TEST_F(ReportIndexTest, StyleSheetEqualsTheReference) {
  ASSERT_EQ(m_index.ExportStylesheet(), 1);
  const std::string reference = testing_support::ReadFile(fs::path(REPORT_INDEX_DATA) / "style.css");
  // Guards the comparison below: if both reads came back empty, they would still be equal.
  EXPECT_EQ(reference.size(), 1101u);
  EXPECT_EQ(Page("style.css"), reference);
}

// The games of XYZ (home team of the fixture) in the order their reports are
// added: an undated game, two games of one day and time (the forfeit's
// report first), a game of another pair of teams, a forfeit won away and a tie.
TEST_F(ReportIndexTest, TeamIndexListsGroupsGenresAndTheGamesTable) {
  const uint32_t other = AddTeam("CCC").m_ulTmID;
  // Both names hold characters that have to be escaped in the page; the quote in the second also
  // passes through SQL on the way in.
  SetShortName(m_home, "XYZ <b>&\"x\"");
  SetShortName(m_visitor, "O'Neil & Sons");
  // Titles are trimmed and escaped, and a blank one leaves no line. The heading therefore has two
  // titles, followed by the team's short name.
  SetTitles({"Fall Classic", "  Title <2> ", " "});
  const uint32_t undated = AddUndatedGame(m_home, m_visitor);
  // The home team forfeits and has the lower score, so its row shows "Lf" in the column behind the
  // score.
  const uint32_t forfeitLost = AddGame(m_home, m_visitor, 2019, 10, 5, 19, 5, 0, 1, 2, CTavrixDBCompRec::FFT_HOME);
  // Type 3 is what earns the asterisk in the table; the other games keep the fixture's default
  // type 2.
  const uint32_t conference = AddGame(m_home, m_visitor, 2019, 10, 5, 19, 5, 2, 1, 3);
  const uint32_t elsewhere = AddGame(other, m_visitor, 2019, 9, 1, 12, 0, 3, 0);
  // Here XYZ is the visitor and the home side forfeits. The row shows "a" for away, "Wf", and the
  // score turned round to put the team's own first: a stored 0 to 1 becomes 1-0.
  const uint32_t forfeitWon = AddGame(m_visitor, m_home, 2019, 9, 14, 13, 0, 0, 1, 2, CTavrixDBCompRec::FFT_HOME);
  const uint32_t tie = AddGame(m_home, m_visitor, 2019, 10, 12, 10, 0, 1, 1);

  using C = TestCatalogue;
  AddReport(C::kOfficial, undated, m_home);
  // Added before the report of the conference game at the same day and time. Neither game sorts
  // before the other by date, so this order decides and the forfeit comes first.
  AddReport(C::kShort, forfeitLost, m_home);
  AddReport(C::kBox, conference, m_home);
  AddReport(C::kOfficial, conference, m_home);
  // Belongs to another team, so the game is in the box list but not in the table of XYZ.
  AddReport(C::kBox, elsewhere, other);
  AddReport(C::kBox, forfeitWon, m_home);
  AddReport(C::kBox, tie, m_home);
  AddReport(C::kRosterReport, 0, m_home);
  // The totals are added with B before A and stay so within their subsection. The leaders are
  // added before the stats but come last, because the genre is compared first.
  AddReport(C::kTotalsB, 0, m_home);
  AddReport(C::kLeaders, 0, m_home);
  AddReport(C::kStats, 0, m_home);
  AddReport(C::kTotalsA, 0, m_home);
  // Neither this report nor the next one reaches the page: the first is another team's, and the
  // second has team 0, which also leaves the Conference group without a section.
  AddReport(C::kStats, 0, m_visitor);
  AddReport(C::kStandings, 0, 0);
  m_index.BuildBoxInfo();

  std::vector<int> order;
  // The list covers all teams and runs by date and time, from 1 September to 12 October, with the
  // undated game at the end although its report was added first.
  for (const BOXINFO& box : m_index.GetBoxInfo()) order.push_back(box.nCompID);
  EXPECT_EQ(order, (std::vector<int>{static_cast<int>(elsewhere), static_cast<int>(forfeitWon),
                                     static_cast<int>(forfeitLost), static_cast<int>(conference),
                                     static_cast<int>(tie), static_cast<int>(undated)}));

  // With 0 as the second argument the file name carries the team's number and the page is not
  // opened.
  ASSERT_EQ(m_index.ExportTeamIndex(m_home, 0), 1);
  const std::string opponent = "<td>O&#39;Neil &amp; Sons</td>";
  // The middle number adds up the bits of the game's reports: 4 for the forfeit lost with its
  // short box, 3 for the conference game with two reports, 2 for the undated one, 1 for the
  // others.
  const std::string box = "<td>%u:%u:" + std::to_string(m_home) + "</td></tr>\n";
  // Each row puts the mark of a win before the score and that of a loss behind it, so a tie leaves
  // both cells empty. The undated game has empty date and time cells and, lacking period scores,
  // shows 0-0.
  const std::string expected =
      std::string(kDocumentType) + kHead +
      "<h1>Fall Classic<br>\nTitle &lt;2&gt;<br>\nXYZ &lt;b&gt;&amp;&quot;x&quot;</h1>\n"
      "<div class=\"section\">\n<div class=\"header\">Common</div>\n<div class=\"content\">\n"
      "<a class=\"link\" href=\"r1_0.html\">Roster</a>\n"
      "<div class=\"clear\"></div></div></div>\n"
      "<div class=\"section\">\n<div class=\"header\">Season</div>\n<div class=\"content\">\n"
      "<a class=\"link\" href=\"r300_0.html\">Stats</a>\n"
      "<div class=\"subsection\">\n<div class=\"subheader\">Totals</div>\n<div class=\"content\">\n"
      "<a class=\"link\" href=\"r302_0.html\">Totals B</a>\n"
      "<a class=\"link\" href=\"r301_0.html\">Totals A</a>\n"
      "<div class=\"clear\"></div></div></div>\n"
      "<a class=\"link\" href=\"r303_0.html\">Leaders</a>\n"
      "<div class=\"clear\"></div></div></div>\n"
      "<div class=\"section\">\n<div class=\"header\">Games</div>\n<div class=\"content\">\n"
      "<table cellspacing=\"1\">\n<tr><th rowspan=\"2\">Date</th><th rowspan=\"2\">Time</th>"
      "<th colspan=\"3\" rowspan=\"2\">Opponent</th><th colspan=\"3\" rowspan=\"2\">Score</th>"
      "<th>Box XYZ</th></tr>\n" +
      "<tr><td>09/14/2019</td><td>1:00 PM</td><td></td><td>a</td>" + opponent +
      "<td>Wf</td><td>1-0</td><td></td>" + Format(box.c_str(), forfeitWon, 1u) +
      "<tr><td>10/05/2019</td><td>7:05 PM</td><td></td><td>h</td>" + opponent +
      "<td></td><td>0-1</td><td>Lf</td>" + Format(box.c_str(), forfeitLost, 4u) +
      "<tr><td>10/05/2019</td><td>7:05 PM</td><td>*</td><td>h</td>" + opponent +
      "<td>W</td><td>2-1</td><td></td>" + Format(box.c_str(), conference, 3u) +
      "<tr><td>10/12/2019</td><td>10:00 AM</td><td></td><td>h</td>" + opponent +
      "<td></td><td>1-1</td><td></td>" + Format(box.c_str(), tie, 1u) +
      "<tr><td></td><td></td><td></td><td>h</td>" + opponent + "<td></td><td>0-0</td><td></td>" +
      Format(box.c_str(), undated, 2u) +
      "</table>\n<div class=\"legend\">\nNote:<br>\n* denotes a conference game<br>\n"
      "f denotes a forfeited game\n</div>\n<div class=\"clear\"></div></div></div>\n" +
      kBottom;
  EXPECT_EQ(Page(Format("index%u.html", m_home)), expected);
  EXPECT_EQ(std::count_if(m_window.m_calls.begin(), m_window.m_calls.end(),
                          [](const std::string& call) { return call.rfind("open", 0) == 0; }),
            0);
}

// The index holds a game and reports, but none for the team asked for. The page is still written
// and the call succeeds; it just has no sections, not even an empty games table.
TEST_F(ReportIndexTest, TeamWithoutGamesHasNoGamesSection) {
  const uint32_t game = AddGame(m_home, m_visitor, 2019, 9, 14, 13, 0, 1, 0);
  AddReport(TestCatalogue::kBox, game, m_home);
  AddReport(TestCatalogue::kStats, 0, m_home);
  const uint32_t other = AddTeam("CCC").m_ulTmID;
  m_index.BuildBoxInfo();

  ASSERT_EQ(m_index.ExportTeamIndex(other, 0), 1);
  const std::string page = Page(Format("index%u.html", other));
  EXPECT_EQ(page.find("<div class=\"section\">"), std::string::npos) << page;
  EXPECT_EQ(page.find("<table"), std::string::npos);
}

// With `single` the page is "index.html" and shown; with one report and
// `single` the report itself is shown and no page written.
TEST_F(ReportIndexTest, SingleTeamIndexIsShownAndOneReportStandsAlone) {
  const REPORTINDEX roster = AddReport(TestCatalogue::kRosterReport, 0, m_home);
  // The result tells whether an index page was written, so it is 0 here although the report was
  // opened.
  ASSERT_EQ(m_index.ExportTeamIndex(m_home, 1), 0);
  EXPECT_FALSE(fs::exists(Path("index.html")));
  EXPECT_EQ(m_window.m_calls.back(), "open " + roster.strFilePath);

  // A second report is what makes an index page worthwhile; from here on the same call writes one.
  AddReport(TestCatalogue::kStats, 0, m_home);
  m_index.BuildBoxInfo();
  ASSERT_EQ(m_index.ExportTeamIndex(m_home, 1), 1);
  EXPECT_TRUE(fs::exists(Path("index.html")));
  EXPECT_FALSE(fs::exists(Path(Format("index%u.html", m_home))));
  EXPECT_EQ(m_window.m_calls.back(), "open " + Path("index.html"));

  // Without reports there is nothing to link, and the call gives 0 again, this time for a
  // team-numbered page.
  m_index.ClearReports();
  EXPECT_EQ(m_index.ExportTeamIndex(m_home, 0), 0);
}

TEST_F(ReportIndexTest, ConferenceIndexLinksItsReportsAndTeams) {
  SetShortName(m_home, "Home & Co");
  SetShortName(m_visitor, "Away");
  CTavrixConference conference;
  ASSERT_EQ(conference.Set(0, kSeason), 1);
  conference.SetConfName("League");
  conference.AddTeam(m_visitor);
  conference.AddTeam(m_home);
  ASSERT_EQ(conference.ConferenceSet(), 1);
  CVxRegistry().PoSetSelSeason(kSeason, "");
  SetTitles({"Conference Title", " ", " "});
  // Not a conference report, so the page leaves it out.
  AddReport(TestCatalogue::kStats, 0, 0);
  AddReport(TestCatalogue::kStandings, 0, 0);

  ASSERT_EQ(m_index.ExportConfIndex(conference.GetConfID()), 1);
  // The report's link has the catalogue's name "r1000.html", not the stored path with
  // "r1000_0.html". The team links use the numbered names under which ExportTeamIndex writes its
  // pages when the second argument is 0.
  EXPECT_EQ(Page("index.html"),
            std::string(kDocumentType) + kHead + "<h1>Conference Title<br>\n</h1>\n" +
                "<div class=\"section\">\n<div class=\"header\">Conference Reports</div>\n<div class=\"content\">\n"
                "<a class=\"link\" href=\"r1000.html\">Standings</a>"
                "<div class=\"clear\"></div></div></div>\n"
                "<div class=\"section\">\n<div class=\"header\">Teams</div>\n<div class=\"content\">\n" +
                Format("<a class=\"link\" href=\"index%u.html\">Away</a><div class=\"clear\"></div>", m_visitor) +
                Format("<a class=\"link\" href=\"index%u.html\">Home &amp; Co</a><div class=\"clear\"></div>",
                       m_home) +
                "<div class=\"clear\"></div></div></div>\n" + kBottom);
  EXPECT_EQ(m_window.m_calls.back(), "open " + Path("index.html"));
}

TEST_F(ReportIndexTest, OtherIndexLinksEveryReportByTitle) {
  SetTitles({"One", "Two", "Three"});
  AddReport(TestCatalogue::kStats, 0, m_home);
  // The test adds no game 4: the link needs just the title and the path of the entry.
  AddReport(TestCatalogue::kBox, 4, 0);

  ASSERT_EQ(m_index.ExportOtherIndex(), 1);
  // Links stand in the order of adding and show the full title, "Report 300", where a team's index
  // shows the short name "Stats".
  EXPECT_EQ(Page("index.html"), std::string(kDocumentType) + kHead + "<h1>One<br>\nTwo<br>\nThree</h1>\n" +
                                    "<div class=\"section\">\n<div class=\"header\">Reports</div>\n"
                                    "<div class=\"content\">\n"
                                    "<a class=\"link\" href=\"r300_0.html\">Report 300</a>"
                                    "<div class=\"clear\"></div>"
                                    "<a class=\"link\" href=\"r100_4.html\">Box Score</a>"
                                    "<div class=\"clear\"></div>"
                                    "<div class=\"clear\"></div></div></div>\n" +
                                    kBottom);
  EXPECT_EQ(m_window.m_calls.back(), "open " + Path("index.html"));
}

// The messages of the pages that cannot be written, and of a run without reports.
TEST_F(ReportIndexTest, PagesThatCannotBeWrittenSayWhich) {
  // These two calls run before any report is added, so they give the messages about an empty run,
  // and the folder stays empty.
  EXPECT_EQ(m_index.ExportOtherIndex(), 0);
  EXPECT_EQ(m_index.CreateCombinedReport(1, 1, ""), "");
  EXPECT_TRUE(fs::is_empty(m_folder));
  AddReport(TestCatalogue::kStats, 0, m_home);
  AddReport(TestCatalogue::kStats, 0, m_visitor);
  // The folder does not exist and the exports do not create it, as the last check confirms. Each
  // of the five calls below therefore fails when it opens its file.
  CVxRegistry().PoSetTargetFolder((m_folder / "missing").string(), "");
  EXPECT_EQ(m_index.ExportStylesheet(), 0);
  EXPECT_EQ(m_index.ExportTeamIndex(m_home, 0), 0);
  EXPECT_EQ(m_index.ExportConfIndex(1), 0);
  EXPECT_EQ(m_index.ExportOtherIndex(), 0);
  EXPECT_EQ(m_index.CreateCombinedReport(1, 1, ""), "");
  // Seven messages for seven calls, in calling order: two from the empty run, then the style
  // sheet, the team, conference and other indexes, and the combined page.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "There Are No Reports To Add To The Index Page!",
                                   "Error Creating Combined Reports!\n Check to make sure you have selected a report.",
                                   "Error Creating Report Index Stylesheet!",
                                   "Error Creating Report Index Page!",
                                   "Error Creating Report Index Page!",
                                   "Error Creating Report Index Page!",
                                   "Error Creating Combined Reports Page!",
                               }));
  EXPECT_FALSE(fs::exists(m_folder / "missing"));
}

TEST_F(ReportIndexTest, PathsEndTheTargetFolderWithOneSeparator) {
  for (const std::string& folder : {m_folder.string(), m_folder.string() + "/"}) {
    CVxRegistry().PoSetTargetFolder(folder, "");
    // Number 0 means the page without a number; any other is put into the name, so 12 gives
    // "index12.html".
    EXPECT_EQ(m_index.GetIndexPath(0), Path("index.html"));
    EXPECT_EQ(m_index.GetIndexPath(12), Path("index12.html"));
    EXPECT_EQ(m_index.GetStylesheetPath(), Path("style.css"));
  }
  // An empty folder still gets its separator, so the path starts at the root.
  CVxRegistry().PoSetTargetFolder("", "");
  EXPECT_EQ(m_index.GetIndexPath(0), "/index.html");
  // The combined file takes its number from the game of the added report.
  AddReport(TestCatalogue::kBox, 42, m_home);
  EXPECT_EQ(m_index.GetCombinedFilePath(), "/combined_42.html");
  // Keeps what follows the last separator; a name without one comes back unchanged.
  EXPECT_EQ(CTavrixPOReportIndex::MakeLocalPath("/a/b/box_3.html"), "box_3.html");
  EXPECT_EQ(CTavrixPOReportIndex::MakeLocalPath("box_3.html"), "box_3.html");
}

}  // namespace
}  // namespace report_index_testing
