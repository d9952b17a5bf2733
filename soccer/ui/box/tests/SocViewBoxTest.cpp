// The box-score view on an open game, driven by clicks, keys and commands,
// with every write checked in the season.
#include "soccer/ui/box/SocViewBox.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"
#include "engine/ui/lists/StaticPlayer.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/box/SocViewBoxListCtrl.h"
#include "soccer/ui/frame/SocViewFactory.h"
#include "soccer/ui/goalie/SocDlgGameFinish.h"
#include "soccer/ui/lists/SocLineScoreListCtrl.h"

namespace {

using platform::Format;


// Builds a view through the real factory on a game stored in a test season, then drives it and
// compares cells, controls and prompts with the database. Open does the shared setup and has to
// run first in a test, since m_pView is null until then. Entry mode belongs to the game and view
// mode to the main window, so a test can make them differ.
class SocViewBoxTest : public activecomp_testing::ActiveCompTest {
 protected:
  SocViewBoxTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");  // where "Show Both Teams" is kept
    // The factory must be set before the shell command creates the main window, because Open casts
    // that window to CViewModeMainWindow to set its view mode.
    m_app.SetMainWindowFactory([] { return std::make_unique<search_testing::CViewModeMainWindow>(); });
    m_app.ProcessShellCommand(platform::CCommandLineInfo());
    m_striker = AddPlayer(m_home, "9", "Striker", "Cy").GetAutoNumber();
    m_frame.resize(1000, 640);
  }
  ~SocViewBoxTest() override {
    // Deleting the view here, while m_frame still lives, also takes it off the frame's child list,
    // so the frame does not delete it a second time. Deleting null is harmless if Open never ran.
    delete m_pView;
    // Drops the path set in the constructor, so it does not carry over into the next test.
    platform::AppProfile::SetIniPath({});
  }

  // Opens a game of the entry mode and shows it in a view of the view mode,
  // as the frame switches to a new view.
  void Open(eEntryMode entryMode, eEntryMode viewMode, int overtimes = 0, int bothTeams = 1, int openPeriod = 1) {
    // The entry-mode check asks the main window for the view mode, so it has to match the view
    // created below.
    static_cast<search_testing::CViewModeMainWindow*>(m_app.GetMainWnd())->m_nViewMode = viewMode;
    // Stored before the view exists, because the view starts with both teams or one according to
    // this setting.
    CVxRegistry().SetShowBothTeams(bothTeams);
    m_comp = AddGame(CS_INCOMPLETE, entryMode).GetAutoNumber();
    // Written before OpenComp, so that the game is opened with its overtimes already in the
    // record.
    Execute(Format("UPDATE COMPETITIONS SET NUMPERIODS = %d WHERE COMPID = %u", overtimes, m_comp));
    if (entryMode == EM_PLAY_BY_PLAY) WritePbpFile(m_comp, 1);
    ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, openPeriod), 1);
    m_pView = static_cast<CVXSocViewBox*>(m_factory.CreateView(viewMode, &m_frame));
    ASSERT_NE(m_pView, nullptr);
    m_pView->resize(m_frame.size());
    m_frame.show();
    m_pView->show();
    m_pView->OnInitialUpdate();
    // 330 is the code that makes OnRecalc lay out the controls; it runs after the view has its
    // size and its initial update, and before UpdateView fills the lists.
    m_pView->OnRecalc(0, 330);
    m_pView->UpdateView();
    QApplication::processEvents();
    // Forgets messages from opening, so a test compares only the prompts it causes itself.
    m_prompt->Clear();
  }

  template <typename Widget>
  Widget* Child(int id) const {
    return m_pView->findChild<Widget*>(QString::number(id));
  }
  CVXSocViewBoxListCtrl& Home() const { return m_pView->GetHomeList(); }
  CVXSocViewBoxListCtrl& Visiting() const { return m_pView->GetVisitingList(); }
  // Finds the row by the player number kept as row data; -1 when the player is not in the list.
  int Row(const CVXSocViewBoxListCtrl& list, uint32_t player) const {
    for (int row = 0; row < list.GetRowCount(); ++row)
      if (list.GetRowData(row) == player) return row;
    return -1;
  }
  int Col(CVXSocViewBoxListCtrl& list, const char* stat) { return list.GetColumnArray().GetColFromStat(stat); }
  void ClickCell(CTavrixListCtrl& list, int row, int column) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(row, column).center());
    QApplication::processEvents();  // the list's focus message
  }
  void Click(int id) { QTest::mouseClick(Child<QPushButton>(id), Qt::LeftButton); }
  // The default period 1 also serves games entered by totals, whose figures are stored under that
  // period.
  std::string Stat(uint32_t player, const char* column, int period = 1) const {
    return QueryOne(Format("SELECT %s FROM SEASON WHERE COMPID=%u AND PLRID=%u AND PERIODNUM=%d", column, m_comp,
                           player, period));
  }
  std::vector<std::string> Headers(CVXSocViewBoxListCtrl& list) {
    std::vector<std::string> headers;
    for (int column = 0; column < list.GetColumnCount(); ++column) headers.push_back(list.GetColumnHeading(column));
    return headers;
  }
  // Adds width and height because QRect::right() and bottom() are one less than the outer edge: x
  // 4 and width 992 give 996 here, where right() would return 995.
  static CVXSocViewBox::Rect RectOf(const QWidget& widget) {
    const QRect rect = widget.geometry();
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
  }

  QApplication& m_application = testing_support::TestApplication();
  CVXSocViewFactory m_factory;
  QWidget m_frame;
  CVXSocViewBox* m_pView = nullptr;  // a child of the frame once made
  uint32_t m_comp = 0;
  uint32_t m_striker = 0;
};

