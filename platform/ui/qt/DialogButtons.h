// The OK ("1") and Cancel ("2") buttons of a dialog, wired to its accept and
// reject.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace platform {

QDialogButtonBox* MakeOkCancelButtons(QDialog* dialog);

}  // namespace platform
