// The message centre's list: one row per stored message, hidden ones only
// when asked for.
#include "engine/centralsync/ui/ListCtrlMessageCenter.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "engine/centralsync/testing/CentralSyncFixture.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class ListCtrlMessageCenterTest : public centralsync_testing::CentralSyncTest {
 protected:
  // Qt needs an application object before the first widget is made, so it is set up here, ahead of
  // the list each test body builds.
  ListCtrlMessageCenterTest() { testing_support::TestApplication(); }

  // Reads the rows from top to bottom, so comparing the result checks their order and number as
  // well as their texts.
  static QStringList Subjects(const QTreeWidget& list) {
    QStringList subjects;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
      subjects << list.topLevelItem(row)->text(CTavrixListCtrlMessageCenter::COL_SUBJECT);
    }
    return subjects;
  }
};

TEST_F(ListCtrlMessageCenterTest, ShowsTheStoredMessagesAndTheHiddenOnesWhenAsked) {
  // The last value of each entry is the hidden flag: only message 2 carries 1. The file is written
  // before the store is opened below.
  testing_support::WriteFile(CommonFile("VxMessages.xml"),
                             RenderQelSyncMessages({{"1", "2024-05-01", "Ventora", "Schedules are out", "text", 0},
                                                    {"2", "2024-05-02", "League office", "Old notice", "text", 1},
                                                    {"3", "2024-05-03", "Ventora", "Playoff brackets", "more", 0}}));
  CTavrixListCtrlMessageCenter list;
  ASSERT_EQ(list.GetMessageManager().OpenMessageStore(), 1);
  list.InitColumns();
  list.resize(520, 140);
  list.show();
  ASSERT_EQ(list.columnCount(), 3);
  EXPECT_EQ(list.headerItem()->text(0), "Date");
  EXPECT_EQ(list.headerItem()->text(1), "From");
  EXPECT_EQ(list.headerItem()->text(2), "Subject");

  list.PopulateList(1);
  EXPECT_EQ(Subjects(list), (QStringList{"Schedules are out", "Playoff brackets"}));
  // Row 1 is message 3 here, because hidden message 2 takes no row.
  EXPECT_EQ(list.topLevelItem(1)->text(CTavrixListCtrlMessageCenter::COL_DATE), "2024-05-03");

  list.SetShowHidden(1);
  list.PopulateList(0);
  EXPECT_EQ(Subjects(list), (QStringList{"Schedules are out", "Old notice", "Playoff brackets"}));
  testing_support::SaveScreenshot(list, "ListCtrlMessageCenterTest.ShowsTheStoredMessagesAndTheHiddenOnesWhenAsked");

  // The list holds three rows at this point. A count of two shows that filling it again replaces
  // the old rows instead of adding to them.
  list.SetShowHidden(0);
  list.PopulateList(0);
  EXPECT_EQ(list.topLevelItemCount(), 2);
}

}  // namespace
