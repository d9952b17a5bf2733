// Combo and list boxes whose entries carry a 32-bit identifier as item data
// (Qt::UserRole): filling them from entries, selecting by identifier and
// reading the selection back. A filled combo box starts without a selection.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/database/lists/ListEntries.h"

class QComboBox;
class QListWidget;
namespace platform {
class CheckListBox;
}

// Empties the control and adds the entries in order; an entry the control
// refuses (a combo box at its maximum count) is reported and skipped.
void FillWithEntries(QComboBox* combo, const ListEntries& entries);
void FillWithEntries(QListWidget* list, const ListEntries& entries);

// The item data of an entry; 0xFFFFFFFF for an index without an entry.
uint32_t GetItemData(const QComboBox* combo, int index);
uint32_t GetItemData(const QListWidget* list, int row);

// Selects the first entry whose item data is the id: its index, or -1 (and
// no selection) when none.
int SetCurSelByItemData(QComboBox* combo, uint32_t id);
// A single-selection list as the combo box; a list of several selections
// selects exactly the entries whose item data is the id and returns the
// index of the last of them (-1 when none).
int SetCurSelByItemData(QListWidget* list, uint32_t id);
// Clears every selection, then selects each entry whose item data is listed.
void SetMultipleSelByItemData(QListWidget* list, const std::vector<uint32_t>& ids);
// The same for ticks as well as selections.
void SetMultipleSelByItemData(platform::CheckListBox* list, const std::vector<uint32_t>& ids);
// Appends the item data of every selected entry in list order, after
// emptying the array when asked.
void LoadDWordIdArrayFromListBox(const QListWidget* list, std::vector<uint32_t>& ids, int clearFirst);
// The same for every ticked entry.
void LoadDWordIdArrayFromListBox(const platform::CheckListBox* list, std::vector<uint32_t>& ids, int clearFirst);
