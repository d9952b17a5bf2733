// The soccer keypad: its buttons and keys, the titles of the cells, what
// each play takes and gives, possession, the starters check and the Subs
// button.
#include "SocEntryBarFixture.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompetitionStatus.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace soc_entry_testing {
namespace {

TEST_F(SocEntryBarTest, AFreshBarIsAMissedShotWideWithTheCursorOnTheShooter) {
  // The keypad, Enter, Cancel, the three find buttons and the possession button.
  EXPECT_EQ(Bar().findChildren<QPushButton*>().size(), CVXSocDlgBarPlayEntry::kKeypadSize + 6);
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_SHOT, SOC_SUB_WIDE));
  EXPECT_EQ(Button(1049).GetCheck(), 1);
  EXPECT_EQ(Button(1551).GetCheck(), 1);
  EXPECT_EQ(Text("1045"), "Shot By:");
  EXPECT_EQ(QApplication::focusWidget(), &Control("1002"));
  EXPECT_TRUE(Bar().IsAtStartState());
  // The shot results are shown, the other sub-types not.
  for (int control : {1551, 1552, 1553, 1554, 1063, 1064}) EXPECT_TRUE(Button(control).isVisible()) << control;
  for (int control : {1065, 1072, 1074, 1078, 1076}) EXPECT_FALSE(Button(control).isVisible()) << control;
  EXPECT_EQ(Button(1049).text(), "&Missed Shot");
}

// Without a current event (a new game, or after an end of period) live entry
// puts the bar back on the plays, the shooter's cell shown.
TEST_F(SocEntryBarTest, WithoutACurrentEventTheBarGoesBackToThePlays) {
  m_mediator.RestoreState();
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_SHOT, SOC_SUB_WIDE));
  EXPECT_TRUE(Control("1002").isVisible());
  EXPECT_EQ(Text("1045"), "Shot By:");
}

TEST_F(SocEntryBarTest, KeysPressTheFirstShownButtonOfTheirLetter) {
  const struct {
    int key;
    TPlayTuple pair;
  } presses[] = {
      {Qt::Key_R, {SOC_PLAY_SHOT, SOC_SUB_CROSSBAR}},       // not Forward, Referee, Player Red
      {Qt::Key_E, {SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER}},
      {Qt::Key_G, {SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED}},
      {Qt::Key_H, {SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED}},
      {Qt::Key_D, {SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD}},
      {Qt::Key_R, {SOC_PLAY_CARD, SOC_SUB_RED_CARD}},
      {Qt::Key_N, {SOC_PLAY_CARD, SOC_SUB_BENCH_RED}},
      {Qt::Key_P, {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_WIDE}},
      {Qt::Key_L, {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED}},
      {Qt::Key_T, {SOC_PLAY_TIMEOUT, SOC_SUB_REFEREE_TIMEOUT}},
      {Qt::Key_T, {SOC_PLAY_TIMEOUT, SOC_SUB_TV_TIMEOUT}},  // Television comes before Timeout
      {Qt::Key_M, {SOC_PLAY_SHOT, SOC_SUB_WIDE}},
  };
  for (const auto& press : presses) {
    Key(press.key);
    EXPECT_EQ(Bar().GetPlayPair(), press.pair) << QKeySequence(press.key).toString().toStdString();
  }
}

TEST_F(SocEntryBarTest, TheTitlesFollowThePlay) {
  const struct {
    int key;
    const char* label;
    const char* title;
  } cases[] = {{Qt::Key_C, "1045", "Corner Kick By:"}, {Qt::Key_F, "1045", "Foul By:"},
               {Qt::Key_O, "1045", "Offside By:"},     {Qt::Key_B, "1046", "Block By:"},
               {Qt::Key_G, "1046", "Assist 1:"},       {Qt::Key_G, "1091", "Goal Desc"},
               {Qt::Key_D, "1091", "Card Desc"},       {Qt::Key_D, "1045", "Card By:"}};
  for (const auto& test : cases) {
    Key(test.key, Qt::NoModifier, &Control("1002"));
    EXPECT_EQ(Text(test.label), test.title) << test.title;
    EXPECT_TRUE(Control(test.label).isVisible()) << test.title;
  }
}

TEST_F(SocEntryBarTest, TeamPlaysGoToTheTeamPlayer) {
  StartGame();
  // A foul with no player named is the team's in possession.
  GActiveTeam::m_tmidActive = TTmID(m_visitor);
  Key(Qt::Key_F);
  EXPECT_EQ(Text("1002"), "TM");
  Type("1028", "1000");
  Enter();
  EXPECT_EQ(LastPlayText(), "5 25 [VTM - - -]");
  EXPECT_EQ(Cell(m_visitorTeamPlayer, "F"), "1");

  // An own goal empties the assists and credits the team.
  GActiveTeam::m_tmidActive = TTmID(m_home);
  Key(Qt::Key_G);
  Type("1002", "7");
  Type("1003", "8");
  Type("1005", "9");
  Key(Qt::Key_N);
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL));
  EXPECT_EQ(Text("1002"), "TM");
  EXPECT_EQ(Text("1003"), "");
  EXPECT_EQ(Text("1005"), "");
  Enter();
  EXPECT_EQ(LastPlayText(), "7 9 [HTM - - -]");

  // A timeout is the home team's, whoever has the ball.
  GActiveTeam::m_tmidActive = TTmID(m_visitor);
  Key(Qt::Key_T);
  Enter();
  EXPECT_EQ(LastPlayText(), "11 19 [HTM - - -]");
}

