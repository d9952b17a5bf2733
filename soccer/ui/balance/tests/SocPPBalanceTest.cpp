// The balance sheet over the fixture game and with no game open: its pages,
// their titles and the texts and marks they show.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "engine/foundation/types/EntryMode.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/balance/SocPPBalance.h"
#include "tests/fixtures/socreports/SocReportFixture.h"

namespace {

class SocPPBalanceTest : public socreports_testing::SocReportTest {
 protected:
  // Dereferences the search result unchecked, so the widget passed in must contain a tab widget.
  static QTabWidget& Tabs(QWidget& sheet) { return *sheet.findChild<QTabWidget*>(); }
  static std::string Text(QWidget& page, const char* id) {
    const auto* label = page.findChild<QLabel*>(id);
    return label ? label->text().toStdString() : "<none>";
  }
  // Tells only whether an image is shown, not whether it is the pass or the fail one.
  static bool HasMark(QWidget& page, const char* id) {
    const auto* label = page.findChild<QLabel*>(id);
    return label && !label->pixmap().isNull();
  }

  // Qt needs the application object before the first widget is made; as a fixture member it is
  // there before a test body runs.
  QApplication& m_application = testing_support::TestApplication();
};

TEST_F(SocPPBalanceTest, HomePageThenVisitorPageOfAGameEnteredByGameTotals) {
  // Gives the home team one row of period totals, with 4 in TM_SNOG and 3 in TM_SOG. The group's
  // shots are their sum, 4 + 3 = 7, in label 1129, and its shots on goal are the 3 in label 1130.
  Sql(platform::Format("INSERT INTO PERIODTOTALS (COMPID, PERIODNUM, TMID, TM_SNOG, TM_SOG) VALUES (%u, 1, %u, 4, 3)",
                       m_comp, m_teams.m_home));
  CVXSocBalanceSheet sheet({kSeason, m_comp, EM_BOX_GAME_TOTALS, 1}, m_teams.m_home, m_teams.m_visitor);
  sheet.show();
  EXPECT_EQ(sheet.windowTitle().toStdString(), "Balance");
  QTabWidget& tabs = Tabs(sheet);
  ASSERT_EQ(tabs.count(), 2);
  EXPECT_EQ(tabs.tabText(0).toStdString(), "HAR");
  EXPECT_EQ(tabs.tabText(1).toStdString(), "VAL");
  QWidget& home = *tabs.widget(0);
  // The fixture's home side: 2 goals, 4 shots on goal, 10 shots, 3 saves.
  EXPECT_EQ(Text(home, "1560"), "2");
  EXPECT_EQ(Text(home, "1105"), "4");
  EXPECT_EQ(Text(home, "1106"), "10");
  EXPECT_EQ(Text(home, "1129"), "7");
  EXPECT_EQ(Text(home, "1130"), "3");
  for (const char* id : {"1557", "1558", "1559", "1123", "1124", "1125"}) EXPECT_TRUE(HasMark(home, id)) << id;
  testing_support::SaveScreenshot(sheet, "SocPPBalanceTest.HomePageThenVisitorPageOfAGameEnteredByGameTotals");

  const auto buttons = sheet.findChild<QDialogButtonBox*>()->buttons();
  ASSERT_EQ(buttons.size(), 2);
  QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

TEST_F(SocPPBalanceTest, AGameEnteredByPeriodShowsHashesInTheGroup) {
  // The last value picks period 2, so the goals label shows 1 where the game totals above gave 2.
  CVXSocBalanceSheet sheet({kSeason, m_comp, EM_BOX_BY_PERIOD, 2}, m_teams.m_home, m_teams.m_visitor);
  sheet.show();
  QWidget& home = *Tabs(sheet).widget(0);
  EXPECT_EQ(Text(home, "1560"), "1");  // the second half's goal only
  // In this entry mode the group shows hashes for its numbers and leaves out its marks, while the
  // checks above it keep theirs.
  EXPECT_EQ(Text(home, "1129"), "###");
  EXPECT_EQ(Text(home, "1126"), "###");
  EXPECT_TRUE(HasMark(home, "1557"));
  EXPECT_FALSE(HasMark(home, "1123"));
  testing_support::SaveScreenshot(sheet, "SocPPBalanceTest.AGameEnteredByPeriodShowsHashesInTheGroup");
}

TEST_F(SocPPBalanceTest, WithNoGameOpenTheSheetStillOpens) {
  bool shown = false;
  // Has to be set up before RunBalanceDialog, which doesn't return until the dialog closes.
  testing_support::OnNextModal([&shown](QWidget* modal) {
    shown = true;
    auto* sheet = qobject_cast<QDialog*>(modal);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle().toStdString(), "Balance");
    QTabWidget& tabs = Tabs(*sheet);
    EXPECT_EQ(tabs.count(), 2);
    // With no game the number is empty, yet the check still carries a mark.
    EXPECT_EQ(Text(*tabs.widget(0), "1560"), "");
    EXPECT_TRUE(HasMark(*tabs.widget(0), "1557"));
    testing_support::SaveScreenshot(*sheet, "SocPPBalanceTest.WithNoGameOpenTheSheetStillOpens");
    // Escape rejects the dialog, which ends the modal run and gives the result expected below.
    QTest::keyClick(sheet, Qt::Key_Escape);
  });
  EXPECT_EQ(RunBalanceDialog(nullptr), QDialog::Rejected);
  // Proves that the handler ran; otherwise its checks could be skipped unnoticed.
  EXPECT_TRUE(shown);
}

}  // namespace
