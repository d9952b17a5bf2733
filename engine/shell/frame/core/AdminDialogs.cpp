#include "engine/shell/frame/core/AdminDialogs.h"

#include "engine/foundation/app/NotAvailable.h"

void GTavrixAdminDialogs::RunTeamEditor(const std::string& season, TTmID team) {
  if (s_pfnTeamEditor) {
    s_pfnTeamEditor(season, team);
  } else {
    GTavrixNotAvailable::Show("Teams");
  }
}

void GTavrixAdminDialogs::RunRosterEditor(const std::string& season, TTmID team, uint32_t player) {
  if (s_pfnRosterEditor) {
    s_pfnRosterEditor(season, team, player);
  } else {
    GTavrixNotAvailable::Show("Rosters");
  }
}
