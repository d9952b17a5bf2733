/*
 * Converts between the ticks of a report list and a vector of report ids. Each id travels in its
 * entry's user data, because the list sorts itself and a row number identifies nothing.
 */
#include "engine/reports/printouts/ui/POCheckLists.h"

#include <algorithm>

namespace po_lists {

platform::CheckListBox* NewReportList(QWidget* parent, int id) {
  auto* list = new platform::CheckListBox(parent);
  list->setObjectName(QString::number(id));
  list->setSortingEnabled(true);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

uint32_t IdOf(const QListWidgetItem& item) { return item.data(Qt::UserRole).toUInt(); }

// The tick counts, not the highlight, which the user can change separately.
std::vector<uint32_t> CheckedIds(const QListWidget& list) {
  std::vector<uint32_t> ids;
  for (int row = 0; row < list.count(); ++row)
    if (list.item(row)->checkState() == Qt::Checked) ids.push_back(IdOf(*list.item(row)));
  return ids;
}

void CheckIds(QListWidget& list, const std::vector<uint32_t>& ids) {
  for (int row = 0; row < list.count(); ++row) {
    QListWidgetItem* item = list.item(row);
    // Ids without an entry are ignored; an empty vector clears the whole list.
    const bool chosen = std::find(ids.begin(), ids.end(), IdOf(*item)) != ids.end();
    item->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    item->setSelected(chosen);
  }
}

}  // namespace po_lists
