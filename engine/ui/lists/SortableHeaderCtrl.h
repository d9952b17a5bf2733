// The heading of a sortable list: shows one sort arrow, on the sorted column.
#pragma once

#include <QHeaderView>

class CSortableHeaderCtrl : public QHeaderView {
 public:
  explicit CSortableHeaderCtrl(QWidget* parent = nullptr);

  // Moves the arrow to the column, pointing up for ascending; TRUE.
  int SetSortArrow(int column, int ascending);
  // Takes the arrow off the column; nothing for -1.
  void RemoveSortArrow(int column);
  int GetSortedColumn() const { return m_nSortColumn; }

 private:
  int m_nSortColumn = -1;
};
