// Installs the team editor where windows below this module open it: the
// look-up's non-member choice and the welcome page's team "Configure".
#include "engine/admin/teams/ui/DlgSetLeagueID.h"
#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/shell/frame/core/AdminDialogs.h"

namespace {

const bool kInstalled = [] {
  CTavrixDlgSetLeagueID::SetNonMemberEditor([](QWidget* parent, const std::string& season) {
    CTavrixDlgTeamCfg editor(parent, season);
    editor.m_bCreateNonReportingTeam = 1;
    editor.DoModal();
    return editor.LastSavedLocation();
  });
  GTavrixAdminDialogs::SetTeamEditor([](const std::string& season, TTmID team) {
    CTavrixDlgTeamCfg editor(nullptr, season, team);
    editor.DoModal();
  });
  return true;
}();

}  // namespace
