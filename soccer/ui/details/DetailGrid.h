// The grid of a game-detail dialog: shows the rows of its Qt-free rows
// object and opens the editor each cell asks for, a drop-down list or an
// edit box; what an editor ends with goes to the rows, which answer the
// row's new texts.
#pragma once

#include "engine/ui/grid/QLGridListCtrl.h"
#include "soccer/sport/details/DetailRows.h"

class CVXSocDetailGrid : public CQLGridListCtrl {
 public:
  CVXSocDetailGrid(CVXSocDetailRows& rows, QWidget* parent);

  // The option word and columns, then the rows loaded and shown.
  void Initialize();
  // A new empty row at the end; its index.
  int AddRow();
  // 1 when the row was deleted.
  int DeleteRow(int row);
  int SaveRows() { return m_rows.SaveRows(); }
  // The width that shows every column.
  int GetColumnsWidth() const;

  void BeginSubItemEdit(int row, int column) override;
  void EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) override;

 private:
  void ShowRow(int row);

  CVXSocDetailRows& m_rows;
};
