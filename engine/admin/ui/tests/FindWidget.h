// The tests' way to a dialog's controls: a child widget by its object name
// (a test failure when it is missing), and a left click on a named button.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

namespace admin_ui_testing {

template <typename Widget>
Widget* Find(QWidget* parent, const char* name) {
  Widget* widget = parent->findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

inline void Click(QWidget* parent, const char* button) {
  QTest::mouseClick(Find<QAbstractButton>(parent, button), Qt::LeftButton);
}

}  // namespace admin_ui_testing
