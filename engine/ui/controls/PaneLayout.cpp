/*
 * Splits a tab group's rectangle by plain arithmetic, keeping no state.
 */
#include "engine/ui/controls/PaneLayout.h"

namespace pane_layout {

ITavrixWindow::Rect PageRectangle(const ITavrixWindow::Rect& group) {
  return {group.left + 2, group.top + 22, group.right - 2, group.bottom - 2};
}

std::vector<ITavrixWindow::Rect> Strips(const ITavrixWindow::Rect& group, int panes) {
  std::vector<ITavrixWindow::Rect> strips;
  // Also keeps the division below from dividing by zero.
  if (panes <= 0) return strips;
  const int height = (group.bottom - group.top) / panes;
  for (int pane = 0; pane < panes; ++pane) {
    // With 3 panes in 300 rows, pane 0 starts at 200 and pane 2 at 0.
    const int top = group.top + (panes - 1 - pane) * height;
    strips.push_back({group.left, top, group.right, top + height});
  }
  return strips;
}

}  // namespace pane_layout