// The visiting team's 32 headings by game; the home list differs only in its team code at index 1.
// Some headings end in a blank, which the comparison counts. By period there are 33, with SNOG
// coming in at index 5.
const std::vector<std::string> kByGameHeaders = {
    " # ", "ABC", "GP ", "GS ", "Shots", "SOG", "Post", "Crossbar", "GL", "AST", "OG", "GWG", "CK", "PKM", "PKA", "OFF",
    "FL", "YC", "RC", "BLK", "GP GL", "GS GL", "GA", "SV", "PKF", "PKB", "Win", "Loss", "Tie", "SHO", "MIN GL", "MIN"};

// Checks the column set by game, then follows one step from the button to the record, the player's
// cell and the team row.
TEST_F(SocViewBoxTest, ByGameColumnsAndAStepOfAShotOnGoal) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  EXPECT_TRUE(Child<QLabel>(CVXSocViewBox::IDC_PERIOD_LABEL)->isHidden());
  EXPECT_TRUE(Child<QComboBox>(CVXSocViewBox::IDC_PERIOD)->isHidden());
  EXPECT_EQ(Headers(Visiting()), kByGameHeaders);
  std::vector<std::string> home = kByGameHeaders;
  home[1] = "XYZ";
  EXPECT_EQ(Headers(Home()), home);
  const CTavrixColumnArray& columns = Home().GetColumnArray();
  EXPECT_EQ(columns.GetToolTip(0), "Player's Jersey Number");
  EXPECT_EQ(columns.GetToolTip(2), "Games Played");
  EXPECT_EQ(columns.GetToolTip(31), "Minutes Played (any position)");
  EXPECT_EQ(columns.GetBitMask(4), 0x8342);
  EXPECT_EQ(columns.GetFormula(4), "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)");
  // The column turns stored seconds into minutes, so 330 becomes 5.5, and zero is handled apart
  // from the division.
  EXPECT_EQ(columns.GetFormula(30), "iif(MINUTES)=0,0,(MINUTES) / (60)");
  EXPECT_EQ(columns.GetBitMask(30), 0x41C2);

  // The steps do nothing before a list had the focus.
  Click(CVXSocViewBox::IDC_STEP_UP);
  Click(CVXSocViewBox::IDC_STEP_DOWN);
  // No record at all may exist: a step without a target must not even create an empty one.
  EXPECT_EQ(QueryOne(Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u", m_comp)), "0");

  const int row = Row(Home(), m_striker);
  ClickCell(Home(), row, Col(Home(), "SOG"));
  EXPECT_EQ(Child<CTavrixStaticPlayer>(CVXSocViewBox::IDC_PLAYER)->text(), "#9 Cy STRIKER");
  Click(CVXSocViewBox::IDC_STEP_UP);
  EXPECT_EQ(Stat(m_striker, "SOG"), "1");
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "SOG")), "1");
  // Player rows count from 0, so their number is also the index of the team row right below them.
  const int team = Home().GetGrid().GetPlayerRows();
  EXPECT_EQ(Home().GetCellText(team, Col(Home(), "SOG")), "1");
  // Total shots come from the formula checked above: 0 SNOG + 1 SOG + 0 posts + 0 crossbars = 1.
  EXPECT_EQ(Home().GetCellText(team, Col(Home(), "TOT_SHOTS")), "1");
  // Total shots are typed by game; the team row takes nothing.
  ClickCell(Home(), row, Col(Home(), "TOT_SHOTS"));
  EXPECT_TRUE(Home().IsEditable());
  ClickCell(Home(), team, Col(Home(), "SOG"));
  EXPECT_FALSE(Home().IsEditable());
  testing_support::SaveScreenshot(*m_pView, "SocViewBoxTest.ByGameColumnsAndAStepOfAShotOnGoal");
}

