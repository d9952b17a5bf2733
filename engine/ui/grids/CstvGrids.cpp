/*
 * Fills two lists of names and CSTV codes and saves an edited code straight away under the id kept
 * as the row's item data. The competition list can be refilled for another filter, while the team
 * list is filled once by its Initialize.
 */
#include "engine/ui/grids/CstvGrids.h"

namespace {

constexpr uint32_t kCstvFlags = CQLGridListCtrl::kRowHeader | CQLGridListCtrl::kRowMarker | CQLGridListCtrl::kEditing |
                                CQLGridListCtrl::kEditOnFirstClick | CQLGridListCtrl::kEditOnReturn;

}  // namespace

void CTavrixListControlCstvCompIds::Initialize(int filter) {
  platform::CWaitCursor wait;
  StartGrid(kCstvFlags);
  InsertColumn(1, "Competition", kLeft, 270);
  InsertColumn(2, "CSTV Code", kLeft, 100);
  m_codes.Load();
  ShowCompetitions(filter);
}

void CTavrixListControlCstvCompIds::ShowCompetitions(int filter) {
  std::vector<SCstvCodeRow> rows;
  // When Show reports nothing to refill, the rows stay as they are, edits included.
  if (!m_codes.Show(filter, rows)) return;
  DeleteAllItems();
  for (const SCstvCodeRow& row : rows) AddNumberedRow({row.m_sName, row.m_sCode}, row.m_dwId);
}

void CTavrixListControlCstvCompIds::StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd&) {
  SetItemText(row, column, text);
  // The id is read from the row itself, because a row's position changes with the filter.
  m_codes.SaveCode(GetItemData(row), text);
}

void CTavrixListControlCstvTeamIds::Initialize() {
  platform::CWaitCursor wait;
  StartGrid(kCstvFlags);
  InsertColumn(1, "Team", kLeft, 250);
  InsertColumn(2, "CSTV Team Code", kLeft, 100);
  for (const SCstvCodeRow& row : CTavrixCstvTeamCodes::Load()) AddNumberedRow({row.m_sName, row.m_sCode}, row.m_dwId);
}

void CTavrixListControlCstvTeamIds::StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd&) {
  SetItemText(row, column, text);
  CTavrixCstvTeamCodes::SaveCode(GetItemData(row), text);
}
