// The conference reports as a statistician reaches them in the program:
// Ctrl+P opens the print-outs dialog; on Competitions the Conf Reports group
// and the conference East list its games, all of them chosen; on Conf Reports
// the eight reports are ticked and DETAILS sets every sub-report's Top N;
// GO writes the eight pages, an index per conference team and index.html,
// which it opens.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <filesystem>

#include "engine/ui/lists/ListCtrl.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/main/testing/OpenedFiles.h"
#include "soccer/main/testing/PrintOutsDriving.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"
#include "tests/fixtures/socconference/ConferenceFixture.h"
#include "tests/fixtures/socconference/ConferenceSeason.h"
#include "tests/fixtures/socreports/SocReportSeason.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using socconference_testing::SConferenceTeams;

// Drives the conference reports through the real dialog and compares what lands on disk with
// golden pages. The constructor puts teams, the conference and its games into the season before
// the program starts. The test queues a handler for the next modal dialog and then presses Ctrl+P,
// so all clicks happen while the dialog is open. The files are checked only after the handler has
// set its flag. The team ids in m_east link both halves, because the names of the index pages are
// built from them.
class ConferenceReportsProgramTest : public program_testing::StartedProgramTest {
 protected:
  ConferenceReportsProgramTest() {
    const socreports_testing::FixtureTeams fixture = socreports_testing::AddFixtureTeams();
    m_east = {fixture.m_home, fixture.m_visitor, socconference_testing::AddShortTeam("North"),
              socconference_testing::AddShortTeam("South"), socconference_testing::AddShortTeam("Outsider")};
    // Four of the five teams join East. Outsider stays out, so the test can show at the end that a
    // team outside the conference gets no index page.
    socconference_testing::AddConference(kSeason, "East", {m_east.m_harbor, m_east.m_visitor, m_east.m_north, m_east.m_south});
    // The games refer to the team ids, so the teams have to exist first.
    socconference_testing::AddConferenceGames(m_east);
  }
  void Picture(QWidget& dialog, const char* step) {
    testing_support::SaveScreenshot(dialog, std::string("ConferenceReportsProgramTest.") + step);
  }
  // Ticks the report, highlights it alone and sets Top N 3 on every row of its details.
  void TickWithTopThree(QWidget& dialog, const QString& report) {
    auto* reports = testing_support::FindControl<QListWidget>(dialog, "6236");
    auto* details = testing_support::FindControl<QPushButton>(dialog, "6237");
    auto* grid = testing_support::FindControl<CTavrixListCtrlEditable>(dialog, "6238");
    const QList<QListWidgetItem*> found = reports->findItems(report, Qt::MatchExactly);
    // In a helper this assertion leaves only the helper, so the caller still goes on to the next
    // report. The report name in the message tells which one failed.
    ASSERT_EQ(found.size(), 1) << report.toStdString();
    // visualItemRect is in viewport coordinates, so the click goes to the viewport. The click
    // makes the row current, then Space toggles its check box. The report must therefore start
    // unticked, or Space would clear it and the check below would fail.
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, reports->visualItemRect(found.front()).center());
    QTest::keyClick(reports->viewport(), Qt::Key_Space);
    ASSERT_EQ(found.front()->checkState(), Qt::Checked) << report.toStdString();
    // The button is a toggle that may still be down from the report before. A second click would
    // release it again.
    if (!details->isChecked()) QTest::mouseClick(details, Qt::LeftButton);
    for (int row = 0; row < grid->rowCount(); ++row) {
      // Each row goes through the cell editor as a user would: move to column 1, type, commit with
      // Return. Reading the cell back shows that the value was taken.
      grid->SetCellRect(row, 1);
      QTest::keyClicks(grid, "3");
      QTest::keyClick(grid, Qt::Key_Return);
      EXPECT_EQ(grid->GetCellText(row, 1), "3") << report.toStdString() << " " << row;
    }
  }

  SConferenceTeams m_east;
};

