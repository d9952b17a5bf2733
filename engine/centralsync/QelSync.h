// The work behind the synchronisation dialog: what it starts by itself and
// the result line of each run. The service exchange is not part of this
// program yet, so every run reports that nothing was done.
#pragma once

#include <string>

#include "engine/centralsync/QelSyncRequest.h"

class CTavrixQelSync {
 public:
  enum eAction { QSA_NONE = 0, QSA_SYNCHRONISE = 1, QSA_ROSTER_DOWNLOAD = 2 };

  static constexpr const char kRosterNotDownloaded[] = "Roster not downloaded.";
  static constexpr const char kSeasonNotSynchronised[] = "Season not synchronised.";

  // The window not available yet: "Ventora synchronisation is not available yet."
  static constexpr const char kUnavailableName[] = "Ventora synchronisation";

  explicit CTavrixQelSync(SQelSyncRequest request);

  // What the dialog starts shortly after it opens: with the roster-download
  // mode, or with a profile and a password, the roster download for a valid
  // team in that mode and the synchronisation otherwise; QSA_NONE leaves the
  // dialog to the user.
  eAction GetAutoStartAction() const;
  int IsAutomatic() const { return m_request.m_bAutomatic; }
  void SetAutomatic(int automatic) { m_request.m_bAutomatic = automatic; }

  // Runs the action and answers the line that reports it; a run with a
  // profile records it as the profile used last.
  std::string Run(eAction action);

 private:
  SQelSyncRequest m_request;
};
