/*
 * Gives derived dialogs a common button row and one help hook shared by the whole program. The
 * buttons lead to the virtual OnOK, to reject or to the hook, and DoModal turns the outcome into
 * IDOK or IDCANCEL.
 */
#include "comm/ui/DlgDllBase.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"

namespace {

CVxCommDlgDllBase::HelpHook& Hook() {
  static CVxCommDlgDllBase::HelpHook hook;
  return hook;
}

}  // namespace

void CVxCommDlgDllBase::SetHelpHook(HelpHook hook) { Hook() = std::move(hook); }

CVxCommDlgDllBase::CVxCommDlgDllBase(int templateId, QWidget* parent) : QDialog(parent), m_nTemplateId(templateId) {
  setObjectName(QString::number(templateId));
}

int CVxCommDlgDllBase::DoModal() {
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

QDialogButtonBox* CVxCommDlgDllBase::MakeButtons(bool withHelp) {
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = Named(buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole), 1);
  Named(buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), 2);
  ok->setDefault(true);
  if (withHelp) {
    QPushButton* help = Named(buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole), kHelpButton);
    // Decided once, here: a hook set later does not enable the button of a dialog already built.
    help->setEnabled(static_cast<bool>(Hook()));
  }
  // The call is virtual, so a derived OnOK runs; an override has to call accept itself to close
  // the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
    // Tested again because the hook may have been cleared since the button was made.
    if (Hook()) Hook()(m_nTemplateId);
  });
  return buttons;
}
