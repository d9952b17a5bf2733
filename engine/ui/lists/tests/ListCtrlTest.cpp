// The list control's cell cursor, edit buffer, keys and messages, driven by
// clicks and keys as a user gives them.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "engine/ui/lists/ListCtrl.h"
#include "engine/ui/lists/ListMessage.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// Records the messages the list posts to it.
class CRecordingParent : public QWidget {
 public:
  // Posted messages reach a widget through event(). The two list messages are recorded and end
  // here with true, while everything else still goes to QWidget, so showing, painting and focus
  // keep working.
  bool event(QEvent* event) override {
    if (event->type() == CTavrixListMessage::kCellSelected || event->type() == CTavrixListMessage::kListFocused) {
      const auto* message = static_cast<CTavrixListMessage*>(event);
      m_messages.push_back({static_cast<int>(event->type()), message->m_wParam, message->m_lParam});
      return true;
    }
    return QWidget::event(event);
  }
  // The values are copied out because Qt deletes a posted event once it has been delivered, so a
  // kept pointer would dangle by the time a test looks at it.
  struct SMessage {
    int type;
    intptr_t wParam, lParam;
  };
  std::vector<SMessage> m_messages;
};

// An editable list that counts the colour questions.
template <typename Base>
class CCountingList : public Base {
 public:
  using Base::Base;
  int IsEditable() override { return 1; }
  int SetItemColors(int, int, QColor& text, QColor& background) override {
    ++m_nColorQuestions;
    text = Qt::black;
    background = Qt::yellow;
    return 1;
  }
  int m_nColorQuestions = 0;
};

// Each test builds its own list on the stack and hangs it under m_parent. The list is destroyed at
// the end of the test body, before the fixture's members, and takes itself out of the parent then,
// so the parent does not delete it a second time.
class ListCtrlTest : public ::testing::Test {
 protected:
  // Builds a 3 by 3 grid whose texts are row * 10 + column, so a text tells its cell: row 2,
  // column 1 holds "21" and row 0, column 1 holds "1". The tests compare against these starting
  // texts.
  template <typename List>
  void Fill(List& list) {
    list.setParent(&m_parent);
    m_parent.resize(320, 200);
    list.setGeometry(0, 0, 320, 200);
    for (int column = 0; column < 3; ++column) list.AddListColumn(column, "C" + std::to_string(column), 1, 60);
    for (int row = 0; row < 3; ++row) {
      list.AddListItem(row, 0, std::to_string(row * 10), -1, 100 + row);
      for (int column = 1; column < 3; ++column)
        list.AddListItem(row, column, std::to_string(row * 10 + column), -1, 100 + row);
    }
    // The cell rectangles and the focus that the clicks depend on need a shown window whose
    // pending events have been handled.
    m_parent.show();
    QApplication::processEvents();
  }
  static QPoint CellCentre(CTavrixListCtrl& list, int row, int column) {
    return list.GetCellRect(row, column).center();
  }
  // The click goes to the viewport because a Qt scroll area takes its mouse input there.
  // CellCentre's points are used as viewport coordinates accordingly.
  static void Click(CTavrixListCtrl& list, const QPoint& point) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, point);
  }

  // Declared before m_parent on purpose: members are initialised in this order, and Qt needs a
  // QApplication before the first QWidget is constructed.
  QApplication& m_application = testing_support::TestApplication();
  CRecordingParent m_parent;
};

TEST_F(ListCtrlTest, ClicksSelectCellsAndPostToTheParent) {
  CCountingList<CTavrixListCtrl> list;
  Fill(list);
  Click(list, QPoint(30, list.GetCellRect(2, 0).bottom() + 40));  // below the last row
  QApplication::processEvents();
  EXPECT_EQ(list.GetSelectedRow(), -1);
  // The click gave the list the focus, and nothing more.
  ASSERT_EQ(m_parent.m_messages.size(), 1u);
  EXPECT_EQ(m_parent.m_messages[0].type, CTavrixListMessage::kListFocused);
  EXPECT_EQ(m_parent.m_messages[0].wParam, reinterpret_cast<intptr_t>(&list));
  EXPECT_EQ(m_parent.m_messages[0].lParam, 330);

  // Dropping the focus message first leaves only what the second click causes. The check then
  // reads the last message, so it holds even if others come before the selection.
  m_parent.m_messages.clear();
  Click(list, CellCentre(list, 1, 2));
  QApplication::processEvents();
  EXPECT_EQ(list.GetSelectedRow(), 1);
  EXPECT_EQ(list.GetSelectedColumn(), 2);
  ASSERT_FALSE(m_parent.m_messages.empty());
  const auto& selected = m_parent.m_messages.back();
  EXPECT_EQ(selected.type, CTavrixListMessage::kCellSelected);
  EXPECT_EQ(selected.wParam, 1);
  EXPECT_EQ(selected.lParam, 330);
}

