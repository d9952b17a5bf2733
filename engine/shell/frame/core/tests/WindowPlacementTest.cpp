/*
 * Checks how the window's placement is turned into profile text and back. One test feeds rectangle
 * texts straight to the parser; the other writes a placement, looks at the stored keys and reads
 * it again, so both directions are held to the same format.
 */
#include "engine/shell/frame/core/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/app/MainWindow.h"
#include "tests/support/TempFolder.h"

namespace {

struct SRect {
  int left, top, right, bottom;
  bool operator==(const SRect&) const = default;
};

SRect RectOf(const STavrixWindowPlacement& placement) {
  return {placement.left, placement.top, placement.right, placement.bottom};
}

TEST(WindowPlacementTest, TheRectIsReadAtItsFixedCharacters) {
  // The expected values fit numbers read from characters 0, 5, 10 and 15. With two wide numbers,
  // character 10 is the last digit of the second "10000" and character 15 the last digit of
  // "0900", so both read as 0. An empty text gives the default rectangle, while a short one gives
  // 0 for what it lacks.
  const std::pair<const char*, SRect> cases[] = {
      {"", {10, 10, 650, 490}},
      {"0100 0050 0900 0700", {100, 50, 900, 700}},
      {"-100 0050 0900 0700", {-100, 50, 900, 700}},
      {"10000 0050 0900 0700", {10000, 50, 900, 700}},  // the blank before each number is skipped
      {"10000 10000 0900 0700", {10000, 10000, 0, 0}},  // two wide numbers shift the ones after them
      {"0100", {100, 0, 0, 0}},
  };
  for (const auto& [text, rect] : cases) EXPECT_EQ(RectOf(UTavrixWindowPlacement::ParseRect(text)), rect) << text;
}

TEST(WindowPlacementTest, TheStoredStateChoosesHowTheWindowComesBack) {
  testing_support::TempFolder folder;
  frame_testing::ScopedProfile profile(folder.Path());
  STavrixWindowPlacement placement = UTavrixWindowPlacement::Read();
  EXPECT_EQ(RectOf(placement), (SRect{10, 10, 650, 490}));
  EXPECT_EQ(placement.showCommand, platform::SW_SHOWNORMAL);

  struct SCase {
    int writtenCommand;
    bool restoreToMaximized;
    const char* icon;
    const char* max;
    int readCommand;
  };
  // A minimized window sets "icon", and "max" as well if it would restore to maximized; on
  // reading, "icon" wins over "max". A hidden window sets neither and so comes back normal.
  const SCase cases[] = {
      {platform::SW_SHOWNORMAL, false, "0", "0", platform::SW_SHOWNORMAL},
      {platform::SW_SHOWMAXIMIZED, false, "0", "1", platform::SW_SHOWMAXIMIZED},
      {platform::SW_SHOWMINIMIZED, false, "1", "0", platform::SW_SHOWMINNOACTIVE},
      {platform::SW_SHOWMINIMIZED, true, "1", "1", platform::SW_SHOWMINNOACTIVE},
      {platform::SW_HIDE, false, "0", "0", platform::SW_SHOWNORMAL},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.writtenCommand);
    UTavrixWindowPlacement::Write({7, 20, 1900, 1000, c.writtenCommand, c.restoreToMaximized});
    // Padding to four digits keeps each number at the character where the parser looks for it.
    EXPECT_EQ(profile.Stored("Window size", "Rect"), "0007 0020 1900 1000");
    EXPECT_EQ(profile.Stored("Window size", "icon"), c.icon);
    EXPECT_EQ(profile.Stored("Window size", "max"), c.max);
    placement = UTavrixWindowPlacement::Read();
    EXPECT_EQ(RectOf(placement), (SRect{7, 20, 1900, 1000}));
    EXPECT_EQ(placement.showCommand, c.readCommand);
    EXPECT_EQ(placement.restoreToMaximized, c.writtenCommand == platform::SW_SHOWMAXIMIZED || c.restoreToMaximized);
  }
}

}  // namespace
