/*
 * Lets dialog logic read and change Qt widgets by number alone. Find turns a number into a child
 * widget, and each accessor then casts it to the widget kinds it supports. A missing or
 * unsupported control reads as empty, false or -1, and writing to it does nothing. Setting a combo
 * box or list blocks its signals, so the logic is not called back for its own change; line edits
 * and buttons still signal.
 */
#include "engine/liveoutputs/ui/QtDialogControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Searches the whole child tree on each call and keeps no pointer, so a widget may be added or
// replaced between calls. Returns null when no child has the number as its object name.
QWidget* CTavrixQtDialogControls::Find(int id) const {
  return m_dialog.findChild<QWidget*>(QString::number(id));
}

std::string CTavrixQtDialogControls::GetText(int id) const {
  QWidget* control = Find(id);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().toStdString();
  return {};
}

void CTavrixQtDialogControls::SetText(int id, const std::string& text) {
  QWidget* control = Find(id);
  if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(ToQt(text));
  else if (auto* label = qobject_cast<QLabel*>(control)) label->setText(ToQt(text));
  else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QSignalBlocker quiet(combo);
    // Dropping the index first keeps the text from being tied to an old entry. setEditText works
    // only on an editable combo, so a fixed one just ends with nothing selected.
    combo->setCurrentIndex(-1);
    combo->setEditText(ToQt(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(ToQt(text));
  }
}

void CTavrixQtDialogControls::Show(int id, bool shown) {
  if (QWidget* control = Find(id)) control->setVisible(shown);
}

void CTavrixQtDialogControls::Enable(int id, bool enabled) {
  if (QWidget* control = Find(id)) control->setEnabled(enabled);
}

bool CTavrixQtDialogControls::IsEnabled(int id) const {
  QWidget* control = Find(id);
  // Qt also reports a control as disabled while a parent of it is disabled.
  return control && control->isEnabled();
}

bool CTavrixQtDialogControls::GetCheck(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Find(id));
  return button && button->isChecked();
}

void CTavrixQtDialogControls::SetCheck(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(Find(id))) button->setChecked(checked);
}

void CTavrixQtDialogControls::SetEntries(int id, const std::vector<STavrixListEntry>& entries) {
  QWidget* control = Find(id);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QSignalBlocker quiet(combo);
    // clear() also empties the edit field, so what the user typed is saved here and put back after
    // the refill.
    const QString text = combo->isEditable() ? combo->currentText() : QString();
    combo->clear();
    for (const STavrixListEntry& entry : entries) combo->addItem(ToQt(entry.m_strText), entry.m_nData);
    // Qt may make the first added entry current; -1 leaves the choice to SetSelection.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(text);
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const STavrixListEntry& entry : entries) {
      // Passing the list to the constructor appends the item and gives the list ownership, so
      // clear() deletes it.
      auto* item = new QListWidgetItem(ToQt(entry.m_strText), list);
      item->setData(Qt::UserRole, entry.m_nData);
    }
  }
}

std::vector<STavrixListEntry> CTavrixQtDialogControls::GetEntries(int id) const {
  std::vector<STavrixListEntry> entries;
  QWidget* control = Find(id);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i)
      entries.push_back({combo->itemText(i).toStdString(), combo->itemData(i).toUInt()});
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    for (int i = 0; i < list->count(); ++i)
      entries.push_back({list->item(i)->text().toStdString(), list->item(i)->data(Qt::UserRole).toUInt()});
  }
  return entries;
}

int CTavrixQtDialogControls::GetSelection(int id) const {
  QWidget* control = Find(id);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentIndex();
  if (auto* list = qobject_cast<QListWidget*>(control)) {
    // Uses the selected items, not the current row, since a list row can be current without being
    // selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
  }
  return -1;
}

void CTavrixQtDialogControls::SetSelection(int id, int index) {
  QWidget* control = Find(id);
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    const QSignalBlocker quiet(list);
    list->clearSelection();
    // An index out of range leaves no current row: with three rows, 3 and -1 both end at -1.
    if (index >= 0 && index < list->count()) list->setCurrentRow(index);
    else list->setCurrentRow(-1);
  }
}

void CTavrixQtDialogControls::Focus(int id) {
  if (QWidget* control = Find(id)) control->setFocus();
}
