// The cells of a statistics list kept in memory, for the box-score rules
// without a window.
#pragma once

#include <string>
#include <vector>

#include "engine/playbyplay/lists/ListCells.h"

// Columns must be added before rows: a row gets its cells at insertion, one for each heading of
// that moment, and later headings do not widen it. Valid checks a column against the headings, not
// against the row's own cells.
class CMemoryListCells : public ITavrixListCells {
 public:
  int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
  int GetColumnCount() const override { return static_cast<int>(m_headings.size()); }
  int AddListColumn(int column, const std::string& heading, int, int) override {
    m_headings.insert(m_headings.begin() + column, heading);
    return column;
  }
  void DeleteAllColumns() override { m_headings.clear(); }
  std::string GetColumnHeading(int column) const override { return m_headings.at(column); }
  int InsertRow(int row, uint32_t itemData, int) override {
    // A row past the end is appended, so with 2 rows a request for row 9 stores and returns 2;
    // callers must use the returned index.
    if (row > GetRowCount()) row = GetRowCount();
    m_rows.insert(m_rows.begin() + row, SRow{itemData, std::vector<std::string>(m_headings.size())});
    return row;
  }
  void DeleteRow(int row) override { m_rows.erase(m_rows.begin() + row); }
  void DeleteAllRows() override { m_rows.clear(); }
  // A position outside the list reads as empty text, and SetCellText ignores one, so Row's -1 in
  // the tests does not throw here.
  std::string GetCellText(int row, int column) const override {
    return Valid(row, column) ? m_rows[row].cells[column] : std::string();
  }
  void SetCellText(int row, int column, const std::string& text) override {
    if (Valid(row, column)) m_rows[row].cells[column] = text;
  }
  // Row data of 0 also stands for a row that does not exist.
  uint32_t GetRowData(int row) const override { return row >= 0 && row < GetRowCount() ? m_rows[row].data : 0; }
  void SetRowData(int row, uint32_t itemData) override { m_rows.at(row).data = itemData; }
  int GetRowImage(int) const override { return -1; }
  void SetRowImage(int, int) override {}

 private:
  struct SRow {
    uint32_t data;
    std::vector<std::string> cells;
  };
  bool Valid(int row, int column) const {
    return row >= 0 && row < GetRowCount() && column >= 0 && column < GetColumnCount();
  }

  std::vector<std::string> m_headings;
  std::vector<SRow> m_rows;
};
