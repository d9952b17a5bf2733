/*
 * Sorts the top-level rows when a heading is clicked. The rules object first decides whether the
 * click sorts at all; then the rows are taken out, ordered by the clicked column's text and put
 * back, and the arrow moves to that column.
 */
#include "engine/ui/lists/ListCtrlSortable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/lists/SortableHeaderCtrl.h"

CTavrixListCtrlSortable::CTavrixListCtrlSortable(QWidget* parent)
    : QTreeWidget(parent), m_pHeader(new CSortableHeaderCtrl(this)) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setHeader(m_pHeader);
  m_pHeader->setSectionsClickable(true);  // the tree view sets it from its own sorting, which is off
  QObject::connect(m_pHeader, &QHeaderView::sectionClicked, this, [this](int column) { OnColumnclick(column); });
}

CTavrixListCtrlSortable::~CTavrixListCtrlSortable() = default;

void CTavrixListCtrlSortable::OnColumnclick(int column) {
  if (!m_rules.OnColumnClick(column)) return;
  struct Row {
    std::string text;
    QTreeWidgetItem* item;
  };
  std::vector<Row> rows;
  // Taken items belong to no tree, so each must go back through addTopLevelItem below or it leaks.
  while (topLevelItemCount() > 0) {
    QTreeWidgetItem* item = takeTopLevelItem(0);
    rows.push_back({item->text(column).toStdString(), item});
  }
  // Stable, so rows that Before does not tell apart keep their present order.
  std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) { return m_rules.Before(a.text, b.text); });
  for (const Row& row : rows) addTopLevelItem(row.item);
  for (int section = 0; section < m_pHeader->count(); ++section) m_pHeader->RemoveSortArrow(section);
  m_pHeader->SetSortArrow(column, m_rules.IsAscending());
}
