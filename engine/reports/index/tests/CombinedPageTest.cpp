/*
 * Checks the single page that CreateCombinedReport joins from the reports of an index, and the
 * text helpers that cut heads and links out of its parts. The tests put report files into the
 * target folder, either as literal text through AddReport or as pages exported by a small print
 * class, then compare or search the joined text. The index finds a part by the path kept in its
 * entry, so a file has to exist before the join, and one test leaves a file out on purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reports/index/tests/ReportIndexFixture.h"

namespace report_index_testing {
namespace {

namespace fs = std::filesystem;

// A report page as every report writes it: the file header with the user's
// titles, a body, and the footer with its credit line.
class CBodyReport : public CTavrixPrint {
 public:
  CBodyReport(std::string path, std::string body)
      : CTavrixPrint(TestCatalogue::kStats), m_path(std::move(path)), m_body(std::move(body)) {}
  // Gives 0 when the base export refuses or the file cannot be created; in the first case the file
  // is not touched. Closing before the return lets the caller read the whole page at once.
  int ExportFile(int format, TTmID team) override {
    if (!CTavrixPrint::ExportFile(format, team) || !m_File.Create(m_path)) return 0;
    m_strFilePath = m_path;
    PrintReportHeader(0, "VERDANA", 2);
    Write(m_body);
    ReportFooter();
    m_File.Close();
    return 1;
  }

 private:
  std::string m_path;
  std::string m_body;
};

// Counts matches that do not overlap, since the search resumes behind the last match: "aa" is
// found once in "aaa". The part must not be empty, or the position would never advance.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

class CombinedPageTest : public ReportIndexTest {
 protected:
  // The open game: the visitor's game at the home team.
  uint32_t OpenGame() {
    const uint32_t game = ReportIndexTest::AddGame(m_home, m_visitor, 2019, 9, 14, 13, 0, 1, 0);
    // The ampersand in the city shows that the heading escapes the place as well as the team
    // names.
    RunSql(SeasonFile(kSeason), Format("UPDATE COMPETITIONS SET CITY = 'Ames & Co', STATE = 'IA' WHERE COMPID = %u;",
                                       game));
    m_game.m_comp = TCompID(game);
    InstallOpenGame();
    return game;
  }

  // Exports over the path already kept in the index entry, so the report has to be added first.
  std::string Written(const REPORTINDEX& report, const std::string& body) {
    CBodyReport page(report.strFilePath, body);
    EXPECT_EQ(page.ExportFile(0, TTmID(m_home)), 1);
    return testing_support::ReadFile(report.strFilePath);
  }

  // In print this hides links and the helper elements and breaks the page after each rptBody
  // division. The last division goes without that class, so no blank sheet follows it.
  static constexpr const char* kPrintStyle =
      "<style type='text/css'>\n\t@media print\n\t{\n\t\t.hiddenPrintElem, a\n\t\t{\n\t\t\tdisplay:none;\n\t\t}\n\n"
      "\t\t.rptBody\n\t\t{\n\t\t\tpage-break-after:always;\n\t\t}\n\n\t}\n</style>\n";
  static constexpr const char* kPartEnd =
      "<br class='hiddenPrintElem'/><br class='hiddenPrintElem'/><br class='hiddenPrintElem'/>"
      "<br class='hiddenPrintElem'/>";
};

// Two hand-written pages of one game: the head of each part goes, its links
// go, its body becomes a division that breaks the page after all but the last.
TEST_F(CombinedPageTest, PageOfOneGameJoinsTheBodies) {
  SetShortName(m_home, "XYZ <b>&\"x\"");
  const uint32_t game = OpenGame();
  SetShortName(m_visitor, "ABC");
  // This body holds a link and ends in two line breaks. The joined page keeps only the paragraph
  // with "One " in it: the link goes together with its text, and the breaks before the closing
  // body tag go too.
  AddReport(TestCatalogue::kBox, static_cast<int>(game), m_home,
                                    "<html>\n<head>\n\t<title>\nOne\n\t</title>\n</head>\n<body>\n"
                                    "<p>One <a href = x.html>link</a></p><br/>\n<br/>\n</body>\n</HTML>\n");
  AddReport(TestCatalogue::kShort, static_cast<int>(game), m_home, "<html><body>\n<p>Two</p>\n</body></HTML>");

  const std::string page = m_index.CreateCombinedReport(1, 1, "");
  // Anchor names are the titles with underscores for spaces, so "Box Score" is reached as
  // Box_Score. The two newlines before the first division are those that followed the opening html
  // tag and the head of that file; the second file has none there, so its division follows
  // directly.
  const std::string expected =
      std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
                  "\"http://www.w3.org/TR/html4/loose.dtd\">\n"
                  "<html><head><meta charset=\"utf-8\"><title>Combined Reports</title>\n") +
      kPrintStyle + "</head><body>\n" +
      "<center>\n<h3>XYZ &lt;b&gt;&amp;&quot;x&quot; vs. ABC <br/> 09/14/2019 <br/> Ames &amp; Co,IA\n </h3>\n"
      "<br/>\n</center>\n"
      "<div class='hiddenPrintElem'>\n<a name='TOP' /><a href='#Box_Score'>Box Score</a><br/>\n"
      "<a href='#Short_Box'>Short Box</a><br/>\n\n</div>\n<br/><hr/>"
      "<a name='Box_Score'/><a href='#TOP' style='float:left;font-size:12pt;' >Back To Top </a>\n\n"
      "<div class='rptBody'>\n<p>One </p></div>\n" +
      kPartEnd +
      "<a name='Short_Box'/><a href='#TOP' style='float:left;font-size:12pt;' >Back To Top </a>"
      "<div>\n<p>Two</p>\n</div>\n" +
      kPartEnd +
      "\n\t\t<div class='hiddenPrintElem'>\n\t\t\t<center>\n\t\t\t\t<a href='#TOP' "
      "style='float:left;font-size:12pt;'>Back To Top </a><br/>\n\t\t\t\t"
      "<center><FONT SIZE=1>Report made with <a href = https://tavrix.corvalen.example>Tavrix</a> by "
      "<a href = https://www.corvalen.example>Corvalen</a></FONT></center>"
      "\n\t\t\t</center>\n\t\t</div>\n\t</body>\n</html>";
  EXPECT_EQ(page, expected);
  EXPECT_EQ(testing_support::ReadFile(m_folder / Format("combined_%u.html", game)), expected);
  EXPECT_EQ(m_window.m_calls.back(), "open " + Path(Format("combined_%u.html", game)));
  // Each part read is also put on the clipboard.
  EXPECT_EQ(m_window.m_clipboard, "<body>\n<p>Two</p>\n</body>\r\n");
}

// Pages written by reports, a play-by-play report made of links to its
// period pages, and a report whose file is gone: every part read loses the
// footer's credit line, and only the closing block keeps one.
TEST_F(CombinedPageTest, PageOfReportsTakesThePlayByPlayPagesAndSkipsTheUnreadable) {
  const REPORTINDEX first = AddReport(TestCatalogue::kStats, 0, m_home);
  Written(first, "<p>Season body</p>");
  REPORTINDEX pbp = AddReport(TestCatalogue::kLeaders, 0, m_home);
  // AddReport hands back a separate copy, so the title is changed in the index's own entry as
  // well.
  m_index.GetReportIndex().back().strTitle = pbp.strTitle = "Play by Play";
  // The links are bare file names, so the two period pages are written next to this one in the
  // target folder.
  Written(pbp, "<a href = pbp1.html>Period 1</a><br/><a href = pbp2.html>Period 2</a>");
  CBodyReport(Path("pbp1.html"), "<p>First period plays</p>").ExportFile(0, TTmID(m_home));
  CBodyReport(Path("pbp2.html"), "<p>Second period plays</p>").ExportFile(0, TTmID(m_home));
  AddReport(TestCatalogue::kTotalsA, 0, m_home);  // never written
  const REPORTINDEX last = AddReport(TestCatalogue::kTotalsB, 0, m_home);
  Written(last, "<p>Last body</p>");

  const std::string page = m_index.CreateCombinedReport(0, 1, "Season Reports");
  // Three parts carry the link, namely the season report, the play-by-play report and the last
  // one, and the closing block adds the fourth. The report without a file adds none.
  EXPECT_EQ(Count(page, "Back To Top"), 4u);
  EXPECT_EQ(Count(page, "<head"), 1u);
  EXPECT_EQ(Count(page, "<body"), 1u);
  // Four bodies are joined, as the play-by-play report brings two, and all but the last get the
  // class: 4 - 1 = 3.
  EXPECT_EQ(Count(page, "<div class='rptBody'"), 3u);
  EXPECT_EQ(Count(page, "Report made with"), 1u);
  EXPECT_EQ(Count(page, "<br/>\n<br/>\n</div>"), 0u);
  for (const char* body : {"Season body", "First period plays", "Second period plays", "Last body"})
    EXPECT_EQ(Count(page, body), 1u) << body;
  EXPECT_EQ(page.find("Period 1"), std::string::npos);
  // The page of several games names the anchors after the games.
  EXPECT_NE(page.find("</style>\n</head><body>\nSeason Reports<div class='hiddenPrintElem'>"), std::string::npos);
  EXPECT_NE(page.find("<a name='Play_by_Play_0'/>"), std::string::npos);
  EXPECT_LT(page.find("Last body"), page.find("<div class='hiddenPrintElem'>\n\t\t\t<center>"));
  // Nothing may have been recorded yet, so the list is tested for being empty before its last call
  // is read.
  EXPECT_TRUE(m_window.m_calls.empty() || m_window.m_calls.back().rfind("open", 0) != 0);
}

// A page of several games labels each in-game report with its game.
TEST_F(CombinedPageTest, LinksOfSeveralGamesNameTheGames) {
  // The usual sides are swapped here: m_visitor plays at home, and the label names the home team
  // first, "A&B vs. XYZ".
  const uint32_t game = ReportIndexTest::AddGame(m_visitor, m_home, 2019, 9, 14, 13, 0, 1, 0);
  RunSql(SeasonFile(kSeason), Format("UPDATE TEAMS SET ABBREV = 'A&B' WHERE TMID = %u;", m_visitor));
  AddReport(TestCatalogue::kBox, static_cast<int>(game), m_home, "<body>box</body>");
  // Has the same game as the box score, but its title is not an in-game one. Its anchor therefore
  // carries the game's number while its label stays the plain title.
  AddReport(TestCatalogue::kStats, static_cast<int>(game), m_home, "<body>stats</body>");

  std::string links;
  m_index.WriteHyperlinks(links, 0);
  EXPECT_EQ(links, Format("<div class='hiddenPrintElem'>\n<a name='TOP' />"
                          "<a href='#Box_Score_%u'>Box Score - A&amp;B vs. XYZ on 09/14/2019</a><br/>\n"
                          "<a href='#Report_300_%u'>Report 300</a><br/>\n\n</div>\n",
                          game, game));
}

TEST(CombinedPageTextTest, InGameTitlesAreTheSoccerOnes) {
  GTavrixNameGenerator::SetSportCode("SO");
  for (const char* title : {"Box Score", "Box Score Official", "Short Box"})
    EXPECT_EQ(CTavrixPOReportIndex::IsInGameReport(title), 1) << title;
  // The whole title has to match, including case, so neither a shortened nor a lower-case form
  // counts.
  for (const char* title : {"Box", "Play by Play", "box score"})
    EXPECT_EQ(CTavrixPOReportIndex::IsInGameReport(title), 0) << title;
  GTavrixNameGenerator::SetSportCode("BB");
  EXPECT_EQ(CTavrixPOReportIndex::IsInGameReport("Box Score"), 0);
  // The sport code is shared by the whole program, so it is put back for the tests that run
  // afterwards.
  GTavrixNameGenerator::SetSportCode("SO");
}

TEST(CombinedPageTextTest, StripsHeadsAndLinks) {
  // Covers a head with attributes and one that is never closed; the latter stays, since there is
  // no end to cut to.
  std::string text = "a<head>1</head>b<head x>2</head>c<head>open";
  CTavrixPOReportIndex::StripHeadTags(text);
  EXPECT_EQ(text, "abc<head>open");
  // Named anchors go like real links, text included, and so does the pair of line breaks before
  // the closing body tag. An anchor without an end is left alone.
  text = "<a href=1>one</a> and <a name='x'>two</a><br/>\n<br/>\n</body><a>unclosed";
  CTavrixPOReportIndex::StripHyperLinks(text);
  EXPECT_EQ(text, " and </body><a>unclosed");
}

}  // namespace
}  // namespace report_index_testing
