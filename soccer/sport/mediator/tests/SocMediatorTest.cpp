#include <gtest/gtest.h>

#include "engine/foundation/tree/PlayDialogClient.h"
#include "soccer/sport/mediator/SocPeriodTimes.h"
#include "soccer/sport/mediator/tests/SocMediatorFixture.h"

namespace soc_mediator_testing {
namespace {

// The play that closes the period before the current one.
const CVXSocSegment* ClosingPlayOfPreviousPeriod(CTavrixPeriod* current) {
  auto* previous = dynamic_cast<CTavrixPeriod*>(current->GetPrev());
  return previous ? dynamic_cast<const CVXSocSegment*>(previous->GetLastChildLeaf()) : nullptr;
}

TEST(UVXSocPeriodTimesTest, OnlyTwoOvertimesHaveTimesOfTheirOwn) {
  struct Case {
    int period;
    int32_t start, end;
  } const cases[] = {{1, 0, 40}, {2, 40, 80}, {3, 80, 85}, {4, 85, 90}, {5, 85, 90}};
  for (const Case& c : cases) {
    EXPECT_EQ(UVXSocPeriodTimes::StartOf(c.period, 40, 5), c.start * 60) << c.period;
    EXPECT_EQ(UVXSocPeriodTimes::EndOf(c.period, 40, 5), c.end * 60) << c.period;
  }
}

TEST_F(SocMediatorTest, StartingAPeriodClosesTheCurrentOneAtItsEnd) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  struct Case {
    int period;
    int32_t closedAt;
  } const cases[] = {{2, 45 * 60}, {3, 90 * 60}, {4, 100 * 60}, {5, 110 * 60}};
  for (const Case& c : cases) {
    auto* period = new CVXSocPeriod(0);
    ASSERT_EQ(m_mediator.AddPeriod(period), 1);
    EXPECT_EQ(period->GetPeriodNum(), c.period);
    EXPECT_EQ(m_mediator.GetCurrentPeriod(), period);
    EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), c.period);
    EXPECT_EQ(m_gipBar.m_nPeriod, c.period);
    const CVXSocSegment* closing = ClosingPlayOfPreviousPeriod(period);
    ASSERT_NE(closing, nullptr) << c.period;
    EXPECT_EQ(closing->GetPlayType(), SOC_PLAY_END_OF_PERIOD);
    EXPECT_EQ(closing->GetTime().GetTotalSeconds(), c.closedAt) << c.period;
    EXPECT_EQ(m_mediator.GetCurrentEvent(), nullptr);
    EXPECT_EQ(FileTree(), LiveTree());
  }
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13 P2 E5 p13 P3 E5 p13 P4 E5 p13 P5");
  EXPECT_TRUE(m_homeInGame.Logged("clear"));
  EXPECT_TRUE(m_homeStats.Logged("refresh"));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(SocMediatorTest, ATimeoutHasAnEventOfItsOwn) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_TRUE(m_mediator.GetCurrentEvent()->CanAcceptPlays());
  ASSERT_TRUE(Enter(TeamPlay(m_home, SOC_PLAY_TIMEOUT, SOC_SUB_NONE, 700)));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_OFFSIDE, SOC_SUB_NONE, {m_visitorPlayers[9]}, 800));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[2]}, 900));
  EXPECT_EQ(Shape(), "P1 E1 p5 E2 p11 E1 p9 p5");
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_EQ(Cell(m_visitorPlayers[2], "F"), "1");
  EXPECT_TRUE(m_gipBar.Logged("gip"));
  EXPECT_TRUE(m_lineScore.Logged("update"));
}

