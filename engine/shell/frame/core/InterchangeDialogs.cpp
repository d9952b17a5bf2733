#include "engine/shell/frame/core/InterchangeDialogs.h"

#include "engine/foundation/app/NotAvailable.h"

void GTavrixInterchangeDialogs::RunExportCompetition(const std::string& season, TTmID team) {
  if (s_pfnExportCompetition) {
    s_pfnExportCompetition(season, team);
  } else {
    GTavrixNotAvailable::Show("Export Game");
  }
}
