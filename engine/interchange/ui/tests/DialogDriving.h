// Driving the interchange dialogs in tests: controls found by object name,
// clicked and keyed as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "engine/shell/dialogs/DialogHeader.h"

namespace interchange_ui_testing {

template <typename Control = QWidget>
Control* Find(const QWidget& dialog, const char* name) {
  auto* control = dialog.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

inline void Click(const QWidget& dialog, const char* button) {
  QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
}

// Chooses the combo box's entry of that text with the keyboard.
inline void ChooseEntry(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setFocus();
  if (combo->currentIndex() < 0) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
}

// The banner a dialog put above its controls (it has no meta-object, so
// findChild cannot find it).
inline const CQLDialogHeader* DialogBanner(const QWidget& dialog) {
  for (const QObject* child : dialog.children())
    if (const auto* banner = dynamic_cast<const CQLDialogHeader*>(child)) return banner;
  return nullptr;
}

}  // namespace interchange_ui_testing
