// The base of the administration grids: a fresh start with a numbered first
// column, and one editor at a time on the columns a subclass allows, whose
// text (not after Escape) the subclass stores.
#pragma once

#include <string>

#include "engine/ui/grid/QLGridListCtrl.h"
#include "platform/ui/WaitCursor.h"

class CTavrixEditingGrid : public CQLGridListCtrl {
 public:
  using CQLGridListCtrl::CQLGridListCtrl;

  void BeginSubItemEdit(int row, int column) override;
  void EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end) override;

 protected:
  // Sets the flags, removes every row and column and adds the "#" column.
  void StartGrid(uint32_t flags);
  // A row numbered from 1 with its texts from column 1 on and its value.
  int AddNumberedRow(const std::vector<std::string>& texts, uint32_t value);

  virtual bool IsEditableColumn(int column) const = 0;
  // Opens the column's editor on the cell's text; the base opens an edit.
  virtual void OpenEditor(int row, int column, const std::string& text);
  virtual void StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd& end) = 0;

 private:
  int m_bEditing = 0;
};