// Follows typed text through to storage for the two columns whose stored number differs from what
// is shown.
TEST_F(SocViewBoxTest, TypedShutoutsAndGoalkeeperMinutes) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  const int keeper = Row(Home(), m_homeKeeper.GetAutoNumber());
  ClickCell(Home(), keeper, Col(Home(), "SHO"));
  QTest::keyClicks(&Home(), "1 1/2");
  QTest::keyClick(&Home(), Qt::Key_Return);
  // One and a half shutouts are stored as the whole number 9, which works out at six to a shutout:
  // 6 + 3.
  EXPECT_EQ(Stat(m_homeKeeper.GetAutoNumber(), "SHO"), "9");
  EXPECT_EQ(Home().GetCellText(keeper, Col(Home(), "SHO")), "1 1/2");
  ClickCell(Home(), keeper, Col(Home(), "MINUTES"));
  QTest::keyClicks(&Home(), "5:30");
  QTest::keyClick(&Home(), Qt::Key_Return);
  // Stored in seconds: 5 * 60 + 30 = 330. The cell shows it again as minutes and seconds, padded
  // with a leading blank.
  EXPECT_EQ(Stat(m_homeKeeper.GetAutoNumber(), "MINUTES"), "330");
  EXPECT_EQ(Home().GetCellText(keeper, Col(Home(), "MINUTES")), " 5:30");
  EXPECT_EQ(Home().GetCellText(Home().GetGrid().GetPlayerRows(), Col(Home(), "MINUTES")), " 5:30");
  // The blank and the slash stay out of other cells.
  ClickCell(Home(), keeper, Col(Home(), "SOG"));
  // Only the digits get through, so "1 /2" arrives as "12".
  QTest::keyClicks(&Home(), "1 /2");
  QTest::keyClick(&Home(), Qt::Key_Return);
  EXPECT_EQ(Stat(m_homeKeeper.GetAutoNumber(), "SOG"), "12");
}