TEST_F(ListCtrlTest, TypedDigitsEditTheCellUntilEscapeOrACommit) {
  CCountingList<CTavrixListCtrl> list;
  Fill(list);
  Click(list, CellCentre(list, 0, 1));
  // Cell (0, 1) starts as "1". Typing replaces that text instead of adding to it, which would give
  // "112", and Escape brings the old "1" back.
  QTest::keyClicks(&list, "12");
  EXPECT_EQ(list.GetCellText(0, 1), "12");
  QTest::keyClick(&list, Qt::Key_Escape);
  EXPECT_EQ(list.GetCellText(0, 1), "1");

  // The events are built by hand here because keyClick does not hand its event back, and the test
  // needs to see whether the list accepted it.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&list, &escape);
  EXPECT_TRUE(escape.isAccepted());  // consumed with nothing typed
  EXPECT_EQ(list.GetCellText(0, 1), "1");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&list, &enter);
  EXPECT_FALSE(enter.isAccepted());  // passed on with nothing typed

  QTest::keyClicks(&list, "a7b");         // letters are ignored
  QTest::keyClick(&list, Qt::Key_Right);  // an arrow commits first
  EXPECT_EQ(list.GetCellText(0, 1), "7");
  EXPECT_EQ(list.GetSelectedColumn(), 2);
  QTest::keyClicks(&list, "4");
  // The "4" was typed at (0, 2), where the arrow had moved the cursor. It must land there and not
  // in the clicked cell (2, 0), so the commit has to come before the cursor moves.
  Click(list, CellCentre(list, 2, 0));  // so does a click
  EXPECT_EQ(list.GetCellText(0, 2), "4");
  QTest::keyClicks(&list, "9");
  list.clearFocus();  // and losing the focus
  EXPECT_EQ(list.GetCellText(2, 0), "9");
  EXPECT_TRUE(list.GetEditBuffer().empty());
}

TEST_F(ListCtrlTest, TheEditableListTakesTheDecimalPoint) {
  CTavrixListCtrlEditable list(1);
  Fill(list);
  Click(list, CellCentre(list, 1, 1));
  QTest::keyClicks(&list, "1.5");
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(list.GetCellText(1, 1), "1.5");
  // With editing switched off, the digit and Return must leave the committed "1.5" as it is.
  list.SetEditable(0);
  QTest::keyClicks(&list, "3");
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(list.GetCellText(1, 1), "1.5");
  testing_support::SaveScreenshot(m_parent, "ListCtrlTest.TheEditableListTakesTheDecimalPoint");
}

TEST_F(ListCtrlTest, MovesPastTheEdgesKeepTheCursor) {
  CCountingList<CTavrixListCtrl> list;
  Fill(list);
  // The corner cases press an arrow that points out of the grid. The cases at (1, 1) have room on
  // every side, so there it is the key itself that must not move the cursor.
  const struct {
    int row, column;
    Qt::Key key;
  } cases[] = {{0, 0, Qt::Key_Up},       {0, 0, Qt::Key_Left}, {2, 2, Qt::Key_Down}, {2, 2, Qt::Key_Right},
               {1, 1, Qt::Key_PageDown}, {1, 1, Qt::Key_Home}, {1, 1, Qt::Key_End}};
  for (const auto& test : cases) {
    Click(list, CellCentre(list, test.row, test.column));
    QTest::keyClick(&list, test.key);
    EXPECT_EQ(list.GetSelectedRow(), test.row);
    EXPECT_EQ(list.GetSelectedColumn(), test.column);
  }
  // The last case left the cursor at (1, 1). Up now has a row to go to, which shows that the loop
  // did not pass merely because keys were being lost.
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.GetSelectedRow(), 0);
}

TEST_F(ListCtrlTest, ColoursAreAskedOnlyWhileColouringIsOn) {
  CCountingList<CTavrixListCtrl> list;
  Fill(list);
  // grab() renders the list into a pixmap at once, so the painting has happened by the time the
  // counter is read.
  list.grab();
  EXPECT_EQ(list.m_nColorQuestions, 0);
  list.SetEnableColoring(1);
  list.grab();
  // Only more than zero is asked for, since the number of questions depends on how many cells a
  // paint touches.
  EXPECT_GT(list.m_nColorQuestions, 0);
}

TEST_F(ListCtrlTest, OtherPlayerIdsFollowTheRows) {
  CCountingList<CTavrixListCtrl> list;
  list.AddListColumn(0, "Heading", 4, 0);
  // The column was added with width 0, and its width comes from the heading instead: the text's
  // advance in the header font plus 15 pixels.
  EXPECT_EQ(list.columnWidth(0), list.horizontalHeader()->fontMetrics().horizontalAdvance("Heading") + 15);
  list.AddListItem(0, 0, "a", -1, 1, 11);
  // Both items go in at row 0, so "b" pushes "a" down to row 1. The ids must move with their rows,
  // giving 22 and then 11.
  list.AddListItem(0, 0, "b", -1, 2, 22);  // inserted above
  EXPECT_EQ(list.GetOtherPlrId(0), 22u);
  EXPECT_EQ(list.GetOtherPlrId(1), 11u);
  list.DeleteAllItems();
  list.AddListItem(0, 0, "c", -1, 3, 33);
  EXPECT_EQ(list.GetOtherPlrId(0), 33u);
  // Row 1 held id 11 before the list was emptied. Reading 0 there shows that no id outlives its
  // row.
  EXPECT_EQ(list.GetOtherPlrId(1), 0u);
}

}  // namespace
