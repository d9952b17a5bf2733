/*
 * Fills combo and list boxes with entries and finds, selects and reads them back by the id each
 * item carries. Every lookup goes through GetItemData, so the user role set while filling is what
 * ties the functions together. List boxes differ by selection mode, and check list boxes have
 * ticks besides their selection; the overloads keep these cases apart by the static type of the
 * pointer.
 */
#include "engine/database/lists/ui/ItemSelection.h"

#include <QComboBox>
#include <QListWidget>
#include <algorithm>

#include "engine/database/lists/ui/CheckListBox.h"
#include "platform/ui/Prompt.h"

namespace {

// Also a possible id, so a caller cannot tell an entry that carries this value from a missing one.
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

bool Listed(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A list that allows no selection is handled like a single one: only its current row is set.
bool IsSingleSelection(const QListWidget* list) {
  return list->selectionMode() == QAbstractItemView::SingleSelection ||
         list->selectionMode() == QAbstractItemView::NoSelection;
}

}  // namespace

void FillWithEntries(QComboBox* combo, const ListEntries& entries) {
  combo->clear();
  for (const SListEntry& entry : entries) {
    const int before = combo->count();
    combo->addItem(QString::fromStdString(entry.m_sText), QVariant::fromValue(entry.m_dwItemData));
    // addItem returns nothing, so a refused entry shows only in the unchanged count.
    if (combo->count() == before) platform::ShowMessage("Problem ADDING string");
  }
  // Qt makes the first item added to an empty combo box current, which would look like a choice by
  // the user.
  combo->setCurrentIndex(-1);
}

void FillWithEntries(QListWidget* list, const ListEntries& entries) {
  list->clear();
  for (const SListEntry& entry : entries) {
    auto* item = new QListWidgetItem(QString::fromStdString(entry.m_sText));
    item->setData(Qt::UserRole, QVariant::fromValue(entry.m_dwItemData));
    // The list takes ownership of the item and deletes it when cleared.
    list->addItem(item);
  }
}

uint32_t GetItemData(const QComboBox* combo, int index) {
  return index >= 0 && index < combo->count() ? combo->itemData(index).toUInt() : kNoEntry;
}

uint32_t GetItemData(const QListWidget* list, int row) {
  const QListWidgetItem* item = list->item(row);
  return item ? item->data(Qt::UserRole).toUInt() : kNoEntry;
}

int SetCurSelByItemData(QComboBox* combo, uint32_t id) {
  int found = -1;
  // Stops at the first match, so of two entries with the same id the upper one is chosen.
  for (int i = 0; i < combo->count() && found < 0; ++i) {
    if (GetItemData(combo, i) == id) found = i;
  }
  combo->setCurrentIndex(found);
  return found;
}

int SetCurSelByItemData(QListWidget* list, uint32_t id) {
  int found = -1;
  if (IsSingleSelection(list)) {
    for (int row = 0; row < list->count() && found < 0; ++row) {
      if (GetItemData(list, row) == id) found = row;
    }
    list->clearSelection();
    list->setCurrentRow(found);
    return found;
  }
  for (int row = 0; row < list->count(); ++row) {
    const bool match = GetItemData(list, row) == id;
    // Sets the state both ways, so rows selected earlier are deselected without clearing first.
    list->item(row)->setSelected(match);
    if (match) found = row;
  }
  return found;
}

void SetMultipleSelByItemData(QListWidget* list, const std::vector<uint32_t>& ids) {
  list->clearSelection();
  for (int row = 0; row < list->count(); ++row) {
    if (Listed(ids, GetItemData(list, row))) list->item(row)->setSelected(true);
  }
}

void SetMultipleSelByItemData(platform::CheckListBox* list, const std::vector<uint32_t>& ids) {
  // The cast picks the overload for plain lists; without it the function would call itself without
  // end.
  SetMultipleSelByItemData(static_cast<QListWidget*>(list), ids);
  for (int row = 0; row < list->count(); ++row) {
    list->item(row)->setCheckState(Listed(ids, GetItemData(list, row)) ? Qt::Checked : Qt::Unchecked);
  }
}

void LoadDWordIdArrayFromListBox(const QListWidget* list, std::vector<uint32_t>& ids, int clearFirst) {
  // With clearFirst 0 the ids are appended as they are, so one already in the array appears twice.
  if (clearFirst) ids.clear();
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->isSelected()) ids.push_back(GetItemData(list, row));
  }
}

void LoadDWordIdArrayFromListBox(const platform::CheckListBox* list, std::vector<uint32_t>& ids, int clearFirst) {
  if (clearFirst) ids.clear();
  for (int row = 0; row < list->count(); ++row) {
    // Only ticks count here: a row that is selected but not ticked is left out.
    if (list->item(row)->checkState() == Qt::Checked) ids.push_back(GetItemData(list, row));
  }
}
