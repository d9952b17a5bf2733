// The logic of the quick-display toolbar: the items marked "Show on toolbar"
// in ascending number order, the first 20 of them as buttons 1 to 20, and a
// button's command sending its item without the Quick Display dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/liveoutputs/QuickDisplayItem.h"

class CTavrixQuickDisplayToolbarCtrl {
 public:
  static constexpr int kMaxButtons = 20;
  // The bar's first button, which nothing handles.
  static constexpr uint32_t kFirstCommand = 46010;

  // Reloads the marked items from "QuickDisplay.ini": the first 20, for
  // buttons 1, 2, ...
  void LoadItems();
  // Sends the item of button `command` (1 to the number of items); others do nothing.
  void SendQuickDisplayMessage(uint32_t command) const;
  // The items of buttons 1, 2, ...
  const std::vector<CTavrixQuickDisplayItem>& GetItems() const { return m_items; }

  // Ascending by number, by passes swapping neighbours until none swaps.
  static void SortQuickDisplayArray(std::vector<CTavrixQuickDisplayItem>& items);

 private:
  std::vector<CTavrixQuickDisplayItem> m_items;
};
