/*
 * Shows each season of the edits' map as a numbered row and hands a finished edit back by row
 * index. Rows must therefore stay in the map's order: row 1 is entry 1.
 */
#include "engine/ui/grids/CareerSeasonGrid.h"

#include "platform/text/Text.h"

CTavrixListCareerSeasonId::CTavrixListCareerSeasonId(ITavrixCareerSeasons& seasons, QWidget* parent)
    : CTavrixEditingGrid(parent), m_edits(seasons) {}

void CTavrixListCareerSeasonId::Initialize() {
  platform::CWaitCursor wait;
  StartGrid(kRowHeader | kRowMarker | kEditing | kEditOnFirstClick | kEditOnReturn);
  InsertColumn(1, "Season", kLeft, 300);
  InsertColumn(2, "Print Name (Click to Edit)", kLeft, 150);
  InsertColumn(3, "Order", kCenter, 50);
  m_edits.Load();
  for (const tagCareerSeasonMap& entry : m_edits.GetMap()) {
    AddNumberedRow({entry.m_sSeasonName, entry.m_sPrintName, platform::Format("%d", entry.m_nPrintOrder)}, 0);
  }
}

void CTavrixListCareerSeasonId::StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd&) {
  const auto index = static_cast<size_t>(row);
  // The cell gets what the setter returns, not the typed text; an order typed as -3 shows as 3.
  SetItemText(row, column, column == 2 ? m_edits.SetPrintName(index, text) : m_edits.SetPrintOrder(index, text));
}
