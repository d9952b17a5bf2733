/*
 * Drives each kind of in-place editor from opening to its end in a real, active window. A test
 * hands Open a function that creates an editor; the click reaches BeginSubItemEdit of the
 * recording grid, which calls that function and keeps the widget. The test then types, clicks or
 * moves the focus, and waits until the grid has recorded the end. Ends arrive through the event
 * loop, so they are awaited before m_ends is indexed.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QPointer>
#include <QTableView>

#include "engine/ui/grid/tests/GridTestSupport.h"

namespace {

using grid_testing::CGridWindow;
using testing_support::ProcessEventsUntil;

// Both flags are needed: kEditing lets editors open at all, and kEditOnFirstClick makes the single
// click in Open enough. The window has three rows, and columns 1 and 2 are wide enough for the
// editors.
class GridEditorsTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kFlags = CQLGridListCtrl::kEditing | CQLGridListCtrl::kEditOnFirstClick;

  GridEditorsTest() : m_window(kFlags, 3, {60, 120, 120}) {}

  // Opens the editor the function makes with a click on the cell.
  template <typename Editor>
  Editor* Open(int row, int column, std::function<QWidget*(int, int)> make) {
    // The function must be stored before the click, because BeginSubItemEdit runs it while the
    // click is being handled.
    Grid().m_openEditor = std::move(make);
    m_window.Click(row, column);
    // The cast gives null both when no editor was made and when it is of another kind, so callers
    // check the result before they use it.
    auto* editor = dynamic_cast<Editor*>(Grid().m_editor);
    EXPECT_NE(editor, nullptr);
    if (editor) {
      // An editor ends when it loses the focus, so keys are sent only after it has really received
      // it.
      EXPECT_TRUE(ProcessEventsUntil([editor] { return editor->hasFocus(); }));
    }
    return editor;
  }
  bool WaitForEnds(size_t count) {
    // Also true when more ends than expected have come; a test that needs exactly one checks the
    // size itself.
    return ProcessEventsUntil([&] { return Grid().m_ends.size() >= count; });
  }
  grid_testing::CRecordingGrid& Grid() { return m_window.Grid(); }

  CGridWindow m_window;
};

TEST_F(GridEditorsTest, AnEditEndsWithItsTextOrNoneAfterEscape) {
  QLineEdit* edit = Open<QLineEdit>(1, 1, [this](int r, int c) { return Grid().CreateEditEditor(r, c, "old", 0); });
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->selectedText(), "old");
  // The old text is selected on opening, so typing replaces it: the result is "typed", not
  // "oldtyped".
  QTest::keyClicks(edit, "typed");
  testing_support::SaveScreenshot(m_window.Window(), grid_testing::ScreenshotName(".EditOpen"));
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_TRUE(WaitForEnds(1));
  EXPECT_EQ(Grid().m_ends[0].row, 1);
  EXPECT_EQ(Grid().m_ends[0].column, 1);
  EXPECT_EQ(Grid().m_ends[0].text, "typed");
  EXPECT_TRUE(Grid().hasFocus());

  // QPointer turns null when the widget is deleted, which lets the check below see the deletion
  // without touching a dead object.
  QPointer<QLineEdit> second = Open<QLineEdit>(2, 2, [this](int r, int c) { return Grid().CreateEditEditor(r, c, "x", 0); });
  ASSERT_TRUE(second);
  QTest::keyClicks(second, "abc");
  QTest::keyClick(second, Qt::Key_Escape);
  ASSERT_TRUE(WaitForEnds(2));
  // Escape drops the typed "abc": the grid is given a null text, recorded as nullopt, not an empty
  // string.
  EXPECT_EQ(Grid().m_ends[1].text, std::nullopt);
  EXPECT_EQ(Grid().m_ends[1].column, 2);
  // The editor is gone and ended once.
  EXPECT_TRUE(ProcessEventsUntil([&] { return second.isNull(); }));
  // One more round of events, so that a second end still in the queue would be counted.
  QApplication::processEvents();
  EXPECT_EQ(Grid().m_ends.size(), 2u);
}

TEST_F(GridEditorsTest, AnEditEndsWhenItLosesTheFocus) {
  QLineEdit* edit = Open<QLineEdit>(0, 1, [this](int r, int c) { return Grid().CreateEditEditor(r, c, "keep", 0); });
  ASSERT_NE(edit, nullptr);
  // Taking the focus is enough to end the edit, and the unchanged text is still reported as a
  // text, not as null.
  Grid().setFocus();
  ASSERT_TRUE(WaitForEnds(1));
  EXPECT_EQ(Grid().m_ends[0].text, "keep");
  // The focus leaves the grid and comes back after the editor has ended; this must not report the
  // same edit again.
  Grid().clearFocus();
  Grid().setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Grid().m_ends.size(), 1u);
}

TEST_F(GridEditorsTest, TheGridGivesNoEditorWithoutEditing) {
  // The create functions are called directly here, without a click, so the null results come from
  // their own look at the flags.
  Grid().SetGridFlags(0);
  EXPECT_EQ(Grid().CreateEditEditor(0, 1, "", 0), nullptr);
  EXPECT_EQ(Grid().CreateComboEditor(0, 1, 0), nullptr);
  EXPECT_EQ(Grid().CreateSpinEditor(0, 1, 0, 9, "1", 0), nullptr);
  EXPECT_EQ(Grid().CreateButtonEditor(0, 1, "...", 0), nullptr);
  EXPECT_EQ(Grid().CreateDateEditor(0, 1, QDateTime::currentDateTime(), "yyyy-MM-dd", 0), nullptr);
}

TEST_F(GridEditorsTest, ASpinEditEndsWithItsNumber) {
  QSpinBox* spin = Open<QSpinBox>(1, 2, [this](int r, int c) { return Grid().CreateSpinEditor(r, c, 0, 10000, "7", 0); });
  ASSERT_NE(spin, nullptr);
  // One step up turns 7 into 8.
  QTest::keyClick(spin, Qt::Key_Up);
  testing_support::SaveScreenshot(m_window.Window(), grid_testing::ScreenshotName(".SpinOpen"));
  EXPECT_EQ(spin->text(), "8");
  QTest::keyClicks(spin, "1234");  // all selected after the step
  QTest::keyClick(spin, Qt::Key_Return);
  ASSERT_TRUE(WaitForEnds(1));
  EXPECT_EQ(Grid().m_ends[0].text, "1234");
}

TEST_F(GridEditorsTest, AChoiceInTheComboListEndsWithItsTextAndIndex) {
  QComboBox* combo = Open<QComboBox>(1, 1, [this](int r, int c) {
    QComboBox* editor = Grid().CreateComboEditor(r, c, 0);
    // The items are added after the editor has been created and placed. The pointer is null if the
    // grid refused to make one.
    if (editor) editor->addItems({"alpha", "beta", "gamma"});
    return editor;
  });
  ASSERT_NE(combo, nullptr);
  combo->showPopup();
  ASSERT_TRUE(ProcessEventsUntil([combo] { return combo->view()->isVisible(); }));
  testing_support::SaveScreenshot(*combo->view()->window(), grid_testing::ScreenshotName(".ComboListOpen"));
  // Opening the list takes the focus to a popup. That counts as part of the same edit, so no end
  // may be recorded yet.
  QApplication::processEvents();
  EXPECT_TRUE(Grid().m_ends.empty());
  QAbstractItemView* list = combo->view();
  // Row 1 of the list is "beta", so the index reported at the end must be 1 as well.
  const QRect beta = list->visualRect(list->model()->index(1, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beta.center());
  ASSERT_TRUE(WaitForEnds(1));
  EXPECT_EQ(Grid().m_ends[0].text, "beta");
  EXPECT_EQ(Grid().m_ends[0].end.m_nIndex, 1);
}

TEST_F(GridEditorsTest, ComboEscapeEndsWithNoText) {
  QComboBox* combo = Open<QComboBox>(0, 2, [this](int r, int c) {
    QComboBox* editor = Grid().CreateComboEditor(r, c, 0);
    if (editor) editor->addItems({"one", "two"});
    return editor;
  });
  ASSERT_NE(combo, nullptr);
  testing_support::SaveScreenshot(m_window.Window(), grid_testing::ScreenshotName(".ComboOpen"));
  // The list is closed here, so Escape goes to the combo itself and ends the edit.
  QTest::keyClick(combo, Qt::Key_Escape);
  ASSERT_TRUE(WaitForEnds(1));
  EXPECT_EQ(Grid().m_ends[0].text, std::nullopt);
}

TEST_F(GridEditorsTest, TheCalendarOpensWithoutEndingAndClosingEnds) {
  const QDateTime start(QDate(2024, 9, 14), QTime(0, 0));
  QDateTimeEdit* date = Open<QDateTimeEdit>(1, 1, [&](int r, int c) {
    return Grid().CreateDateEditor(r, c, start, "yyyy-MM-dd", 0);
  });
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->text(), "2024-09-14");
  testing_support::SaveScreenshot(m_window.Window(), grid_testing::ScreenshotName(".DateOpen"));
  // The drop-down arrow at the right end opens the calendar.
  QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 6, date->height() / 2));
  QCalendarWidget* calendar = date->calendarWidget();
  ASSERT_TRUE(ProcessEventsUntil([calendar] { return calendar->isVisible(); }));
  // As with the combo's list, the open calendar is part of the edit and must not end it.
  QApplication::processEvents();
  EXPECT_TRUE(Grid().m_ends.empty());
  testing_support::SaveScreenshot(*calendar->window(), grid_testing::ScreenshotName(".DateCalendarOpen"));
  // The calendar shows its days in a table view child, and that child handles the arrow and Return
  // keys.
  auto* days = calendar->findChild<QTableView*>();
  ASSERT_NE(days, nullptr);
  // Right moves from the 14th to the 15th and Return picks it, which closes the calendar and ends
  // the edit.
  QTest::keyClick(days, Qt::Key_Right);
  QTest::keyClick(days, Qt::Key_Return);
  ASSERT_TRUE(WaitForEnds(1));
  EXPECT_EQ(Grid().m_ends[0].text, "2024-09-15");
  EXPECT_EQ(Grid().m_ends[0].end.m_date.date(), QDate(2024, 9, 15));
  // The closing calendar and the lost focus together must give one end, not two.
  EXPECT_EQ(Grid().m_ends.size(), 1u);
}

TEST_F(GridEditorsTest, AButtonClickEndsWithNoText) {
  QPushButton* button = Open<QPushButton>(2, 1, [this](int r, int c) { return Grid().CreateButtonEditor(r, c, "...", 0); });
  ASSERT_NE(button, nullptr);
  testing_support::SaveScreenshot(m_window.Window(), grid_testing::ScreenshotName(".ButtonOpen"));
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(WaitForEnds(1));
  // A button has no text to give back, so its click is reported with null, just as Escape is for
  // the others.
  EXPECT_EQ(Grid().m_ends[0].text, std::nullopt);
  EXPECT_EQ(Grid().m_ends[0].row, 2);
}

}  // namespace
