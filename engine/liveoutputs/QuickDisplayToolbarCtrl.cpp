/*
 * Picks the stored items marked for the toolbar and sends the one whose button is pressed.
 * LoadItems must run first, since button numbers are positions in the list it builds.
 */
#include "engine/liveoutputs/QuickDisplayToolbarCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/liveoutputs/QuickDisplayCtrl.h"

void CTavrixQuickDisplayToolbarCtrl::LoadItems() {
  m_items.clear();
  std::vector<CTavrixQuickDisplayItem> all;
  CTavrixQuickDisplayItem::GetArray(all);
  for (const CTavrixQuickDisplayItem& item : all)
    if (item.GetShowOnToolbar()) m_items.push_back(item);
  // Sorting comes before the cut, so the lowest-numbered items keep their buttons.
  SortQuickDisplayArray(m_items);
  // Only the items that get a button stay, so no command beyond the last
  // button sends anything.
  if (m_items.size() > kMaxButtons) m_items.resize(kMaxButtons);
}

void CTavrixQuickDisplayToolbarCtrl::SendQuickDisplayMessage(uint32_t command) const {
  if (command < 1 || command > m_items.size()) return;
  const CTavrixQuickDisplayItem item = m_items[command - 1];
  CTavrixQuickDisplayCtrl dialog;
  dialog.SendItem(item, 1);
}

void CTavrixQuickDisplayToolbarCtrl::SortQuickDisplayArray(std::vector<CTavrixQuickDisplayItem>& items) {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t i = 1; i < items.size(); ++i) {
      // The strict comparison leaves equal numbers in place; swapping them would repeat passes
      // forever.
      if (items[i].GetId() < items[i - 1].GetId()) {
        std::swap(items[i], items[i - 1]);
        swapped = true;
      }
    }
  }
}
