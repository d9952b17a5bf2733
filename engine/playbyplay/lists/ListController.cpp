/*
 * Fills a player list through ITavrixListCells and keeps its rows current afterwards. Each player
 * row carries the player's id as item data, which is how FindRow gets from a player to his row.
 * PopulateList rewrites all rows, while AddPlayer and UpdatePlayer touch one. The list and the
 * team have to be set first: without a list no row is written, and the team decides whose players
 * are read.
 */
#include "engine/playbyplay/lists/ListController.h"

#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "platform/text/Text.h"

namespace {

constexpr int kLeft = 2;

}  // namespace

int ITavrixListController::AddRowItem(int row, int column, const std::string& text, int image, uint32_t itemData) {
  if (!m_pList) return -1;
  // The image and item data count only for column 0. Callers pass the returned index on for the
  // row's other columns, since a row asked for past the end lands elsewhere.
  if (column == 0) row = m_pList->InsertRow(row, itemData, image);
  m_pList->SetCellText(row, column, text);
  return row;
}

int ITavrixListController::FindRow(const TPlrID& player) const {
  for (int row = 0; m_pList && row < m_pList->GetRowCount(); ++row)
    if (m_pList->GetRowData(row) == player.GetValue()) return row;
  return -1;
}

void CTavrixRosterController::InitializeRosterHeaders(const TTmID& team, int width) {
  m_tmid = team;
  if (!m_pList) return;
  m_pList->AddListColumn(0, "No", kLeft, 0);
  m_pList->AddListColumn(1, team.GetAbbr(), kLeft, width);
}

std::string CTavrixRosterController::NameText(const CTavrixDBPlayerRec& player) const {
  return m_bShowBothNames ? player.m_sLastName + ", " + player.m_sFirstName : player.m_sLastName;
}

void CTavrixRosterController::PopulateList() {
  m_players.clear();
  const platform::StringArray order{m_bSortByName ? "LASTNAME" : "NUMBER"};
  CTavrixDBPlayerRec::GetArray(m_players, m_tmid, 1, &order, 1);
  if (!m_pList) return;
  m_pList->DeleteAllRows();
  const TPlrID teamPlayer = m_tmid.GetTeamPlayer();
  for (const CTavrixDBPlayerRec& player : m_players) {
    if (!m_bShowTeamPlayer && player.GetAutoNumber() == teamPlayer.GetValue()) continue;
    const int row = AddRowItem(m_pList->GetRowCount(), 0, player.m_sNumber, -1, player.GetAutoNumber());
    AddRowItem(row, 1, NameText(player), -1, player.GetAutoNumber());
  }
}

int CTavrixRosterController::AddPlayer(const TPlrID& player, int sorted) {
  CTavrixDBPlayerRec record(player.GetValue());
  if (!m_pList || !record.GetRecord() || static_cast<uint32_t>(record.m_lTmID) != m_tmid.GetValue()) return -1;
  // A player who is already listed keeps his row, so adding him twice makes no duplicate.
  if (const int listed = FindRow(player); listed >= 0) return listed;
  const std::string name = NameText(record);
  // Jerseys compare as their texts without the blanks that pad them.
  const std::string key = platform::Trim(m_bSortByName ? name : record.m_sNumber);
  const int sortColumn = m_bSortByName ? 1 : 0;
  int row = m_pList->GetRowCount();
  for (int candidate = 0; sorted && candidate < m_pList->GetRowCount(); ++candidate) {
    // The new row goes before the first greater text and so after equal ones. By text, "10" is
    // placed ahead of "9". Unsorted, the loop does not run and the row goes to the end.
    if (platform::Trim(m_pList->GetCellText(candidate, sortColumn)) > key) {
      row = candidate;
      break;
    }
  }
  row = AddRowItem(row, 0, record.m_sNumber, -1, player.GetValue());
  AddRowItem(row, 1, name, -1, player.GetValue());
  return row;
}

void CTavrixRosterController::UpdatePlayer(const TPlrID& player) {
  const int row = FindRow(player);
  // FindRow also gives -1 when there is no list, so the code below can use m_pList unchecked.
  if (row < 0) return;
  CTavrixDBPlayerRec record(player.GetValue());
  record.SetStraightDb(1);  // the open game holds the roster as it was opened
  record.GetRecord();
  if (!record.m_bPlrActive) {
    m_pList->DeleteRow(row);
    return;
  }
  m_pList->SetCellText(row, 1, m_bShowBothNames ? record.GetFullName(true) : record.m_sLastName);
  m_pList->SetCellText(row, 0, record.m_sNumber);
}

void CTavrixRosterController::LeftButtonUp(const TPlrID& selected) {
  if (CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator())
    mediator->ShowPlayer(selected);
}
