/*
 * Keeps one process-wide runner, empty at first; RunFileDialog passes the request to it and
 * returns its result, or nullopt while it is empty.
 */
#include "platform/ui/FileDialog.h"

#include <utility>

namespace platform {

namespace {

FileDialogRunner& Installed() {
  static FileDialogRunner runner;
  return runner;
}

}  // namespace

FileDialogRunner InstallFileDialog(FileDialogRunner runner) { return std::exchange(Installed(), std::move(runner)); }

std::optional<std::string> RunFileDialog(const SFileDialog& dialog) {
  if (!Installed()) return std::nullopt;
  return Installed()(dialog);
}

}  // namespace platform
