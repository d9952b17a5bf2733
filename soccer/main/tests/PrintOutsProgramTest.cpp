// The season print-outs as a user reaches them in the program: Ctrl+P and
// the start page's "Print Season Reports" open the dialog; a team, its box
// scores and a folder chosen, GO writes the pages and their index there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <filesystem>

#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "soccer/main/testing/PrintOutsDriving.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class PrintOutsProgramTest : public program_testing::StartedProgramTest {
 protected:
  // Shows each page of the dialog and saves its picture.
  static void PictureThePages(QWidget& dialog) {
    auto* tabs = testing_support::FindControl<QTabBar>(dialog, "6205");
    const char* names[] = {"Competitions", "TeamReports", "ConfReports", "Other"};
    for (int tab = 3; tab >= 0; --tab) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
      testing_support::SaveScreenshot(dialog, std::string("PrintOutsProgramTest.") + names[tab]);
    }
  }
};

TEST_F(PrintOutsProgramTest, CtrlPOpensTheDialogWhoseGoWritesTheBoxScoreIntoTheChosenFolder) {
  const uint32_t game = AddGame().GetAutoNumber(), second = AddGame().GetAutoNumber();
  const fs::path folder = m_root.Path() / "web";
  fs::create_directories(folder);
  CMainFrame* frame = StartProgram(1000, 700);
  ASSERT_NE(frame, nullptr);
  // The reports read the rules of the open game's season, which stays when
  // its game is closed (the program's own without one).
  program_testing::WriteOpenSeasonRules();

  bool done = false;
  testing_support::OnNextModal([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Printouts");
    auto* teams = testing_support::FindControl<QComboBox>(*dialog, "6090");
    testing_support::ChooseComboIndex(teams, teams->findData(m_home, Qt::UserRole));
    auto* inGame = testing_support::FindControl<QListWidget>(*dialog, "6084");
    inGame->findItems("Box Score", Qt::MatchExactly).front()->setCheckState(Qt::Checked);
    program_testing::ChooseReportFolder(*dialog, folder);
    EXPECT_EQ(testing_support::FindControl<QLabel>(*dialog, "6213")->text().toStdString(), folder.string() + "/");
    PictureThePages(*dialog);
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "1"), Qt::LeftButton);
    QTest::mouseClick(testing_support::FindControl<QPushButton>(*dialog, "2"), Qt::LeftButton);
    done = true;
  });
  ASSERT_TRUE(program_testing::PressCtrlP(*frame));
  ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return done; }));
  for (uint32_t written : {game, second}) EXPECT_TRUE(fs::exists(folder / ("box_" + std::to_string(written) + ".html")));
  EXPECT_TRUE(fs::exists(folder / "index.html"));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});

  auto* welcome = dynamic_cast<CTavrixViewWelcome*>(frame->GetViewWelcome());
  ASSERT_NE(welcome, nullptr);
  welcome->PopulateControls();
  std::string title;
  testing_support::OnNextModal([&](QWidget* dialog) { title = dialog->windowTitle().toStdString(); });
  QTest::mouseClick(welcome->findChild<QPushButton*>("6656"), Qt::LeftButton);
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return !title.empty(); }));
  EXPECT_EQ(title, "Printouts");
}

}  // namespace
