// Driving a window in tests as a user would: its controls found by object
// name, a combo box's entry chosen with the keyboard.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace testing_support {

// The child of that object name; a missing one fails the test.
template <typename Control = QWidget>
Control* FindControl(const QWidget& parent, const char* name) {
  auto* control = parent.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Focus, then Down or Up until the entry at index is current.
inline void ChooseComboIndex(QComboBox* combo, int index) {
  combo->setFocus();
  if (combo->currentIndex() < 0) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
  while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
}

// The entry of that text; a text the box does not offer fails the test.
inline void ChooseComboEntry(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  ChooseComboIndex(combo, index);
}

}  // namespace testing_support
