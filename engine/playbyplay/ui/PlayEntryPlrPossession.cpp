/*
 * Keeps a player cell and its possession button on the same team. The two are linked both ways:
 * the button's ShowTeam sets the cell's team, and the cell calls ShowTeam when a player or the
 * cell itself is shown. m_bShowButtons, set by either SwitchState, decides whether the button
 * takes part and which of the name rectangles prepared by SetRowRect is used.
 */
#include "engine/playbyplay/ui/PlayEntryPlrPossession.h"

#include "engine/foundation/types/JerseyNumber.h"
#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/ui/PlayEntryStatic.h"
#include "engine/playbyplay/ui/PlayEntryTeamButton.h"

// The cast is unchecked, so m_pTeamButton must be null or a possession button.
CTavrixPlayEntryPossessionButton* CTavrixPlayEntryPlrPossession::PossessionButton() const {
  return static_cast<CTavrixPlayEntryPossessionButton*>(m_pTeamButton);
}

void CTavrixPlayEntryPlrPossession::SetPossessionButton(CTavrixPlayEntryPossessionButton* button) {
  SetTeamButton(button);
  button->SetEditItem(this);
}

void CTavrixPlayEntryPlrPossession::SetRowRect(const QRect& row, int width, int gap, float position) {
  CTavrixPlayEntryPlayer::SetRowRect(row, width, gap, position, 3);
  QRect cell = geometry();
  cell.setTop(row.top() + 2);
  cell.setBottom(row.bottom() - 2);
  setGeometry(cell);
  m_rcNameWide = QRect(QPoint(cell.right() + 1 + gap, cell.top()), QPoint(row.right() - gap, cell.bottom()));
  // With cell.right() 100, a gap of 4 and row.right() 299, the wide name spans 105 to 295, the
  // button 256 to 295 and the narrow name 105 to 255.
  m_rcButton = QRect(QPoint(m_rcNameWide.right() + 1 - 40, cell.top()), m_rcNameWide.bottomRight());
  m_rcNameNarrow = QRect(m_rcNameWide.topLeft(), QPoint(m_rcButton.left() - 1, cell.bottom()));
  if (m_pTitleWindow)
    m_pTitleWindow->setGeometry(QRect(QPoint(row.left(), cell.top()), QPoint(cell.left() - gap - 1, cell.bottom())));
  if (m_pTeamButton) m_pTeamButton->setGeometry(m_rcButton);
  if (m_pNameWindow) m_pNameWindow->setGeometry(m_rcNameWide);
}

int CTavrixPlayEntryPlrPossession::ShowPlayer(const TPlrID& player, int check) {
  const TTmID team = ITavrixPbpGameData::Get().GetPlayerTeam(player);
  // This must precede the base call: it moves the cell to the player's team, without which the
  // team check there would refuse a player of the other side.
  if (m_bShowButtons && team.IsValid() && m_pTeamButton) PossessionButton()->ShowTeam(team);
  return CTavrixPlayEntryPlayer::ShowPlayer(player, check);
}

void CTavrixPlayEntryPlrPossession::SwitchState(int kind) {
  const int show = Holds(m_arrShowButtonEvents, kind);
  if (show != m_bShowButtons) {
    m_bShowButtons = show;
    ITavrixPbpGameData& data = ITavrixPbpGameData::Get();
    // The team's pseudo-player does not outlast a change in the button's visibility; an ordinary
    // player stays.
    if (m_plrID.IsValid() && m_plrID == data.GetTeamPlayer(data.GetPlayerTeam(m_plrID))) EmptyItem();
  }
  CTavrixPlayEntryPlayer::SwitchState(kind);
}

int CTavrixPlayEntryPlrPossession::EnableItem(int enable) {
  // A button that is not in use keeps its enabled state.
  if (m_bShowButtons && m_pTeamButton) m_pTeamButton->EnableItem(enable);
  return CTavrixPlayEntryPlayer::EnableItem(enable);
}

int CTavrixPlayEntryPlrPossession::ShowItem(int showCommand) {
  const int shown = CTavrixPlayEntryPlayer::ShowItem(showCommand);
  if (showCommand != SW_SHOW) {
    if (m_pNameWindow) m_pNameWindow->hide();
    if (m_pTeamButton) m_pTeamButton->hide();
    return shown;
  }
  if (m_pNameWindow) m_pNameWindow->setGeometry(m_bShowButtons ? m_rcNameNarrow : m_rcNameWide);
  if (!m_pTeamButton) return shown;
  if (m_bShowButtons) {
    m_pTeamButton->ShowItem(SW_SHOW);
    PossessionButton()->ShowTeam(GetTeamID());
  } else {
    m_pTeamButton->hide();
  }
  return shown;
}

void CTavrixPlayEntryPlrPossession::SwitchState(int32_t play, int32_t subPlay) {
  // Set before the base call, so that a ShowItem run from there picks the right layout.
  m_bShowButtons = ShowButton(play, subPlay);
  CTavrixPlayEntryPlayer::SwitchState(play, subPlay);
}
