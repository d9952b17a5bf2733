// The progress window of the Qt program: a modal box with the call's text,
// a busy bar and Cancel ("TransferProgress"), shown at once.
#pragma once

#include <QProgressDialog>
#include <memory>
#include <string>

#include "platform/ui/ProgressWindow.h"

namespace platform {

class CQtProgressWindow : public IProgressWindow {
 public:
  explicit CQtProgressWindow(const std::string& text);
  bool Cancelled() const override { return m_bCancelled; }

 private:
  std::unique_ptr<QProgressDialog> m_dialog;
  bool m_bCancelled = false;
};

// Installs CQtProgressWindow as the progress window of core code.
void InstallQtProgressWindow();

}  // namespace platform