TEST_F(ConferenceReportsProgramTest, EastThroughTheDialogWritesTheEightPagesAndTheirIndexes) {
  program_testing::COpenedFiles opened;
  const fs::path folder = m_root.Path() / "web";
  fs::create_directories(folder);
  CMainFrame* frame = StartProgram(1000, 700);
  ASSERT_NE(frame, nullptr);
  program_testing::WriteOpenSeasonRules();

  bool done = false;
  // The handler is queued before Ctrl+P is pressed, since the dialog is already running when it is
  // needed. It uses locals of the test by reference, and the wait on done keeps them alive until
  // it has finished.
  testing_support::OnNextModal([&](QWidget* dialog) {
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "Conf Reports"), Qt::LeftButton);
    testing_support::ChooseComboEntry(testing_support::FindControl<QComboBox>(*dialog, "6092"), "East");
    // All the games of the conference's teams: the eleven, not those of XYZ and ABC.
    auto* games = testing_support::FindControl<QListWidget>(*dialog, "6083");
    // The first count checks which games the conference brings into the list, the second that they
    // are selected without a click on any of them.
    EXPECT_EQ(games->count(), 11);
    EXPECT_EQ(games->selectedItems().size(), 11);
    // The folder is set before GO, so the pages go to the test's own folder.
    program_testing::ChooseReportFolder(*dialog, folder);
    Picture(*dialog, "Competitions");

    auto* tabs = testing_support::FindControl<QTabBar>(*dialog, "6205");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    // The names must match exactly: a looser search for "Standings" would also find "Standings One
    // Line", and the helper expects a single hit.
    for (const char* report : {"Team Stats", "Individual Stats", "Standings", "Standings One Line", "Team High",
                               "Team Low", "Individual High", "Individual Low"})
      TickWithTopThree(*dialog, report);
    Picture(*dialog, "ConfReports");
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "1"), Qt::LeftButton);
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "2"), Qt::LeftButton);
    done = true;
  });
  ASSERT_TRUE(program_testing::PressCtrlP(*frame));
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return done; }));
  // An empty list means that no message came up on the way. Comparing whole vectors prints the
  // unexpected texts on failure.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
  // Exactly one file is opened, the main index, and none of the pages or team indexes.
  EXPECT_EQ(opened.m_files, std::vector<std::string>{(folder / "index.html").string()});

  // Each page as its golden page of Top 3 over these games.
  for (const char* page : {"conf_team", "conf_indv", "conf_stand", "conf_standsingle", "conf_teamhigh", "conf_teamlow",
                           "conf_individualhigh", "conf_individuallow"}) {
    SCOPED_TRACE(page);
    const fs::path written = folder / (std::string(page) + ".html");
    ASSERT_TRUE(fs::exists(written));
    // The golden files hold bodies only, so just the written page is cut down: conf_team.html is
    // compared through PageBody with conf_team.body.golden.html.
    EXPECT_EQ(socconference_testing::PageBody(testing_support::ReadFile(written)),
              testing_support::ReadFile(fs::path(VX_CONF_TEST_DATA) / "season" / (std::string(page) + ".body.golden.html")));
  }
  // The name ends in the team's id, so a team with id 7 would have index7.html.
  for (const uint32_t team : {m_east.m_harbor, m_east.m_visitor, m_east.m_north, m_east.m_south})
    EXPECT_TRUE(fs::exists(folder / ("index" + std::to_string(team) + ".html"))) << team;
  EXPECT_FALSE(fs::exists(folder / ("index" + std::to_string(m_east.m_outside) + ".html")));
  const std::string index = testing_support::ReadFile(folder / "index.html");
  for (const char* link : socconference_testing::kConferenceIndexLinks)
    EXPECT_NE(index.find(link), std::string::npos) << link << "\n" << index;
}

}  // namespace
