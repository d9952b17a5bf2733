// The soccer program, started in this process, opens a play-by-play game with
// its starters into the play-by-play view and stores a shot placed on the
// field, given its jersey and entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/testing/StartedProgramFixture.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"
#include "soccer/ui/pbp/SocViewPbp.h"
#include "tests/scenarios/PbpShotEntry.h"
#include "tests/support/TempFolder.h"

namespace {

class PbpProgramTest : public program_testing::StartedProgramTest {
 protected:
  PbpProgramTest() {
    const auto addPlayer = [this](uint32_t team, const std::string& jersey, const std::string& name) {
      return AddPlayer(team, jersey, name).GetAutoNumber();
    };
    m_homeLineup = pbp_testing::MakeLineup(m_home, addPlayer(m_home, "1", "Keeper"), addPlayer);
    m_visitorLineup = pbp_testing::MakeLineup(m_visitor, addPlayer(m_visitor, "1", "Goalie"), addPlayer);
    m_compId = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY).GetAutoNumber();
  }
  // The game's play-by-play file where the started program looks for it.
  std::filesystem::path PbpFile() const {
    return GTavrixNameGenerator::GetPbpFilePath(m_compId, GTavrixNameGenerator::GetSeasonPath(kSeason));
  }
  // Opens the game in the frame as the welcome page does: the view in front.
  CVXSocViewPbp* OpenGame(CMainFrame& frame) {
    EXPECT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, m_compId, 1), 1);
    EXPECT_EQ(frame.OpenCompetition(0), 1);
    QApplication::processEvents();
    return dynamic_cast<CVXSocViewPbp*>(frame.GetView());
  }

  std::vector<uint32_t> m_homeLineup, m_visitorLineup;
  uint32_t m_compId = 0;
  CScriptedPopupMenu m_menu;  // the field's quick-entry menus dismissed
};

TEST_F(PbpProgramTest, APlayByPlayGameWithItsStartersTakesAShotPlacedOnTheField) {
  CMainFrame* frame = StartProgram(1300, 900);
  ASSERT_NE(frame, nullptr);
  // A game in progress without plays yet: its play-by-play file is empty.
  std::filesystem::create_directories(PbpFile().parent_path());
  testing_support::WriteFile(PbpFile(), "");
  // The line-ups are entered once; the game is opened again with them.
  CVXSocViewPbp* view = OpenGame(*frame);
  ASSERT_NE(view, nullptr);
  CTavrixPbpDoc* document = GTavrixActiveCompClient::GetActiveComp()->GetDocument();
  ASSERT_NE(document, nullptr) << "the open game has its play-by-play document";
  pbp_testing::EnterStarters(*view, m_homeLineup, m_visitorLineup);
  if (HasFatalFailure()) return;
  frame->CloseCompetition();
  view = OpenGame(*frame);
  ASSERT_NE(view, nullptr);
  pbp_testing::EnterAShotOnTheField(*view, *document, PbpFile(), m_home, m_homeLineup);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
  testing_support::SaveScreenshot(*frame, "PbpProgramTest.APlayByPlayGameWithItsStartersTakesAShotPlacedOnTheField");
  frame->CloseCompetition();
}

}  // namespace
