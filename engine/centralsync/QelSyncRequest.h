// What the synchronisation dialog is opened with, and the hook through which
// code without windows opens it: the user-interface program installs the
// dialog (InstallQelSyncDialog), tests install a recording runner.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/foundation/types/TmID.h"

namespace platform {
class IMainWindow;
}

// How the dialog starts. A roster download is asked for by this mode alone,
// never by a password text.
enum eQelSyncStart : int32_t {
  QSS_SYNCHRONISE = 0,       // starts by itself with a profile and a password
  QSS_ROSTER_DOWNLOAD = 1,   // starts by itself: the team's roster download
};

struct SQelSyncRequest {
  uint32_t m_dwProfileId = 0;
  // Typed by the user for this run only: never stored, logged or shown.
  std::string m_strPassword;
  TTmID m_team;
  CTavrixVentoraProfile m_profile;
  uint32_t m_dwCompId = 0;
  eQelSyncStart m_eStart = QSS_SYNCHRONISE;
  // An automatic run closes the dialog when it has finished.
  int m_bAutomatic = 0;
};

class GTavrixQelSyncDialog {
 public:
  // Runs the dialog modally over `parent` (null: the main window) and returns
  // its result.
  using Runner = std::function<int(const SQelSyncRequest& request, platform::IMainWindow* parent)>;

  // Returns the runner it replaces.
  static Runner SetRunner(Runner runner);
  // The installed runner's result; IDCANCEL when none is installed.
  static int Run(const SQelSyncRequest& request, platform::IMainWindow* parent = nullptr);
};
