/*
 * Checks that a CPersistentFrame keeps its placement in the stored profile between one window and
 * the next. Each test lets a frame go inside an inner block, reads the "Window size" entries it
 * left, then activates a second frame against the same profile. The fixture's folder backs that
 * profile, so both frames of a test share one store.
 */
#include "engine/shell/frame/PersistentFrame.h"

#include <gtest/gtest.h>

#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/app/MainWindow.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

class CFrame : public CPersistentFrame {};

class PersistentFrameTest : public ::testing::Test {
 protected:
  // Qt needs its application object before a widget is built, so it is set up ahead of the test
  // body.
  PersistentFrameTest() { testing_support::TestApplication(); }
  testing_support::TempFolder m_folder;
  // Declared after m_folder because it is built from that folder's path.
  frame_testing::ScopedProfile m_profile{m_folder.Path()};
};

TEST_F(PersistentFrameTest, TheFirstActivationPlacesTheWindowAsStored) {
  {
    CFrame frame;
    frame.ActivateFrame(platform::SW_SHOW);
    EXPECT_EQ(frame.geometry(), QRect(10, 10, 640, 480)) << "nothing stored";
    EXPECT_EQ(frame.windowState(), Qt::WindowNoState);
    frame.setGeometry(30, 40, 700, 500);
  }
  // The four numbers are left, top, right and bottom: 30 + 700 gives 730 and 40 + 500 gives 540.
  EXPECT_EQ(m_profile.Stored("Window size", "Rect"), "0030 0040 0730 0540") << "written when the window goes";

  m_profile.Store("Window size", "Rect", "0100 0050 0900 0700");
  CFrame frame;
  frame.ActivateFrame(platform::SW_SHOW);
  EXPECT_EQ(frame.geometry(), QRect(100, 50, 800, 650));
  testing_support::SaveScreenshot(frame, "PersistentFrameTest.TheFirstActivationPlacesTheWindowAsStored");
  m_profile.Store("Window size", "Rect", "0200 0200 0900 0700");
  frame.ActivateFrame(platform::SW_SHOW);
  EXPECT_EQ(frame.geometry(), QRect(100, 50, 800, 650)) << "read once";
}

TEST_F(PersistentFrameTest, AWindowClosedMinimisedFromMaximisedComesBackSo) {
  {
    CFrame frame;
    frame.ActivateFrame(platform::SW_SHOW);
    frame.showMaximized();
    // Minimising after maximising leaves both states to be stored, hence "icon" and "max" are both
    // 1 below.
    frame.showMinimized();
    frame.OnDestroy();
  }
  EXPECT_EQ(m_profile.Stored("Window size", "icon"), "1");
  EXPECT_EQ(m_profile.Stored("Window size", "max"), "1");
  EXPECT_EQ(m_profile.Stored("Window size", "Rect"), "0010 0010 0650 0490") << "the normal rectangle";

  CFrame frame;
  frame.ActivateFrame(platform::SW_SHOW);
  EXPECT_TRUE(frame.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized) << "restored maximised";
}

}  // namespace
