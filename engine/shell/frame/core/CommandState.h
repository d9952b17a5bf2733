// Whether a command of the frame is offered now, and whether it shows a check
// mark (only a checkable command does).
#pragma once

struct STavrixCommandState {
  bool m_bEnabled = true;
  bool m_bChecked = false;
  bool m_bCheckable = false;

  static STavrixCommandState Enabled(bool enabled) { return {enabled, false, false}; }
  static STavrixCommandState Checked(bool enabled, bool checked) { return {enabled, checked, true}; }
  bool operator==(const STavrixCommandState&) const = default;
};
