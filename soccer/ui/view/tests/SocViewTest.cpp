// The commands every soccer entry view offers: Balance opens the balance
// sheet (also with no game open), Print In Game "Select Report(s)"; other ids are
// left to the frame.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <string>
#include <vector>

#include "engine/foundation/app/NotAvailable.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/view/SocView.h"

namespace {

// RecordNotAvailable is a free function without access to the fixture, so the names it gets are
// kept here and cleared after each test.
std::vector<std::string> g_notAvailable;

int RecordNotAvailable(const std::string& name, platform::IMainWindow*) {
  g_notAvailable.push_back(name);
  return 0;
}

class SocViewTest : public ::testing::Test {
 protected:
  // The shower is shared by the whole program. The member initializer of m_previousShower runs
  // before this body, so the old one is already kept when it is replaced, and the destructor puts
  // it back.
  SocViewTest() { GTavrixNotAvailable::SetShower(&RecordNotAvailable); }
  ~SocViewTest() override {
    GTavrixNotAvailable::SetShower(m_previousShower);
    g_notAvailable.clear();
  }

  QApplication& m_application = testing_support::TestApplication();
  platform::ScopedPromptRecorder m_prompt;  // attended: dialogs are shown
  GTavrixNotAvailable::Shower m_previousShower = GTavrixNotAvailable::GetShower();
};

TEST_F(SocViewTest, BalanceOpensTheSheetOfBothTeamsWithNoGameOpen) {
  CVXSocView view;
  EXPECT_EQ(view.GetDialogId(), CVXSocView::IDD);
  ASSERT_EQ(view.GetCommandState(CVXSocView::ID_GAME_BALANCE), STavrixCommandState::Enabled(true));
  std::string title;
  int pages = 0;
  // Set before OnCommand, which returns only after the sheet has closed; title and pages are
  // therefore filled when they are checked.
  testing_support::OnNextModal([&](QWidget* sheet) {
    title = sheet->windowTitle().toStdString();
    pages = sheet->findChild<QTabWidget*>()->count();
    testing_support::SaveScreenshot(*sheet, "SocViewTest.BalanceOpensTheSheetOfBothTeamsWithNoGameOpen");
  });
  EXPECT_TRUE(view.OnCommand(CVXSocView::ID_GAME_BALANCE));
  EXPECT_EQ(title, "Balance");
  // One page for each team.
  EXPECT_EQ(pages, 2);
}

TEST_F(SocViewTest, PrintInGameOpensSelectReportsAndOtherIdsAreTheFramesOwn) {
  CVXSocView view;
  EXPECT_TRUE(view.GetCommandState(CVXSocView::ID_FILE_PRINT_IN_GAME).has_value());
  std::string title;
  testing_support::OnNextModal([&title](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    testing_support::SaveScreenshot(*dialog, "SocViewTest.PrintInGameOpensSelectReportsAndOtherIdsAreTheFramesOwn");
  });
  EXPECT_TRUE(view.OnCommand(CVXSocView::ID_FILE_PRINT_IN_GAME));
  EXPECT_EQ(title, "Select Report(s)");
  // The command opened a dialog of its own and did not fall back on the "not available" notice.
  EXPECT_TRUE(g_notAvailable.empty());

  // For an id outside its table the view gives no state, runs nothing and shows no notice, so the
  // frame can take the command.
  for (const uint32_t id : {32808u, 32776u, 32787u, 57600u}) {
    EXPECT_FALSE(view.GetCommandState(id).has_value()) << id;
    EXPECT_FALSE(view.OnCommand(id)) << id;
  }
  EXPECT_TRUE(g_notAvailable.empty());
}

}  // namespace
