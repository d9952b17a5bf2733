/*
 * Registers callbacks that each build an editor on the stack and run it modally, so the windows
 * that open them need not know the editor classes.
 */
#include "engine/admin/teams/ui/AdminDialogHooks.h"

#include "engine/admin/teams/ui/DlgSetLeagueID.h"
#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/admin/teams/ui/RosterCfgDlg.h"
#include "engine/shell/frame/core/AdminDialogs.h"

void InstallAdminDialogs() {
  CTavrixDlgSetLeagueID::SetNonMemberEditor([](QWidget* parent, const std::string& season) {
    CTavrixDlgTeamCfg editor(parent, season);
    editor.m_bCreateNonReportingTeam = 1;
    editor.DoModal();
    // The modal result is ignored; an empty location is what tells the look-up that no team was
    // created.
    return editor.LastSavedLocation();
  });
  GTavrixAdminDialogs::SetTeamEditor([](const std::string& season, TTmID team) {
    CTavrixDlgTeamCfg editor(nullptr, season, team);
    editor.DoModal();
  });
  GTavrixAdminDialogs::SetRosterEditor([](const std::string& season, TTmID team, uint32_t player) {
    CTavrixDlgRosterCfg editor({}, nullptr, season, team.GetValue(), player);
    editor.DoModal();
  });
}