// Covers what differs by period: the selector, the extra column, total shots closed to typing, and
// steps on the line score.
TEST_F(SocViewBoxTest, ByPeriodSelectorColumnsAndTheLineScoreSteps) {
  Open(EM_BOX_BY_PERIOD, EM_BOX_BY_PERIOD, 1);
  auto* selector = Child<QComboBox>(CVXSocViewBox::IDC_PERIOD);
  ASSERT_FALSE(selector->isHidden());
  // Two regular halves and the one overtime passed to Open. The overtime entry's text ends in a
  // blank.
  ASSERT_EQ(selector->count(), 3);
  EXPECT_EQ(selector->itemText(0), "First Half");
  EXPECT_EQ(selector->itemText(1), "Second Half");
  EXPECT_EQ(selector->itemText(2), "Overtime 1 ");
  EXPECT_EQ(selector->currentIndex(), 0);
  const std::vector<std::string> headers = Headers(Home());
  ASSERT_EQ(headers.size(), 33u);
  EXPECT_EQ(headers[2], "PP ");
  EXPECT_EQ(headers[3], "PS ");
  EXPECT_EQ(headers[5], "SNOG");
  EXPECT_EQ(Home().GetColumnArray().GetToolTip(2), "Periods Played");
  EXPECT_EQ(Home().GetColumnArray().GetBitMask(4), 0x8072);
  const int row = Row(Home(), m_striker);
  ClickCell(Home(), row, Col(Home(), "TOT_SHOTS"));
  EXPECT_FALSE(Home().IsEditable()) << "total shots are not typed by period";

  // Written behind the view's back, so the requery below is needed before the open recordsets can
  // show it.
  Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, SOG) VALUES (%u, %u, 2, 4)", m_comp, m_striker));
  GTavrixActiveCompClient::RequeryActiveRecordsets();
  selector->setFocus();
  // Selector entries count from 0 and periods from 1: Down moves from entry 0 to 1, which opens
  // period 2.
  QTest::keyClick(selector, Qt::Key_Down);
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "SOG")), "4");
  // Period rows follow the team row, so period 2 is two rows below it.
  EXPECT_EQ(Home().GetCellText(Home().GetGrid().GetPlayerRows() + 2, Col(Home(), "SOG")), "4");

  // The steps act on the line score once it had the focus.
  CVXSocLineScoreListCtrl& lineScore = m_pView->GetLineScore();
  // Row 1, column 2 is the home team's score in period 2, as the query after the step confirms.
  ClickCell(lineScore, 1, 2);
  Click(CVXSocViewBox::IDC_STEP_UP);
  EXPECT_EQ(QueryOne(Format("SELECT SCORE FROM PERIODS WHERE COMPID=%u AND TMID=%u AND PERIODNUM=2", m_comp, m_home)),
            "1");
  testing_support::SaveScreenshot(*m_pView, "SocViewBoxTest.ByPeriodSelectorColumnsAndTheLineScoreSteps");
}

// The selector and the lists must agree on the open period however it was set: by opening the
// game, by a key, or from outside the view.
TEST_F(SocViewBoxTest, TheSelectorNamesThePeriodTheListsShow) {
  Open(EM_BOX_BY_PERIOD, EM_BOX_BY_PERIOD, 0, 1, 2);
  auto* selector = Child<QComboBox>(CVXSocViewBox::IDC_PERIOD);
  const int row = Row(Home(), m_striker);
  // Different figures, 3 and 4, make each cell tell which period the list is showing.
  Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, SOG) VALUES (%u, %u, 1, 3)", m_comp, m_striker));
  Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, SOG) VALUES (%u, %u, 2, 4)", m_comp, m_striker));
  GTavrixActiveCompClient::RequeryActiveRecordsets();
  m_pView->UpdateView();
  EXPECT_EQ(selector->currentText(), "Second Half");
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "SOG")), "4");
  testing_support::SaveScreenshot(*m_pView, "SocViewBoxTest.TheSelectorNamesThePeriodTheListsShow");

  selector->setFocus();
  QTest::keyClick(selector, Qt::Key_Up);
  EXPECT_EQ(selector->currentText(), "First Half");
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 1);
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "SOG")), "3");

  // The open period moved on while another view was in front.
  m_pView->hide();
  ASSERT_EQ(GTavrixActiveCompClient::SetOpenPeriod(2), 1);
  // Showing the view is enough to bring the selector up to date; the cells are compared only after
  // UpdateView has refilled the lists.
  m_pView->show();
  EXPECT_EQ(selector->currentText(), "Second Half");
  m_pView->UpdateView();
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "SOG")), "4");
}

