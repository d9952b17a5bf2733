// The career reports, set-up and manual career statistics windows, driven as
// a user would over the five career seasons.
#include "engine/admin/careers/ui/DlgCareer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/admin/careers/testing/CareerFixture.h"
#include "engine/admin/careers/ui/DlgCarSeasonSetup.h"
#include "engine/admin/careers/ui/DlgCareerManual.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/career/StatisticsListCareer.h"
#include "engine/ui/grid/QLGridListCtrl.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

using Dlg = CTavrixDlgCareer;
using testing_support::ChooseComboEntry;
using testing_support::OnNextModal;

// Suite and test name joined by a dot, which gives each test its own screenshot name.
std::string TestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// Controls are found by object name, which the dialogs set to the decimal control id.
template <typename Control = QWidget>
Control* Find(const QWidget& dialog, int id) {
  return testing_support::FindControl<Control>(dialog, QString::number(id).toUtf8().constData());
}

void Click(const QWidget& dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }

// Types into the grid cell's editor and ends it with Return.
void TypeIntoCell(CQLGridListCtrl* grid, int row, int column, const QString& text) {
  // Keyboard focus works only in an active window, so the helper waits for activation before it
  // clicks.
  grid->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(grid->window()));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, column)).center());
  // The click must have opened an editor inside the viewport; a missing one ends the helper here.
  auto* edit = grid->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  // Selecting the old text makes the typed text replace it instead of adding to it.
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  // Focus returning to the grid shows that the editor has ended; the extra event pass lets the
  // remaining work of the edit finish before the caller checks the result.
  ASSERT_TRUE(testing_support::ProcessEventsUntil([grid] { return grid->hasFocus(); }));
  QApplication::processEvents();
}

// Finds the row by the season name in column 1, or gives -1 when no row has it.
int GridRow(const CQLGridListCtrl* grid, const std::string& season) {
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->GetItemText(row, 1) == season) return row;
  return -1;
}

// Adds to the career fixture what the windows need: a Qt application, a remembered season, and
// helpers that read the dialog as a user sees it.
class DlgCareerTest : public careers_testing::CareerTest {
 protected:
  DlgCareerTest() {
    // Qt needs its application object before the first widget is created.
    testing_support::TestApplication();
    // Written in lower case on purpose: the first test expects the combo to select "Fall 2024", so
    // the remembered name must match without regard to case.
    CVxRegistry().SetLastOpenSeason("fall 2024");
  }
  // Joins the three columns with bars, so a player without linked seasons ends in a bare bar, as
  // in "1|Bo Kim|".
  static std::vector<std::string> GridRows(const Dlg& dialog) {
    const auto* grid = Find<CQLGridListCtrl>(dialog, Dlg::kPlayerGrid);
    std::vector<std::string> rows;
    for (int row = 0; row < grid->rowCount(); ++row)
      rows.push_back(grid->GetItemText(row, 0) + "|" + grid->GetItemText(row, 1) + "|" + grid->GetItemText(row, 2));
    return rows;
  }
  // The three action buttons must be switched together. If only some were enabled, all and any
  // would differ and the check would fail.
  static bool ActionsEnabled(const Dlg& dialog) {
    bool all = true;
    bool any = false;
    for (int id : {Dlg::kAutomatic, Dlg::kPrint, Dlg::kManual}) {
      all = all && Find(dialog, id)->isEnabled();
      any = any || Find(dialog, id)->isEnabled();
    }
    EXPECT_EQ(all, any);
    return all;
  }
  static void ChooseAces(Dlg& dialog) { ChooseComboEntry(Find<QComboBox>(dialog, Dlg::kTeamCombo), "Aces"); }
};

