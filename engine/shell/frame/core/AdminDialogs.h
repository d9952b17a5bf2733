// The administration dialogs that windows below their module open with a
// season and a team (the welcome page's "Configure" buttons): the program
// installs them here at start (InstallAdminDialogs).
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/TmID.h"

class GTavrixAdminDialogs {
 public:
  // Runs the team editor for the season (a name's beginning; empty: the last
  // opened season) with the team selected.
  using TeamEditor = void (*)(const std::string& season, TTmID team);

  // Runs the roster editor for the season with the team and player selected.
  using RosterEditor = void (*)(const std::string& season, TTmID team, uint32_t player);

  static void SetTeamEditor(TeamEditor editor) { s_pfnTeamEditor = editor; }
  static void SetRosterEditor(RosterEditor editor) { s_pfnRosterEditor = editor; }
  static TeamEditor GetTeamEditor() { return s_pfnTeamEditor; }
  // Without an installed editor: the "not available" stand-in.
  static void RunTeamEditor(const std::string& season, TTmID team);
  static void RunRosterEditor(const std::string& season, TTmID team, uint32_t player);

 private:
  static inline TeamEditor s_pfnTeamEditor = nullptr;
  static inline RosterEditor s_pfnRosterEditor = nullptr;
};
