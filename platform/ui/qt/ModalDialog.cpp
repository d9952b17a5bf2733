/*
 * Runs a modal dialog; when unattended, reject() still gives it its usual cancel handling.
 */
#include "platform/ui/qt/ModalDialog.h"

#include <QDialog>

#include "platform/ui/Prompt.h"

namespace platform {

int RunModalDialog(QDialog& dialog) {
  if (!IsPromptUnattended()) return dialog.exec();
  dialog.reject();
  return QDialog::Rejected;
}

}  // namespace platform
