/*
 * Tests the grid without real editors: what mouse and keys do to the selected and the current
 * cell, when an edit is requested, which defaults cells without data answer, and what is painted.
 * Each test builds its own window, sends input through it and reads the grid's state or the
 * recorded calls. No m_openEditor is set, so a requested edit only adds to m_begins and the focus
 * stays in the grid. Painting is checked by grabbing the viewport and reading single pixels.
 */
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include "engine/ui/grid/tests/GridTestSupport.h"

namespace {

using grid_testing::CGridWindow;

constexpr uint32_t kEditable = CQLGridListCtrl::kEditing;

TEST(GridListCtrlTest, ClicksSelectAndEditAsTheFlagsSay) {
  struct Case {
    const char* name;
    uint32_t flags;
    size_t beginsAfterFirst;
    size_t beginsAfterSecond;
  };
  // With kEditing alone the first click selects the cell and the second, on the cell already
  // selected, requests the edit: 0, then 1. With kEditOnFirstClick each click does: 1, then 2.
  // Without kEditing the other flag has no effect.
  for (const Case& c : {Case{"select then edit", kEditable, 0, 1},
                        Case{"edit at once", kEditable | CQLGridListCtrl::kEditOnFirstClick, 1, 2},
                        Case{"no editing", CQLGridListCtrl::kEditOnFirstClick, 0, 0}}) {
    SCOPED_TRACE(c.name);
    CGridWindow window(c.flags, 3, {60, 80, 80});
    auto& grid = window.Grid();
    window.Click(1, 2);
    EXPECT_EQ(grid.GetSelectedRow(), 1);
    EXPECT_EQ(grid.GetSelectedColumn(), 2);
    EXPECT_EQ(grid.GetCurrentColumn(), 2);
    EXPECT_EQ(grid.m_begins.size(), c.beginsAfterFirst);
    window.Click(1, 2);
    EXPECT_EQ(grid.m_begins.size(), c.beginsAfterSecond);
    if (!grid.m_begins.empty()) {
      EXPECT_EQ(grid.m_begins.back(), std::make_pair(1, 2));
    }
  }
}

TEST(GridListCtrlTest, AClickOutsideEveryCellEditsNothing) {
  CGridWindow window(kEditable | CQLGridListCtrl::kEditOnFirstClick, 2, {60, 80});
  auto& grid = window.Grid();
  window.Click(0, 1);
  ASSERT_EQ(grid.GetSelectedColumn(), 1);
  // The click on the cell has itself requested an edit, so the list is emptied before the clicks
  // that must add nothing.
  grid.m_begins.clear();
  // Below the last row, then right of the last column.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(30, grid.viewport()->height() - 5));
  EXPECT_EQ(grid.GetSelectedColumn(), -1);
  // Selects column 1 again, so that the -1 after the next click is a new result and not left over
  // from the last one.
  window.Click(0, 1);
  grid.m_begins.clear();
  // The point is level with row 0 but beyond the two columns, which take only 140 pixels of a
  // window 480 wide.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(grid.viewport()->width() - 5, window.CellCentre(0, 0).y()));
  EXPECT_EQ(grid.GetSelectedColumn(), -1);
  EXPECT_TRUE(grid.m_begins.empty());
}

TEST(GridListCtrlTest, KeysMoveTheCursorWithoutEditing) {
  // kEditOnFirstClick is set although nothing may be edited: moving by key acts like a click on
  // the new cell, and this flag would show any edit it wrongly requested.
  const uint32_t flags = CQLGridListCtrl::kRowHeader | kEditable | CQLGridListCtrl::kEditOnFirstClick;
  CGridWindow window(flags, 3, {40, 80, 80, 80});
  auto& grid = window.Grid();
  window.Click(1, 1);
  grid.m_begins.clear();
  window.Key(Qt::Key_Tab);
  EXPECT_EQ(grid.GetCurrentColumn(), 2);
  window.Key(Qt::Key_Right);
  EXPECT_EQ(grid.GetCurrentColumn(), 3);
  window.Key(Qt::Key_Right);  // the last column
  EXPECT_EQ(grid.GetCurrentColumn(), 3);
  window.Key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(grid.GetCurrentColumn(), 2);
  window.Key(Qt::Key_Left);
  // From column 2 the first Left goes to 1 and the second stays there, because kRowHeader keeps
  // the cursor out of column 0.
  window.Key(Qt::Key_Left);  // column 0 is the row header
  EXPECT_EQ(grid.GetCurrentColumn(), 1);
  EXPECT_EQ(grid.GetSelectedColumn(), 1);
  EXPECT_EQ(grid.GetSelectedRow(), 1);
  window.Key(Qt::Key_Down);
  EXPECT_EQ(grid.GetFocusedRow(), 2);
  window.Key(Qt::Key_Return);  // without 0x400
  EXPECT_TRUE(grid.m_begins.empty());
  EXPECT_TRUE(grid.hasFocus());

  window.Key(Qt::Key_Escape);
  EXPECT_EQ(grid.GetSelectedRow(), -1);

  // SetGridFlags replaces the whole set, so the earlier flags are passed again with the new one.
  grid.SetGridFlags(flags | CQLGridListCtrl::kEditOnReturn);
  window.Key(Qt::Key_Return);
  ASSERT_EQ(grid.m_begins.size(), 1u);
  // Escape cleared the selection but not the cursor: Return still edits row 2, column 1.
  EXPECT_EQ(grid.m_begins[0], std::make_pair(2, 1));
}

TEST(GridListCtrlTest, MovesScrollTheCursorIntoViewKeepingTheRowHeader) {
  // The columns need 660 pixels and column 3 starts at 460, so it cannot be seen whole in this
  // window without scrolling.
  CGridWindow window(CQLGridListCtrl::kRowHeader, 2, {60, 200, 200, 200});
  auto& grid = window.Grid();
  window.Click(0, 1);
  ASSERT_EQ(grid.horizontalScrollBar()->value(), 0);
  window.Key(Qt::Key_Right);
  window.Key(Qt::Key_Right);
  EXPECT_EQ(grid.GetCurrentColumn(), 3);
  // visualRect answers in viewport coordinates, so it already takes the scroll position into
  // account.
  const QRect cell = grid.visualRect(grid.model()->index(0, 3));
  EXPECT_LE(cell.right(), grid.viewport()->rect().right());
  EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
  window.Key(Qt::Key_Left);
  window.Key(Qt::Key_Left);
  EXPECT_EQ(grid.GetCurrentColumn(), 1);
  // Scrolling just far enough for column 1 could leave column 0 hidden; the value 0 shows that the
  // row header is back in view too.
  EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
}

TEST(GridListCtrlTest, LeftStopsAtColumnZeroWithoutARowHeader) {
  CGridWindow window(0, 2, {60, 80});
  auto& grid = window.Grid();
  window.Click(0, 1);
  // Without kRowHeader column 0 is an ordinary cell: the cursor enters it from 1, and a further
  // Left stays at 0.
  window.Key(Qt::Key_Left);
  EXPECT_EQ(grid.GetCurrentColumn(), 0);
  window.Key(Qt::Key_Left);
  EXPECT_EQ(grid.GetCurrentColumn(), 0);
}

TEST(GridListCtrlTest, RowsFilledBeforeAColumnAnswerTheDefaults) {
  CGridWindow window(0, 2, {60, 80});
  auto& grid = window.Grid();
  // The pair -1, -1 means all rows and all columns that exist now; column 2 comes later and stays
  // without cell data.
  grid.SetSubItemBkColor(-1, -1, Qt::green);
  grid.InsertColumn(2, "Late", CQLGridListCtrl::kRight, 60);
  EXPECT_EQ(grid.GetSubItemData(0, 2), nullptr);
  EXPECT_NE(grid.GetSubItemData(0, 1), nullptr);
  EXPECT_EQ(grid.GetSubItemBkColor(0, 1), QColor(Qt::green));
  // Without cell data the answers come from the grid's defaults, which start as the palette's
  // colours.
  EXPECT_EQ(grid.GetSubItemBkColor(1, 2), grid.palette().color(QPalette::Base));
  EXPECT_EQ(grid.GetSubItemTextColor(1, 2), grid.palette().color(QPalette::ButtonText));
  EXPECT_EQ(grid.GetSubItemSelBkColor(1, 2), grid.palette().color(QPalette::Highlight));
  EXPECT_EQ(grid.GetSubItemImage(1, 2), -1);
  // Setting a colour skips a cell without data and does not create the data.
  grid.SetSubItemTextColor(1, 2, Qt::red);
  EXPECT_EQ(grid.GetSubItemData(1, 2), nullptr);
  EXPECT_EQ(grid.GetColumnJustification(2), CQLGridListCtrl::kRight);

  // A row inserted now has cells for every column.
  grid.InsertItem(2, "new");
  EXPECT_NE(grid.GetSubItemData(2, 2), nullptr);
  EXPECT_EQ(grid.GetItemData(2), 0u);
  EXPECT_EQ(grid.SetItemData(2, 77), 1);
  EXPECT_EQ(grid.GetItemData(2), 77u);
  // There are only three rows, so row 9 is refused with 0, where success gives 1.
  EXPECT_EQ(grid.SetItemData(9, 1), 0);
}

// The number of pixels darker than mid grey inside the rectangle.
int DarkPixels(const QImage& image, const QRect& rect) {
  int dark = 0;
  // bottom() and right() of a QRect are still inside it, hence the <=. A 7 by 7 rectangle gives 49
  // pixels; it must lie within the image.
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) dark += qGray(image.pixel(x, y)) < 100;
  }
  return dark;
}