TEST_F(SocEntryBarTest, ABlockedShotTakesTheBlockerFromTheOtherTeam) {
  StartGame();
  Key(Qt::Key_B);
  Type("1002", "10");
  Type("1003", "5");
  EXPECT_EQ(Text("1010"), "Player5");
  Enter();
  EXPECT_EQ(LastPlayText(), "3 25 [H9 - V4 -]");
  EXPECT_EQ(Cell(m_visitorPlayers[4], "B"), "1");
  EXPECT_EQ(Cell(m_homePlayers[9], "SNOG"), "1");
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_SHOT, SOC_SUB_WIDE));  // the next play
  EXPECT_EQ(QApplication::focusWidget(), &Control("1002"));
}

TEST_F(SocEntryBarTest, XTogglesPossessionButInTheDescriptionItIsTyped) {
  StartGame();
  GActiveTeam::m_tmidActive = TTmID(m_home);
  Key(Qt::Key_X);
  EXPECT_EQ(GActiveTeam::m_tmidActive, TTmID(m_visitor));
  EXPECT_EQ(Control<QPushButton>("1048").text().toStdString(), TTmID(m_visitor).GetAbbr());
  Key(Qt::Key_G);
  Type("1090", "Xavi");
  EXPECT_EQ(Text("1090"), "Xavi");
  EXPECT_EQ(GActiveTeam::m_tmidActive, TTmID(m_visitor));
  EXPECT_EQ(Bar().GetPlayPair(), TPlayTuple(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED));  // no keys while typing
  Type("1002", "9");
  Enter();
  EXPECT_EQ(LastPlayText(), "7 7 [V8 - - -]");
  EXPECT_EQ(LastPlay()->GetText(), "Xavi");
  EXPECT_EQ(Text("1090"), "");
}

TEST_F(SocEntryBarTest, WithoutStartersEnterOnlyAsksForThem) {
  Type("1002", "7");
  Enter();
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{CVXSocDlgBarPlayEntry::kNoGoalies});
  EXPECT_EQ(PlayCount(), 0);
  EXPECT_EQ(QApplication::focusWidget(), &Control("1002"));
}

TEST_F(SocEntryBarTest, SubsOpensTheSubstitutionDialogOutsideEditModeAndFinishedGames) {
  int32_t period = -1;
  m_dialogs.m_onSubstitution = [&](CTavrixPeriod* shown, const TTmID& team, CVXSocSegment* play) {
    period = shown ? shown->GetPeriodNum() : 0;
    EXPECT_FALSE(team.IsValid());
    EXPECT_EQ(play, nullptr);
    return platform::IDCANCEL;
  };
  Click(1545);
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 1);
  EXPECT_EQ(period, m_mediator.GetCurrentPeriod() ? m_mediator.GetCurrentPeriod()->GetPeriodNum() : 0);

  StartGame();
  Type("1002", "7");
  Enter();
  ASSERT_EQ(m_mediator.ShowObject(LastPlay()), 1);  // the play shown for editing
  EXPECT_TRUE(Bar().InEditMode());
  EXPECT_FALSE(Button(1545).isEnabled());
  Bar().SwitchState(CVXSocDlgBarPlayEntry::kKindSubstitutions);
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Bar().InEditMode());
  EXPECT_TRUE(Button(1545).isEnabled());

  GTavrixActiveCompClient::SetSilentRebuild(1);  // no questions at the end of the game
  ASSERT_EQ(GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_COMPLETE), 1);
  ASSERT_TRUE(GTavrixActiveCompClient::IsCompFinished());
  Click(1545);
  EXPECT_EQ(m_dialogs.Count("substitution dialog"), 1);
}

TEST_F(SocEntryBarTest, AfterTheEndOfTheGameEntryStaysDisabled) {
  StartGame();
  Bar().SwitchState(SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE);
  Type("1028", "9000");
  Bar().OnEnter();
  ASSERT_EQ(LastPlay()->GetPlayType(), SOC_PLAY_END_OF_COMPETITION);
  EXPECT_FALSE(Control("1002").isEnabled());
  EXPECT_FALSE(Bar().GetEnterButton().isEnabled());
  Type("1002", "7");
  Enter();
  EXPECT_EQ(LastPlay()->GetPlayType(), SOC_PLAY_END_OF_COMPETITION);
}

}  // namespace
}  // namespace soc_entry_testing
