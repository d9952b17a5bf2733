// The synchronisation dialog "Ventora Synchronization": says that the
// synchronisation is not available yet, lists the result of each run and
// closes with Close. Opened for a roster download, or with a profile and a
// password, it starts by itself about 500 ms after it is shown; an automatic
// run then closes the dialog.
#pragma once

#include <string>

#include "engine/centralsync/QelSync.h"
#include "engine/ui/dialogs/DlgNotAvailable.h"

class QListWidget;
class QTimer;

class CTavrixDlgQelSync : public CTavrixDlgNotAvailable {
 public:
  static constexpr const char kResultsName[] = "QelSyncResults";
  static constexpr int kAutoStartDelayMs = 500;
  // The single-shot timer of the run the dialog starts by itself.
  static constexpr const char kAutoStartTimerName[] = "QelSyncAutoStart";

  CTavrixDlgQelSync(QWidget* parent, uint32_t profileId, const std::string& password, const TTmID& team,
                    const CTavrixVentoraProfile& profile, uint32_t compId, eQelSyncStart start = QSS_SYNCHRONISE);
  CTavrixDlgQelSync(const SQelSyncRequest& request, QWidget* parent = nullptr);

  // Set before the dialog runs: the run closes the dialog when it is done.
  void SetAutomatic(int automatic);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnAutoStart();

  CTavrixQelSync m_sync;
  QListWidget* m_pResults;
  QTimer* m_pAutoStart;
  bool m_bStartPlanned = false;
};

// Makes the dialog the runner of GTavrixQelSyncDialog; its result is IDOK when
// an automatic run closed it, IDCANCEL after Close.
void InstallQelSyncDialog();
