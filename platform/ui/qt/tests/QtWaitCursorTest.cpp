/*
 * Checks that wait cursor scopes set and clear Qt's override cursor.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/QtWaitCursor.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

TEST(QtWaitCursorTest, WaitCursorShowsWhileAScopeLasts) {
  testing_support::TestApplication();
  platform::InstallQtWaitCursor();
  {
    const platform::CWaitCursor outer;
    const platform::CWaitCursor inner;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  // Qt stacks override cursors, so null here means that the nested scopes left none behind.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  platform::InstallWaitCursor(nullptr);
}

}  // namespace
