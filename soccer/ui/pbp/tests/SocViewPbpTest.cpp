/*
 * Drives the soccer play-by-play view with mouse clicks, typed keys, command ids and relayed
 * change messages, then reads the outcome back from the child windows, the document, the registry
 * flags and the active team. The tests share the fixture's document, teams, lineups, recorded
 * prompts and recorded menu. Tests that need players in the game call EnterLineups first, and
 * several then send OnRecalc with kRecalcCode so that the view is laid out before it is clicked.
 * Modal dialogs are answered by handlers that are queued before the command that opens them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Event.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "soccer/ui/goalie/SocDlgGameFinish.h"
#include "soccer/ui/pbp/tests/SocViewPbpFixture.h"

namespace {

using soc_pbp_testing::SocViewPbpTest;
using View = CVXSocViewPbp;

TEST_F(SocViewPbpTest, ChildrenAreWhereTheProportionsPutThem) {
  // Place gives left, top, right and bottom, with the last two as edges and not as sizes: the tree
  // at "302 350 600 600" is 298 wide and 250 high, which is why moving it to 10, 10 below yields
  // "10 10 308 260".
  EXPECT_EQ(Place(Child(View::IDC_HOME)), "2 2 62 39");
  EXPECT_EQ(Place(Child(View::IDC_HOME_IN_GAME)), "66 2 596 39");
  EXPECT_EQ(Place(View().GetFieldWindow()), "2 43 600 305");
  EXPECT_EQ(Place(Child(View::IDC_VISITOR)), "2 309 62 346");
  EXPECT_EQ(Place(Child(View::IDC_ENTRY_BAR)), "2 350 300 600");
  EXPECT_EQ(Place(Child(View::IDC_TREE)), "302 350 600 600");
  EXPECT_EQ(Place(Child(View::IDC_LINE_SCORE)), "601 4 1000 70");
  EXPECT_EQ(Place(Child(View::IDC_TABS)), "601 72 1000 600");

  // Other codes lay nothing out.
  Child(View::IDC_TREE)->move(10, 10);
  // The tree was moved by hand first, so a layout pass would put it back at 302, 350. Finding it
  // still at 10, 10 proves that the call with code 0 did nothing.
  EXPECT_EQ(View().OnRecalc(0, 0), 0);
  EXPECT_EQ(Place(Child(View::IDC_TREE)), "10 10 308 260");

  // Without the field.
  ASSERT_TRUE(View().OnCommand(View::ID_FIELD));
  EXPECT_EQ(Flag(&CVxRegistry::GetShowdlgbarFieldCourt), 0);
  EXPECT_TRUE(View().GetFieldWindow()->isHidden());
  // With the field hidden the visitor's row moves up from 309 to 43, the top the field had. The
  // entry bar then spans the full width, and the tree goes below it instead of beside it.
  EXPECT_EQ(Place(Child(View::IDC_VISITOR)), "2 43 62 80");
  EXPECT_EQ(Place(Child(View::IDC_ENTRY_BAR)), "2 84 600 300");
  EXPECT_EQ(Place(Child(View::IDC_TREE)), "2 301 600 600");
  EXPECT_FALSE(View().GetCommandState(View::ID_FIELD_REFRESH)->m_bEnabled);
  testing_support::SaveScreenshot(View(), "SocViewPbpTest.ChildrenAreWhereTheProportionsPutThem.NoField");
  // The same command toggles the field, so a second call must restore both the stored flag and the
  // original rectangle.
  ASSERT_TRUE(View().OnCommand(View::ID_FIELD));
  EXPECT_EQ(Flag(&CVxRegistry::GetShowdlgbarFieldCourt), 1);
  EXPECT_EQ(Place(View().GetFieldWindow()), "2 43 600 305");
}

TEST_F(SocViewPbpTest, ListsTeamsAndTheirButtons) {
  auto* tabs = Child<QTabBar>(View::IDC_TABS);
  const std::string home = Game()->GetTeamAbbr(TTmID(m_home));
  const std::string visitor = Game()->GetTeamAbbr(TTmID(m_visitor));
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0).toStdString(), home);
  EXPECT_EQ(tabs->tabText(1).toStdString(), visitor);
  EXPECT_EQ(Child<QPushButton>(View::IDC_HOME)->text().toStdString(), home);
  EXPECT_EQ(Child<QPushButton>(View::IDC_VISITOR)->text().toStdString(), visitor);
  for (int id : {View::IDC_HOME_STATS, View::IDC_VISITOR_STATS}) {
    auto* list = Child<CVXSocPbpStatListCtrl>(id);
    std::vector<std::string> headings;
    // After the jersey and the name.
    for (int column = 2; column < list->GetColumnCount(); ++column)
      headings.push_back(platform::Trim(list->GetColumnHeading(column)));
    // The headings are trimmed before the comparison, so padding in the column text does not
    // matter, but their order and number do. Both lists must show the same six.
    EXPECT_EQ(headings, (std::vector<std::string>{"Shots", "SOG", "G", "Assist", "GA", "Saves"})) << id;
  }
}

// The plays of the document as "type sub-type seconds", in order.
std::vector<std::string> Plays(CTavrixPbpDoc& document) {
  // Walks every node from the root. The cast drops nodes that are not segments, such as the
  // periods and events that hold the plays, and starters are skipped so that entering lineups does
  // not add to the result. A foul at 600 seconds entered with SOC_SUB_NONE comes out as "5 25
  // 600".
  std::vector<std::string> plays;
  for (IQelLibEditableObject* node = document.GetRoot(); node; node = node->GetNextObject())
    if (auto* play = dynamic_cast<CVXSocSegment*>(node); play && play->GetPlayType() != SOC_PLAY_STARTER)
      plays.push_back(platform::Format("%d %d %d", play->GetPlayType(), play->GetSubPlayType(),
                                       play->GetTime().GetTotalSeconds()));
  return plays;
}

TEST_F(SocViewPbpTest, AFieldClickATypedJerseyAndEnterStoreAShot) {
  EnterLineups();
  // The click below uses fixed pixel coordinates, so the field must have its laid-out size before
  // they are converted or clicked.
  View().OnRecalc(0, View::kRecalcCode);
  const uint32_t shooter = m_homePlayers[9];
  CVXSocWndField& field = *View().GetFieldWindow();
  auto* tree = Child<QTreeWidget>(View::IDC_TREE);
  // The recursive wildcard search counts items at every depth, so a play nested under its event is
  // included.
  const auto items = [tree] { return tree->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive).size(); };
  const auto itemsBefore = items();
  // The home team attacks the left half; the quick-entry menu is dismissed.
  const QPoint click(150, 130);
  // The expected point comes from the field's own conversion, taken before the click. The later
  // checks therefore compare what was stored with this conversion and not with hand-written court
  // coordinates.
  const platform::SPoint stored = field.GetField().NormalizePointToCourt(click.x(), click.y());
  ASSERT_GT(stored.x, 0) << "the click is on the pitch";
  QTest::mouseClick(&field, Qt::LeftButton, {}, click);
  ASSERT_FALSE(m_menu.Titles().empty());
  EXPECT_EQ(m_menu.Titles().front(), "Shot By:");
  // The click has already chosen the kind of play and its place, so the shooter's jersey is all
  // that is typed before Enter stores the play.
  Type("1002", Jersey(shooter));
  QTest::keyClick(Bar().findChild<QWidget*>("1002"), Qt::Key_Return);

  const std::vector<std::string> plays = Plays(m_document);
  ASSERT_EQ(plays.size(), 1u);
  // Plays reports only type, sub-type and time, so the segment itself is looked up again to check
  // its player and coordinates.
  CVXSocSegment* shot = nullptr;
  for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
    if (auto* play = dynamic_cast<CVXSocSegment*>(node); play && play->GetPlayType() == SOC_PLAY_SHOT) shot = play;
  ASSERT_NE(shot, nullptr) << plays.front();
  EXPECT_EQ(shot->GetPlayer(0).GetValue(), shooter);
  // For a shot the coordinates carry x in GetPlay and y in GetSubPlay, despite what those names
  // suggest.
  EXPECT_EQ(shot->GetCoordinates().GetPlay(), stored.x);
  EXPECT_EQ(shot->GetCoordinates().GetSubPlay(), stored.y);
  // The file holds the point; the field shows the shot; the tree and the
  // shooter's row show the play.
  EXPECT_NE(FileTree().find("play 2"), std::string::npos);
  ASSERT_EQ(field.GetField().GetShots().GetSize(), 1);
  EXPECT_EQ(field.GetField().GetShots().GetX(0), stored.x);
  // One stored shot adds two items because the play sits under a new event of its own.
  EXPECT_EQ(items(), itemsBefore + 2) << "the new event and its play";
  auto* stats = Child<CVXSocPbpStatListCtrl>(View::IDC_HOME_STATS);
  EXPECT_GE(stats->FindPlayer(TPlrID(shooter)), 0);
}

TEST_F(SocViewPbpTest, DummyPlaysGoBeforeOrAfterTheSelectedPlay) {
  EnterLineups();
  CVXSocSegment* first = EnterThroughView(SOC_PLAY_FOUL, SOC_SUB_NONE, m_homePlayers[1], 600);
  CVXSocSegment* second = EnterThroughView(SOC_PLAY_FOUL, SOC_SUB_NONE, m_homePlayers[2], 1200);
  ASSERT_TRUE(first && second);
  CTavrixPbpTreeCtrl& editor = View().GetTree().GetEditor();
  // Both commands work relative to the selection, so it is set anew before each one. Inserting
  // with the 1200 foul selected puts the dummy in front of it; adding with the 600 foul selected
  // puts the next dummy right behind that foul.
  editor.SetSelectedObject(second);
  EXPECT_TRUE(View().GetCommandState(View::ID_INSERT_PLAY)->m_bEnabled);
  ASSERT_TRUE(View().OnCommand(View::ID_INSERT_PLAY));
  // A dummy carries time 0 whatever its neighbours hold, so the order of the list comes from
  // position and not from the clock.
  EXPECT_EQ(Plays(m_document), (std::vector<std::string>{"5 25 600", "1 25 0", "5 25 1200"}));
  editor.SetSelectedObject(first);
  ASSERT_TRUE(View().OnCommand(View::ID_ADD_PLAY));
  EXPECT_EQ(Plays(m_document), (std::vector<std::string>{"5 25 600", "1 25 0", "1 25 0", "5 25 1200"}));
  // An event with plays takes no added play; a period no inserted one.
  editor.SetSelectedObject(dynamic_cast<ITavrixEditableObject*>(first->GetParent()));
  EXPECT_FALSE(View().GetCommandState(View::ID_ADD_PLAY)->m_bEnabled);
  EXPECT_TRUE(View().GetCommandState(View::ID_DELETE_EVENT)->m_bEnabled);
  editor.SetSelectedObject(Mediator().GetCurrentPeriod());
  EXPECT_FALSE(View().GetCommandState(View::ID_INSERT_PLAY)->m_bEnabled);
  EXPECT_TRUE(View().GetCommandState(View::ID_DELETE_PERIOD)->m_bEnabled);
}

TEST_F(SocViewPbpTest, InsertSubLeavesTheBarOutOfEditMode) {
  EnterLineups();
  CVXSocSegment* foul = EnterThroughView(SOC_PLAY_FOUL, SOC_SUB_NONE, m_homePlayers[1], 600);
  ASSERT_NE(foul, nullptr);
  View().GetTree().GetEditor().SetSelectedObject(foul);
  // The bar is put into edit mode on purpose, so that the final check sees the command reset it
  // and not merely a mode that was 0 from the start.
  Bar().SetEditMode(1, 0);
  std::string title;
  // The handler must be queued before the command, because the dialog opens and closes while
  // OnCommand is still running. Rejecting it shows that edit mode is left even when the
  // substitution is cancelled.
  testing_support::OnNextModal([&](QWidget* dialog) {
    title = dialog->windowTitle().toStdString();
    qobject_cast<QDialog*>(dialog)->reject();
  });
  ASSERT_TRUE(View().OnCommand(View::ID_INSERT_SUB));
  EXPECT_EQ(title, "Substitutions");
  EXPECT_EQ(Bar().GetEditMode(), 0);
}

TEST_F(SocViewPbpTest, ListModesAndTheBarsOfTheFrame) {
  auto state = [this](uint32_t id) { return View().GetCommandState(id)->m_bChecked; };
  auto* home = Child(View::IDC_HOME_STATS);
  auto* visitor = Child(View::IDC_VISITOR_STATS);
  ASSERT_TRUE(View().OnCommand(View::ID_HOME_TEAM_ONLY));
  EXPECT_TRUE(state(View::ID_HOME_TEAM_ONLY));
  // The three list modes exclude one another, so choosing one must clear the check of the other
  // two.
  EXPECT_FALSE(state(View::ID_VISITING_TEAM_ONLY) || state(View::ID_BOTH_TEAMS));
  EXPECT_FALSE(home->isHidden());
  EXPECT_TRUE(visitor->isHidden());
  ASSERT_TRUE(View().OnCommand(View::ID_VISITING_TEAM_ONLY));
  EXPECT_TRUE(state(View::ID_VISITING_TEAM_ONLY));
  EXPECT_TRUE(home->isHidden());
  EXPECT_FALSE(visitor->isHidden());
  ASSERT_TRUE(View().OnCommand(View::ID_BOTH_TEAMS));
  EXPECT_TRUE(state(View::ID_BOTH_TEAMS));
  EXPECT_FALSE(home->isHidden() || visitor->isHidden());

  // The bar starts out shown, so the first command hides it and the second brings it back. The
  // check mark, the visibility and the registry flag have to change together each time.
  EXPECT_TRUE(state(View::ID_GAME_IN_PROGRESS));
  ASSERT_TRUE(View().OnCommand(View::ID_GAME_IN_PROGRESS));
  EXPECT_TRUE(m_gipToolBar->isHidden());
  EXPECT_FALSE(state(View::ID_GAME_IN_PROGRESS));
  EXPECT_EQ(Flag(&CVxRegistry::GetShowdlgbarGIP), 0);
  ASSERT_TRUE(View().OnCommand(View::ID_GAME_IN_PROGRESS));
  EXPECT_FALSE(m_gipToolBar->isHidden());
  EXPECT_EQ(Flag(&CVxRegistry::GetShowdlgbarGIP), 1);
  // This bar starts hidden, the reverse of the one above, so a single command shows it.
  EXPECT_FALSE(state(View::ID_TWITTER));
  ASSERT_TRUE(View().OnCommand(View::ID_TWITTER));
  EXPECT_FALSE(m_twitterBar->isHidden());
  EXPECT_EQ(Flag(&CVxRegistry::GetShowdlgbarTwitter), 1);
}

TEST_F(SocViewPbpTest, SwapTeamsPutsTheVisitorOnTopAndOnTheLeftOfTheField) {
  EnterLineups();
  View().OnRecalc(0, View::kRecalcCode);
  EXPECT_EQ(View().GetTopTeam(), TTmID(m_home));
  ASSERT_TRUE(View().OnCommand(View::ID_SWAP_TEAMS));
  EXPECT_EQ(View().GetTopTeam(), TTmID(m_visitor));
  EXPECT_EQ(Place(Child(View::IDC_VISITOR)), "2 2 62 39");
  EXPECT_EQ(Place(Child(View::IDC_VISITOR_IN_GAME)), "66 2 596 39");
  EXPECT_EQ(Place(Child(View::IDC_HOME)), "2 309 62 346");
  // A layout keeps the visitor on top.
  View().OnRecalc(0, View::kRecalcCode);
  EXPECT_EQ(Place(Child(View::IDC_VISITOR)), "2 2 62 39");
  // A click in the left half is the visitor's shot.
  Mediator().SetActiveTeam(TTmID(m_home));
  QTest::mouseClick(View().GetFieldWindow(), Qt::LeftButton, {}, QPoint(150, 130));
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_visitor));
  EXPECT_TRUE(Child<QPushButton>(View::IDC_VISITOR)->isChecked());
}

TEST_F(SocViewPbpTest, AListRowSelectsItsTeamOnlyAtTheStartOfAPlay) {
  EnterLineups();
  View().OnRecalc(0, View::kRecalcCode);
  Mediator().SetActiveTeam(TTmID(m_home));
  Bar().findChild<QWidget*>("1002")->setFocus();
  // Row clicks change the active team only in this state, so the test makes sure of it before
  // relying on the first click.
  ASSERT_TRUE(Bar().IsAtStartState());
  // A click on a row of a team's statistics list.
  const auto clickRow = [this](int list) {
    auto* stats = Child<CVXSocPbpStatListCtrl>(list);
    // Item views take mouse events on their viewport, and visualRect is in viewport coordinates.
    // Index 1, 1 is the second row and second column.
    QTest::mouseClick(stats->viewport(), Qt::LeftButton, {}, stats->visualRect(stats->model()->index(1, 1)).center());
  };
  clickRow(View::IDC_VISITOR_STATS);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_visitor));
  EXPECT_TRUE(Child<QPushButton>(View::IDC_VISITOR)->isChecked());
  // Pressing this button on the bar begins a play. From here on a row click must not change the
  // team, or the half-entered play would switch sides.
  QTest::mouseClick(Bar().findChild<QWidget*>("1028"), Qt::LeftButton);
  ASSERT_FALSE(Bar().IsAtStartState());
  clickRow(View::IDC_HOME_STATS);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_visitor)) << "a play is half entered";
}

TEST_F(SocViewPbpTest, TheTeamButtonsMakeTheirTeamActive) {
  auto* home = Child<QPushButton>(View::IDC_HOME);
  auto* visitor = Child<QPushButton>(View::IDC_VISITOR);
  // The second round clicks a button that is already checked. A plain checkable button would then
  // uncheck itself, leaving the active team without a marked button.
  for (int click = 0; click < 2; ++click) {
    QTest::mouseClick(visitor, Qt::LeftButton);
    EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_visitor)) << click;
    EXPECT_TRUE(visitor->isChecked()) << "a second click keeps it checked";
    EXPECT_FALSE(home->isChecked());
  }
  QTest::mouseClick(home, Qt::LeftButton);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_home));
  EXPECT_TRUE(home->isChecked());
  EXPECT_FALSE(visitor->isChecked());
  // The command must move the check mark as well as the active team, just as a click does.
  ASSERT_TRUE(View().OnCommand(View::ID_TOGGLE_ACTIVE_TEAM));
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_visitor));
  EXPECT_TRUE(visitor->isChecked());
}

TEST_F(SocViewPbpTest, InGamePlayersComeWithTheGoalkeeperLast) {
  EnterLineups();
  View().OnRecalc(0, View::kRecalcCode);
  std::vector<CTavrixDBPlayerRec> players;
  ASSERT_EQ(View().GetInGamePlayers(TTmID(m_home), players), kLineupSize);
  EXPECT_EQ(players.back().GetAutoNumber(), m_homeKeeper.GetAutoNumber());
  // The vector still holds the home players when it is passed again, so a stale result would end
  // with the home goalkeeper and fail the next check.
  ASSERT_EQ(View().GetInGamePlayers(TTmID(m_visitor), players), kLineupSize);
  EXPECT_EQ(players.back().GetAutoNumber(), m_visitorKeeper.GetAutoNumber());
}

// The changes the records posted, relayed as the frame relays them: the
// open game first, then the view.
class SocViewPbpChangeTest : public SocViewPbpTest {
 protected:
  // Delivers the recorded change messages in the order they were posted and ignores other kinds.
  // The open game gets each one before the view, so that the view can read names the game has
  // already taken over. Clearing at the end keeps a later call from delivering the same changes
  // twice.
  void RelayPostedChanges() {
    for (const platform::PromptRecorder::Posted& posted : m_prompt->m_posted) {
      if (posted.message != ITavrixDBBase::kChangeMessage) continue;
      const MSG message{posted.message, posted.wParam, posted.lParam};
      GTavrixActiveCompClient::RelayEvent(&message);
      View().RelayEvent(&message);
    }
    m_prompt->m_posted.clear();
  }
};

TEST_F(SocViewPbpChangeTest, ATeamRenamedThroughItsRecordIsShownAtOnce) {
  // Drops whatever the fixture's own setup posted, so that only the rename below is relayed.
  m_prompt->m_posted.clear();
  CTavrixDBTeamRec team(m_home);
  ASSERT_EQ(team.GetRecord(), 1);
  team.m_sAbbrev = "NEW";
  ASSERT_EQ(team.SetRecord(), 1);
  RelayPostedChanges();
  EXPECT_EQ(Child<QPushButton>(View::IDC_HOME)->text().toStdString(), "NEW");
  EXPECT_EQ(m_pGIP->findChild<QLabel*>("1034")->text().toStdString(), "NEW");
}

TEST_F(SocViewPbpChangeTest, APlayerChangeReachesOnlyHisTeamsList) {
  auto* home = Child<CVXSocPbpStatListCtrl>(View::IDC_HOME_STATS);
  auto* visitor = Child<CVXSocPbpStatListCtrl>(View::IDC_VISITOR_STATS);
  const int homeRows = home->GetRowCount();
  const int visitorRows = visitor->GetRowCount();
  m_prompt->m_posted.clear();
  // This team plays in neither side of the open game, so its new player must leave both row counts
  // alone.
  const uint32_t other = AddTeam("OTH").GetAutoNumber();
  AddPlayer(other, "77", "Stranger");
  RelayPostedChanges();
  EXPECT_EQ(home->GetRowCount(), homeRows);
  EXPECT_EQ(visitor->GetRowCount(), visitorRows);

  // Now the player belongs to the home team: that list grows by exactly one row and the visitor's
  // stays as it was.
  const uint32_t newcomer = AddPlayer(m_home, "44", "Newcomer").GetAutoNumber();
  RelayPostedChanges();
  EXPECT_EQ(home->GetRowCount(), homeRows + 1);
  EXPECT_GE(home->FindPlayer(TPlrID(newcomer)), 0);
  EXPECT_EQ(visitor->GetRowCount(), visitorRows);
}

TEST_F(SocViewPbpChangeTest, ACompetitionChangeRefillsTheLineScore) {
  auto* lineScore = Child<CVXSocPbpLineScoreListCtrl>(View::IDC_LINE_SCORE);
  // Finds the row by the team abbreviation in its first column, not by a fixed index, and joins
  // its trimmed cells with single spaces. It returns an empty string when no row matches.
  const auto homeRow = [&] {
    std::string row;
    for (int r = 0; r < lineScore->GetRowCount(); ++r)
      if (platform::Trim(lineScore->GetCellText(r, 0)) == Game()->GetTeamAbbr(TTmID(m_home)))
        for (int column = 0; column < lineScore->GetColumnCount(); ++column)
          row += (column ? " " : "") + platform::Trim(lineScore->GetCellText(r, column));
    return row;
  };
  const std::string before = homeRow();
  // Another window wrote the first period's score.
  AddPeriod(m_comp, m_home, 1, 3);
  AddPeriod(m_comp, m_visitor, 1, 0);
  EXPECT_EQ(homeRow(), before) << "not refilled before the change";
  // The message is built by hand and sent to the view alone. It names the kind of change in wParam
  // and the competition in lParam, and it is what triggers the refill: the row was still unchanged
  // just before.
  const MSG change{ITavrixDBBase::kChangeMessage, kChangeCompetition, static_cast<intptr_t>(m_comp)};
  View().RelayEvent(&change);
  // The first 3 is the score just written for period 1, and the closing 3 equals the sum of the
  // two cells before it.
  EXPECT_EQ(homeRow(), Game()->GetTeamAbbr(TTmID(m_home)) + " 3 0 3");
}

TEST_F(SocViewPbpTest, GameFinishedInOvertimeAsksTheScoreboardThenTheGoalieDecision) {
  EnterLineups();
  ASSERT_TRUE(EnterThroughView(SOC_PLAY_FOUL, SOC_SUB_NONE, m_homePlayers[1], 600));
  for (int period : {2, 3}) {
    // The answer is queued before the command that asks for it. Each new period then needs its
    // starters before a play is entered, which is why the previous ones are put in first.
    m_prompt->Answer(platform::IDYES);
    ASSERT_TRUE(View().GetCommandState(View::ID_START_NEXT_PERIOD)->m_bEnabled) << period;
    ASSERT_TRUE(View().OnCommand(View::ID_START_NEXT_PERIOD));
    ASSERT_TRUE(View().GetCommandState(View::ID_PREVIOUS_STARTERS)->m_bEnabled) << period;
    ASSERT_TRUE(View().OnCommand(View::ID_PREVIOUS_STARTERS));
    // The fouls fall 60 seconds into their periods, at 2760 and 5460 seconds, so period 3 starts
    // at 5400 and is overtime.
    ASSERT_TRUE(EnterThroughView(SOC_PLAY_FOUL, SOC_SUB_NONE, m_homePlayers[1], (period == 2 ? 2700 : 5400) + 60));
  }
  m_pGIP->SetClockText("07:30");
  m_prompt->Answer(platform::IDYES);
  std::string offered, goalieDialog;
  testing_support::OnNextModal([&](QWidget* prompt) {
    auto* edit = prompt->findChild<QLineEdit*>(QString::number(CXQelDlgGetString::IDC_EDIT));
    ASSERT_NE(edit, nullptr);
    offered = edit->text().toStdString();
    edit->setText("03:15");
    // The second handler is queued inside the first, before Enter is pressed, because accepting
    // the clock prompt leads straight to the goalie dialog. Queued from outside, it could not be
    // tied to the dialog that follows.
    testing_support::OnNextModal([&](QWidget* dialog) {
      goalieDialog = dialog->objectName().toStdString();
      QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgGameFinish::IDC_CANCEL)),
                        Qt::LeftButton);
    });
    QTest::keyClick(edit, Qt::Key_Return);
  });
  ASSERT_TRUE(View().GetCommandState(View::ID_GAME_FINISHED)->m_bEnabled);
  ASSERT_TRUE(View().OnCommand(View::ID_GAME_FINISHED));
  EXPECT_EQ(offered, "07:30");
  EXPECT_EQ(goalieDialog, "179");
  // The typed 03:15 wins over the offered 07:30. The time 5805 is 5400 plus 405, and 405 is 600
  // minus 195, so 3:15 counts as time left on a ten-minute clock. The play is stored although the
  // goalie dialog was cancelled.
  EXPECT_EQ(Plays(m_document).back(), "14 25 5805");
  EXPECT_TRUE(View().GetCommandState(View::ID_GAME_FINISHED)->m_bChecked);
  EXPECT_FALSE(View().GetCommandState(View::ID_GAME_FINISHED)->m_bEnabled);
  EXPECT_FALSE(View().GetCommandState(View::ID_SWAP_TEAMS)->m_bEnabled);
}

}  // namespace