// Starts with "both teams" stored as 0, which shows the home team alone, then switches by command
// and checks rectangles, visibility and the stored setting.
TEST_F(SocViewBoxTest, OneTeamOrBothInTheLayoutRectangles) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS, 0, 0);
  EXPECT_FALSE(Home().isHidden());
  EXPECT_TRUE(Visiting().isHidden());
  const QRect score = m_pView->GetLineScore().geometry();
  const int width = m_pView->width();
  const int height = m_pView->height();
  // The outer lower edge of the line score, from which the rectangles below are measured: lists
  // start 8 pixels under it and keep 4 from the view's edges.
  const int bottom = score.y() + score.height();
  EXPECT_EQ(score.topLeft(), QPoint(4, 4));
  EXPECT_EQ(RectOf(Home()), (CVXSocViewBox::Rect{4, bottom + 8, width - 4, height - 4}));

  ASSERT_TRUE(m_pView->OnCommand(CVXSocViewBox::ID_BOTH_TEAMS));
  // With height 640 and bottom 100 this gives 532 / 2 + 106 = 372: the visitor's list runs from
  // 108 to 372 and the home list from 376 to 636, 4 pixels apart.
  const int middle = (4 + height - bottom - 12) / 2 + bottom + 6;
  EXPECT_EQ(RectOf(Visiting()), (CVXSocViewBox::Rect{4, bottom + 8, width - 4, middle}));
  EXPECT_EQ(RectOf(Home()), (CVXSocViewBox::Rect{4, middle + 4, width - 4, height - 4}));
  EXPECT_FALSE(Visiting().isHidden());
  int stored = -1;
  CVxRegistry().GetShowBothTeams(&stored);
  EXPECT_EQ(stored, 1);
  testing_support::SaveScreenshot(*m_pView, "SocViewBoxTest.OneTeamOrBothInTheLayoutRectangles");

  // Another code lays nothing out.
  m_pView->resize(700, 500);
  EXPECT_EQ(m_pView->OnRecalc(0, 331), 0);
  // width, height and middle were read before the resize, so this shows that the list kept its old
  // place.
  EXPECT_EQ(RectOf(Home()), (CVXSocViewBox::Rect{4, middle + 4, width - 4, height - 4}));
  ASSERT_TRUE(m_pView->OnCommand(CVXSocViewBox::ID_VISITING_TEAM_ONLY));
  EXPECT_TRUE(Home().isHidden());
  m_pView->OnRecalc(0, 330);
  // The new layout follows the resized view: 700 - 4 = 696 and 500 - 4 = 496. The hidden home list
  // must stay hidden through it.
  EXPECT_EQ(RectOf(Visiting()), (CVXSocViewBox::Rect{4, bottom + 8, 696, 496}));
  EXPECT_TRUE(Home().isHidden());
  CVxRegistry().GetShowBothTeams(&stored);
  // Choosing a single team also overwrites the setting, which the command for both teams had left
  // at 1.
  EXPECT_EQ(stored, 0);
}

// Entry and view mode differ here. Each button must give its own warning and still open its
// dialog, with the add button disabled.
TEST_F(SocViewBoxTest, APlayByPlayGameViewedByGameWarnsBeforeItsReadOnlyDetails) {
  Open(EM_PLAY_BY_PLAY, EM_BOX_GAME_TOTALS);
  std::vector<std::string> opened;
  for (const auto& [button, add] : {std::pair{CVXSocViewBox::IDC_CARDS, 1016}, std::pair{CVXSocViewBox::IDC_SCORING, 1019}}) {
    // Set anew for each button, since a handler serves one dialog only, and before the click that
    // opens it.
    testing_support::OnNextModal([&, add = add](QWidget* dialog) {
      opened.push_back(dialog->windowTitle().toStdString());
      EXPECT_FALSE(dialog->findChild<QWidget*>(QString::number(add))->isEnabled()) << "read-only";
    });
    Click(button);
  }
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{CVXSocViewBox::kCardsWarning, CVXSocViewBox::kScoringWarning}));
  EXPECT_EQ(opened, (std::vector<std::string>{"Add, Edit and Delete Red/Yellow Cards", "Scoring Summary"}));
  EXPECT_FALSE(m_pView->GetCommandState(CVXSocViewBox::ID_GAME_FINISHED)->m_bEnabled);
}

// Saving in the cards dialog must make the view reread the records, even though the test changes
// nothing in the dialog.
TEST_F(SocViewBoxTest, CardsSavedRefillBothLists) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, YC) VALUES (%u, %u, 1, 1)", m_comp, m_striker));
  GTavrixActiveCompClient::RequeryActiveRecordsets();
  const int row = Row(Home(), m_striker);
  // The record already holds 1, but nothing has refilled the list yet; the 1 at the end can
  // therefore only come from saving the dialog.
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "YC")), "0");
  testing_support::OnNextModal([](QWidget* dialog) {
    EXPECT_TRUE(dialog->findChild<QWidget*>("1016")->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(platform::IDOK)), Qt::LeftButton);
  });
  Click(CVXSocViewBox::IDC_CARDS);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(Home().GetCellText(row, Col(Home(), "YC")), "1");
}

