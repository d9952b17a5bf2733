// A pane shown in a tab group: the engine's list controls, tab groups and
// print-out dialogs implement it.
#pragma once

#include <cstdint>

class ITavrixWindow {
 public:
  // A rectangle in the parent's coordinates.
  struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
  };

  virtual ~ITavrixWindow() = default;
  virtual void SetRectangle(const Rect& rectangle) = 0;
  virtual int VXShowWindow(int show) = 0;
  virtual void SetFocus() = 0;
};
