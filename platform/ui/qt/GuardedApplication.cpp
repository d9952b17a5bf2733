/*
 * Wraps Qt's event delivery in RunGuarded, so an event whose handler throws is reported and counts
 * as not handled.
 */
#include "platform/ui/qt/GuardedApplication.h"

#include "platform/ui/qt/SlotGuard.h"

namespace platform {

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace platform
