// A report list whose rows are sorted by a click on a column heading:
// numerically in the columns registered as numeric, by text without case in
// the others; the first click on a column sorts it ascending, a repeated
// click reverses the order, and the heading's arrow marks the sorted column.
// Each list sorts its own rows by their own texts.
#pragma once

#include <QTreeWidget>

#include "engine/ui/controls/ListSortRules.h"

class CSortableHeaderCtrl;

class CTavrixListCtrlSortable : public QTreeWidget {
 public:
  explicit CTavrixListCtrlSortable(QWidget* parent = nullptr);
  ~CTavrixListCtrlSortable() override;

  void AddNumericColumn(int column) { m_rules.AddNumericColumn(column); }
  int RemoveNumericColumn(int column) { return m_rules.RemoveNumericColumn(column); }
  void RemoveAllNumericColumns() { m_rules.RemoveAllNumericColumns(); }
  int IsNumericColumn(int column) const { return m_rules.IsNumericColumn(column); }
  int SetSortable(int sortable) { return m_rules.SetSortable(sortable); }

  CSortableHeaderCtrl* GetSortableHeader() const { return m_pHeader; }

  // A click on the heading of the column.
  void OnColumnclick(int column);

 private:
  CTavrixListSortRules m_rules;
  CSortableHeaderCtrl* m_pHeader;  // owned by the list
};