TEST_F(SocMediatorTest, DeletingTheLastChildDeletesTheEmptiedParents) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  CVXSocSegment* timeout = TeamPlay(m_visitor, SOC_PLAY_TIMEOUT, SOC_SUB_NONE, 700);
  ASSERT_TRUE(Enter(timeout));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 800));

  EXPECT_EQ(m_mediator.DeleteObject(timeout), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5 E1 p5") << "the timeout event went with its play";
  EXPECT_EQ(FileTree(), LiveTree());

  auto* lastEvent = dynamic_cast<CTavrixEvent*>(Root()->GetHeadPeriod()->GetTailEvent());
  EXPECT_EQ(m_mediator.DeleteObject(lastEvent->GetHeadSegment()), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5");

  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[3]}, 3000));
  ASSERT_EQ(Shape(), "P1 E1 p5 E5 p13 P2 E1 p5");
  CTavrixPeriod* first = Root()->GetHeadPeriod();
  EXPECT_EQ(m_mediator.DeleteObject(first->GetHeadEvent()->GetHeadSegment()), 1);
  EXPECT_EQ(m_mediator.DeleteObject(first->GetHeadEvent()->GetHeadSegment()), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5") << "the last event took its period along";
  EXPECT_EQ(FileTree(), LiveTree());
  EXPECT_EQ(Cell(m_homePlayers[1], "F"), "0");
  EXPECT_TRUE(m_homeStats.Logged("refresh"));
  EXPECT_EQ(m_mediator.DeleteObject(nullptr), 1);
}

TEST_F(SocMediatorTest, AnEmptiedPeriodTakesBackItsOwnMarks) {
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 3000);
  ASSERT_TRUE(foul);
  const uint32_t team = m_homeTeamPlayer;
  ASSERT_EQ(Cell(team, "PLAYED", 2) + Cell(team, "STARTED", 2), "11");

  ASSERT_EQ(m_mediator.ShowObject(foul), 1);  // the scorer selects the play
  EXPECT_EQ(m_mediator.DeleteObject(foul), 1);
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13");
  // The delete showed the play before it, in period 1; the emptied period
  // still took back its own marks.
  EXPECT_EQ(Cell(team, "PLAYED", 1) + Cell(team, "STARTED", 1), "11");
  EXPECT_EQ(Cell(team, "PLAYED", 2) + Cell(team, "STARTED", 2), "00");
  EXPECT_EQ(Cell(m_homePlayers[2], "F", 2), "0");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1) << "the open period follows the play shown";
}

TEST_F(SocMediatorTest, ANewGamesClockStartsAfterTheRules) {
  struct Case {
    const char* rules;
    const char* clock;
  } const cases[] = {{"CountUpOrDown=1\r\n", "00:00"}, {"CountUpOrDown=0\r\n", "45:00"},
                     {"PeriodLength=40\r\n", "40:00"}};
  for (const Case& c : cases) {
    SetRules(c.rules);
    ClearLogs();
    m_mediator.Initialize();
    EXPECT_EQ(m_bar.m_sMainClockText, c.clock) << c.rules;
    EXPECT_TRUE(m_bar.Logged(std::string("gip time ") + c.clock)) << c.rules;
    EXPECT_EQ(m_gipBar.m_sClock, c.clock) << c.rules;
    EXPECT_EQ(m_gipBar.m_nPeriod, 1);
    EXPECT_TRUE(m_bar.Logged("start first play"));
  }
}

TEST_F(SocMediatorTest, TheRebuildCreditsTheGoalkeepersDecision) {
  const uint32_t home = m_homePlayers[0], guest = m_visitorPlayers[0];
  struct Case {
    const char* decision;
    uint32_t homeGoalie, guestGoalie;
    const char *homeWin, *homeLoss, *homeTie, *guestWin, *guestLoss, *guestTie;
  } const cases[] = {
      {"T", home, 0, "0", "0", "1", "<none>", "<none>", "<none>"},
      {"H", home, guest, "1", "0", "0", "0", "1", "0"},
      {"V", home, guest, "0", "1", "0", "1", "0", "0"},
      {"X", home, guest, "<none>", "<none>", "<none>", "<none>", "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    SetGoalieDecision(c.homeGoalie, c.guestGoalie, c.decision);
    m_mediator.RebuildComp(1);
    EXPECT_EQ(Cell(home, "WIN", 1) + Cell(home, "LOSS", 1) + Cell(home, "TIE", 1),
              std::string(c.homeWin) + c.homeLoss + c.homeTie)
        << c.decision;
    EXPECT_EQ(Cell(guest, "WIN", 1) + Cell(guest, "LOSS", 1) + Cell(guest, "TIE", 1),
              std::string(c.guestWin) + c.guestLoss + c.guestTie)
        << c.decision;
  }
  EXPECT_TRUE(m_homeStats.Logged("refresh"));
}

TEST_F(SocMediatorTest, TheRebuildWritesTimeOnTheField) {
  ASSERT_TRUE(EnterBothStarters(2));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  ASSERT_TRUE(EnterStarters({m_homePlayers[0]}, 2700));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[0]}, 3000));

  m_mediator.RebuildComp(1);
  EXPECT_EQ(Cell(m_homePlayers[0], "MINUTES", 1), "2700") << "the whole first half in goal";
  EXPECT_EQ(Cell(m_homePlayers[1], "MINUTES_NGL", 1), "45");
  EXPECT_EQ(Cell(m_homePlayers[0], "MINUTES", 2), "300") << "up to the last play of the last period";
  EXPECT_EQ(Cell(m_homePlayers[1], "F"), "1");
}

