/*
 * Calls the installed team editor, or shows the not-available notice for "Teams" without one.
 */
#include "engine/shell/frame/core/AdminDialogs.h"

#include "engine/foundation/app/NotAvailable.h"

void GTavrixAdminDialogs::RunTeamEditor(const std::string& season, TTmID team) {
  if (s_pfnTeamEditor) {
    s_pfnTeamEditor(season, team);
  } else {
    GTavrixNotAvailable::Show("Teams");
  }
}
