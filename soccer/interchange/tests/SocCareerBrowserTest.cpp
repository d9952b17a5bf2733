// The career report pages as a browser shows them: the index and the reports
// rendered beside the career file, opened from the disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/tests/SocCareerFixture.h"
#include "tests/support/HeadlessBrowser.h"

namespace {

namespace fs = std::filesystem;
using soc_career_testing::kS1;
using soc_career_testing::kS2;
using testing_support::CHeadlessBrowser;

// A player whose name holds markup, shown as text.
constexpr const char kMarkupInDom[] = "&lt;b&gt;x&lt;/b&gt; &amp; \"Q\", Zed";

// Every test gets a fresh career of two seasons, exported in the constructor. The pages land in
// the folder of the second season, where Dom looks for them.
class SocCareerBrowserTest : public soc_career_testing::SocCareerTest {
 protected:
  SocCareerBrowserTest() : m_browser(m_root.Path()) {
    m_app.MakeMainWindow();
    m_appInstalled = GTavrixAppClient::Install(&m_app);
    // The numbers are chosen so that the career sums can be recognised in the pages: Scott's 3 and
    // 4 make the 7, and Keep's 5400 and 2700 seconds make 8100, shown as 135:00. The first season
    // alone shows as 90:00.
    MakeCareerSeason(kS1, 1, "A100",
                     {{"Scott", "Sam", "9", 1, 3, 6}, {"Keep", "Kim", "1", 1, 0, 0, 3, 12, 5400, 1}});
    // Zed plays only in the second season and has a name full of markup, which would alter the
    // page if it were written unescaped.
    MakeCareerSeason(kS2, 1, "A100",
                     {{"Scott", "Sam", "9", 1, 4, 8}, {"Keep", "Kim", "1", 1, 0, 0, 1, 6, 2700, 1},
                      {"<b>x</b> & \"Q\"", "Zed", "3", 1, 1, 1}});
    SetCareerMap({{1, "2023", kS1}, {2, "2024", kS2}});
    CVXSocImportExportFile file;
    // A constructor cannot use the fatal assertions of googletest, so a failed export is recorded
    // and the test goes on, to fail again on the pages that are absent.
    EXPECT_EQ(file.ExportTavrixTeamCareerFile(kS2, TTmID(1)), 1);
  }
  ~SocCareerBrowserTest() override = default;

  // The page's document as the browser builds it, with a picture of it.
  std::string Dom(const std::string& page) {
    // The checks are non-fatal because the method must return a string. A failed one still marks
    // the test as failed, and the caller gets whatever the browser printed.
    const fs::path path = GTavrixNameGenerator::GetSeasonPath(kS2) / page;
    EXPECT_TRUE(fs::exists(path)) << page;
    const testing_support::SProgramRun dom = m_browser.DumpDom(path);
    EXPECT_EQ(dom.exitCode, 0) << dom.output;
    // The picture's name joins the running test and the page, so tests that open the same page, or
    // one test that opens several, do not overwrite each other's pictures.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(m_browser.SaveScreenshot(path, "SocCareerBrowserTest." + name + "." + path.stem().string()));
    return dom.output;
  }

  bool BrowserMissing() const { return !m_browser.IsPresent(); }