// Walks through the normal path: the remembered season is chosen and opened on construction, no
// action is possible until a team is picked, and then the team's players appear with their linked
// seasons.
TEST_F(DlgCareerTest, TheLastOpenSeasonsTeamListsItsPlayersWithTheirLinkedSeasons) {
  Dlg dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Career Reports");
  auto* seasons = Find<QComboBox>(dialog, Dlg::kSeasonCombo);
  EXPECT_EQ(seasons->currentText(), "Fall 2024");
  // Only three of the five seasons are included in the career reports at the start.
  ASSERT_EQ(seasons->count(), 3);
  EXPECT_EQ(seasons->itemText(0), "Fall 2022");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Fall 2024");
  // A season alone is not enough; the actions also need a team with players.
  EXPECT_FALSE(ActionsEnabled(dialog));
  const std::pair<int, const char*> tips[] = {
      {Dlg::kAutomatic, "After entering stats for games in the current season, use this to automatically update the "
                        "career stats for all active players on the selected team for the selected season."},
      {Dlg::kClose, "Close dialog and return to main application."},
      {Dlg::kManual, "Manually Enter/Edit stats for the selected player for the selected season."},
      {Dlg::kPrint, "View current career stats.  This will not update or recalculate career stats."},
      {Dlg::kSeasonSetup, "Set up Seasons to be included in the career reports.  Assign each season a print name and "
                          "order."}};
  for (const auto& [id, tip] : tips) EXPECT_EQ(Find(dialog, id)->toolTip().toStdString(), tip) << id;

  ChooseAces(dialog);
  const auto* grid = Find<CQLGridListCtrl>(dialog, Dlg::kPlayerGrid);
  EXPECT_EQ(grid->GetColumnHeading(0), "#");
  EXPECT_EQ(grid->GetColumnHeading(1), "Active Roster");
  EXPECT_EQ(grid->GetColumnHeading(2), "Linked Seasons");
  EXPECT_EQ(GridRows(dialog),
            (std::vector<std::string>{"1|Bo Kim|", "2|Ann Lee|22, 23", "3|Sam Roe|23", "4|Sam Roe|23"}));
  EXPECT_TRUE(ActionsEnabled(dialog));
  testing_support::SaveScreenshot(dialog, TestName());

  // Enter, Escape and the close box leave it open; Close ends it.
  QTest::keyClick(&dialog, Qt::Key_Return);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  // QDialog answers a close request by calling reject, which does nothing here, so the window
  // stays visible.
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  Click(dialog, Dlg::kClose);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A team that cannot be matched between seasons must be refused with an explanation, and must
// leave the grid empty and the actions disabled.
TEST_F(DlgCareerTest, AnUnmatchedTeamShowsWhyAndListsNothing) {
  // The blank code together with this college id is what makes the choice of the team fail.
  Sql("Fall 2024", platform::Format("UPDATE TEAMS SET TEAMCODE = '', COLLEGEID = 1718 WHERE TMID = %u;",
                                    m_aces["Fall 2024"]));
  Dlg dialog;
  dialog.show();
  ChooseAces(dialog);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Team Code or College Id must be set in order to reconcile "
                                                          "teams between seasons!\nThis value can be set via the "
                                                          "Configure - Teams menu option."}));
  EXPECT_TRUE(GridRows(dialog).empty());
  EXPECT_FALSE(ActionsEnabled(dialog));
  testing_support::SaveScreenshot(dialog, TestName());
}

// Print and Manual must hand the chosen season and team id to the application, which records the
// calls in m_calls in the order of the clicks.
TEST_F(DlgCareerTest, TheActionButtonsReachTheApplicationWithSeasonAndTeam) {
  Dlg dialog;
  dialog.show();
  ChooseAces(dialog);
  Click(dialog, Dlg::kPrint);
  Click(dialog, Dlg::kManual);
  const std::string team = std::to_string(m_aces["Fall 2024"]);
  EXPECT_EQ(m_app.m_calls, (std::vector<std::string>{"print Fall 2024 " + team, "manual Fall 2024 " + team + " 0"}));
  Click(dialog, Dlg::kAutomatic);
  // No game stats were entered, so the automatic update ends in a prompt; rfind from position 0
  // checks only how its text begins.
  EXPECT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_EQ(m_prompt->Texts().front().rfind("No Records to Update.", 0), 0u);
  testing_support::SaveScreenshot(dialog, TestName());
  Click(dialog, Dlg::kClose);
}

