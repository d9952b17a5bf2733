/*
 * Turns a client size into rectangles with no widget involved, working down the left column. A
 * running y places the second team's row under the field, or directly under the first row without
 * one, and the bar and tree follow from it.
 */
#include "soccer/ui/pbp/PbpLayout.h"

#include <algorithm>

namespace {

SVXSocPbpLayout::SRect Sized(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

}  // namespace

SVXSocPbpLayout SVXSocPbpLayout::Compute(int width, int height, bool withField) {
  SVXSocPbpLayout layout;
  const int xs = static_cast<int>(0.6 * width);
  // At height 600, 60 % is 360, limited to 220, and a row is 220 / 8 = 27.
  const int band = std::clamp(static_cast<int>(0.6 * height), 160, 220);
  const int buttonWidth = xs / 10;
  const int rowHeight = band / 8;
  const int bottom = height;

  layout.m_topButton = Sized(2, 2, buttonWidth, rowHeight + 10);
  layout.m_topList = Sized(buttonWidth + 6, 2, xs - buttonWidth - 10, rowHeight + 10);
  int y = rowHeight + 16;
  if (withField) {
    int fieldBottom = rowHeight + 16 + static_cast<int>(xs / 1.6);
    // The field gives way so 75 pixels plus the band fit below it: at 1000 x 600, 418 + 75 + 220
    // passes 600, so it ends at 305.
    if (fieldBottom + 75 + band > bottom) fieldBottom = bottom - band - 75;
    layout.m_field = {2, rowHeight + 16, xs, fieldBottom};
    y = fieldBottom + 4;
    const int barTop = y + rowHeight + 14;
    layout.m_entryBar = Sized(2, barTop, xs / 2 - 2, bottom - barTop);
    layout.m_tree = Sized(xs / 2 + 2, barTop, xs - xs / 2 - 2, bottom - barTop);
    layout.m_nNineRows = 1;
  } else {
    const int barTop = y + rowHeight + 14;
    layout.m_entryBar = Sized(2, barTop, xs - 2, band - 4);
    layout.m_tree = {2, barTop + band - 3, xs, bottom};
  }
  layout.m_secondButton = Sized(2, y, buttonWidth, rowHeight + 10);
  layout.m_secondList = Sized(buttonWidth + 6, y, xs - buttonWidth - 10, rowHeight + 10);
  layout.m_lineScore = {xs + 1, 4, width, 70};
  layout.m_tabs = {xs + 1, 72, width, bottom};
  return layout;
}
