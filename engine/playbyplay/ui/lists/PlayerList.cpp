/*
 * Fills a team's rows through two optional controllers and turns mouse clicks into a selected
 * player. The roster controller supplies the players; the statistics controller writes beside
 * them, from column 2. A row's data holds the player id, and lookup, selection and swapping all
 * rely on it.
 */
#include "engine/playbyplay/ui/lists/PlayerList.h"

#include <QMouseEvent>

#include "engine/foundation/types/JerseyNumber.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/SlotGuard.h"

// The roster part goes first, because the statistics start at column 2, after the jersey and the
// name, and belong to the players already listed. Either part is skipped when its controller is
// null.
void CTavrixPlayerList::InitializeList(const TTmID& team, const CTavrixColumnArray* columns, int nameWidth) {
  SetSelectSingleCell(0);
  if (m_pRosterController) {
    m_pRosterController->SetPlayerList(this);
    m_pRosterController->InitializeRosterHeaders(team, nameWidth);
    m_pRosterController->PopulateList();
  }
  if (m_pStatsController) {
    m_pStatsController->SetPlayerList(this);
    m_pStatsController->SetRosterController(m_pRosterController);
    m_pStatsController->SetStartColumn(2);
    m_pStatsController->SetSeasonTable("SEASON");
    m_pStatsController->InitializeStatsHeaders(team, columns);
    m_pStatsController->UpdateStats();
  }
}

int CTavrixPlayerList::AddPlayer(const TPlrID& player, int sorted) {
  return m_pRosterController ? m_pRosterController->AddPlayer(player, sorted) : -1;
}

// Returns the first match or -1. An id of 0 matches the first row whose data is 0.
int CTavrixPlayerList::FindPlayer(const TPlrID& player) const {
  for (int row = 0; row < GetRowCount(); ++row)
    if (GetRowData(row) == player.GetValue()) return row;
  return -1;
}

TPlrID CTavrixPlayerList::GetSelectedPlayer() const {
  return GetSelectedRow() >= 0 ? GetPlayer(GetSelectedRow()) : TPlrID();
}

void CTavrixPlayerList::SetShowCompTotals(int whole) {
  if (m_pStatsController) m_pStatsController->SetShowCompTotals(whole);
}

void CTavrixPlayerList::UpdatePlayer(const TPlrID& player) {
  if (m_pRosterController) m_pRosterController->UpdatePlayer(player);
}

void CTavrixPlayerList::SwapItems(int first, int second) {
  const auto isTeam = [this](int row) { return platform::Trim(GetCellText(row, 0)) == TJerseyNumber::kTeamJersey; };
  if (first == second || first < 0 || second < 0 || first >= GetRowCount() || second >= GetRowCount() ||
      isTeam(first) || isTeam(second))
    return;
  // Cells from column 2 on stay where they are, so after a swap the statistics have to be filled
  // again to match the players.
  for (int column = 0; column < 2; ++column) {
    const std::string text = GetCellText(first, column);
    SetCellText(first, column, GetCellText(second, column));
    SetCellText(second, column, text);
  }
  const int image = GetRowImage(first);
  SetRowImage(first, GetRowImage(second));
  SetRowImage(second, image);
  // The id must move with the name, or GetPlayer and FindPlayer would give the player who was in
  // the row before.
  const uint32_t data = GetRowData(first);
  SetRowData(first, GetRowData(second));
  SetRowData(second, data);
}

void CTavrixPlayerList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SetSelectedRow(event->position().toPoint());
  DrawFullSelectionRect();
}

void CTavrixPlayerList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_pRosterController) return;
  // The player comes from the selected row, not from the position of the release; with no row
  // selected the controller gets id 0.
  platform::RunGuarded([this] { m_pRosterController->LeftButtonUp(GetSelectedPlayer()); });
}
