/*
 * Opens games in a real main frame whose factory makes a welcome page for every mode, so a game's
 * view and the page in the welcome slot have the same type. The test checks that the slot keeps
 * its first page through two openings, and that closing brings that page back to the front.
 */
#include <gtest/gtest.h>

#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/frame/testing/FrameFixture.h"
#include "engine/shell/views/TavrixView.h"
#include "engine/shell/views/TavrixViewFactory.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class FrameOpeningTest : public frame_testing::FrameCoreFixture {
 protected:
  FrameOpeningTest() { testing_support::TestApplication(); }
};

TEST_F(FrameOpeningTest, OnlyTheWelcomePageMadeForItsSlotStaysInTheWelcomeSlot) {
  CTavrixViewFactory views;  // the engine's: a welcome page for every mode
  CTavrixMainFrame frame;
  frame.SetViewFactory(&views);
  ASSERT_EQ(frame.OnCreate(), 0);
  CTavrixView* welcome = frame.GetViewWelcome();
  ASSERT_NE(welcome, nullptr);
  // The second round opens another game without closing the first, so replacing a game view is
  // covered too. Each game is added, given its play-by-play file and opened in the database before
  // the frame is asked to show it.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    const uint32_t compId = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
    WritePbpFile(compId, 1);
    ASSERT_EQ(Game()->OpenComp(kSeason, compId, 1), 1);
    ASSERT_EQ(frame.OpenCompetition(0), 1);
    CTavrixView* gameView = frame.GetView();
    ASSERT_NE(dynamic_cast<CTavrixViewWelcome*>(gameView), nullptr);
    EXPECT_NE(gameView, welcome);
    EXPECT_EQ(gameView->GetViewMode(), EM_PLAY_BY_PLAY);
    frame.SetViewWelcome(gameView);
    EXPECT_EQ(frame.GetViewWelcome(), welcome) << "the page of mode 2 does not take the welcome slot";
  }
  frame.CloseCompetition();
  EXPECT_EQ(frame.GetView(), welcome);
  // Covers the whole run: neither the openings nor the closing put up a message.
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(frame.GetViewMode(), 11);
  EXPECT_EQ(static_cast<CTavrixViewWelcome*>(welcome)->GetRefresh(), 1) << "told to refresh after the game closed";
  testing_support::SaveScreenshot(frame, "FrameOpeningTest.OnlyTheWelcomePageMadeForItsSlotStaysInTheWelcomeSlot");
}

}  // namespace
