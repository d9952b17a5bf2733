/*
 * Runs the edit rule on a stored and opened game, one case at a time, and checks the result, the
 * messages shown and the mode left in the database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/shell/viewmodels/ViewEditRule.h"

namespace {

constexpr char kModeWarning[] =
    "WARNING!!!\nBy editing this stat, the entry mode for this competition will be changed.  You "
    "cannot switch back to the original entry mode.\nAre you sure you wish to continue?";
constexpr char kFinished[] =
    "This competition has been finished!\nTo edit stats, select the Finished option under the Game "
    "Control menu.";

// One game and view pairing; editable is the expected return value, and messages holds the texts
// in the order shown.
struct EditCase {
  const char* name;
  uint8_t status;
  eEntryMode gameMode;
  eEntryMode viewMode;
  platform::MessageAnswer answer;  // to the mode warning
  int editable;
  eEntryMode modeAfter;
  std::vector<std::string> messages;
};

class ViewEditRuleTest : public activecomp_testing::ActiveCompTest,
                         public ::testing::WithParamInterface<EditCase> {};

TEST_P(ViewEditRuleTest, AsksShowsAndChangesTheModeAsTheRuleSays) {
  const EditCase& c = GetParam();
  const uint32_t game = AddGame(c.status, c.gameMode).GetAutoNumber();
  // Games of the play-by-play mode and above get their file before OpenComp is called.
  if (c.gameMode >= EM_PLAY_BY_PLAY) WritePbpFile(game, 1);
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
  m_prompt->Clear();
  // Queued in every case, even where the modes agree and no question is expected.
  m_prompt->Answer(c.answer);

  EXPECT_EQ(IsViewEditable(c.viewMode), c.editable);
  EXPECT_EQ(m_prompt->Texts(), c.messages);
  // Read from the stored record, so a change made just in memory would not pass.
  EXPECT_EQ(Stored(game, "ENTRYMODE"), std::to_string(c.modeAfter));
  // The box is examined only if the warning came first, which also guarantees that m_boxes[0]
  // exists.
  if (!c.messages.empty() && c.messages[0] == kModeWarning) {
    const uint32_t buttons = m_prompt->m_boxes[0].buttons;
    EXPECT_EQ(buttons, platform::MB_YESNO | platform::MB_ICONERROR | platform::MB_DEFBUTTON2);
  }
}

// In "RefusedYesOnAFinishedGame" the Yes leads to a mode change that fails, so the finished test
// still runs: two messages, result 0, mode unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewEditRuleTest,
    ::testing::Values(
        EditCase{"SameModeInProgressEditsSilently", CS_INCOMPLETE, EM_PLAY_BY_PLAY, EM_PLAY_BY_PLAY,
                 platform::IDYES, 1, EM_PLAY_BY_PLAY, {}},
        EditCase{"NoChangesNothing", CS_INCOMPLETE, EM_PLAY_BY_PLAY, EM_BOX_GAME_TOTALS,
                 platform::IDNO, 0, EM_PLAY_BY_PLAY, {kModeWarning}},
        // The finished test is not made once the mode is changed.
        EditCase{"YesLowersAFinishedGame", CS_COMPLETE, EM_PLAY_BY_PLAY, EM_BOX_GAME_TOTALS,
                 platform::IDYES, 1, EM_BOX_GAME_TOTALS, {kModeWarning}},
        // A started game's mode never rises.
        EditCase{"RefusedYesOnAFinishedGame", CS_COMPLETE, EM_BOX_GAME_TOTALS, EM_PLAY_BY_PLAY,
                 platform::IDYES, 0, EM_BOX_GAME_TOTALS, {kModeWarning, kFinished}},
        EditCase{"SameModeOnAFinishedGame", CS_COMPLETE, EM_BOX_BY_PERIOD, EM_BOX_BY_PERIOD,
                 platform::IDYES, 0, EM_BOX_BY_PERIOD, {kFinished}}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

}  // namespace
