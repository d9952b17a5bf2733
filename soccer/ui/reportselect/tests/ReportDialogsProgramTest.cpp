// The soccer program, started in this process, as a scorer uses its game
// report commands: Print In Game in a box-score game writes the chosen box
// score and opens it; Print Shot Chart is off there.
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
#include "soccer/ui/reportselect/SocDlgPrintSelect.h"
#include "soccer/ui/view/SocView.h"

namespace {

namespace fs = std::filesystem;
using platform::Format;

// Adds nothing to the base; it gives these tests their own suite name.
class ReportDialogsProgramTest : public program_testing::StartedProgramTest {};

TEST_F(ReportDialogsProgramTest, PrintInGameWritesAndOpensTheChosenBoxScore) {
  // Collects the files the program opens, so it is in place before the program starts.
  program_testing::COpenedFiles opened;
  CMainFrame* frame = StartProgram(1100, 700);
  ASSERT_NE(frame, nullptr);
  // The box-score entry mode decides both outcomes below: which reports are offered and that the
  // shot chart command is off.
  const uint32_t comp = AddGame(CS_INCOMPLETE, EM_BOX_GAME_TOTALS).GetAutoNumber();
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, comp, 1), 1);
  ASSERT_EQ(frame->OpenCompetition(0), 1);
  EXPECT_FALSE(frame->GetCommandState(32808).m_bEnabled) << "no shot charts in a box-score game";

  std::string title;
  // The trigger below blocks while the dialog is open, so the clicks are prepared first. The title
  // is copied out because the dialog may be gone by the time it is compared.
  testing_support::OnNextModal([&](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    testing_support::SaveScreenshot(*frame, "ReportDialogsProgramTest.PrintInGameWritesAndOpensTheChosenBoxScore");
    auto* reports = dialog->findChild<QListWidget*>(QString::number(CVXSocDlgPrintSelect::IDC_REPORTS));
    const QList<QListWidgetItem*> box = reports->findItems("Box Score", Qt::MatchExactly);
    // Inside a lambda a failed ASSERT leaves only the lambda, so the checks after the trigger
    // still run.
    ASSERT_EQ(box.size(), 1);
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {}, reports->visualItemRect(box.front()).center());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgPrintSelect::IDC_VIEW)),
                      Qt::LeftButton);
  });
  frame->FindCommand(CVXSocView::ID_FILE_PRINT_IN_GAME)->trigger();
  EXPECT_EQ(title, "Select Report(s)");
  // The page name carries the game's number: game 7 would give box_7.html.
  const fs::path box = GTavrixNameGenerator::GetCommonTavrixAppPath() / Format("box_%u.html", comp);
  EXPECT_TRUE(fs::exists(box));
  // The opening may come only after trigger() has returned, so events are processed until a file
  // is recorded. Comparing the whole list then shows that nothing else was opened.
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return !opened.m_files.empty(); }));
  EXPECT_EQ(opened.m_files, std::vector<std::string>{box.string()}) << "the one report, no index page";
}

}  // namespace
