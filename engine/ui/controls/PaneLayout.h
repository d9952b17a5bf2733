// Where a tab group puts its panes: one at a time on the page below the tabs,
// or all at once in strips of equal height, the last pane added on top.
#pragma once

#include <vector>

#include "engine/foundation/tree/Window.h"

namespace pane_layout {

// The area of a page: the group's rectangle without its tabs and edges.
ITavrixWindow::Rect PageRectangle(const ITavrixWindow::Rect& group);

// The strip of each pane in the order the panes were added; rows left over by
// the division stay empty at the bottom.
std::vector<ITavrixWindow::Rect> Strips(const ITavrixWindow::Rect& group, int panes);

}  // namespace pane_layout
