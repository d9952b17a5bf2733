/*
 * Shows the sort arrow through Qt's own sort indicator, which sits on one section at a time.
 */
#include "engine/ui/lists/SortableHeaderCtrl.h"

CSortableHeaderCtrl::CSortableHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSortIndicatorShown(false);
}

int CSortableHeaderCtrl::SetSortArrow(int column, int ascending) {
  setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  setSortIndicatorShown(true);
  m_nSortColumn = column;
  return 1;
}

void CSortableHeaderCtrl::RemoveSortArrow(int column) {
  // Another column's arrow stays; section -1 below means no arrow.
  if (column == -1 || sortIndicatorSection() != column) return;
  setSortIndicator(-1, sortIndicatorOrder());
}
