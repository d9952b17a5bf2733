// One entry of a selection list: its text and the 32-bit identifier the list
// keeps as its item data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SListEntry {
  std::string m_sText;
  uint32_t m_dwItemData = 0;
};
using ListEntries = std::vector<SListEntry>;
