// What the entry-mode check asks of the main window: the entry mode of its
// active view, -1 for a view without one (the start page). The main frame
// implements it beside ITavrixMainWindow.
#pragma once

class ITavrixViewModeWindow {
 public:
  virtual ~ITavrixViewModeWindow() = default;
  virtual int GetViewMode() const = 0;
};
