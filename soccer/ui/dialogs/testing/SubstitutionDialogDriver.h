// Clicks and keys on the substitution dialog's grids, as the scorer uses
// them: a click on a cell opens its editor, Return ends it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <string>

#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/dialogs/SocDlgSubstitution.h"
#include "soccer/ui/dialogs/SocLcSubs.h"

namespace soc_dialogs_testing {

inline CVXSocLcSubs* VisitorGrid(QWidget* dialog) {
  return dialog->findChild<CVXSocLcSubs*>(QString::number(CVXSocDlgSubstitution::IDC_VISITOR_GRID));
}
inline CVXSocLcSubs* HomeGrid(QWidget* dialog) {
  return dialog->findChild<CVXSocLcSubs*>(QString::number(CVXSocDlgSubstitution::IDC_HOME_GRID));
}
// Editors end when they lose the focus, so the dialog must be the active window.
inline void Activate(QWidget* dialog) {
  dialog->activateWindow();
  EXPECT_TRUE(testing_support::ProcessEventsUntil([dialog] { return QApplication::activeWindow() == dialog; }));
}
inline void ClickOK(QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton); }
inline std::string GridText(const CVXSocLcSubs* grid, int row, int column) { return grid->GetItemText(row, column); }

inline void ClickCell(CVXSocLcSubs* grid, int row, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}
// The editor a click on the cell opened (ended ones hide until deleted).
template <typename Editor>
Editor* OpenEditor(CVXSocLcSubs* grid, int row, int column) {
  ClickCell(grid, row, column);
  for (Editor* editor : grid->viewport()->findChildren<Editor*>())
    if (editor->isVisible()) return editor;
  return nullptr;
}
// Ends the editor with Return: it hides once the grid has the focus.
inline void EndEditor(QWidget* editor) {
  QPointer<QWidget> open(editor);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(testing_support::ProcessEventsUntil([&open] { return !open || !open->isVisible(); }));
}
// Types the jersey into the row's jersey editor and ends it with Return.
inline void TypeJersey(CVXSocLcSubs* grid, int row, const std::string& jersey) {
  auto* editor = OpenEditor<QLineEdit>(grid, row, CVXSocLcSubs::kJerseyColumn);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QString::fromStdString(jersey));
  EndEditor(editor);
}
// Chooses the entry from the drop-down of the row's column and ends it with Return.
inline void Choose(CVXSocLcSubs* grid, int row, int column, const std::string& entry) {
  auto* combo = OpenEditor<QComboBox>(grid, row, column);
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(QString::fromStdString(entry));
  ASSERT_GE(index, 0) << entry;
  combo->setCurrentIndex(index);
  EndEditor(combo);
}

}  // namespace soc_dialogs_testing