// The same command works as a toggle: the first call completes the game, the second reopens it,
// and the buttons and check mark follow.
TEST_F(SocViewBoxTest, GameFinishedCompletesAndReopensTheGame) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  auto state = m_pView->GetCommandState(CVXSocViewBox::ID_GAME_FINISHED);
  EXPECT_TRUE(state->m_bEnabled);
  EXPECT_FALSE(state->m_bChecked);
  // Given in advance, because the question comes up inside OnCommand.
  m_prompt->Answer(platform::IDNO);
  ASSERT_TRUE(m_pView->OnCommand(CVXSocViewBox::ID_GAME_FINISHED));
  // STATUS is 0 for a finished game and 1 for one that is open again.
  EXPECT_EQ(ActiveCompTest::Stored(m_comp, "STATUS"), "0");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Do you wish to update the team win/loss records or duration?"});
  EXPECT_FALSE(Child<QPushButton>(CVXSocViewBox::IDC_CARDS)->isEnabled());
  EXPECT_FALSE(Child<QPushButton>(CVXSocViewBox::IDC_SCORING)->isEnabled());
  EXPECT_TRUE(m_pView->GetCommandState(CVXSocViewBox::ID_GAME_FINISHED)->m_bChecked);
  ASSERT_TRUE(m_pView->OnCommand(CVXSocViewBox::ID_GAME_FINISHED));
  EXPECT_EQ(ActiveCompTest::Stored(m_comp, "STATUS"), "1");
  EXPECT_TRUE(Child<QPushButton>(CVXSocViewBox::IDC_CARDS)->isEnabled());
  EXPECT_TRUE(Child<QPushButton>(CVXSocViewBox::IDC_SCORING)->isEnabled());
  EXPECT_FALSE(m_pView->GetCommandState(CVXSocViewBox::ID_GAME_FINISHED)->m_bChecked);
}

// Like the cards test, but through the goalie decision, and with a cell checked in each team's
// list.
TEST_F(SocViewBoxTest, TheGoalieDecisionSavedRefillsBothLists) {
  Open(EM_BOX_GAME_TOTALS, EM_BOX_GAME_TOTALS);
  Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, SOG) VALUES (%u, %u, 1, 2)", m_comp, m_striker));
  // The goalkeepers the dialog offers.
  for (uint32_t keeper : {m_homeKeeper.GetAutoNumber(), m_visitorKeeper.GetAutoNumber()})
    Execute(Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, SOG, PLAYED_GL) VALUES (%u, %u, 1, 3, 1)", m_comp,
                   keeper));
  GTavrixActiveCompClient::RequeryActiveRecordsets();
  const int home = Row(Home(), m_striker);
  const int visiting = Row(Visiting(), m_visitorKeeper.GetAutoNumber());
  // Still the old figure, which proves that the 2 read after saving comes from a refill.
  EXPECT_EQ(Home().GetCellText(home, Col(Home(), "SOG")), "0");
  bool shown = false;
  testing_support::OnNextModal([&](QWidget* dialog) {
    // Without this flag the test could not tell a saved dialog from one that never opened.
    shown = true;
    for (int goalie : {CVXSocDlgGameFinish::IDC_HOME_GOALIE, CVXSocDlgGameFinish::IDC_GUEST_GOALIE}) {
      auto* list = dialog->findChild<QComboBox*>(QString::number(goalie));
      list->setFocus();
      // Down moves each list on from its current entry, so that a goalkeeper is chosen for both
      // teams before saving.
      QTest::keyClick(list, Qt::Key_Down);
    }
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(CVXSocDlgGameFinish::IDC_SAVE)),
                      Qt::LeftButton);
  });
  ASSERT_TRUE(m_pView->OnCommand(CVXSocViewBox::ID_WIN_LOSS_TIE));
  EXPECT_TRUE(shown);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{});
  EXPECT_EQ(Stat(m_striker, "SOG"), "2");
  EXPECT_EQ(Home().GetCellText(home, Col(Home(), "SOG")), "2");
  EXPECT_EQ(Visiting().GetCellText(visiting, Col(Visiting(), "SOG")), "3");
}

}  // namespace