TEST_F(SocMediatorTest, ALineupOrSubstitutionPlayOpensTheDialogOnce) {
  ASSERT_TRUE(EnterBothStarters(2));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  CVXSocSegment* substitution = Play(SOC_PLAY_SUBSTITUTION, PositionSubType(m_homePlayers[11]),
                                     {m_homePlayers[11], m_homePlayers[1]}, 1200);
  ASSERT_TRUE(Enter(substitution));
  EXPECT_EQ(FileTree(), LiveTree());
  m_mediator.SetCurrentEvent(nullptr);

  int innerResult = -1;
  m_dialogs.m_onSubstitution = [&](CTavrixPeriod* period, const TTmID& team, CVXSocSegment* play) {
    EXPECT_EQ(period, Root()->GetHeadPeriod());
    EXPECT_EQ(team, TTmID(m_home));
    EXPECT_EQ(play, substitution);
    EXPECT_EQ(m_mediator.GetDialogOpen(), 1);
    innerResult = m_mediator.ShowObject(play);
    return static_cast<int>(platform::IDOK);
  };
  ClearLogs();
  EXPECT_EQ(m_mediator.ShowObject(substitution), 1);
  EXPECT_EQ(innerResult, 1);
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 1);
  EXPECT_EQ(m_mediator.GetDialogOpen(), 0);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), substitution->GetParent());
  EXPECT_TRUE(m_bar.Logged("edit mode 0 1"));
  EXPECT_FALSE(m_bar.Logged("show play")) << "the keypad does not edit line-up plays";

  m_dialogs.m_onSubstitution = nullptr;
  EXPECT_EQ(m_mediator.ShowObject(Root()->GetHeadPeriod()->GetHeadEvent()), 1) << "a line-up shows its first play";
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 2);
}

TEST_F(SocMediatorTest, OrdinaryPlaysAndEventsShowInTheKeypad) {
  ASSERT_TRUE(EnterBothStarters(2));
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[1]}, 600);
  ASSERT_TRUE(foul);
  ClearLogs();
  EXPECT_EQ(m_mediator.ShowObject(foul), 1);
  EXPECT_EQ(m_bar.m_pShown, foul);
  EXPECT_EQ(m_mediator.GetCurrentEvent(), Root()->GetHeadPeriod()->GetHeadEvent()->GetNext())
      << "the state before the play's event: after the visitor's line-up";
  EXPECT_EQ(m_visitorInGame.m_sShown,
            std::to_string(m_visitorPlayers[0]) + " " + std::to_string(m_visitorPlayers[1]));
  EXPECT_EQ(m_mediator.ShowObject(dynamic_cast<ITavrixEditableObject*>(foul->GetParent())), 1)
      << "an event shows its first play";
  EXPECT_EQ(m_mediator.ShowObject(nullptr), 0);
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 0);
}

TEST_F(SocMediatorTest, ASubstitutionRightAfterTheStartersIsRefused) {
  ASSERT_TRUE(EnterBothStarters(2));
  const std::string before = LiveTree();
  EXPECT_EQ(Enter(Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_DEFENDER, {m_homePlayers[11], m_homePlayers[1]}, 60)), 0);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"There cannot be a substitution event \ndirectly after the starters event."});
  EXPECT_EQ(LiveTree(), before);
  EXPECT_EQ(FileTree(), before);
}

