// The interchange dialogs that windows below their module open with a
// season and a team (the frame's File menu, the welcome page's buttons): the
// module of the dialogs installs them here when the library loads.
#pragma once

#include <string>

#include "engine/foundation/types/TmID.h"

class GTavrixInterchangeDialogs {
 public:
  // Runs Export Competition on the season and team (none: the dialog's own choice).
  using ExportCompetition = void (*)(const std::string& season, TTmID team);

  static void SetExportCompetition(ExportCompetition dialog) { s_pfnExportCompetition = dialog; }
  // Without an installed dialog: the "not available" stand-in.
  static void RunExportCompetition(const std::string& season, TTmID team);

 private:
  static inline ExportCompetition s_pfnExportCompetition = nullptr;
};
