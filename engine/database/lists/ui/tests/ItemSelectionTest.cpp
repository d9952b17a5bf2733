/*
 * Checks how controls are filled, selected by item data and read back, using one set of four
 * entries throughout. Item data 10 occurs twice, at rows 0 and 2, which shows how duplicates are
 * treated in combo boxes, single and multiple selection lists, and check lists. The fixture
 * provides the Qt application and records prompts, so a refused entry can be checked by its
 * message.
 */
#include "engine/database/lists/ui/ItemSelection.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "engine/database/lists/ui/CheckListBox.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using Ids = std::vector<uint32_t>;

// Entries a, b, c, d with item data 10, 20, 10, 30.
const ListEntries kEntries = {{"a", 10}, {"b", 20}, {"c", 10}, {"d", 30}};

// Walks the rows in order, so the expected vectors are ascending whatever order the selections
// were made in.
std::vector<int> SelectedRows(const QListWidget& list) {
  std::vector<int> rows;
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->isSelected()) rows.push_back(row);
  }
  return rows;
}

class ItemSelectionTest : public ::testing::Test {
 protected:
  ItemSelectionTest() { testing_support::TestApplication(); }
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(ItemSelectionTest, AFilledComboBoxHasNoSelectionAndReportsRefusedEntries) {
  QComboBox combo;
  combo.addItem("old");
  FillWithEntries(&combo, kEntries);
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(combo.itemText(1), "b");
  EXPECT_EQ(GetItemData(&combo, 1), 20u);
  EXPECT_EQ(GetItemData(&combo, -1), 0xFFFFFFFFu);

  // With room for three, the fourth entry is refused and exactly one message is recorded; the
  // first fill added none.
  combo.setMaxCount(3);
  FillWithEntries(&combo, kEntries);
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Problem ADDING string"}));
}

TEST_F(ItemSelectionTest, SetCurSelByItemDataOnComboAndSingleSelectionList) {
  QComboBox combo;
  QListWidget list;
  FillWithEntries(&combo, kEntries);
  FillWithEntries(&list, kEntries);
  // Both row 0 and row 2 hold 10; the combo box takes the first.
  EXPECT_EQ(SetCurSelByItemData(&combo, 10), 0);
  EXPECT_EQ(SetCurSelByItemData(&list, 30), 3);
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{3}));
  // A value that is not found also clears the earlier selection, so no stale entry stays selected.
  EXPECT_EQ(SetCurSelByItemData(&combo, 99), -1);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(SetCurSelByItemData(&list, 99), -1);
  EXPECT_TRUE(SelectedRows(list).empty());
}

TEST_F(ItemSelectionTest, SetCurSelByItemDataOnAMultipleSelectionListSelectsExactlyTheMatches) {
  for (const auto mode : {QAbstractItemView::MultiSelection, QAbstractItemView::ExtendedSelection}) {
    QListWidget list;
    list.setSelectionMode(mode);
    FillWithEntries(&list, kEntries);
    // Rows 1 and 3 hold 20 and 30. Selecting them first proves that the call deselects what does
    // not match as well as selecting what does.
    list.item(1)->setSelected(true);
    list.item(3)->setSelected(true);
    EXPECT_EQ(SetCurSelByItemData(&list, 10), 2);
    EXPECT_EQ(SelectedRows(list), (std::vector<int>{0, 2}));
    EXPECT_EQ(SetCurSelByItemData(&list, 99), -1);
    EXPECT_TRUE(SelectedRows(list).empty());
  }
}

TEST_F(ItemSelectionTest, MultipleSelectionsAreSetAndReadBackInListOrder) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::MultiSelection);
  FillWithEntries(&list, kEntries);
  list.item(1)->setSelected(true);
  // The ids are given as 30, 10 but select rows 0, 2 and 3, and row 1, whose 20 is not among them,
  // loses its selection.
  SetMultipleSelByItemData(&list, {30, 10});
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{0, 2, 3}));

  // The leading 5 shows what the last argument does: 0 appends to the array, 1 empties it first.
  // The 10 appears twice because each selected row adds its own id.
  Ids ids = {5};
  LoadDWordIdArrayFromListBox(&list, ids, 0);
  EXPECT_EQ(ids, (Ids{5, 10, 10, 30}));
  LoadDWordIdArrayFromListBox(&list, ids, 1);
  EXPECT_EQ(ids, (Ids{10, 10, 30}));
}

TEST_F(ItemSelectionTest, CheckListBoxTicksAndReadsTicks) {
  platform::CheckListBox list;
  list.setSelectionMode(QAbstractItemView::MultiSelection);
  FillWithEntries(&list, kEntries);
  ASSERT_TRUE(list.item(0)->flags() & Qt::ItemIsUserCheckable);
  EXPECT_EQ(list.item(0)->checkState(), Qt::Unchecked);
  // Row 3 is both ticked and selected, so the next call has to undo both.
  list.item(3)->setCheckState(Qt::Checked);
  list.item(3)->setSelected(true);

  SetMultipleSelByItemData(&list, {20});
  EXPECT_EQ(SelectedRows(list), (std::vector<int>{1}));
  EXPECT_EQ(list.item(3)->checkState(), Qt::Unchecked);

  // Ticks count, not selections.
  list.item(0)->setCheckState(Qt::Checked);
  // Row 2 is selected without a tick and must not add a second 10. Row 0 was ticked by hand and
  // row 1 by SetMultipleSelByItemData, which gives 10 and 20.
  list.item(2)->setSelected(true);
  Ids ids = {5};
  LoadDWordIdArrayFromListBox(&list, ids, 1);
  EXPECT_EQ(ids, (Ids{10, 20}));
}

}  // namespace