// The game ends while the period after the first one holds no event yet.
class EndOfGameTest : public SocMediatorTest {
 protected:
  void EndWithEmptyPeriod(platform::MessageAnswer answer) {
    ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    ClearLogs();
    m_prompt->Answer(answer);
    ASSERT_EQ(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 5400)), 1);
    ASSERT_FALSE(m_prompt->m_boxes.empty());
    EXPECT_EQ(m_prompt->m_boxes.front().text, "There Is An Empty Period!  Should This Period Be Removed?");
    EXPECT_EQ(m_prompt->m_boxes.front().buttons & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_EQ(FileTree(), LiveTree());
    EXPECT_TRUE(m_bar.Logged("start next play"));
    EXPECT_EQ(m_bar.m_sMainClockText, m_gipBar.m_sClock);
  }
};

TEST_F(EndOfGameTest, YesRemovesTheEmptyPeriod) {
  EndWithEmptyPeriod(platform::IDYES);
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13 E6 p14");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1);
  EXPECT_EQ(m_gipBar.m_sClock, "45:00") << "90:00 counted down in the first half";
}

TEST_F(EndOfGameTest, NoKeepsIt) {
  EndWithEmptyPeriod(platform::IDNO);
  EXPECT_EQ(Shape(), "P1 E1 p5 E5 p13 P2 E6 p14");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
  EXPECT_EQ(m_gipBar.m_sClock, "00:00");
}

TEST_F(SocMediatorTest, NoPanesAndNoKeypadBreakNothing) {
  GTavrixPlayDialogClient::SetDialog(nullptr);
  m_mediator.SetLists(nullptr, nullptr, nullptr, nullptr);
  m_mediator.SetGIPBar(nullptr);
  m_mediator.SetGameScore(nullptr);
  m_mediator.SetLineupDialogs(nullptr);
  CVXSocPlaybyPlayMediator::SetSocView(nullptr);
  m_mediator.Initialize();
  ASSERT_TRUE(EnterBothStarters(2));
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600);
  ASSERT_TRUE(foul);
  EXPECT_EQ(m_mediator.ShowObject(Root()->GetHeadPeriod()->GetHeadEvent()), 1);
  ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
  EXPECT_EQ(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 5400)), 1);
  m_mediator.RebuildComp(1);
  EXPECT_EQ(m_mediator.DeleteObject(foul), 1);
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(SocMediatorTest, PeriodProgressStartersAndPositions) {
  EXPECT_FALSE(m_mediator.HaveStarters());
  ASSERT_TRUE(EnterStarters(Lineup(m_home, 2)));
  EXPECT_FALSE(m_mediator.HaveStarters()) << "the visitor has nobody on the field";
  ASSERT_TRUE(EnterStarters(Lineup(m_visitor, 2)));
  EXPECT_TRUE(m_mediator.HaveStarters());
  EXPECT_FALSE(m_mediator.IsPeriodInProgress());
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600));
  EXPECT_TRUE(m_mediator.IsPeriodInProgress());
  EXPECT_TRUE(m_mediator.IsPlayerOnField(TPlrID(m_homePlayers[1])));
  EXPECT_FALSE(m_mediator.IsPlayerOnField(TPlrID(m_homePlayers[11])));

  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[0])), "G");
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_visitorPlayers[1])), "D");
  ASSERT_TRUE(Enter(Play(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_FORWARD, {m_homePlayers[1], m_homePlayers[1]}, 900)));
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[1])), "F") << "a change of position";
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[11])), "");
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID()), "");

  ASSERT_TRUE(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_PERIOD, SOC_SUB_NONE, 2700)));
  m_mediator.RestoreState();
  EXPECT_FALSE(m_mediator.IsPeriodInProgress());
  EXPECT_EQ(m_mediator.GetCurrentEvent(), nullptr) << "restored after a period's end";
  EXPECT_EQ(FileTree(), LiveTree());
}

}  // namespace
}  // namespace soc_mediator_testing
