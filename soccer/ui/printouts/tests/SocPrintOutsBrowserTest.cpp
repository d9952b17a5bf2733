// The print-outs' pages as a browser shows them: the index and a box score
// of a run, a combined page, and the webcast links page declare UTF-8 and
// show the team "<b>&"x"" and the player "Jörg O'Neil" as text.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/printouts/ui/DlgWebCastBuildLinks.h"
#include "engine/shell/frame/core/ReportDialogs.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/ui/printouts/SocDlgPrintOuts.h"
#include "soccer/ui/printouts/tests/SocPrintOutsFixture.h"
#include "tests/support/HeadlessBrowser.h"

namespace fs = std::filesystem;

namespace {

using testing_support::CHeadlessBrowser;

// The DOM dump writes the team name back as markup: "<", ">" and "&" come out escaped, while
// quotes in text stay as they are. A page that had put the name in raw would hold a b element
// instead, and this string would not be found.
constexpr const char kTeamInDom[] = "&lt;b&gt;&amp;\"x\"";
constexpr const char kUtf8[] = "<meta charset=\"utf-8\">";

class SocPrintOutsBrowserTest : public socprintouts_testing::SocPrintOutsTest {
 protected:
  // The base fixture is built before this class's members, so m_root exists when the browser is
  // given its path.
  SocPrintOutsBrowserTest() : m_browser(m_root.Path()) {}
  // GO of the visitor's box and short box scores, as pages and index or as one page.
  void Run(int combined) {
    // The handler is registered before exec(), which blocks until the dialog closes. The clicks
    // inside it therefore have to end the dialog too, or Run would not return.
    StoreCollection({100, 101}, combined);
    CVXSocDlgPrintOuts dialog;
    testing_support::OnNextModal([&](QWidget*) {
      auto* list = testing_support::FindControl<QListWidget>(dialog, "6207");
      // List items are not widgets, so the click goes to the viewport at the centre of the item's
      // rectangle. Row 1 is the second entry.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
      QTest::mouseClick(testing_support::FindControl<QPushButton>(dialog, "1"), Qt::LeftButton);
      QTest::mouseClick(testing_support::FindControl<QPushButton>(dialog, "2"), Qt::LeftButton);
    });
    dialog.exec();
  }
  // Loads one page in the browser and returns the dumped DOM for the caller to search. The checks
  // are EXPECT because a fatal ASSERT needs a function returning void; a missing page is reported
  // and the later steps still run.
  std::string Dom(const fs::path& page) {
    EXPECT_TRUE(fs::exists(page)) << page;
    const testing_support::SProgramRun dom = m_browser.DumpDom(page);
    EXPECT_EQ(dom.exitCode, 0) << dom.output;
    EXPECT_TRUE(m_browser.SaveScreenshot(page, "SocPrintOutsBrowserTest." + page.stem().string()));
    EXPECT_NE(dom.output.find(kUtf8), std::string::npos) << page;
    return dom.output;
  }
  bool BrowserMissing() const { return !m_browser.IsPresent(); }

  CHeadlessBrowser m_browser;
};

// This is a macro because FAIL and GTEST_SKIP return from the function they stand in; inside a
// helper they would end only the helper and the test would go on.
#define SKIP_WITHOUT_CHROMIUM()                                                                \
  if (BrowserMissing()) {                                                                      \
    if (CHeadlessBrowser::IsRequired()) FAIL() << "no chromium, but VX_REQUIRE_CHROMIUM is set"; \
    GTEST_SKIP() << "no chromium on this machine: the pages are not checked in a browser";     \
  }

TEST_F(SocPrintOutsBrowserTest, TheRunsPagesShowTheNamesAsText) {
  SKIP_WITHOUT_CHROMIUM();
  Run(0);
  EXPECT_NE(Dom(m_target / "index.html").find(kTeamInDom), std::string::npos);
  const std::string box = Dom(m_target / ("box_" + std::to_string(m_comp) + ".html"));
  EXPECT_NE(box.find(kTeamInDom), std::string::npos);
  EXPECT_NE(box.find("O'Neil, Jörg"), std::string::npos) << box;

  // The first run's pages are removed, so whatever is found afterwards was written by the combined
  // run.
  for (const auto& entry : fs::directory_iterator(m_target)) fs::remove(entry.path());
  Run(1);
  const std::string combined = Dom(m_target / ("combined_" + std::to_string(m_comp) + ".html"));
  // Matching the heading tags together with the escaped name shows that the page's own markup
  // still works while the name's does not.
  EXPECT_NE(combined.find(std::string("<h2>") + kTeamInDom + "</h2>"), std::string::npos) << combined;
  EXPECT_NE(combined.find("O'Neil, Jörg"), std::string::npos);
}

TEST_F(SocPrintOutsBrowserTest, TheWebcastLinksPageShowsTheTeamsAsText) {
  SKIP_WITHOUT_CHROMIUM();
  CTavrixDBCompRec game(m_comp);
  // The record is loaded before the flag is set, so that SetRecord writes the game back with its
  // other fields intact.
  ASSERT_EQ(game.GetRecord(), 1);
  game.SetWebcast(1);
  ASSERT_EQ(game.SetRecord(), 1);
  ASSERT_EQ(CVxRegistry().SetLastOpenSeason(kSeason), 1);
  // The page is expected in m_target under its bare file name, so the current folder is moved
  // there for the rest of the test.
  app_testing::ScopedCurrentFolder current(m_target);
  CTavrixDlgWebCastBuildLinks::Install();
  testing_support::OnNextModal([](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CTavrixDlgWebCastBuildLinks::kBuild)),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  GTavrixReportDialogs::RunWebCastLinksDialog();
  // The dialog is registered through static functions and would outlive this test, so the
  // registration is taken back.
  GTavrixReportDialogs::SetWebCastLinksDialog(nullptr);
  EXPECT_NE(Dom(m_target / CTavrixDlgWebCastBuildLinks::kPageFile).find(kTeamInDom), std::string::npos);
}

}  // namespace
