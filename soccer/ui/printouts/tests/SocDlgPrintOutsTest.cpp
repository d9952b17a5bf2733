// The soccer print-outs dialog: the soccer report lists and conference
// definitions, and GO over a team's games writing the soccer reports, the
// index pages or one combined page.
#include "soccer/ui/printouts/SocDlgPrintOuts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <set>

#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/ui/printouts/tests/SocPrintOutsFixture.h"

namespace fs = std::filesystem;

namespace {

// The soccer dialog, with every progress text it shows kept.
class CProgressRecordingDialog : public CVXSocDlgPrintOuts {
 public:
  // Keeps the text and then passes it on, so the dialog behaves as usual while the test can later
  // check the whole sequence.
  void SetProgressText(const std::string& text) override {
    m_texts.push_back(text);
    CVXSocDlgPrintOuts::SetProgressText(text);
  }
  std::vector<std::string> m_texts;
};

class SocDlgPrintOutsTest : public socprintouts_testing::SocPrintOutsTest {
 protected:
  // Adds another game between the same two teams, so that a run over the home team's games covers
  // two: m_comp and m_second.
  SocDlgPrintOutsTest() {
    m_second = Game({.home = m_teams.m_home, .visitor = m_teams.m_visitor, .day = 21, .homeGoals = 1});
  }
  // exec blocks until the dialog closes, so the steps are queued first and run inside it. The
  // click on button "2" afterwards ends the dialog; without it exec would not return. References
  // captured by the callback stay valid because everything finishes before this method does.
  void RunDialog(CProgressRecordingDialog& dialog, const std::function<void(QWidget&)>& use) {
    testing_support::OnNextModal([&](QWidget*) {
      use(dialog);
      QTest::mouseClick(dialog.findChild<QPushButton*>("2"), Qt::LeftButton);
    });
    dialog.exec();
  }
  // Clicks the given row of the collection list and then the button that starts the reports. The
  // row's rectangle is in viewport coordinates, so the click goes to the viewport.
  static void Go(QWidget& dialog, int collectionRow) {
    auto* list = testing_support::FindControl<QListWidget>(dialog, "6207");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(collectionRow)).center());
    QTest::mouseClick(testing_support::FindControl<QPushButton>(dialog, "1"), Qt::LeftButton);
  }
  // A set is used because directory iteration has no fixed order.
  std::set<std::string> Files() const {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(m_target)) files.insert(entry.path().filename().string());
    return files;
  }
  // Pairs each visible title with the report id stored under Qt::UserRole, so a title attached to
  // the wrong id is noticed.
  static std::vector<std::pair<std::string, uint32_t>> Entries(const QListWidget& list) {
    std::vector<std::pair<std::string, uint32_t>> entries;
    for (int row = 0; row < list.count(); ++row)
      entries.emplace_back(list.item(row)->text().toStdString(), list.item(row)->data(Qt::UserRole).toUInt());
    return entries;
  }

  uint32_t m_second = 0;
};

TEST_F(SocDlgPrintOutsTest, TheListsHoldTheSoccerReportsAndTheConferenceDefinitions) {
  CProgressRecordingDialog dialog;
  RunDialog(dialog, [&](QWidget& window) {
    const auto list = [&](const char* id) { return Entries(*testing_support::FindControl<QListWidget>(window, id)); };
    using Entries = std::vector<std::pair<std::string, uint32_t>>;
    // The rows appear by title and not by id: the dialog adds 100, 101, 102, yet "Box Score
    // Official" with 102 comes before "Short Box" with 101.
    EXPECT_EQ(list("6084"), (Entries{{"Box Score", 100}, {"Box Score Official", 102}, {"Short Box", 101}}));
    EXPECT_EQ(list("6085"), (Entries{{"Individual Statistic w/ Minutes", 301},
                                     {"Individual Statistics", 300},
                                     {"Season Results", 302},
                                     {"Season Results Detailed", 303},
                                     {"Team Statistics", 304}}));
    EXPECT_EQ(list("6086"), (Entries{{"Individual Game by Game", 401},
                                     {"Individual Game by Game (Goalie)", 402},
                                     {"Player Game by Game", 400},
                                     {"Player Game by Game (Goalie)", 403}}));
    EXPECT_EQ(list("6087"), (Entries{{"Individual High", 501}, {"Player High", 502}, {"Team High", 500}}));
    // Only the ids are compared here, as a set, so neither the titles nor the row order of the
    // conference list matter.
    std::set<uint32_t> conference;
    for (const auto& [text, id] : list("6236")) conference.insert(id);
    EXPECT_EQ(conference, (std::set<uint32_t>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));
  });
  ASSERT_EQ(dialog.GetConferenceDefinitions().size(), 6u);
  EXPECT_EQ(dialog.GetConferenceDefinitions(), UVXSocConfDefinitions::Build());
  // Report 200 is in none of the lists above but still counts as both an in-game and a
  // play-by-play report, so these answers do not depend on list membership.
  EXPECT_EQ(dialog.IsInGameReport(200), 1);
  EXPECT_EQ(dialog.IsPlayByPlayReport(200), 1);
  EXPECT_EQ(dialog.NeedsCombinedConfStats(1001), 0);
  EXPECT_EQ(dialog.IsConfStatsReport(1001), 1);
}

