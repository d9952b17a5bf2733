/*
 * Lets one cell be edited at a time: m_bEditing is set when an editor opens and cleared when it
 * ends, and a second begin or end in between is ignored.
 */
#include "engine/ui/grids/EditingGrid.h"

#include "platform/text/Text.h"

void CTavrixEditingGrid::BeginSubItemEdit(int row, int column) {
  if (m_bEditing || !IsEditableColumn(column)) return;
  m_bEditing = 1;
  CQLGridListCtrl::BeginSubItemEdit(row, column);
  OpenEditor(row, column, GetItemText(row, column));
}

void CTavrixEditingGrid::OpenEditor(int row, int column, const std::string& text) {
  CreateEditEditor(row, column, text, 0);
}

void CTavrixEditingGrid::EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) {
  if (!m_bEditing) return;
  m_bEditing = 0;
  // Null text means that the edit gives nothing to store; empty text is still stored.
  if (text) StoreEdit(row, column, text, end);
  CQLGridListCtrl::EndSubItemEdit(row, column, text, end);
}

void CTavrixEditingGrid::StartGrid(uint32_t flags) {
  SetGridFlags(flags);
  DeleteAllItems();
  DeleteAllColumns();
  InsertColumn(0, "#", kLeft, 30);
}

int CTavrixEditingGrid::AddNumberedRow(const std::vector<std::string>& texts, uint32_t value) {
  // With two rows present, the new one gets index 2 and the number "3".
  const int row = InsertItem(rowCount(), platform::Format("%d", rowCount() + 1));
  for (size_t column = 0; column < texts.size(); ++column) SetItemText(row, static_cast<int>(column + 1), texts[column]);
  SetItemData(row, value);
  return row;
}
