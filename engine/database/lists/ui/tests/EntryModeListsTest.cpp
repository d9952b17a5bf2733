/*
 * Checks that ListEntryModes replaces a control's old entries with the modes of the current app
 * object and passes on that object's return value. The fixture supplies an app with two modes, and
 * one test puts a plain one in its place.
 */
#include "engine/database/lists/ui/EntryModeLists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// A sport with two entry modes, the second numbered 2.
class TwoModeApp : public app_testing::CTestApp {
 public:
  // The numbers 0 and 2 skip 1, so item data cannot be mistaken for the row index.
  int ListEntryModes(ListEntries& entries) override {
    entries = {{"Box score", 0}, {"Play-by-play", 2}};
    return 1;
  }
};

class EntryModeListsTest : public ::testing::Test {
 protected:
  // Qt needs its application object before any widget is built.
  EntryModeListsTest() { testing_support::TestApplication(); }
  TwoModeApp m_app;  // registers itself
};

TEST_F(EntryModeListsTest, TheComboBoxKeepsTheModesTheListBoxTheTextsAlone) {
  QComboBox combo;
  combo.addItem("old");
  EXPECT_EQ(ListEntryModes(&combo), 1);
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(1), "Play-by-play");
  EXPECT_EQ(GetItemData(&combo, 0), 0u);
  EXPECT_EQ(GetItemData(&combo, 1), 2u);

  QListWidget list;
  list.addItem("old");
  EXPECT_EQ(ListEntryModes(&list), 1);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text(), "Box score");
  EXPECT_FALSE(list.item(1)->data(Qt::UserRole).isValid());
}

TEST_F(EntryModeListsTest, ASportWithoutEntryModesLeavesTheControlEmpty) {
  // Created after m_app, it is the one ListEntryModes now asks, hence 0 entries and a result of 0.
  app_testing::CTestApp engineOnly;  // the engine's own hooks
  QComboBox combo;
  combo.addItem("old");
  EXPECT_EQ(ListEntryModes(&combo), 0);
  EXPECT_EQ(combo.count(), 0);
}

}  // namespace
