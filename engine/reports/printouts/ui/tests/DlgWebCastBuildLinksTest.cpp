// "Build Webcast Links" from the frame's "&Build Index...": the season it
// chooses, the page it writes in the working folder and opens, and its
// messages.
#include "engine/reports/printouts/ui/DlgWebCastBuildLinks.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/names/WebCastLinks.h"
#include "engine/reports/print/testing/ReportFixture.h"
#include "engine/shell/frame/core/ReportDialogs.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "tests/support/TempFolder.h"

namespace {

using Dlg = CTavrixDlgWebCastBuildLinks;

// Supplies a last opened season, a temporary working folder and a main window that records what it
// is asked to open. The dialog is reached through the hook in GTavrixReportDialogs, as the frame
// reaches it.
class DlgWebCastBuildLinksTest : public reports_testing::ReportTest {
 protected:
  DlgWebCastBuildLinksTest() {
    testing_support::TestApplication();
    EXPECT_EQ(CVxRegistry().SetLastOpenSeason(kSeason), 1);
    Dlg::Install();
  }
  // The hook is shared by the whole program, so it is cleared again and does not carry over into
  // later tests.
  ~DlgWebCastBuildLinksTest() override { GTavrixReportDialogs::SetWebCastLinksDialog(nullptr); }
  // A game with the Webcast property.
  void AddWebcastGame() const {
    CTavrixDBCompRec game = AddGame();
    game.SetWebcast(1);
    EXPECT_EQ(game.SetRecord(), 1);
  }
  // Runs the dialog as "&Build Index..." does, with `use` while it shows.
  static void RunFromTheMenu(const std::function<void(QWidget*)>& use) {
    // Has to be armed before the dialog runs, since that call returns only once the dialog is
    // closed. The click on "1" afterwards closes it, so `use` need not do so.
    testing_support::OnNextModal([use](QWidget* dialog) {
      use(dialog);
      testing_support::SaveScreenshot(*dialog, "DlgWebCastBuildLinksTest.Dialog");
      QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    });
    GTavrixReportDialogs::RunWebCastLinksDialog();
  }
  static void Build(QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(Dlg::kBuild)), Qt::LeftButton);
  }

  app_testing::CTestApp m_app{GTavrixNameGenerator::GetAppName()};  // the season's program
  app_testing::CRecordingMainWindow& m_window = m_app.MakeMainWindow();
  // Declared ahead of m_current, which is initialised from its path; members are constructed in
  // the order of declaration.
  testing_support::TempFolder m_working;
  app_testing::ScopedCurrentFolder m_current{m_working.Path()};
};

TEST_F(DlgWebCastBuildLinksTest, BuildWritesTheLastOpenSeasonsPageAndOpensIt) {
  AddWebcastGame();
  std::string expected;
  RunFromTheMenu([&](QWidget* dialog) {
    auto* seasons = dialog->findChild<QComboBox*>(QString::number(Dlg::kSeasonList));
    // A failed ASSERT leaves only this lambda, not the test. `expected` would then stay empty,
    // which the check after the dialog catches.
    ASSERT_NE(seasons, nullptr);
    EXPECT_EQ(seasons->currentText().toStdString(), kSeason);
    expected = webcast_links::BuildPage(1);
    Build(dialog);
    Build(dialog);  // written again, the same
  });
  EXPECT_FALSE(expected.empty());
  // Build ran twice and the file still equals one page, so the second run replaces the file and
  // does not add to it.
  EXPECT_EQ(testing_support::ReadFile(m_working.Path() / Dlg::kPageFile), expected);
  const std::string open = "open " + (m_working.Path() / Dlg::kPageFile).string();
  EXPECT_EQ(m_window.m_calls, (std::vector<std::string>{open, open}));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
}

// Two runs of the dialog, one for each message: first with no season selected, then with a season
// but no way to create the page.
TEST_F(DlgWebCastBuildLinksTest, WithoutASeasonOrAWritableFolderItSaysSo) {
  // The setter accepts a name that matches no season and still answers 1, so the dialog comes up
  // without a selection.
  ASSERT_EQ(CVxRegistry().SetLastOpenSeason("no such season"), 1);
  RunFromTheMenu([](QWidget* dialog) { Build(dialog); });
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please Select a Season first."});
  EXPECT_FALSE(std::filesystem::exists(m_working.Path() / Dlg::kPageFile));

  // A folder in the page's place: the page cannot be made; the old one is asked for.
  m_prompt->Clear();
  std::filesystem::create_directory(m_working.Path() / Dlg::kPageFile);
  RunFromTheMenu([](QWidget* dialog) {
    testing_support::ChooseComboEntry(dialog->findChild<QComboBox*>(QString::number(Dlg::kSeasonList)), kSeason);
    Build(dialog);
  });
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Error Creating Report Webcast Links Page!"});
  // The calls are not cleared between the two runs, so this one covers both: Build without a
  // season opens nothing.
  EXPECT_EQ(m_window.m_calls.size(), 1u);
}

}  // namespace
