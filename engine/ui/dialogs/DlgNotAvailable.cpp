#include "engine/ui/dialogs/DlgNotAvailable.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/TavrixApp.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"

namespace {

int ShowNotAvailableDialog(const std::string& name, platform::IMainWindow* parent) {
  if (!parent && GTavrixAppClient::GetApp()) parent = GTavrixAppClient::GetApp()->GetMainWnd();
  // The cast gives null for a null parent or a main window that is no QWidget, and the dialog then
  // has no parent.
  CTavrixDlgNotAvailable dialog(name, dynamic_cast<QWidget*>(parent));
  platform::RunModalDialog(dialog);
  return platform::IDCANCEL;
}

}  // namespace

CTavrixDlgNotAvailable::CTavrixDlgNotAvailable(const std::string& name, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromStdString(name));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QString::fromStdString(GTavrixNotAvailable::Text(name)), this);
  text->setObjectName(kTextName);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(this);
  // The reject role makes a click emit rejected, which is connected to reject below.
  QPushButton* close = buttons->addButton("Close", QDialogButtonBox::RejectRole);
  close->setObjectName(kCloseName);
  close->setDefault(true);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void InstallNotAvailableDialog() { GTavrixNotAvailable::SetShower(ShowNotAvailableDialog); }