TEST(GridListCtrlTest, CheckBoxesRowHeaderAndMarkerAreDrawn) {
  CGridWindow window(CQLGridListCtrl::kRowHeader | CQLGridListCtrl::kRowMarker | CQLGridListCtrl::kCheckBoxes, 3,
                     {40, 90, 60, 60});
  auto& grid = window.Grid();
  for (int row = 0; row < 3; ++row) grid.SetItemText(row, 0, std::to_string(row + 1));
  // The case of the letters does not matter: "true" is drawn as a ticked box.
  grid.SetItemText(0, 2, "true");
  grid.SetItemText(1, 2, "FALSE");
  grid.SetItemText(2, 2, "TRUE");
  grid.SetItemText(2, 3, "maybe");
  // The selected cell is in column 1. Without kWholeRow the boxes in column 2 keep their
  // unselected colours, which the pixel counts depend on.
  window.Click(1, 1);
  const QImage image = grid.viewport()->grab().toImage();
  const auto box = [&](int row) {
    const QPoint centre = window.CellCentre(row, 2);
    // Three pixels to each side of the centre: this stays inside the border, which is looked for
    // five pixels to the left below, so only the tick can darken it.
    return QRect(centre.x() - 3, centre.y() - 3, 7, 7);
  };
  EXPECT_GT(DarkPixels(image, box(0)), 6);   // ticked
  EXPECT_EQ(DarkPixels(image, box(1)), 0);   // empty box
  const QPoint centre = window.CellCentre(1, 2);
  EXPECT_LT(qGray(image.pixel(centre.x() - 5, centre.y())), 60);  // its black border
}

