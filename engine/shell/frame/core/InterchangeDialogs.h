// The interchange dialogs that windows below their module open with a season
// (the welcome page's "Import Game"): the dialogs' module installs them here
// when the library loads.
#pragma once

#include <string>

class GTavrixInterchangeDialogs {
 public:
  // Runs the Import Competition dialog with the season selected.
  using ImportCompetition = void (*)(const std::string& season);

  static void SetImportCompetition(ImportCompetition dialog) { s_pfnImportCompetition = dialog; }
  // Without an installed dialog: the "not available" stand-in.
  static void RunImportCompetition(const std::string& season);

 private:
  static inline ImportCompetition s_pfnImportCompetition = nullptr;
};
