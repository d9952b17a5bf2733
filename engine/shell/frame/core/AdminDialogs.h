// The administration dialogs that windows below their module open with a
// season and a team (the welcome page's "Configure"): the module of the
// dialogs installs them here when the library loads.
#pragma once

#include <string>

#include "engine/foundation/types/TmID.h"

class GTavrixAdminDialogs {
 public:
  // Runs the team editor for the season (a name's beginning; empty: the last
  // opened season) with the team selected.
  using TeamEditor = void (*)(const std::string& season, TTmID team);

  static void SetTeamEditor(TeamEditor editor) { s_pfnTeamEditor = editor; }
  // Without an installed editor: the "not available" stand-in.
  static void RunTeamEditor(const std::string& season, TTmID team);

 private:
  static inline TeamEditor s_pfnTeamEditor = nullptr;
};
