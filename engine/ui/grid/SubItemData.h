// What the grid keeps per row and per cell: the caller's 32-bit value of a
// row, and each cell's colours, kind and image.
#pragma once

#include <QColor>
#include <cstdint>
#include <map>

class CSubItemData {
 public:
  QColor m_crText = Qt::black;
  QColor m_crBk = Qt::white;
  QColor m_crSelText = Qt::white;
  QColor m_crSelBk = Qt::black;
  int m_nType = 0;    // kept for the owner, never read by the grid
  int m_nImage = -1;  // -1: none
};

class CItemData {
 public:
  uint32_t m_dwData = 0;
  // The cells by column index; a column inserted after the row has none.
  std::map<int, CSubItemData> m_cells;
};
