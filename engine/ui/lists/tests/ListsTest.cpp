/*
 * Tests sorting by clicks on the column headings of a tree list. Each test builds a shown list
 * from pairs of name and goals, clicks the middle of a heading as a user would, and reads a column
 * back from top to bottom to see the new order. The goals are put in twice, once in a column
 * registered as numeric and once in a plain one, so the same strings can show both ways of
 * comparing. What a click does depends on the clicks before it, so the order of the steps within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "engine/ui/lists/ListCtrlSortable.h"
#include "engine/ui/lists/SortableHeaderCtrl.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using Column = std::vector<std::string>;

class SortableListTest : public ::testing::Test {
 protected:
  // Runs before a test body creates its list, as Qt needs a QApplication before any widget.
  SortableListTest() { testing_support::TestApplication(); }

  // A list of rows (name, goals), goals compared as numbers.
  static std::unique_ptr<CTavrixListCtrlSortable> MakeList(const std::vector<std::pair<QString, QString>>& rows) {
    auto list = std::make_unique<CTavrixListCtrlSortable>();
    list->setHeaderLabels({"Name", "Goals", "Text"});
    // Passing the list as parent appends the item and gives the list ownership of it, so nothing
    // here has to delete the rows.
    for (const auto& [name, goals] : rows) new QTreeWidgetItem(list.get(), {name, goals, goals});
    list->AddNumericColumn(1);
    list->resize(320, 160);
    list->show();
    // The headings need their final geometry before ClickHeading can work out where to click.
    EXPECT_TRUE(testing_support::AwaitExposed(list.get()));
    return list;
  }
  static void ClickHeading(CTavrixListCtrlSortable& list, int column) {
    QHeaderView* header = list.header();
    // The section's viewport position allows for horizontal scrolling. The middle is used because
    // a press near a section's edge can start a resize instead of a click.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
  static Column Texts(const QTreeWidget& list, int column) {
    Column texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row) texts.push_back(list.topLevelItem(row)->text(column).toStdString());
    return texts;
  }
};

TEST_F(SortableListTest, ClicksSortNumbersAndTextsAndMoveTheArrow) {
  auto list = MakeList({{"b", "9"}, {"C", "10"}, {"a", "2"}});
  ClickHeading(*list, 1);
  EXPECT_EQ(Texts(*list, 1), (Column{"2", "9", "10"})) << "another column sorts ascending first";
  EXPECT_EQ(list->GetSortableHeader()->sortIndicatorSection(), 1);
  EXPECT_EQ(list->GetSortableHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
  ClickHeading(*list, 1);
  EXPECT_EQ(Texts(*list, 1), (Column{"10", "9", "2"})) << "a second click reverses";
  ClickHeading(*list, 2);
  EXPECT_EQ(Texts(*list, 2), (Column{"10", "2", "9"})) << "as texts \"10\" comes before \"9\"";
  EXPECT_EQ(list->GetSortableHeader()->GetSortedColumn(), 2);
  EXPECT_EQ(list->GetSortableHeader()->sortIndicatorSection(), 2) << "the arrow follows";
  testing_support::SaveScreenshot(*list, "SortableListTest.ClicksSortNumbersAndTextsAndMoveTheArrow");
}

// Ignoring case, the descending order is C, b, a. A comparison by character code would give b, a,
// C, because capitals come before small letters.
TEST_F(SortableListTest, TheFirstClickOnColumnZeroSortsDescendingWithoutCase) {
  auto list = MakeList({{"b", "1"}, {"C", "2"}, {"a", "3"}});
  ClickHeading(*list, 0);
  EXPECT_EQ(Texts(*list, 0), (Column{"C", "b", "a"}));
  ClickHeading(*list, 0);
  EXPECT_EQ(Texts(*list, 0), (Column{"a", "b", "C"}));
}

TEST_F(SortableListTest, AListThatIsNotSortableIgnoresClicks) {
  auto list = MakeList({{"b", "9"}, {"a", "10"}});
  EXPECT_EQ(list->SetSortable(0), 0);
  ClickHeading(*list, 1);
  ClickHeading(*list, 0);
  EXPECT_EQ(Texts(*list, 0), (Column{"b", "a"}));
  EXPECT_EQ(list->GetSortableHeader()->GetSortedColumn(), -1);
}

TEST_F(SortableListTest, EachListSortsItsOwnRowsAlsoAfterTheOtherIsGone) {
  auto first = MakeList({{"b", "9"}, {"a", "10"}});
  auto second = MakeList({{"y", "3"}, {"z", "1"}, {"x", "2"}});
  ClickHeading(*first, 1);
  ClickHeading(*second, 1);
  // By number 9 comes before 10, so "b" stays first. As texts the two rows would change places.
  EXPECT_EQ(Texts(*first, 0), (Column{"b", "a"}));
  EXPECT_EQ(Texts(*second, 0), (Column{"z", "x", "y"}));
  first.reset();
  // This is the second list's second click, so it reverses to 3, 2, 1. Its sort state must have
  // survived both the other list's click and its destruction.
  ClickHeading(*second, 1);
  EXPECT_EQ(Texts(*second, 1), (Column{"3", "2", "1"}));
}

}  // namespace
