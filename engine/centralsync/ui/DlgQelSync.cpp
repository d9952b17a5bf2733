/*
 * Runs one synchronisation request in a modal dialog and lists the line it reports. A caller
 * builds the dialog directly or goes through GTavrixQelSyncDialog, which reaches it only after
 * InstallQelSyncDialog has been called. Showing the dialog starts a timer if the request has an
 * action of its own; when the timer ends, the action runs, its line is added and an automatic run
 * closes the dialog.
 */
#include "engine/centralsync/ui/DlgQelSync.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QTimer>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

SQelSyncRequest MakeRequest(uint32_t profileId, const std::string& password, const TTmID& team,
                            const CTavrixVentoraProfile& profile, uint32_t compId, eQelSyncStart start) {
  SQelSyncRequest request;
  request.m_dwProfileId = profileId;
  request.m_strPassword = password;
  request.m_team = team;
  request.m_profile = profile;
  request.m_dwCompId = compId;
  request.m_eStart = start;
  return request;
}

int RunQelSyncDialog(const SQelSyncRequest& request, platform::IMainWindow* parent) {
  // Without an application the parent stays null. The cast also gives null for a main window that
  // is no QWidget, and the dialog then opens without a parent.
  if (!parent && GTavrixAppClient::GetApp()) parent = GTavrixAppClient::GetApp()->GetMainWnd();
  CTavrixDlgQelSync dialog(request, dynamic_cast<QWidget*>(parent));
  return platform::RunModalDialog(dialog) == QDialog::Accepted ? platform::IDOK : platform::IDCANCEL;
}

}  // namespace

CTavrixDlgQelSync::CTavrixDlgQelSync(QWidget* parent, uint32_t profileId, const std::string& password,
                                     const TTmID& team, const CTavrixVentoraProfile& profile, uint32_t compId,
                                     eQelSyncStart start)
    : CTavrixDlgQelSync(MakeRequest(profileId, password, team, profile, compId, start), parent) {}

// The base constructor must leave a QBoxLayout with the text at index 0: the cast below is
// unchecked and the list goes in at index 1.
CTavrixDlgQelSync::CTavrixDlgQelSync(const SQelSyncRequest& request, QWidget* parent)
    : CTavrixDlgNotAvailable(CTavrixQelSync::kUnavailableName, parent), m_sync(request) {
  setWindowTitle("Ventora Synchronization");
  m_pResults = new QListWidget(this);
  m_pResults->setObjectName(kResultsName);
  m_pResults->setMinimumSize(320, 120);
  // Between the text and the Close button.
  static_cast<QBoxLayout*>(layout())->insertWidget(1, m_pResults);
  m_pAutoStart = new QTimer(this);
  m_pAutoStart->setObjectName(kAutoStartTimerName);
  m_pAutoStart->setSingleShot(true);
  // Qt's default coarse timer may be off by 5 percent, which is 25 ms at 500 ms.
  m_pAutoStart->setTimerType(Qt::PreciseTimer);
  m_pAutoStart->setInterval(kAutoStartDelayMs);
  platform::ConnectGuarded(m_pAutoStart, &QTimer::timeout, this, [this] { OnAutoStart(); });
}

void CTavrixDlgQelSync::SetAutomatic(int automatic) { m_sync.SetAutomatic(automatic); }

void CTavrixDlgQelSync::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog that is hidden and shown again gets another show event; the flag keeps it from
  // running twice.
  if (m_bStartPlanned || m_sync.GetAutoStartAction() == CTavrixQelSync::QSA_NONE) return;
  m_bStartPlanned = true;
  m_pAutoStart->start();
}

void CTavrixDlgQelSync::OnAutoStart() {
  const std::string line = m_sync.Run(m_sync.GetAutoStartAction());
  m_pResults->addItem(QString::fromStdString(line));
  if (m_sync.IsAutomatic()) accept();
}

void InstallQelSyncDialog() { GTavrixQelSyncDialog::SetRunner(RunQelSyncDialog); }
