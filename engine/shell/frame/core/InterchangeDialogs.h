// The interchange dialogs that windows below their module open with a season
// (and a team): the frame's File menu and the welcome page's "Import Game"
// and "Export Game". The program installs them here at start
// (InstallInterchangeDialogs).
#pragma once

#include <string>

#include "engine/foundation/types/TmID.h"

class GTavrixInterchangeDialogs {
 public:
  // Runs the Import Competition dialog with the season selected.
  using ImportCompetition = void (*)(const std::string& season);
  // Runs Export Competition on the season and team (none: the dialog's own choice).
  using ExportCompetition = void (*)(const std::string& season, TTmID team);

  static void SetImportCompetition(ImportCompetition dialog) { s_pfnImportCompetition = dialog; }
  static void SetExportCompetition(ExportCompetition dialog) { s_pfnExportCompetition = dialog; }
  static ImportCompetition GetImportCompetition() { return s_pfnImportCompetition; }
  // Without an installed dialog: the "not available" stand-in.
  static void RunImportCompetition(const std::string& season);
  static void RunExportCompetition(const std::string& season, TTmID team);

 private:
  static inline ImportCompetition s_pfnImportCompetition = nullptr;
  static inline ExportCompetition s_pfnExportCompetition = nullptr;
};