// Runs the set-up twice from one dialog: first to include another season while the chosen one
// stays, then to exclude the chosen one. It also checks that the season open beforehand is open
// again afterwards.
TEST_F(DlgCareerTest, TheSetUpStoresEachEditAtOnceAndTheDialogFollowsIt) {
  // Opens a season other than the one the dialog will choose, so the last check can tell that it
  // was restored.
  OpenGameIn("Fall 2023");
  {
    Dlg dialog;
    dialog.show();
    ChooseAces(dialog);
    // The handler has to be registered before the click, because the click does not return until
    // the set-up window has closed.
    OnNextModal([this](QWidget* modal) {
      EXPECT_EQ(modal->windowTitle(), "Set Up Seasons included in Career Reports");
      auto* grid = Find<CQLGridListCtrl>(*modal, CTavrixDlgCarSeasonSetup::kSeasonGrid);
      ASSERT_EQ(grid->rowCount(), 5);
      // Column 3 holds the print order. Giving "Old" an order of 4 includes it, so the combo grows
      // from three seasons to four.
      TypeIntoCell(grid, GridRow(grid, "Old"), 3, "4");
      // Read while the window is still open, which proves that the edit was stored without waiting
      // for Close.
      EXPECT_EQ(ReadCareer("Old", "PrintOrder"), "4");
      testing_support::SaveScreenshot(*modal, TestName() + ".SetUp");
      QTest::keyClick(modal, Qt::Key_Escape);
      EXPECT_TRUE(modal->isVisible());
      Click(*modal, CTavrixDlgCarSeasonSetup::kClose);
    });
    Click(dialog, Dlg::kSeasonSetup);
    auto* seasons = Find<QComboBox>(dialog, Dlg::kSeasonCombo);
    EXPECT_EQ(seasons->count(), 4);
    EXPECT_GE(seasons->findText("Old"), 0);
    EXPECT_EQ(seasons->currentText(), "Fall 2024");
    // The team stayed selected through the set-up, so its four players are listed again.
    EXPECT_EQ(GridRows(dialog).size(), 4u);

    OnNextModal([](QWidget* modal) {
      auto* grid = Find<CQLGridListCtrl>(*modal, CTavrixDlgCarSeasonSetup::kSeasonGrid);
      // An order of 0 takes the chosen season out of the reports, so the dialog must drop its
      // season, teams and actions.
      TypeIntoCell(grid, GridRow(grid, "Fall 2024"), 3, "0");
      Click(*modal, CTavrixDlgCarSeasonSetup::kClose);
    });
    Click(dialog, Dlg::kSeasonSetup);
    EXPECT_EQ(seasons->currentIndex(), -1);
    EXPECT_EQ(Find<QComboBox>(dialog, Dlg::kTeamCombo)->count(), 0);
    EXPECT_FALSE(Find(dialog, Dlg::kTeamCombo)->isEnabled());
    EXPECT_FALSE(ActionsEnabled(dialog));
    testing_support::SaveScreenshot(dialog, TestName());
    Click(dialog, Dlg::kClose);
  }
  // Checked after the block, since the dialog must be destroyed before the earlier season is
  // expected back.
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Fall 2023");
}

// A main window of the application, 1000 wide inside.
class MainWindow : public QWidget, public platform::IMainWindow {
 public:
  // The overrides do nothing; what matters is that the class is both an IMainWindow and a QWidget,
  // because the manual window casts the one to the other to learn its width.
  void ShowWindow(int) override {}
  void UpdateWindow() override {}
  bool SetIconFromFile(const std::filesystem::path&) override { return false; }
  bool SetClipboardText(const std::string&) override { return false; }
  bool OpenWithShell(const std::filesystem::path&) override { return false; }
  bool OpenDocumentFile(const std::filesystem::path&) override { return false; }
};

