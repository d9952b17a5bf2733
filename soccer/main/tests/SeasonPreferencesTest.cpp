/*
 * Tests the default rules file and the System Preferences sheet from inside a temporary folder
 * that serves as the program folder. The fixture makes that folder the current directory, since
 * the program looks for its rules there, and restores the old one afterwards. The first test works
 * on files alone, while the second starts the whole program and inspects the sheet from a handler
 * that runs while it is open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

#include "engine/shell/frame/SystemPreferences.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The program folder the test works in, as the program works in its own.
class ProgramFolderTest : public ::testing::Test {
 protected:
  ProgramFolderTest() : m_previous(fs::current_path()) { fs::current_path(m_folder.Path()); }
  // The old directory is restored in the body, before m_folder is destroyed, so the folder is no
  // longer the current directory by then.
  ~ProgramFolderTest() override { fs::current_path(m_previous); }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  fs::path m_previous;
};

TEST_F(ProgramFolderTest, TheDefaultRulesFileIsLaidDownWhenTheFolderHasNone) {
  LayDownDefaultRulesFile();
  EXPECT_EQ(testing_support::ReadFile(m_folder / "SoccerRules.ini"),
            "; Rules Files for Tavrix Soccer\nSoccerRules\n[RULES]\nNumberOfPeriods=2\nPeriodLength=45\n"
            "OvertimeLength=10\nCountUpOrDown=0\n");
  // The file from the first call is removed so that the second call finds only CollegeRules.ini. A
  // rules file under another name is enough to hold the default back.
  fs::remove(m_folder / "SoccerRules.ini");
  testing_support::WriteFile(m_folder / "CollegeRules.ini", "[RULES]\n");
  LayDownDefaultRulesFile();
  EXPECT_FALSE(fs::exists(m_folder / "SoccerRules.ini")) << "a rules file of the installer's stays alone";
}

TEST_F(ProgramFolderTest, TheConfigureCommandOpensSystemPreferences) {
  // The Qt application is made here and not in the fixture, because the file test needs no
  // widgets.
  testing_support::TestApplication();
  platform::ScopedPromptRecorder prompt;  // attended: dialogs are shown
  platform::ScopedMessageFolder messages;
  CVXSocApp app;
  ConnectSoccerApp(app);
  ASSERT_EQ(app.InitInstance(), 1);
  auto* frame = dynamic_cast<CMainFrame*>(app.GetMainWnd());
  ASSERT_NE(frame, nullptr);
  QAction* command = frame->FindCommand(CMainFrame::ID_CONFIGURE_SEASON);
  ASSERT_NE(command, nullptr);
  std::vector<std::string> pages, buttons;
  // The handler is registered before the command is triggered and fills both lists while the sheet
  // is open. A failed ASSERT inside it leaves only the handler; the lists then stay empty and the
  // comparisons below fail.
  testing_support::OnNextModal([&](QWidget* sheet) {
    EXPECT_EQ(sheet->windowTitle(), CTavrixDlgSystemPreferences::kCaption);
    auto* tabs = sheet->findChild<QTabWidget*>(CTavrixDlgSystemPreferences::kSheetName);
    ASSERT_NE(tabs, nullptr);
    for (int index = 0; index < tabs->count(); ++index) pages.push_back(tabs->tabText(index).toStdString());
    for (const QPushButton* button : sheet->findChild<QDialogButtonBox*>()->findChildren<QPushButton*>())
      buttons.push_back(button->text().toStdString());
    testing_support::SaveScreenshot(*sheet, "SeasonPreferencesTest.SeasonsPage");
    // The first screenshot shows the sheet as it opened; index 1 is the Tournaments page.
    tabs->setCurrentIndex(1);
    testing_support::SaveScreenshot(*sheet, "SeasonPreferencesTest.TournamentsPage");
  });
  command->trigger();
  // The blank at the end of "Tournaments " belongs to the tab's text and has to match.
  EXPECT_EQ(pages, (std::vector<std::string>{"Seasons", "Tournaments ", "Utilities"}));
  EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "Cancel"}));
  app.ExitInstance();
}

}  // namespace
