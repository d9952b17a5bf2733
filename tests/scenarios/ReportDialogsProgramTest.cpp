// The soccer program, started in this process, as a scorer uses its game
// report commands: Print In Game in a box-score game writes the chosen box
// score and opens it; Print Shot Chart is off there, and in a play-by-play
// game writes the chosen chart and opens it.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/testing/OpenedFiles.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "soccer/ui/reportselect/SocDlgPrintSelect.h"
#include "soccer/ui/reportselect/SocDlgPrintShotChart.h"
#include "soccer/ui/view/SocView.h"
#include "tests/support/LeakCheckWithoutTls.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Format;

// Adds nothing to the shared fixture. Its name groups these tests, and each one starts the program
// and adds its own game.
class ReportDialogsProgramTest : public program_testing::StartedProgramTest {};

TEST_F(ReportDialogsProgramTest, PrintInGameWritesAndOpensTheChosenBoxScore) {
  // Stands ahead of StartProgram so that it is in place for the whole run; the last checks read
  // the opened paths from m_files.
  program_testing::COpenedFiles opened;
  CMainFrame* frame = StartProgram(1100, 700);
  ASSERT_NE(frame, nullptr);
  // The game's number goes into the report's file name: game 7 would be expected as box_7.html.
  const uint32_t comp = AddGame(CS_INCOMPLETE, EM_BOX_GAME_TOTALS).GetAutoNumber();
  // The game is first made the active one and only then opened in the frame. Both calls must
  // return 1, or the commands below would have no game to work on.
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, comp, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  EXPECT_FALSE(frame->GetCommandState(32808).m_bEnabled) << "no shot charts in a box-score game";

  std::string title;
  // The dialog is modal, so trigger() returns only once it is closed. The clicks therefore have to
  // be set up beforehand and run from inside it. If no dialog came up, title would stay empty and
  // the check after trigger() would fail.
  testing_support::OnNextModal([&](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    testing_support::SaveScreenshot(*frame, "ReportDialogsProgramTest.PrintInGameWritesAndOpensTheChosenBoxScore");
    auto* reports = dialog->findChild<QListWidget*>(QString::number(CVXSocDlgPrintSelect::IDC_REPORTS));
    const QList<QListWidgetItem*> box = reports->findItems("Box Score", Qt::MatchExactly);
    // Exactly one row may match, as box.front() below needs an item and a second match would leave
    // the choice unclear.
    ASSERT_EQ(box.size(), 1);
    // The click goes to the viewport because visualItemRect gives its position in viewport
    // coordinates.
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, reports->visualItemRect(box.front()).center());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgPrintSelect::IDC_VIEW)),
                      Qt::LeftButton);
  });
  frame->FindCommand(CVXSocView::ID_FILE_PRINT_IN_GAME)->trigger();
  EXPECT_EQ(title, "Select Report(s)");
  const fs::path box = GTavrixNameGenerator::GetCommonTavrixAppPath() / Format("box_%u.html", comp);
  EXPECT_TRUE(fs::exists(box));
  // The file is checked right after the command, but its opening may need further turns of the
  // event loop, so events are run until a path is recorded.
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return !opened.m_files.empty(); }));
  EXPECT_EQ(opened.m_files, std::vector<std::string>{box.string()}) << "the one report, no index page";
}

TEST_F(ReportDialogsProgramTest, PrintShotChartOfAPlayByPlayGameWritesAndOpensTheChart) {
  program_testing::COpenedFiles opened;
  CMainFrame* frame = StartProgram(1300, 900);
  ASSERT_NE(frame, nullptr);
  const uint32_t comp = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
  // An empty play file, with its folder, is there before the game is opened, so the game starts
  // without plays.
  const fs::path pbp = GTavrixNameGenerator::GetPbpFilePath(comp, GTavrixNameGenerator::GetSeasonPath(kSeason));
  fs::create_directories(pbp.parent_path());
  testing_support::WriteFile(pbp, "");
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, comp, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  QApplication::processEvents();
  // The cast gives null both for no view and for a view of another kind, so this also proves that
  // the game opened as play-by-play.
  ASSERT_NE(dynamic_cast<CVXSocViewPbp*>(frame->GetView()), nullptr);
  ASSERT_TRUE(frame->GetCommandState(32808).m_bEnabled);

  // Set only inside the handler, so true at the end means that the dialog appeared and was still
  // visible after View.
  bool done = false;
  testing_support::OnNextModal([&](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QWidget*>(QString::number(CVXSocDlgPrintShotChart::IDC_HOME_ONLY)),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgPrintShotChart::IDC_VIEW)),
                      Qt::LeftButton);
    done = dialog->isVisible();
    // View leaves the dialog open, so without this click trigger() would not return.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgPrintShotChart::IDC_DONE)),
                      Qt::LeftButton);
  });
  frame->FindCommand(32808)->trigger();
  EXPECT_TRUE(done) << "the dialog stays open after View";
  const fs::path page = GTavrixNameGenerator::GetShotChartPath() / Format("sc_tm1_%u.html", m_home);
  EXPECT_TRUE(fs::exists(page));
  // The page and its picture share a base name: for team 5, sc_tm1_5.html and sc_tm1_5.jpeg. Both
  // must be written, but only the page may be opened.
  EXPECT_TRUE(fs::exists(GTavrixNameGenerator::GetShotChartPath() / Format("sc_tm1_%u.jpeg", m_home)));
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return !opened.m_files.empty(); }));
  EXPECT_EQ(opened.m_files, std::vector<std::string>{page.string()});
}

}  // namespace
