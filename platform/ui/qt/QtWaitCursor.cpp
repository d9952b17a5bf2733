/*
 * Uses Qt's stack of override cursors, so nested Begin and End calls pair up and each End undoes
 * one Begin.
 */
#include "platform/ui/qt/QtWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform {

void CQtWaitCursor::Begin() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void CQtWaitCursor::End() { QGuiApplication::restoreOverrideCursor(); }

void InstallQtWaitCursor() {
  static CQtWaitCursor s_cursor;
  InstallWaitCursor(&s_cursor);
}

}  // namespace platform
