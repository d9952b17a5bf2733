// Drives a dialog's numbered controls as a user would: clicks, typed text,
// entries chosen from lists with the keyboard and commands from the menu bar.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "platform/ui/qt/testing/QtTestApp.h"

namespace soc_dialog_testing {

template <typename Control = QWidget>
Control* Find(QWidget* dialog, int id) {
  auto* control = dialog->findChild<Control*>(QString::number(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

inline void Click(QWidget* dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }

// Replaces the edit's text by the typed one.
inline void Type(QWidget* dialog, int id, const QString& text) {
  auto* edit = Find<QLineEdit>(dialog, id);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

inline std::string Text(QWidget* dialog, int id) { return Find<QLineEdit>(dialog, id)->text().toStdString(); }

// Chooses the list's entry of that text with the keyboard, from the end
// upwards: the first entry of the game dialog's team lists runs the league
// look-up.
inline void Choose(QWidget* dialog, int id, const QString& text) {
  auto* combo = Find<QComboBox>(dialog, id);
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_End);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
}

// Chooses the command of the menu bar's menu with the mouse.
inline void ChooseCommand(QMainWindow& window, const QString& menuTitle, uint32_t command) {
  QMenuBar* bar = window.menuBar();
  for (QAction* entry : bar->actions()) {
    if (entry->text() != menuTitle) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
    QMenu* menu = entry->menu();
    ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return menu->isVisible(); }));
    QAction* item = menu->findChild<QAction*>(QString::number(command));
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return;
  }
  FAIL() << "no menu " << menuTitle.toStdString();
}

}  // namespace soc_dialog_testing
