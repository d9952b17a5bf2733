/*
 * Turns the three profile values of the main window into a placement and back. Reading parses the
 * fixed-width rectangle first and then lets the two flags choose the show command; writing folds
 * the show command into the same flags, so both directions must agree on widths and flag meaning.
 */
#include "engine/shell/frame/core/WindowPlacement.h"

#include <cstdlib>

#include "platform/app/MainWindow.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"

using platform::AppProfile;

namespace {

// The C library's reading of a number at a fixed place of the text.
int NumberAt(const std::string& text, size_t position) {
  // The bound check keeps the pointer inside a short text, so a missing number reads as 0.
  return position < text.size() ? std::atoi(text.c_str() + position) : 0;
}

}  // namespace

// Empty text keeps the default rectangle, while a cut one such as "0010 0020" gives left 10, top
// 20 and zeros for the rest.
STavrixWindowPlacement UTavrixWindowPlacement::ParseRect(const std::string& text) {
  STavrixWindowPlacement placement;
  if (text.empty()) return placement;
  placement.left = NumberAt(text, 0);
  placement.top = NumberAt(text, 5);
  placement.right = NumberAt(text, 10);
  placement.bottom = NumberAt(text, 15);
  return placement;
}

STavrixWindowPlacement UTavrixWindowPlacement::Read() {
  STavrixWindowPlacement placement = ParseRect(AppProfile::GetString(s_profileHeading, s_profileRect, ""));
  const int icon = AppProfile::GetInt(s_profileHeading, s_profileIcon, 0);
  const int max = AppProfile::GetInt(s_profileHeading, s_profileMax, 0);
  // The icon flag is tested first: icon 1 with max 1 is a minimised window that restores to
  // maximised.
  if (icon) {
    placement.showCommand = platform::SW_SHOWMINNOACTIVE;
    placement.restoreToMaximized = max != 0;
  } else if (max) {
    placement.showCommand = platform::SW_SHOWMAXIMIZED;
    placement.restoreToMaximized = true;
  } else {
    placement.showCommand = platform::SW_SHOWNORMAL;
  }
  return placement;
}

void UTavrixWindowPlacement::Write(const STavrixWindowPlacement& placement) {
  int icon = 0, max = 0;
  if (placement.showCommand == platform::SW_SHOWMAXIMIZED) {
    max = 1;
  } else if (placement.showCommand == platform::SW_SHOWMINIMIZED) {
    icon = 1;
    max = placement.restoreToMaximized ? 1 : 0;
  }
  // Values from -999 to 9999 fill exactly four characters, which puts the numbers where ParseRect
  // looks for them.
  AppProfile::WriteString(s_profileHeading, s_profileRect,
                          platform::Format("%04d %04d %04d %04d", placement.left, placement.top,
                                           placement.right, placement.bottom));
  AppProfile::WriteInt(s_profileHeading, s_profileIcon, icon);
  AppProfile::WriteInt(s_profileHeading, s_profileMax, max);
}
