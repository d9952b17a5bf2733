/*
 * Shows the small dialog in which the user fetches a PIN from Twitter's web page and types it in.
 * Clicks go to m_ctrl, which can read and set the PIN and switch the controls through the
 * overrides below. InstallTwitterAuthorizeDialog ties the dialog in by giving CTavrixTwitter a
 * hook that builds it, runs it and reports the result, so it has to be called before an
 * authorisation can bring up this window.
 */
#include "engine/liveoutputs/twitter/ui/TwitterAuthorize.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/qt/DialogUnits.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/ui/buttons/ButtonST.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixTwitterAuthorize::CTavrixTwitterAuthorize(CTavrixTwitter* twitter, QWidget* parent)
    : QDialog(parent),
      m_pAuthorize(Named(new CTavrixButtonST(this), IDC_BUTTON_AUTHORIZE)),
      m_pPin(Named(new QLineEdit(this), IDC_EDIT_PIN)),
      m_pOK(Named(new QPushButton("OK", this), platform::IDOK)),
      m_ctrl(*this, twitter) {
  setObjectName(QString::number(IDD));
  setWindowTitle("Authorize Tavrix");
  const UDialogUnits units(*this);
  setFixedSize(units.Size(141, 118));
  auto* help = new QLabel(
      "Click Authorize to open the Twitter page in your web browser. Sign in and allow Tavrix, then copy the PIN "
      "shown into the Pin field and click OK.",
      this);
  help->setWordWrap(true);
  help->setGeometry(units.Rect(7, 7, 127, 40));
  m_pAuthorize->setText("Authorize");
  m_pAuthorize->SetFlat(false);
  m_pAuthorize->setGeometry(units.Rect(35, 50, 70, 16));
  (new QLabel("Pin:", this))->setGeometry(units.Rect(7, 75, 20, 8));
  m_pPin->setGeometry(units.Rect(30, 73, 104, 14));
  m_pPin->setMaxLength(kPinLimit);
  m_pOK->setGeometry(units.Rect(27, 97, 50, 14));
  m_pOK->setDefault(true);
  auto* cancel = Named(new QPushButton("Cancel", this), platform::IDCANCEL);
  cancel->setGeometry(units.Rect(84, 97, 50, 14));
  // accept guards its own work; Cancel goes straight to QDialog's reject, so the controller is not
  // told of it.
  connect(m_pOK, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(m_pAuthorize, &QPushButton::clicked, this, [this] { platform::RunGuarded([this] { m_ctrl.OnAuthorize(); }); });
  platform::RunGuarded([this] { m_ctrl.OnInitDialog(); });
}

int CTavrixTwitterAuthorize::DoModal() {
  return platform::RunModalDialog(*this) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

// The dialog closes only when OnOK returns true; it stays open if the guarded call ends before
// close is assigned.
void CTavrixTwitterAuthorize::accept() {
  bool close = false;
  platform::RunGuarded([&] { close = m_ctrl.OnOK(); });
  if (close) QDialog::accept();
}

std::string CTavrixTwitterAuthorize::GetPin() const { return m_pPin->text().toStdString(); }

void CTavrixTwitterAuthorize::SetPin(const std::string& pin) { m_pPin->setText(QString::fromStdString(pin)); }

void CTavrixTwitterAuthorize::FocusPin() { m_pPin->setFocus(); }

// Cancel is not in the list, so the user can still leave while the other controls are off.
void CTavrixTwitterAuthorize::EnableControls(bool enable) {
  for (QWidget* control : std::initializer_list<QWidget*>{m_pAuthorize, m_pPin, m_pOK}) control->setEnabled(enable);
}

void InstallTwitterAuthorizeDialog() {
  CTavrixTwitter::InstallAuthorizeHook([](CTavrixTwitter& twitter) {
    // The dialog is a temporary that lives until DoModal has returned. The hook reports 1 for OK
    // and 0 for any other end. With no active window the parent is null and the dialog stands
    // alone.
    return CTavrixTwitterAuthorize(&twitter, QApplication::activeWindow()).DoModal() == platform::IDOK ? 1 : 0;
  });
}
