/*
 * Passes requests for a window to one process-wide factory; the caller owns the window returned
 * and must accept null, as without a factory.
 */
#include "platform/ui/ProgressWindow.h"

#include <utility>

namespace platform {

namespace {

ProgressWindowFactory& Factory() {
  static ProgressWindowFactory factory;
  return factory;
}

}  // namespace

ProgressWindowFactory InstallProgressWindowFactory(ProgressWindowFactory factory) {
  return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<IProgressWindow> OpenProgressWindow(const std::string& text) {
  return Factory() ? Factory()(text) : nullptr;
}

}  // namespace platform
