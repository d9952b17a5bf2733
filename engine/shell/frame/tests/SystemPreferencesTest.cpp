/*
 * Drives the preferences sheet with real mouse clicks while a game is open, and follows which
 * season is open. The sheet lives in an inner block, so its destruction is what the last check
 * looks at. The fixture supplies the game and its season, and "Spring" is added as the other
 * season to choose.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/shell/frame/SystemPreferences.h"
#include "engine/ui/tabs/PageSheet.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class SystemPreferencesTest : public activecomp_testing::ActiveCompTest {
 protected:
  SystemPreferencesTest() { testing_support::TestApplication(); }
};

// The seasons page knows the open game's season; choosing another season on
// a page opens that one, and closing the sheet opens the game's season again.
TEST_F(SystemPreferencesTest, ClosingTheSheetReopensTheOpenGamesSeason) {
  MakeSeason("Spring");
  const CTavrixDBCompRec game = AddGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  {
    CTavrixDlgSystemPreferences sheet;
    EXPECT_EQ(sheet.GetSeason(), kSeason);
    sheet.resize(520, 360);
    sheet.show();
    auto* list = sheet.findChild<QListWidget*>("6008");
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> spring = list->findItems("Spring", Qt::MatchExactly);
    // Stops the test before spring[0] is read from an empty list.
    ASSERT_EQ(spring.size(), 1);
    // A list widget takes its mouse events through the viewport, and visualItemRect answers in
    // viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(spring[0]).center());
    // The click leaves the season client without an open season, which gives the reopening checked
    // after the block its meaning.
    EXPECT_FALSE(GTavrixSeasonDBClient::IsSeasonOpen());
    const QList<QListWidgetItem*> own = list->findItems(QString::fromStdString(kSeason), Qt::MatchExactly);
    ASSERT_EQ(own.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(own[0]).center());
    EXPECT_FALSE(sheet.findChild<QPushButton*>("6007")->isEnabled()) << "the open game's season stays";
    testing_support::SaveScreenshot(sheet, "SystemPreferencesTest.ClosingTheSheetReopensTheOpenGamesSeason");
  }
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

}  // namespace