// Types a goal count for one player in the manual window, tries each way of closing it except
// Done, and then reads the stored value back from the database.
TEST_F(DlgCareerTest, ManualCareerStatsAreStoredAsTypedAndOnlyDoneCloses) {
  OpenSeason("Fall 2024");
  const std::string lee = Query("Fall 2024", "SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'Lee'")[0];
  // Turns off the fixture's recording so that the call goes on to the runner set below.
  m_app.m_bRecordManual = false;
  // The runner registers its modal handler before it calls Run, since Run blocks until the window
  // ends.
  CTavrixApp::SetCareerStatsManualRunner([](const std::string&, uint32_t team) {
    OnNextModal([](QWidget* modal) {
      EXPECT_EQ(modal->windowTitle(), "Career Stats");
      auto* list = Find<CTavrixStatisticsListCareer>(*modal, CTavrixDlgCareerManual::kCareerList);
      int row = 0;
      while (row < list->GetRowCount() && list->GetCellText(row, 1).find("Lee") == std::string::npos) ++row;
      // Stops the test when no row holds the player, as row then equals the row count.
      ASSERT_LT(row, list->GetRowCount());
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->GetCellRect(row, 2).center());
      // The digit is typed on the grid itself, not in an editor looked up first, and Return ends
      // the entry.
      QTest::keyClicks(list, "3");
      QTest::keyClick(list, Qt::Key_Return);
      // Sent to the window, not the grid, to show that neither key closes it.
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) QTest::keyClick(modal, key);
      modal->close();
      EXPECT_TRUE(modal->isVisible());
      testing_support::SaveScreenshot(*modal, TestName() + ".Manual");
      Click(*modal, CTavrixDlgCareerManual::kDone);
    });
    CTavrixDlgCareerManual::Run("Fall 2024", team);
  });
  EXPECT_EQ(m_app.UpdateCareerStatsManual("Fall 2024", m_aces["Fall 2024"], 0), 1);
  // The runner is static and would otherwise stay in place for later tests.
  CTavrixApp::SetCareerStatsManualRunner(nullptr);
  EXPECT_EQ(Query("Fall 2024", "SELECT G FROM SEASON_TOTALS WHERE RECTYPE = 13 AND PLRID = " + lee),
            std::vector<std::string>{"3"});
}

// First shows the window with no main window, where it must stay where it was put, then with one
// 1000 wide, where it moves to the corner and takes that width.
TEST_F(DlgCareerTest, TheManualWindowSitsBesideTheMainWindowAndKeepsItsControlsFitted) {
  OpenSeason("Fall 2024");
  {
    CTavrixDlgCareerManual alone;
    const QPoint place(123, 45);
    alone.move(place);
    alone.show();
    EXPECT_EQ(alone.pos(), place);
  }
  // The main window comes from this factory, so the factory must be set before the shell command
  // is processed.
  m_app.SetMainWindowFactory([] { return std::make_unique<MainWindow>(); });
  m_app.ProcessShellCommand(platform::CCommandLineInfo());
  dynamic_cast<QWidget*>(m_app.GetMainWnd())->resize(1000, 700);
  CTavrixDlgCareerManual dialog;
  dialog.SetTeamId(m_aces["Fall 2024"]);
  // Taken before the show, because showing the window adds 40 to its height.
  const int clientHeight = dialog.height();
  dialog.show();
  EXPECT_EQ(dialog.pos(), QPoint(0, 0));
  EXPECT_EQ(dialog.size(), QSize(1000, clientHeight + 40));
  // A size unlike the first shows that the controls follow later changes: the grid must be 700 -
  // 20 = 680 wide.
  dialog.resize(700, 400);
  QApplication::processEvents();
  auto* done = Find(dialog, CTavrixDlgCareerManual::kDone);
  auto* list = Find(dialog, CTavrixDlgCareerManual::kCareerList);
  EXPECT_EQ(list->size(), QSize(680, 400 - done->height() - 40));
  EXPECT_EQ(done->pos(), QPoint(700 - 20 - done->width(), 400 - 20 - done->height()));
  testing_support::SaveScreenshot(dialog, TestName());
}

}  // namespace
