// Running a modal dialog. Nobody could answer a dialog while the prompt is the
// unattended one (no display): the dialog is then cancelled, as its Cancel
// button would, without being shown.
#pragma once

class QDialog;

namespace platform {

// The dialog's result: QDialog::Accepted or QDialog::Rejected.
int RunModalDialog(QDialog& dialog);

}  // namespace platform
