// The main window's placement as the profile keeps it between runs, in
// section "Window size": "Rect" the normal rectangle as "%04d %04d %04d %04d"
// (left, top, right, bottom), "icon" 1 when it was minimised, "max" 1 when it
// was maximised or minimised from the maximised state.
#pragma once

#include <string>

struct STavrixWindowPlacement {
  int left = 10;
  int top = 10;
  int right = 650;
  int bottom = 490;
  // SW_SHOWNORMAL, SW_SHOWMAXIMIZED or, when read, SW_SHOWMINNOACTIVE; when
  // written, SW_SHOWMINIMIZED for a minimised window.
  int showCommand = 1;
  // A minimised window comes back maximised.
  bool restoreToMaximized = false;
};

class UTavrixWindowPlacement {
 public:
  static constexpr const char* s_profileHeading = "Window size";
  static constexpr const char* s_profileRect = "Rect";
  static constexpr const char* s_profileIcon = "icon";
  static constexpr const char* s_profileMax = "max";

  // The stored placement; (10, 10)-(650, 490) shown normally when none is
  // stored. The numbers are read at the characters 0, 5, 10 and 15 of "Rect".
  static STavrixWindowPlacement Read();
  static void Write(const STavrixWindowPlacement& placement);

  static STavrixWindowPlacement ParseRect(const std::string& text);
};
