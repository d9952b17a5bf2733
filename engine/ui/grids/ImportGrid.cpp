/*
 * Shows an import log as a table that is not edited: sections become columns, keys become rows,
 * and the colours go on last, when the rows and columns they address exist.
 */
#include "engine/ui/grids/ImportGrid.h"

#include "engine/ui/gridmodels/ImportLog.h"

void CTavrixListControlImport::Initialize(const std::filesystem::path& file, int refresh) {
  platform::CWaitCursor wait;
  SetGridFlags(kRowHeader | kRowMarker | kWholeRowOnColumn0);
  DeleteAllItems();
  DeleteAllColumns();
  const SImportLogTable table = CTavrixImportLog::Read(file, refresh);
  InsertColumn(0, " ", kRight, 80);
  for (size_t section = 0; section < table.m_sections.size(); ++section) {
    // Column 0 holds the keys, so section 0 goes to column 1, here and in the two loops below.
    InsertColumn(static_cast<int>(section + 1), table.m_sections[section], kLeft, 80);
  }
  for (size_t key = 0; key < table.m_keys.size(); ++key) {
    const int row = InsertItem(static_cast<int>(key), table.m_keys[key]);
    for (size_t section = 0; section < table.m_sections.size(); ++section) {
      SetItemText(row, static_cast<int>(section + 1), table.m_values[key][section]);
    }
  }
  for (const SImportLogCell& cell : table.m_colours) {
    SetSubItemBkColor(static_cast<int>(cell.m_nRow), static_cast<int>(cell.m_nSection + 1), QColor::fromRgb(cell.m_rgb));
  }
}