  app_testing::CTestApp m_app;
  // Declared after m_app and therefore destroyed before it, so the registration ends while the
  // application object it points to still exists.
  GTavrixAppClient::Registration m_appInstalled;
  CHeadlessBrowser m_browser;
};

// This has to be a macro: FAIL and GTEST_SKIP return from the function they stand in, and from a
// helper they would not end the test. A missing browser skips the test unless the environment
// demands one, in which case it fails.
#define SKIP_WITHOUT_CHROMIUM()                                                                \
  if (BrowserMissing()) {                                                                      \
    if (CHeadlessBrowser::IsRequired()) FAIL() << "no chromium, but VX_REQUIRE_CHROMIUM is set"; \
    GTEST_SKIP() << "no chromium on this machine: the pages are not checked in a browser";     \
  }

TEST_F(SocCareerBrowserTest, TheIndexListsThePlayersAndLinksTheReports) {
  SKIP_WITHOUT_CHROMIUM();
  const std::string index = Dom("TavrixCareerReportIndex.html");
  EXPECT_NE(index.find("<title>Tavrix Career Report Index</title>"), std::string::npos) << index;
  EXPECT_NE(index.find("Tavrix Career Reports"), std::string::npos);
  for (const char* player : {"<option>Keep, Kim</option>", "<option>Scott, Sam</option>"})
    EXPECT_NE(index.find(player), std::string::npos) << player << "\n" << index;
  // The dump writes the angle brackets and the ampersand of text as entities but leaves quotation
  // marks alone. Finding the name in that form shows that the browser took it as text and made no
  // bold element of it.
  EXPECT_NE(index.find(std::string("<option>") + kMarkupInDom + "</option>"), std::string::npos) << index;
  // The team player has statistics but must not be offered in the list of players.
  EXPECT_EQ(index.find("TEAM,"), std::string::npos);
  for (const char* link : {"Player Career by Season", "Player Career Totals", "Team Career by Season"})
    EXPECT_NE(index.find(std::string(">") + link + "</a>"), std::string::npos) << link;
  EXPECT_NE(index.find("SO_CareerBySeason.xsl"), std::string::npos);
  EXPECT_NE(index.find("name=\"Roster\""), std::string::npos);
  EXPECT_NE(index.find("View Single Player by Season"), std::string::npos);
}

TEST_F(SocCareerBrowserTest, EachReportShowsItsTablesWithTheCareerLast) {
  SKIP_WITHOUT_CHROMIUM();
  // Each page is checked for its heading, both tables and a few values that depend on the
  // fixture's numbers, such as the 135:00 summed over two seasons.
  const struct {
    const char* page;
    const char* heading;
    std::vector<std::string> values;
  } kReports[] = {
      {"SO_CareerBySeason.html", "Career Player by Seasons Report",
       {"<td class=\"label\">2023</td>", "<td>90:00</td>", "<td>7</td>", kMarkupInDom}},
      {"SO_CareerPlayerTotals.html", "Player Career Totals Report",
       {"<td class=\"label\">Scott, Sam</td>", "<td class=\"label\">Team</td>", "<td>135:00</td>"}},
      {"SO_CareerTeamTotals.html", "Career Team by Season Report",
       {"<td class=\"label\">2024</td>", "<td>8</td>"}},
  };
  for (const auto& report : kReports) {
    const std::string dom = Dom(report.page);
    EXPECT_NE(dom.find(report.heading), std::string::npos) << report.page << "\n" << dom;
    for (const char* table : {"OFFENSE", "GOALIE"}) EXPECT_NE(dom.find(table), std::string::npos) << report.page;
    for (const std::string& value : report.values)
      EXPECT_NE(dom.find(value), std::string::npos) << report.page << ": " << value << "\n" << dom;
    // The last row of each table is the career, in bold.
    const size_t lastRow = dom.rfind("<tr");
    // The search starts at the last row, so a total row further up cannot satisfy it. A page
    // without rows fails as well, since a search from npos finds nothing.
    EXPECT_NE(dom.find("class=\"total\"", lastRow), std::string::npos) << report.page;
  }
}

TEST_F(SocCareerBrowserTest, TheSinglePlayerViewShowsThePlayerAtThePositionAlone) {
  SKIP_WITHOUT_CHROMIUM();
  // Players in name order: "<b>x</b>...", "Keep, Kim", "Scott, Sam".
  const std::string second = Dom("SO_CareerBySeason_2.html");
  EXPECT_NE(second.find("Keep, Kim"), std::string::npos) << second;
  // Finding Keep alone would not be enough, because a page listing everybody has that name too;
  // the absence of Scott shows that the view is limited to one player.
  EXPECT_EQ(second.find("Scott, Sam"), std::string::npos) << second;
}

}  // namespace
