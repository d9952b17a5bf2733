/*
 * Passes each interchange request, with its season and team unchanged, to the function installed
 * for it, or shows the not-available message naming the feature while that pointer is null.
 */
#include "engine/shell/frame/core/InterchangeDialogs.h"

#include "engine/foundation/app/NotAvailable.h"

void GTavrixInterchangeDialogs::RunImportCompetition(const std::string& season) {
  if (s_pfnImportCompetition) {
    s_pfnImportCompetition(season);
  } else {
    GTavrixNotAvailable::Show("Import Game");
  }
}

void GTavrixInterchangeDialogs::RunExportCompetition(const std::string& season, TTmID team) {
  if (s_pfnExportCompetition) {
    s_pfnExportCompetition(season, team);
  } else {
    GTavrixNotAvailable::Show("Export Game");
  }
}
