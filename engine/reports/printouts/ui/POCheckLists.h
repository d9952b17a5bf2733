// The report check lists of the print-outs pages: entries sorted by text,
// each carrying its report id, ticked and selected together by a collection.
#pragma once

#include <QListWidget>
#include <cstdint>
#include <vector>

#include "engine/database/lists/ui/CheckListBox.h"

namespace po_lists {

// A sorted check list with extended selection, named by its id.
platform::CheckListBox* NewReportList(QWidget* parent, int id);
// The ids of the ticked entries, top to bottom.
std::vector<uint32_t> CheckedIds(const QListWidget& list);
// Ticks and selects exactly the entries whose ids are given.
void CheckIds(QListWidget& list, const std::vector<uint32_t>& ids);
uint32_t IdOf(const QListWidgetItem& item);

}  // namespace po_lists
