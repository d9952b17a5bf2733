// What a click on the field tells the play entry bar: the play the click
// suggests with its field point, a change of the active team, and (from the
// field window) that its quick-entry menu may open. The field window hands
// the field the bar's side; reports draw without one.
#pragma once

#include <cstdint>

class IVXSocFieldEntryBar {
 public:
  virtual ~IVXSocFieldEntryBar() = default;
  // The play code of the click's region (2 shot, 4 corner kick, 8 penalty
  // kick) and the stored field point.
  virtual void SetFieldPoint(int code, int32_t x, int32_t y) = 0;
  virtual void ShowActiveTeam() = 0;
  // The quick-entry menu of the click's code (0: none) at the screen point;
  // the flags are the mouse keys held (1 left, 2 right, 4 Shift, 8 Ctrl).
  virtual void ShowFieldMenu(int code, int mouseFlags, int screenX, int screenY) = 0;
};
