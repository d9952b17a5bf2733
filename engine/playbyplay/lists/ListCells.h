// The cells of a report-style list as the statistics lists' logic sees them:
// rows with a 32-bit item data and an image, columns with a heading. The list
// control implements it; the grid, line-score and roster logic fill it.
#pragma once

#include <cstdint>
#include <string>

class ITavrixListCells {
 public:
  // Item data of the summary rows of a statistics grid.
  static constexpr uint32_t kTeamRowData = 0xFFFFFFFF;    // -1
  static constexpr uint32_t kPeriodRowData = 0xFFFFFFFE;  // -2

  virtual ~ITavrixListCells() = default;

  virtual int GetRowCount() const = 0;
  virtual int GetColumnCount() const = 0;
  // Justification as the column definitions give it: 1 right, 2 left, 4 centred.
  // A width of 0 sizes the column to its heading plus 15 pixels.
  virtual int AddListColumn(int column, const std::string& heading, int justify, int width) = 0;
  virtual void DeleteAllColumns() = 0;
  virtual std::string GetColumnHeading(int column) const = 0;
  // Inserts a row (at the end for a row past the last); its index.
  virtual int InsertRow(int row, uint32_t itemData, int image = -1) = 0;
  virtual void DeleteRow(int row) = 0;
  virtual void DeleteAllRows() = 0;
  virtual std::string GetCellText(int row, int column) const = 0;
  virtual void SetCellText(int row, int column, const std::string& text) = 0;
  virtual uint32_t GetRowData(int row) const = 0;
  virtual void SetRowData(int row, uint32_t itemData) = 0;
  virtual int GetRowImage(int row) const = 0;
  virtual void SetRowImage(int row, int image) = 0;
};
