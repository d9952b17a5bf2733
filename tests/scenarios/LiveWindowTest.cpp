/*
 * Plays the scripted soccer game through the entry window and checks what each entry leaves
 * behind. The first test compares document, panes and season totals step by step, the second reads
 * the page the webcast component publishes, and the third provokes the player selection dialog.
 * All three walk the same script and enter the starters once, at step 0, because one pass through
 * the dialog covers both teams. Each later step depends on the state left by those before it, so a
 * step that is not taken ends the test.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/admin/teams/ui/SelectPlayerDlg.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "platform/com/ComCreate.h"
#include "tests/support/TempFolder.h"
#include "webcast/component/WebCastComponent.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/scenarios/LiveWindow.h"

namespace scenario_testing {
namespace {

// Takes its argument by value, so the caller's order is kept while the copy is sorted.
std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST_F(LiveWindowTest, TheScriptedGameEnteredThroughTheWindow) {
  const std::vector<SGameStep> steps = Script();
  const std::vector<std::vector<std::string>> plays = ExpectedPlays(steps);
  const std::vector<std::string> eleven(11, "");
  for (size_t i = 0; i < steps.size(); ++i) {
    const SGameStep& step = steps[i];
    // The dialog enters both line-ups at their first starter.
    if (step.m_kind == SGameStep::kPlay && step.m_playType == SOC_PLAY_STARTER && i > 0) continue;
    SCOPED_TRACE("step " + std::to_string(i));
    // The dialog enters 2 * 11 = 22 starters at step 0, so 22 steps' plays are expected at once.
    // With the starters in steps 0 to 21, step 22 then expects the plays of 23 steps.
    const size_t through = step.m_playType == SOC_PLAY_STARTER ? 2 * 11 : i + 1;
    ASSERT_EQ(EnterStepThroughWindow(step), 1);
    // Compared after every entry, so that a difference shows at the step that caused it, which the
    // trace names.
    ASSERT_EQ(FileTree(), LiveTree());
    // The same plays as the headless game, the line-ups in the dialog's order.
    ASSERT_EQ(Sorted(PlaysOf(m_document)), Sorted(Flatten(plays, through)));

    // The panes after the step.
    const uint32_t player = step.m_players.empty() ? 0 : step.m_players.front();
    const bool home = ITavrixPbpGameData::Get().GetPlayerTeam(TPlrID(player)) == TTmID(m_home);
    const CVXSocPbpStatListCtrl& list = home ? m_homeList : m_visitorList;
    if (step.m_kind == SGameStep::kPlay) {
      switch (step.m_playType) {
        case SOC_PLAY_STARTER: {
          const std::vector<std::string> strip = Strip(m_homeField);
          EXPECT_EQ(std::count(strip.begin(), strip.end(), ""), 0);
          EXPECT_TRUE(m_homeField.IsFull());
          EXPECT_TRUE(m_visitorField.IsFull());
          // This label shows 1 after the line-ups and has to show 2 once the next period has been
          // added.
          EXPECT_EQ(GIPText("1032"), "1");
          break;
        }
        case SOC_PLAY_SHOT:
          // Only a wide shot is counted under SNOG; the others go to SOG. The expected 1 holds as
          // long as the script gives a player one shot of a kind.
          EXPECT_EQ(StatCell(list, player, step.m_subPlayType == SOC_SUB_WIDE ? "SNOG" : "SOG"), "1");
          break;
        case SOC_PLAY_GOAL:
          EXPECT_EQ(StatCell(list, player, "G"), "1");
          EXPECT_EQ(StatCell(list, step.m_players[2], "A"), "1");
          // Row 1 is the home team and row 0 the visitors. The visitors' row is checked too, so a
          // goal credited to both sides would fail.
          EXPECT_EQ(LineScoreRow(1), TTmID(m_home).GetAbbr() + " 1 0 1");
          EXPECT_EQ(LineScoreRow(0), TTmID(m_visitor).GetAbbr() + " 0 0 0");
          break;
        case SOC_PLAY_CARD:
          EXPECT_EQ(StatCell(list, player, "YC"), "1");
          break;
        case SOC_PLAY_FOUL:
          EXPECT_EQ(StatCell(list, player, "F"), "1");
          EXPECT_EQ(GIPText("1544"), "1");
          break;
        case SOC_PLAY_SUBSTITUTION: {
          // Only the home strip is read, so the scripted substitution has to be one of the home
          // team's.
          const std::vector<std::string> strip = Strip(m_homeField);
          EXPECT_NE(std::find(strip.begin(), strip.end(), Jersey(step.m_players[0])), strip.end());
          EXPECT_EQ(std::find(strip.begin(), strip.end(), Jersey(step.m_players[1])), strip.end());
          break;
        }
        case SOC_PLAY_CORNER_KICK:
          EXPECT_EQ(StatCell(list, player, "CK"), "1");
          // The corner kick has to raise the first counter and leave the second at zero.
          EXPECT_EQ(GIPText("1039"), "1");
          EXPECT_EQ(GIPText("1040"), "0");
          break;
        case SOC_PLAY_END_OF_COMPETITION:
          // Once the end of the game is entered, the bar must not offer to enter another play.
          EXPECT_FALSE(m_pBar->GetEnterButton().isEnabled());
          break;
      }
    }
    if (step.m_kind == SGameStep::kNextPeriod) {
      EXPECT_EQ(GIPText("1032"), "2");
    }
    if (step.m_kind == SGameStep::kPreviousStarters) {
      EXPECT_TRUE(m_homeField.IsFull());
      EXPECT_TRUE(m_visitorField.IsFull());
    }
  }
  testing_support::SaveScreenshot(m_window, "LiveWindowTest.TheScriptedGameEnteredThroughTheWindow");
  // The season ends as after the headless game.
  EXPECT_EQ(Differences(CreditedCells(), ExpectedCells()), "");
  // Checked again at the end, since the steps after the goal must not change the score.
  EXPECT_EQ(LineScoreRow(1), TTmID(m_home).GetAbbr() + " 1 0 1");
}


// Plays entered through the bar reach the webcast component the program
// installs: its final upload publishes the game's page with them.
TEST_F(LiveWindowTest, EnteredPlaysReachTheWebcastComponent) {
  // Registered before the clients are built, so that the component can be created by its program
  // id. The cast names the interface through which the object becomes an IUnknown.
  platform::CoRegisterClass(CTavrixWebCastComponent::kProgId, []() -> platform::IUnknown* {
    return static_cast<ITavrixWebCast*>(new CTavrixWebCastComponent);
  });
  // Declared outside the inner block so that the folder outlives the clients and its pages can be
  // read after they are gone.
  testing_support::TempFolder upload;
  {
    CTavrixWebCastClients clients;
    CTavrixWebCast* client = GTavrixWebCast::GetWebCast();
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->SetUploadURL(upload.Path().string()), 1);
    ASSERT_EQ(client->Start(), 1);
    const std::vector<SGameStep> steps = Script();
    // Kept outside the loop because its final value tells whether a goal was reached: without one
    // it equals steps.size() and the assertion below fails.
    size_t i = 0;
    for (; i < steps.size(); ++i) {
      if (steps[i].m_kind == SGameStep::kPlay && steps[i].m_playType == SOC_PLAY_STARTER && i > 0) continue;
      ASSERT_EQ(EnterStepThroughWindow(steps[i]), 1) << "step " << i;
      // The goal itself is entered before the loop ends, so it belongs to the final upload.
      if (steps[i].m_playType == SOC_PLAY_GOAL) break;
    }
    ASSERT_LT(i, steps.size());
    testing_support::SaveScreenshot(m_window, "LiveWindowTest.EnteredPlaysReachTheWebcastComponent");
    ASSERT_EQ(client->FinalUpload(), 1);
    std::string dirty;
    client->GetOption("Dirty", dirty);
    // After the final upload the client must report nothing left to publish.
    EXPECT_EQ(dirty, "FALSE");
    client->Stop();
  }
  // Withdrawn only after the inner block has destroyed the clients, so the registration does not
  // carry over into other tests.
  platform::CoRegisterClass(CTavrixWebCastComponent::kProgId, nullptr);
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(upload.Path()))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  ASSERT_EQ(pages.size(), 1u);
  const std::string page = testing_support::ReadFile(pages[0]);
  // The plays in the order entered, after both line-ups.
  const size_t wide = page.find("<li>40:00 Shot Missed by   PLAYER10 (XYZ) goes WIDE</li>");
  const size_t saved = page.find("<li>35:00 Shot Missed by   Player10 (ABC) SAVED by Ann KEEPER</li>");
  const size_t goal = page.find("<li>25:00 GOAL kicked in by   PLAYER11 (XYZ), Assist by   PLAYER6</li>");
  // find gives npos, the largest size_t, for text that is not on the page. A lost starter, wide
  // shot or save therefore fails one of these comparisons.
  EXPECT_LT(page.find("<li>  PLAYER11 is starting as a Forward</li>"), wide) << page;
  EXPECT_LT(wide, saved) << page;
  EXPECT_LT(saved, goal) << page;
  // A lost goal would pass the comparison above, because any position is less than npos, so it
  // needs a check of its own.
  EXPECT_NE(goal, std::string::npos) << page;
}

}  // namespace
// A jersey two players of the team wear (the shooter's and the same with a
// zero in front) opens the program's selection dialog.
TEST_F(LiveWindowTest, ASharedJerseyOpensSelectAppropriatePlayer) {
  // The real dialog takes the place of the installed selector until the previous one is put back
  // at the end.
  CTavrixDlgSelectPlayer selection;
  ITavrixSelectPlayer* previous = ITavrixSelectPlayer::Install(&selection);
  const std::vector<SGameStep> steps = Script();
  // Enters everything before the first shot and stops with shot at its index, leaving that step to
  // be entered once the twin exists.
  size_t shot = 0;
  for (; shot < steps.size(); ++shot) {
    const SGameStep& step = steps[shot];
    if (step.m_kind == SGameStep::kPlay && step.m_playType == SOC_PLAY_SHOT) break;
    if (step.m_kind == SGameStep::kPlay && step.m_playType == SOC_PLAY_STARTER && shot > 0) continue;
    ASSERT_EQ(EnterStepThroughWindow(step), 1);
  }
  ASSERT_LT(shot, steps.size());
  const uint32_t shooter = steps[shot].m_players.front();
  const uint32_t team = ITavrixPbpGameData::Get().GetPlayerTeam(TPlrID(shooter)).GetValue();
  // A shooter wearing 10 gets a team mate wearing 010. The roster update that follows has to come
  // before the jersey is typed, so that both are found.
  AddPlayer(team, "0" + Jersey(shooter), "Twin", "Tess");
  GTavrixActiveCompClient::GetActiveComp()->UpdateRosters(team);
  std::string title;
  int offered = 0;
  // The title and the count are copied out while the dialog is open. If none opens, offered stays
  // 0 and the check for 2 fails.
  testing_support::OnNextModal([&](QWidget* shown) {
    title = shown->windowTitle().toStdString();
    offered = shown->findChild<QListWidget*>("6077")->count();
    testing_support::SaveScreenshot(*shown, "LiveWindowTest.ASharedJerseyOpensSelectAppropriatePlayer");
    QTest::mouseClick(shown->findChild<QPushButton*>("1"), Qt::LeftButton);
  });
  // The result is not checked: this test is about the dialog, not about which of the two players
  // gets the shot.
  EnterStepThroughWindow(steps[shot]);
  EXPECT_EQ(title, "Select Appropriate Offensive Player");
  EXPECT_EQ(offered, 2);
  ITavrixSelectPlayer::Install(previous);
}

}  // namespace scenario_testing
