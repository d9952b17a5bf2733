// Clicks and keys on a game-detail dialog, as the statistician uses it: a
// click on a cell opens its editor, Return ends it, the buttons by their ids.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>

#include "engine/ui/grid/QLGridListCtrl.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace details_testing {

inline CQLGridListCtrl* DetailGrid(QWidget* dialog, int id) {
  return dialog->findChild<CQLGridListCtrl*>(QString::number(id));
}
inline QPushButton* Button(QWidget* dialog, int id) { return dialog->findChild<QPushButton*>(QString::number(id)); }
inline void Click(QWidget* dialog, int id) {
  QPushButton* button = Button(dialog, id);
  ASSERT_NE(button, nullptr) << id;
  QTest::mouseClick(button, Qt::LeftButton);
}
// Editors end when they lose the focus, so the dialog must be the active window.
inline void Activate(QWidget* dialog) {
  dialog->activateWindow();
  EXPECT_TRUE(testing_support::ProcessEventsUntil([dialog] { return QApplication::activeWindow() == dialog; }));
}
inline void ClickCell(CQLGridListCtrl* grid, int row, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}
// The editor a click on the cell opened, or null (ended ones hide until deleted).
template <typename Editor>
Editor* OpenEditor(CQLGridListCtrl* grid, int row, int column) {
  ClickCell(grid, row, column);
  for (Editor* editor : grid->viewport()->findChildren<Editor*>())
    if (editor->isVisible()) return editor;
  return nullptr;
}
inline bool AnyEditorOpen(CQLGridListCtrl* grid) {
  for (QWidget* editor : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (editor->isVisible()) return true;
  return false;
}
// Ends the editor with the key: it hides once the grid has the focus.
inline void EndEditor(QWidget* editor, Qt::Key key = Qt::Key_Return) {
  QPointer<QWidget> open(editor);
  QTest::keyClick(editor, key);
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&open] { return !open || !open->isVisible(); }));
}
inline void Type(CQLGridListCtrl* grid, int row, int column, const std::string& text) {
  auto* editor = OpenEditor<QLineEdit>(grid, row, column);
  ASSERT_NE(editor, nullptr) << "row " << row << " column " << column;
  QTest::keyClicks(editor, QString::fromStdString(text));
  EndEditor(editor);
}
// Chooses the entry from the cell's drop-down and ends it with Return.
inline void Choose(CQLGridListCtrl* grid, int row, int column, const std::string& entry) {
  auto* combo = OpenEditor<QComboBox>(grid, row, column);
  ASSERT_NE(combo, nullptr) << "row " << row << " column " << column;
  const int index = combo->findText(QString::fromStdString(entry));
  ASSERT_GE(index, 0) << entry;
  combo->setCurrentIndex(index);
  EndEditor(combo);
}
inline std::vector<std::string> RowTexts(const CQLGridListCtrl* grid, int row) {
  std::vector<std::string> texts;
  for (int column = 0; column < grid->GetColumnCount(); ++column) texts.push_back(grid->GetItemText(row, column));
  return texts;
}

}  // namespace details_testing
