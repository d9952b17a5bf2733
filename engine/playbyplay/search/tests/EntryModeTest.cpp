// The confirmation before a statistic edit changes the open game's entry mode.
#include <gtest/gtest.h>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/playbyplay/search/TavrixEntryMode.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"

namespace {

// Both texts are spelled out here instead of taken from the class, so a change of wording there
// fails the tests.
constexpr const char* kFinished =
    "This competition has been finished!\nTo edit stats, select the Finished option under the Game Control menu.";
constexpr const char* kWarning =
    "WARNING!!!\nBy editing this stat, the entry mode for this competition will be changed.  You cannot switch "
    "back to the original entry mode.\nAre you sure you wish to continue?";

using search_testing::CViewModeMainWindow;

// Runs the checks against a real open game and a main window whose view mode is set freely, so the
// stored mode and the mode in view can differ.
class EntryModeTest : public activecomp_testing::ActiveCompTest {
 protected:
  EntryModeTest() {
    // Set before the shell command is processed, so that the app's main window is of the type that
    // Open casts to.
    m_app.SetMainWindowFactory([] { return std::make_unique<CViewModeMainWindow>(); });
    m_app.ProcessShellCommand(platform::CCommandLineInfo());
  }

  // Opens a game of the status and mode, shown in the view mode.
  uint32_t Open(uint8_t status, eEntryMode mode, int viewMode) {
    const uint32_t game = AddGame(status, mode).GetAutoNumber();
    // Games from this mode upwards get a play-by-play file before they are opened.
    if (mode >= EM_PLAY_BY_PLAY) WritePbpFile(game, 1);
    EXPECT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
    static_cast<CViewModeMainWindow*>(m_app.GetMainWnd())->m_nViewMode = viewMode;
    // Discards whatever opening the game showed, so a test sees only the boxes of its own call.
    m_prompt->Clear();
    return game;
  }
};

TEST_F(EntryModeTest, ChecksTheStoredModeAndTheModeInView) {
  const UTavrixEntryMode entry(EM_PLAY_BY_PLAY);
  EXPECT_EQ(entry.CheckEntryMode(EM_PLAY_BY_PLAY), 1);
  EXPECT_EQ(entry.CheckEntryMode(EM_FULL_PLAY_BY_PLAY), 0);
  // Stored mode and view mode differ on purpose: CheckViewMode must follow the window, not the
  // game.
  Open(CS_INCOMPLETE, EM_FULL_PLAY_BY_PLAY, EM_BOX_BY_PERIOD);
  EXPECT_EQ(UTavrixEntryMode::CheckViewMode(EM_BOX_BY_PERIOD), 1);
  EXPECT_EQ(UTavrixEntryMode::CheckViewMode(EM_FULL_PLAY_BY_PLAY), 0);
}

TEST_F(EntryModeTest, TheModeInViewIsNotChangedAndAFinishedGameSaysSo) {
  for (uint8_t status : {CS_COMPLETE, CS_INCOMPLETE}) {
    const uint32_t game = Open(status, EM_FULL_PLAY_BY_PLAY, EM_BOX_BY_PERIOD);
    // The requested mode is the one in view although the game stores another, so the call returns
    // 0 without asking and the stored mode stays 3.
    EXPECT_EQ(UTavrixEntryMode::ChangeEntryMode(EM_BOX_BY_PERIOD, game), 0);
    EXPECT_EQ(m_prompt->Texts(), status == CS_COMPLETE ? std::vector<std::string>{kFinished}
                                                       : std::vector<std::string>{});
    EXPECT_EQ(Stored(game, "ENTRYMODE"), "3");
  }
}

TEST_F(EntryModeTest, AsksBeforeChangingTheOpenGamesMode) {
  // A result of 1 stands for both declined and changed, so the stored mode tells them apart: after
  // No it is still 3, after Yes it is 1.
  const struct {
    platform::MessageAnswer answer;
    eEntryMode from, to;
    int result;
    const char* stored;
  } cases[] = {
      {platform::IDNO, EM_FULL_PLAY_BY_PLAY, EM_BOX_BY_PERIOD, 1, "3"},  // declined: nothing changes
      {platform::IDCANCEL, EM_FULL_PLAY_BY_PLAY, EM_BOX_BY_PERIOD, 1, "3"},
      {platform::IDYES, EM_FULL_PLAY_BY_PLAY, EM_BOX_BY_PERIOD, 1, "1"},
      {platform::IDYES, EM_BOX_BY_PERIOD, EM_FULL_PLAY_BY_PLAY, 0, "1"},  // a started game's mode cannot rise
  };
  for (const auto& test : cases) {
    // The view shows a mode that is neither end of any row; otherwise the call would return early
    // without the question.
    const uint32_t game = Open(CS_INCOMPLETE, test.from, EM_PLAY_BY_PLAY);
    m_prompt->Answer(test.answer);
    // Passing 0 as the competition shows that the open game is the one changed.
    EXPECT_EQ(UTavrixEntryMode::ChangeEntryMode(test.to, 0), test.result);
    ASSERT_FALSE(m_prompt->m_boxes.empty());
    // The question must be the first box; later ones are left open, since a refused change may add
    // its own.
    EXPECT_EQ(m_prompt->m_boxes.front().text, kWarning);
    EXPECT_EQ(m_prompt->m_boxes.front().buttons, platform::MB_YESNO | platform::MB_ICONERROR | platform::MB_DEFBUTTON2);
    EXPECT_EQ(Stored(game, "ENTRYMODE"), test.stored);
  }
}

}  // namespace