TEST_F(SocDlgPrintOutsTest, GoWritesTheBoxScoresOfTheTeamsGamesAndTheirIndex) {
  // The second argument selects the output: 0 gives separate pages with an index, while 1 in the
  // next test gives one combined page.
  StoreCollection({100, 101}, 0);
  CProgressRecordingDialog dialog;
  RunDialog(dialog, [&](QWidget& window) {
    Go(window, 1);
    testing_support::SaveScreenshot(window, "SocDlgPrintOutsTest.Go");
  });
  std::set<std::string> expected = {"style.css", "index.html"};
  // Two games times two reports make four pages, which with the style sheet and the index gives
  // six files. An extra file fails the comparison just as a missing one does.
  for (uint32_t game : {m_comp, m_second})
    for (const char* key : {"box_", "shbox_"}) expected.insert(key + std::to_string(game) + ".html");
  EXPECT_EQ(Files(), expected);
  EXPECT_EQ(testing_support::ReadFile(m_target / "index.html"),
            testing_support::ReadFile(fs::path(SOC_PRINTOUTS_TEST_DATA) / "index.html"));
  // The last text is a single space, which blanks the progress line once the run is over.
  EXPECT_EQ(dialog.m_texts, (std::vector<std::string>{"Crunching numbers...", "Report 1 of 2", "Report 2 of 2", " "}));
  EXPECT_EQ(m_window.m_calls, std::vector<std::string>{"open " + (m_target / "index.html").string()});
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
}

TEST_F(SocDlgPrintOutsTest, GoWritesOneCombinedPageHeadedByTheTeamsEscapedName) {
  StoreCollection({100}, 1);
  CProgressRecordingDialog dialog;
  RunDialog(dialog, [&](QWidget& window) { Go(window, 1); });
  // The combined page takes its name from the first game, although it is made from a run over
  // both.
  const fs::path combined = m_target / ("combined_" + std::to_string(m_comp) + ".html");
  ASSERT_TRUE(fs::exists(combined));
  // The team name contains markup characters: <b>&"x" must arrive as &lt;b&gt;&amp;&quot;x&quot;,
  // or the browser would read it as tags.
  EXPECT_NE(testing_support::ReadFile(combined).find("<center>\n<h2>&lt;b&gt;&amp;&quot;x&quot;</h2></center>\n"),
            std::string::npos);
  EXPECT_EQ(m_window.m_calls, std::vector<std::string>{"open " + combined.string()});
}

TEST_F(SocDlgPrintOutsTest, GoWithoutGamesSaysSoAndWritesNothing) {
  StoreCollection({300}, 0);
  m_settings.PoSetSelTeam(&m_teams.m_home, kCollection);
  const uint32_t other = 6;
  m_settings.PoSetSelCompType(&other, kCollection);
  // The empty id array leaves the collection without a competition. GO then stops at the message
  // before writing anything, so not even the style sheet appears in the target folder.
  m_settings.PoSetSelCompIdArray({}, kCollection);
  CProgressRecordingDialog dialog;
  RunDialog(dialog, [&](QWidget& window) { Go(window, 1); });
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"You must select at least one competition before a report can be generated!!!"});
}

TEST_F(SocDlgPrintOutsTest, TheSeasonReportsCommandOpensTheDialogModallyWithoutAParent) {
  CVXSocDlgPrintOuts::Install();
  bool opened = false;
  testing_support::OnNextModal([&](QWidget* dialog) {
    opened = dialog->windowTitle() == "Printouts" && !dialog->parentWidget();
    QTest::mouseClick(dialog->findChild<QPushButton*>("2"), Qt::LeftButton);
  });
  ASSERT_NE(CVXSocApp::GetPrintOutsDialog(), nullptr);
  // The first pair of parentheses fetches the stored function and the second runs it, which blocks
  // until the queued handler closes the dialog.
  CVXSocApp::GetPrintOutsDialog()();
  // The function is held by the application class and not by the fixture, so it is cleared here to
  // keep it from reaching later tests.
  CVXSocApp::SetPrintOutsDialog(nullptr);
  EXPECT_TRUE(opened);
}

}  // namespace