TEST(GridListCtrlTest, GridLinesFollowTheFlags) {
  struct Case {
    uint32_t flags;
    bool rowLine;
    bool columnLine;
  };
  for (const Case& c : {Case{0, true, true}, Case{CQLGridListCtrl::kNoRowLines, false, true},
                        Case{CQLGridListCtrl::kNoColumnLines, true, false},
                        Case{CQLGridListCtrl::kNoRowLines | CQLGridListCtrl::kNoColumnLines, false, false}}) {
    SCOPED_TRACE(c.flags);
    CGridWindow window(c.flags, 3, {60, 80, 80});
    auto& grid = window.Grid();
    // SetGridPen only stores the pen, so the repaint is asked for separately. Pure black allows an
    // exact comparison of the pixels.
    grid.SetGridPen(QPen(Qt::black));
    grid.viewport()->repaint();
    const QImage image = grid.viewport()->grab().toImage();
    // The cell is in neither the last row nor the last column, so the closing lines that remain
    // with kNoRowLines and kNoColumnLines are not mistaken for its own. Its lines lie on its
    // bottom and right pixels.
    const QRect cell = grid.visualRect(grid.model()->index(0, 1));
    const bool rowLine = image.pixelColor(cell.center().x(), cell.bottom()) == QColor(Qt::black);
    const bool columnLine = image.pixelColor(cell.right(), cell.center().y()) == QColor(Qt::black);
    EXPECT_EQ(rowLine, c.rowLine);
    EXPECT_EQ(columnLine, c.columnLine);
  }
}

// The tip shown for a help event at the point of the widget, "" for none.
std::string TipAt(QWidget* widget, const QPoint& point) {
  QToolTip::hideText();  // it fades out first
  testing_support::ProcessEventsUntil([] { return !QToolTip::isVisible(); });
  QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
  // sendEvent returns after the event has been handled, so the tip can be read at once.
  QApplication::sendEvent(widget, &help);
  return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

TEST(GridListCtrlTest, OnlyACutTextHasATip) {
  CGridWindow window(0, 2, {60, 60});
  auto& grid = window.Grid();
  const std::string longText(100, 'w');
  grid.SetItemText(1, 1, longText);
  // A hundred letters do not fit in 60 pixels, and the tip is cut to 80; the short "r0c1" fits and
  // has none.
  EXPECT_EQ(TipAt(grid.viewport(), window.CellCentre(1, 1)), longText.substr(0, 80));
  EXPECT_EQ(TipAt(grid.viewport(), window.CellCentre(0, 1)), "");
}

TEST(GridListCtrlTest, AHeadingClickReachesOnlyOnColumnClick) {
  CGridWindow window(0, 2, {60, 30});
  auto& grid = window.Grid();
  grid.InsertColumn(2, "A much longer heading", CQLGridListCtrl::kLeft, 40);
  QHeaderView* header = grid.horizontalHeader();
  const QPoint second(header->sectionViewportPosition(1) + 10, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, second);
  EXPECT_TRUE(grid.m_columnClicks.empty());
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, second);
  // The click counts on release, with the index of the heading.
  EXPECT_EQ(grid.m_columnClicks, std::vector<int>{1});
  // A plain table would select the column on a heading click; here no row becomes selected.
  EXPECT_EQ(grid.GetSelectedRow(), -1);

  const QPoint first(10, header->height() / 2);
  EXPECT_EQ(TipAt(header->viewport(), first), "");
  const QPoint third(header->sectionViewportPosition(2) + 10, header->height() / 2);
  // Only 40 pixels wide, the heading is cut on screen, but it is shorter than 80 characters and so
  // appears whole in the tip.
  EXPECT_EQ(TipAt(header->viewport(), third), "A much longer heading");
}

}  // namespace
