/*
 * Shows a team's abbreviation on a button and flips the team on a click. ToggleTeam, SetOffense
 * and ShowItem go through the virtual ShowTeam, which is how the possession button passes the team
 * on to its cell.
 */
#include "engine/playbyplay/ui/PlayEntryTeamButton.h"

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryPlayer.h"
#include "platform/ui/qt/SlotGuard.h"

CTavrixPlayEntryTeamButton::CTavrixPlayEntryTeamButton(QWidget* parent)
    : QPushButton(parent), m_tmidTeam(GActiveTeam::m_tmidH) {
  // Without a focus policy, a click leaves the focus in the entry cell.
  setFocusPolicy(Qt::NoFocus);
  platform::ConnectGuarded(this, &QPushButton::clicked, this, [this] { OnClicked(); });
}

void CTavrixPlayEntryTeamButton::ShowTeam(const TTmID& team) {
  m_tmidTeam = team;
  setText(QString::fromStdString(ITavrixPbpGameData::Get().GetTeamAbbr(team)));
}

void CTavrixPlayEntryTeamButton::ToggleTeam() { ShowTeam(!m_tmidTeam); }

void CTavrixPlayEntryTeamButton::OnClicked() {
  ToggleTeam();
  setDown(false);
}

int CTavrixPlayEntryTeamButton::EnableItem(int enable) {
  if (isEnabled() != (enable != 0)) setEnabled(enable);
  return m_bEnabled = enable;
}

void CTavrixPlayEntryTeamButton::SetOffense(int offense) {
  m_bOffense = offense;
  ShowTeam(offense ? GActiveTeam::m_tmidActive : !GActiveTeam::m_tmidActive);
}

int CTavrixPlayEntryTeamButton::ShowItem(int showCommand) {
  // A valid team is shown again to refresh its abbreviation; otherwise the linked cell supplies
  // one.
  if (m_tmidTeam.IsValid()) {
    ShowTeam(m_tmidTeam);
  } else if (m_pEditItem) {
    ShowTeam(m_pEditItem->GetTeamID());
  }
  setVisible(showCommand == SW_SHOW);
  return showCommand == SW_SHOW;
}

void CTavrixPlayEntryPossessionButton::ShowTeam(const TTmID& team) {
  CTavrixPlayEntryTeamButton::ShowTeam(team);
  if (m_pEditItem) m_pEditItem->SetTeam(team);
}

void CTavrixPlayEntryPossessionButton::ToggleTeam() {
  // The base call reaches this class's ShowTeam, which already sets the cell's team. The explicit
  // re-read below is still needed, as SetTeam skips it for a cell that is not enabled.
  CTavrixPlayEntryTeamButton::ToggleTeam();
  if (auto* cell = dynamic_cast<CTavrixPlayEntryPlayer*>(m_pEditItem)) {
    cell->SetTeam(m_tmidTeam);
    cell->ShowCurrentPlayer();
  }
  setDown(false);
  if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->SetTeamPossession(m_tmidTeam);
}

void CTavrixPlayEntryPossessionButton::SetTeam(const TTmID& team) {
  ITavrixPlayEntryItem::SetTeam(team);
  // The qualified call avoids the override, which would set the cell's team too.
  CTavrixPlayEntryTeamButton::ShowTeam(team);
}
