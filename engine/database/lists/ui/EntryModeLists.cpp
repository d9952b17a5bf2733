/*
 * Asks the running application for its sport's entry modes and shows them in either kind of
 * control, passing on the result it gave.
 */
#include "engine/database/lists/ui/EntryModeLists.h"

#include <QComboBox>
#include <QListWidget>

#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"

namespace {

int SportEntryModes(ListEntries& entries) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // Without an application the list stays empty and the result is 0, so the control is still
  // cleared.
  return app ? app->ListEntryModes(entries) : 0;
}

}  // namespace

int ListEntryModes(QComboBox* combo) {
  ListEntries entries;
  const int result = SportEntryModes(entries);
  FillWithEntries(combo, entries);
  return result;
}

int ListEntryModes(QListWidget* list) {
  ListEntries entries;
  const int result = SportEntryModes(entries);
  list->clear();
  // No mode is stored with the item, so GetItemData gives 0 for each row here; use the row
  // instead.
  for (const SListEntry& entry : entries) list->addItem(QString::fromStdString(entry.m_sText));
  return result;
}
