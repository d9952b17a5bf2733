/*
 * Keeps a list of fixed length filled with the players on the field, lowest jersey text first, and
 * pads it with blank rows. ShowPlayers rebuilds the rows from nothing, while ClearPlayers blanks
 * the rows in place. Both then top the list up to m_nPositions, so SetPositions has to be called
 * before either. A blank row carries item data 0.
 */
#include "engine/playbyplay/lists/InGameController.h"

#include <vector>

#include "platform/text/Text.h"

namespace {

constexpr const char* kEmptyPosition = "    ";

}  // namespace

void CTavrixInGameController::PopulateList() { ShowPlayers(TPlrIDArray()); }

void CTavrixInGameController::AddEmptyPosition(int row) {
  const int added = m_pList->InsertRow(row, 0, GetDefaultItemImage(row));
  m_pList->SetCellText(added, 0, kEmptyPosition);
}

void CTavrixInGameController::ShowPlayers(const TPlrIDArray& players) {
  if (!m_pList) return;
  m_pList->DeleteAllRows();
  std::vector<TPlrID> rest;
  for (int index = 0; index < players.GetSize(); ++index) rest.push_back(players.GetAt(index));
  while (static_cast<int>(rest.size()) < m_nPositions) rest.emplace_back();

  std::vector<TPlrID> order;
  if (players.IsEmpty()) {
    order = rest;
  } else {
    // Repeatedly the entry whose jersey text is lowest; equal jerseys keep
    // their order and entries without a jersey come last.
    std::vector<std::string> jerseys;
    // An invalid id, a failed read and a blank jersey all leave an empty text here, which the
    // selection below puts last.
    for (const TPlrID& player : rest) {
      CTavrixDBPlayerRec record(player.GetValue());
      jerseys.push_back(player.IsValid() && record.GetRecord() ? platform::Trim(record.m_sNumber) : std::string());
    }
    std::vector<bool> taken(rest.size(), false);
    for (size_t step = 0; step < rest.size(); ++step) {
      size_t best = rest.size();
      for (size_t index = 0; index < rest.size(); ++index) {
        if (taken[index]) continue;
        // The comparison is by text, so "10" comes before "9". The strict < leaves the earlier of
        // two equal jerseys in front.
        if (best == rest.size() ||
            (!jerseys[index].empty() && (jerseys[best].empty() || jerseys[index] < jerseys[best])))
          best = index;
      }
      taken[best] = true;
      order.push_back(rest[best]);
    }
  }
  for (const TPlrID& player : order) {
    const int row = m_pList->GetRowCount();
    if (player.GetValue() != 0 && player.GetValue() != 0xFFFFFFFF) {
      CTavrixDBPlayerRec record(player.GetValue());
      record.GetRecord();
      m_pList->SetCellText(m_pList->InsertRow(row, player.GetValue(), IsGoalie(player)), 0, record.m_sNumber);
    } else {
      AddEmptyPosition(row);
    }
  }
  while (m_pList->GetRowCount() < m_nPositions) AddEmptyPosition(m_pList->GetRowCount());
}

void CTavrixInGameController::ClearPlayers() {
  if (!m_pList) return;
  for (int row = 0; row < m_pList->GetRowCount(); ++row) {
    // The item data is reset along with the text, so FindRow no longer finds the player who stood
    // in this row.
    m_pList->SetRowData(row, 0);
    m_pList->SetCellText(row, 0, kEmptyPosition);
    m_pList->SetRowImage(row, GetDefaultItemImage(row));
  }
  while (m_pList->GetRowCount() < m_nPositions) AddEmptyPosition(m_pList->GetRowCount());
}
