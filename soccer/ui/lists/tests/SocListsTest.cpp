// The soccer lists over the real soccer mediator: the in-game strips with
// their right-click plays and substitutions, the statistics lists with their
// Ctrl + right-click pop-up, the line scores and the possession button,
// driven with QTest clicks on a soccer game entered through the mediator.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <functional>
#include <memory>
#include <QTest>
#include <QVBoxLayout>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/tree/UndoableEditObject.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/ui/lists/SocInGameListCtrl.h"
#include "soccer/ui/lists/SocLineScoreListCtrl.h"
#include "soccer/ui/lists/SocPbpStatListCtrl.h"
#include "soccer/ui/lists/SocPossessionButton.h"
#include "soccer/ui/menu/testing/ScriptedPopupMenu.h"

namespace {

using Columns = CTavrixColumnArray;

// The statistics columns of both lists, after the jersey and the name.
constexpr const char* kColumns[] = {"G", "SOG", "F", "SV", "GA"};

// Replaces the lists that the base fixture gave the mediator with real widgets in one shown
// window, so that plays entered through the mediator update what the tests read and click. The
// base fixture supplies the game, the players and the logging view and entry bar.
class SocListsTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // Each list is initialized before the mediator gets it. The window is shown and its events are
  // processed at the end, so that the layout has given the cells the rectangles from which the
  // tests compute their click points.
  SocListsTest() {
    for (const char* field : kColumns)
      m_columns.AddColumn(field, field, Columns::kStatColumn | Columns::kRightJustify, {}, SQL_SUM, 40);
    auto* layout = new QVBoxLayout(&m_window);
    for (QWidget* pane : std::initializer_list<QWidget*>{&m_visitorField, &m_homeField, &m_score, &m_visitorList,
                                                         &m_homeList, &m_possession})
      layout->addWidget(pane);
    m_window.resize(460, 700);
    m_homeField.InitializeList(TTmID(m_home));
    m_visitorField.InitializeList(TTmID(m_visitor));
    m_homeList.InitializeList(TTmID(m_home), &m_columns);
    m_visitorList.InitializeList(TTmID(m_visitor), &m_columns);
    m_score.InitializeList(0);
    m_possession.ShowTeam(GActiveTeam::GetActiveTMID());
    m_mediator.SetLists(&m_homeField, &m_visitorField, &m_homeList, &m_visitorList);
    m_mediator.SetGameScore(&m_score);
    m_window.show();
    QApplication::processEvents();
  }
  // Runs before the members are destroyed: the mediator gets the base fixture's lists back while
  // the widgets still exist, and so holds no pointer to a dead list during the base's teardown.
  ~SocListsTest() override {
    m_mediator.SetLists(&m_homeInGame, &m_visitorInGame, &m_homeStats, &m_visitorStats);
    m_mediator.SetGameScore(&m_lineScore);
  }

  // The jerseys of the list's positions, blanks trimmed ("" for an empty one).
  static std::vector<std::string> Jerseys(const CVXSocInGameListCtrl& list) {
    // GetRowCount counts positions here, not table rows: the strip is one table row with a column
    // for each position.
    std::vector<std::string> jerseys;
    for (int position = 0; position < list.GetRowCount(); ++position)
      jerseys.push_back(platform::Trim(list.GetCellText(position, 0)));
    return jerseys;
  }
  static int PositionOf(const CVXSocInGameListCtrl& list, uint32_t player) { return list.FindPlayer(TPlrID(player)); }
  // The position is the model's column, in row 0, since the players stand side by side.
  static QPoint Centre(const CVXSocInGameListCtrl& list, int position) {
    return list.visualRect(list.model()->index(0, position)).center();
  }
  // The click goes to the viewport, which is where an item view receives its mouse events. The
  // player must be on the strip, as a position of -1 has no cell to click.
  void RightClick(CVXSocInGameListCtrl& list, uint32_t player) {
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, Centre(list, PositionOf(list, player)));
  }
  // The line of a player in the in-game menu: jersey, first and last name
  // of his roster row.
  static std::string MenuName(uint32_t player) {
    CTavrixDBPlayerRec record(player);
    record.SetStraightDb(1);
    record.GetRecord();
    return record.m_sNumber + " " + record.m_sFirstName + " " + record.m_sLastName;
  }
  // The header of a player's statistics pop-up, from his record in the game.
  static std::string PopupHeader(uint32_t player) {
    CTavrixDBPlayerRec record(player);
    record.GetRecord();
    return "#" + record.m_sNumber + "\t" + record.m_sFirstName + " " + record.m_sLastName;
  }
  // The last play of the game, or null.
  CVXSocSegment* LastPlay() {
    // Walks the whole document from the root and keeps the latest match; nodes that are no soccer
    // play fail the cast and are skipped.
    CVXSocSegment* last = nullptr;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
      if (auto* play = dynamic_cast<CVXSocSegment*>(node)) last = play;
    return last;
  }
  // A statistics list's figure of the column in the row, "0" for a blank.
  static std::string ListFigure(const CVXSocPbpStatListCtrl& list, int row, const std::string& column) {
    // The jersey and the name take cells 0 and 1, so a column's cell is 2 plus its index in
    // kColumns: "F" has index 2 and is read from cell 4. The column must be one of kColumns.
    const auto found = std::find(std::begin(kColumns), std::end(kColumns), column);
    const std::string text = platform::Trim(list.GetCellText(row, 2 + static_cast<int>(found - std::begin(kColumns))));
    return text.empty() ? "0" : text;
  }
  // A missing player gives a text that equals no figure, so the comparison fails with a readable
  // message instead of reading row -1.
  std::string ListFigure(const CVXSocPbpStatListCtrl& list, uint32_t player, const std::string& column) const {
    const int row = list.FindPlayer(TPlrID(player));
    return row < 0 ? "<no row>" : ListFigure(list, row, column);
  }
  // Every player row of both lists shows the game's SEASON figure, and the
  // rows with what the team itself is credited (a team save, an own goal)
  // add up to the Totals row.
  void ExpectListsFollowSeason(const std::string& step) {
    // Checks both teams after each step, so a play that wrongly changes the other team's list is
    // noticed too.
    for (const CVXSocPbpStatListCtrl* list : {&m_homeList, &m_visitorList}) {
      const uint32_t teamPlayer = list == &m_homeList ? m_homeTeamPlayer : m_visitorTeamPlayer;
      // Totals is the last row; the player rows are those before it.
      const int totals = list->GetRowCount() - 1;
      // A failed ASSERT leaves only this helper; the calling test carries on with its next step.
      ASSERT_EQ(list->GetCellText(totals, 1), "Totals") << step;
      for (const char* column : kColumns) {
        const std::string team = Cell(teamPlayer, column);
        // The sum starts with the team player's own figure, which none of the compared rows has to
        // show. After one goalkeeper save and one team save the visitor's SV is 1 from the team
        // and 1 from the goalkeeper's row, and Totals must read 2.
        int sum = team == "<none>" ? 0 : std::stoi(team);
        for (int row = 0; row < totals; ++row) {
          const std::string season = Cell(list->GetPlayer(row).GetValue(), column);
          EXPECT_EQ(ListFigure(*list, row, column), season == "<none>" ? "0" : season)
              << step << ": " << column << " of " << Who(list->GetPlayer(row).GetValue());
          sum += std::stoi(ListFigure(*list, row, column));
        }
        EXPECT_EQ(std::to_string(sum), ListFigure(*list, totals, column)) << step << ": " << column << " totals";
      }
    }
  }
  // Counts with the same walk as LastPlay, so a test can tell that a click added nothing.
  int PlayCount() {
    int count = 0;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject())
      count += dynamic_cast<CVXSocSegment*>(node) ? 1 : 0;
    return count;
  }

  // Declared first because members are built in this order and Qt needs its application object
  // before the first widget.
  QApplication& m_application = testing_support::TestApplication();
  CScriptedPopupMenu m_menu;
  // Declared before the lists that are given its address, so it outlives them.
  CTavrixColumnArray m_columns;
  // Must stay above its children. Members are destroyed in reverse order, so each child removes
  // itself from the window first; otherwise the window would delete children that are not on the
  // heap.
  QWidget m_window;
  CVXSocInGameListCtrl m_homeField{&m_window};
  CVXSocInGameListCtrl m_visitorField{&m_window};
  CVXSocPbpStatListCtrl m_homeList{&m_window};
  CVXSocPbpStatListCtrl m_visitorList{&m_window};
  CVXSocPbpLineScoreListCtrl m_score{&m_window};
  CVXSocPossessionButton m_possession{&m_window};
};

TEST_F(SocListsTest, TheStripShowsElevenJerseysSideBySideWithTheGoalkeeperMarkedAndLast) {
  // Before the starters are entered the strip already has its eleven positions, all blank and
  // unmarked.
  EXPECT_EQ(Jerseys(m_homeField), std::vector<std::string>(11, ""));
  EXPECT_EQ(m_homeField.GetRowImage(0), 0);
  EXPECT_FALSE(m_homeField.IsFull());

  ASSERT_TRUE(EnterBothStarters());
  // Jerseys are ordered as text, not as numbers, so "10" and "11" come before "2".
  EXPECT_EQ(Jerseys(m_homeField),
            (std::vector<std::string>{"1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_TRUE(m_homeField.IsFull());
  EXPECT_EQ(m_homeField.rowCount(), 1);
  EXPECT_EQ(m_homeField.columnCount(), 11);
  // The comparison on the right counts as 1 or 0, so this demands image 1 at the goalkeeper and
  // image 0 at the other ten positions.
  for (int position = 0; position < 11; ++position)
    EXPECT_EQ(m_homeField.GetRowImage(position), m_homeField.GetPlayer(position) == m_homeKeeper.GetAutoNumber())
        << position;
  std::vector<CTavrixDBPlayerRec> players;
  m_homeField.GetPlayersInGame(players);
  ASSERT_EQ(players.size(), 11u);
  // GetPlayersInGame has an order of its own: the goalkeeper is last and "10" is first, although
  // the strip itself opens with "1".
  EXPECT_EQ(players.back().GetAutoNumber(), m_homeKeeper.GetAutoNumber());
  EXPECT_EQ(players.front().m_sNumber, "10");
  testing_support::SaveScreenshot(m_window, "SocListsTest.Lists");
}

TEST_F(SocListsTest, TheRightClickMenuEntersThePlayerPlaysAtTheEntryClock) {
  ASSERT_TRUE(EnterBothStarters());
  const uint32_t player = m_homePlayers[1];
  struct SCase {
    const char* m_sChoice;
    int32_t m_nPlay;
    int32_t m_nSubPlay;
  };
  const SCase cases[] = {{"Foul", SOC_PLAY_FOUL, SOC_SUB_NONE},
                         {"Yellow Card", SOC_PLAY_CARD, SOC_SUB_YELLOW_CARD},
                         {"Red Card", SOC_PLAY_CARD, SOC_SUB_RED_CARD},
                         {"Offside", SOC_PLAY_OFFSIDE, SOC_SUB_NONE}};
  // 40:00 shown counting down in the first half is 5:00 of the match.
  m_bar.m_mainClock = TTime(40 * 60);
  // The cases share one game and one player. Offside follows the red card, so the player must
  // still be on the strip after being sent off for the click to find him.
  for (const SCase& entry : cases) {
    m_menu.m_sChoice = entry.m_sChoice;
    RightClick(m_homeField, player);
    // The newest play must be the one the click made; the type and subtype differ from case to
    // case, so a play left from the case before would not pass.
    CVXSocSegment* play = LastPlay();
    ASSERT_NE(play, nullptr) << entry.m_sChoice;
    EXPECT_EQ(play->GetPlayType(), entry.m_nPlay) << entry.m_sChoice;
    EXPECT_EQ(play->GetSubPlayType(), entry.m_nSubPlay) << entry.m_sChoice;
    EXPECT_EQ(play->GetPlayer(0).GetValue(), player) << entry.m_sChoice;
    EXPECT_EQ(play->GetTMID().GetValue(), m_home) << entry.m_sChoice;
    EXPECT_EQ(play->GetTime().GetTotalSeconds(), 300) << entry.m_sChoice;
  }
  // Each figure is exactly 1: one click enters one play, and the two cards are counted in separate
  // columns.
  EXPECT_EQ(Cell(player, "F"), "1");
  EXPECT_EQ(Cell(player, "YC"), "1");
  EXPECT_EQ(Cell(player, "RC"), "1");
  EXPECT_EQ(Cell(player, "OFFSIDE"), "1");
  // The menu: the plays, the label, then the two players off the field.
  ASSERT_FALSE(m_menu.m_menus.empty());
  // The first menu is compared because it was built before any of these plays was entered.
  EXPECT_EQ(m_menu.m_menus.front(),
            (std::vector<std::string>{"Foul", "Yellow Card", "Red Card", "Offside", "-", "Incoming Sub:", "-",
                                      MenuName(m_homePlayers[11]), MenuName(m_homePlayers[12])}));
}

TEST_F(SocListsTest, AChosenPlayerComesInForTheRowsPlayerInHisPosition) {
  ASSERT_TRUE(EnterBothStarters());
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[4]}, 600));
  m_menu.m_sChoice = MenuName(m_homePlayers[12]);
  RightClick(m_homeField, m_homePlayers[1]);
  CVXSocSegment* substitution = LastPlay();
  ASSERT_NE(substitution, nullptr);
  EXPECT_EQ(substitution->GetPlayType(), SOC_PLAY_SUBSTITUTION);
  // The menu names only the incoming player; the position comes from the one he replaces, here a
  // defender.
  EXPECT_EQ(substitution->GetSubPlayType(), SOC_SUB_POS_DEFENDER);
  // Player 0 of a substitution comes in and player 1 goes off.
  EXPECT_EQ(substitution->GetPlayer(0).GetValue(), m_homePlayers[12]);
  EXPECT_EQ(substitution->GetPlayer(1).GetValue(), m_homePlayers[1]);
  EXPECT_GE(PositionOf(m_homeField, m_homePlayers[12]), 0);
  EXPECT_LT(PositionOf(m_homeField, m_homePlayers[1]), 0);
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[12])), "D");
  // The player who went off is offered again; the one who came in is not.
  m_menu.m_sChoice.clear();
  // This menu is opened only to read its lines. It is opened on another player because the one
  // replaced has left the strip.
  RightClick(m_homeField, m_homePlayers[2]);
  // Refers into the menu's record, so it holds only as long as no further menu is shown.
  const std::vector<std::string>& offered = m_menu.m_menus.back();
  EXPECT_NE(std::find(offered.begin(), offered.end(), MenuName(m_homePlayers[1])), offered.end());
  EXPECT_EQ(std::find(offered.begin(), offered.end(), MenuName(m_homePlayers[12])), offered.end());
}

TEST_F(SocListsTest, AGoalkeeperSubstitutionMarksTheIncomingPlayer) {
  ASSERT_TRUE(EnterBothStarters());
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_visitorPlayers[4]}, 600));
  m_menu.m_sChoice = MenuName(m_visitorPlayers[11]);
  RightClick(m_visitorField, m_visitorKeeper.GetAutoNumber());
  ASSERT_NE(LastPlay(), nullptr);
  EXPECT_EQ(LastPlay()->GetSubPlayType(), SOC_SUB_POS_GOALKEEPER);
  const int incoming = PositionOf(m_visitorField, m_visitorPlayers[11]);
  // Must stop the test: with -1 the loop below would expect image 0 everywhere and pass on a strip
  // without any goalkeeper mark.
  ASSERT_GE(incoming, 0);
  // Checks every position, so the mark must have moved to the incoming player and not merely been
  // added.
  for (int position = 0; position < m_visitorField.GetRowCount(); ++position)
    EXPECT_EQ(m_visitorField.GetRowImage(position), position == incoming ? 1 : 0) << position;
}

TEST_F(SocListsTest, NothingIsMadeForAnEmptyPositionTheLabelEditModeOrAFinishedGame) {
  m_menu.m_sChoice = "Foul";
  // Clicks position 0 directly, as there is no player yet for RightClick to look up. No menu may
  // open.
  QTest::mouseClick(m_homeField.viewport(), Qt::RightButton, {}, Centre(m_homeField, 0));
  EXPECT_TRUE(m_menu.m_menus.empty());

  ASSERT_TRUE(EnterBothStarters());
  const int plays = PlayCount();
  // The label is the one case here where the menu does open, hence one menu shown. Its command is
  // 0, so the number of plays must stay the same.
  m_menu.m_sChoice = "Incoming Sub:";
  RightClick(m_homeField, m_homePlayers[3]);
  EXPECT_EQ(m_menu.m_menus.size(), 1u);
  EXPECT_EQ(PlayCount(), plays);

  m_menu.m_sChoice = "Foul";
  // In edit mode the menu must not open at all, so the count stays at 1. The flag is reset at once
  // so that the last case depends on the finished game alone.
  m_bar.m_bEditMode = 1;
  RightClick(m_homeField, m_homePlayers[3]);
  m_bar.m_bEditMode = 0;
  EXPECT_EQ(m_menu.m_menus.size(), 1u);

  ASSERT_EQ(Enter(TeamPlay(m_home, SOC_PLAY_END_OF_COMPETITION, SOC_SUB_NONE, 5400)), 1);
  ASSERT_TRUE(GTavrixActiveCompClient::IsCompFinished());
  // Counted anew because the end of the game is itself a play.
  const int finished = PlayCount();
  RightClick(m_homeField, m_homePlayers[3]);
  EXPECT_EQ(m_menu.m_menus.size(), 1u);
  EXPECT_EQ(PlayCount(), finished);
}

TEST_F(SocListsTest, AClickInAListMakesItsTeamActiveThroughTheView) {
  ASSERT_TRUE(EnterBothStarters());
  // Drops what was logged while the starters were entered, so the entries found below come from
  // the clicks.
  m_view.Clear();
  QTest::mouseClick(m_visitorField.viewport(), Qt::LeftButton, {}, Centre(m_visitorField, 2));
  EXPECT_TRUE(m_view.Logged("select team " + std::to_string(m_visitor)));
  EXPECT_TRUE(m_bar.Logged("show player " + TPlrID(m_visitorField.GetPlayer(2)).GetString()));
  // The log is not cleared in between; the home team's id tells this entry from the visitor's. The
  // click includes the release, which is when a statistics list selects its team.
  QTest::mouseClick(m_homeList.viewport(), Qt::LeftButton, {}, m_homeList.GetCellRect(0, 1).center());
  EXPECT_TRUE(m_view.Logged("select team " + std::to_string(m_home)));
}

TEST_F(SocListsTest, TheStatisticsListsFollowThePlaysAndTheCtrlRightClickShowsTheGame) {
  ASSERT_TRUE(EnterBothStarters());
  const uint32_t scorer = m_homePlayers[1];
  ASSERT_TRUE(EnterPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {scorer}, 600));
  ASSERT_TRUE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {scorer}, 700));
  // Looked up after the plays, and used below both for the cells and for the place to click.
  const int row = m_homeList.FindPlayer(TPlrID(scorer));
  ASSERT_GE(row, 0);
  EXPECT_EQ(platform::Trim(m_homeList.GetCellText(row, 2)), "1");  // G
  EXPECT_EQ(platform::Trim(m_homeList.GetCellText(row, 4)), "1");  // F
  // The line score shows the home goal in the first half and the total.
  EXPECT_EQ(m_score.GetCellText(1, 1), "1");
  // Row 0 is the visitor and row 1 the home team; column 3 is the total, after the team name and
  // the two halves.
  EXPECT_EQ(m_score.GetCellText(1, 3), "1");
  EXPECT_EQ(m_score.GetCellText(0, 3), "0");
  const int totals = m_homeList.GetRowCount() - 1;
  EXPECT_EQ(m_homeList.GetCellText(totals, 1), "Totals");
  EXPECT_EQ(platform::Trim(m_homeList.GetCellText(totals, 2)), "1");

  // Adds the same four fields as the pop-up's own shot expression, so the test does not have to
  // know which of them a goal raises.
  const std::string shots = std::to_string(std::stoi(Cell(scorer, "SNOG")) + std::stoi(Cell(scorer, "SOG")) +
                                           std::stoi(Cell(scorer, "POST")) + std::stoi(Cell(scorer, "CROSSBAR")));
  QTest::mouseClick(m_homeList.viewport(), Qt::RightButton, Qt::ControlModifier, m_homeList.GetCellRect(row, 1).center());
  ASSERT_EQ(m_menu.m_menus.size(), 1u);
  // The scorer took no penalty kick, so the PK line also covers the percentage with zero attempts:
  // "0-0  0%".
  EXPECT_EQ(m_menu.m_menus[0], (std::vector<std::string>{PopupHeader(scorer), "Shots\t" + shots,
                                                         "SOG\t" + Cell(scorer, "SOG"), "Goals\t1", "Ast\t0",
                                                         "CK\t0", "PK\t0-0  0%", "Off\t0", "Fouls\t1", "YC\t0",
                                                         "RC\t0", "Blks\t0"}));
  // The totals row stands for the team; a plain right click shows nothing.
  QTest::mouseClick(m_homeList.viewport(), Qt::RightButton, Qt::ControlModifier,
                    m_homeList.GetCellRect(totals, 1).center());
  ASSERT_EQ(m_menu.m_menus.size(), 2u);
  // The header is the team's abbreviation instead of a jersey and a name, which shows that the
  // whole-team branch was taken.
  EXPECT_EQ(m_menu.m_menus[1][0], TTmID(m_home).GetAbbr());
  EXPECT_EQ(m_menu.m_menus[1][3], "Goals\t1");
  // Without Ctrl the press goes to the base list, so the number of menus stays at 2.
  QTest::mouseClick(m_homeList.viewport(), Qt::RightButton, {}, m_homeList.GetCellRect(row, 1).center());
  EXPECT_EQ(m_menu.m_menus.size(), 2u);
}

TEST_F(SocListsTest, TheGoalkeepersRowFollowsEveryPlayThatCreditsHim) {
  ASSERT_TRUE(EnterBothStarters());
  const uint32_t shooter = m_homePlayers[9];
  const uint32_t keeper = m_visitorKeeper.GetAutoNumber();
  const uint32_t newKeeper = m_visitorPlayers[11];
  // Set by the loop after the first step and used by the last one, whose lambda captures it by
  // reference and so sees the value set later.
  CVXSocSegment* savedShot = nullptr;
  // The inner lambda copies its captures because type, subType and seconds are gone once shot
  // returns, while the step runs only in the loop below.
  const auto shot = [&](int32_t type, int32_t subType, int32_t seconds) {
    return [=, this] { return EnterPlay(type, subType, {shooter}, seconds); };
  };
  struct SStep {
    const char* m_sName;
    std::function<CVXSocSegment*()> m_enter;
    uint32_t m_keeper;  // the row checked
    const char* m_sSaves;
    const char* m_sGoalsAgainst;
    const char* m_sTeamSaves;  // the visitor's Totals
  };
  // The steps build on each other, so their order matters and the figures are running totals.
  // After the change of goalkeeper the new one starts at 0 while Totals keeps 3: 2 saves of the
  // first goalkeeper and 1 of the team.
  const SStep steps[] = {
      {"goalkeeper save", shot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, 100), keeper, "1", "0", "1"},
      {"team save", shot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_TEAM, 200), keeper, "1", "0", "2"},
      {"goal", shot(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, 300), keeper, "1", "1", "2"},
      {"penalty kick saved", shot(SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, 400), keeper, "2", "1", "3"},
      {"penalty kick scored", shot(SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, 500), keeper, "2", "2", "3"},
      {"own goal", shot(SOC_PLAY_GOAL, SOC_SUB_OWN_GOAL, 600), keeper, "2", "3", "3"},
      {"goalkeeper changed",
       [&] { return EnterPlay(SOC_PLAY_SUBSTITUTION, SOC_SUB_POS_GOALKEEPER, {newKeeper, keeper}, 700); }, newKeeper,
       "0", "0", "3"},
      {"save by the new goalkeeper", shot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, 800), newKeeper, "1", "0", "4"},
      {"first save edited to wide",
       [&] {
         // Only supplies the new contents; it is freed when the lambda ends, and the game keeps
         // the original play object.
         std::unique_ptr<CVXSocSegment> wide(Play(SOC_PLAY_SHOT, SOC_SUB_WIDE, {shooter}, 100));
         // The undo action is made while the shot is still a save; the change is applied next, and
         // the mediator is told last, so that it updates from the edited play.
         m_mediator.PushAction(new UQelLibUndoableEditObject(savedShot));
         savedShot->AcceptChanges(*wide);
         m_mediator.ObjectChanged(savedShot);
         return savedShot;
       },
       keeper, "1", "3", "3"},
  };
  for (const SStep& step : steps) {
    // The step must run before anything is read, as the lists are updated while the play is
    // entered.
    CVXSocSegment* play = step.m_enter();
    ASSERT_NE(play, nullptr) << step.m_sName;
    if (!savedShot) savedShot = play;
    EXPECT_EQ(ListFigure(m_visitorList, step.m_keeper, "SV"), step.m_sSaves) << step.m_sName;
    EXPECT_EQ(ListFigure(m_visitorList, step.m_keeper, "GA"), step.m_sGoalsAgainst) << step.m_sName;
    EXPECT_EQ(ListFigure(m_visitorList, m_visitorList.GetRowCount() - 1, "SV"), step.m_sTeamSaves) << step.m_sName;
    ExpectListsFollowSeason(step.m_sName);
  }
  testing_support::SaveScreenshot(m_window, "SocListsTest.GoalkeeperRows");
}

TEST_F(SocListsTest, TheLineScoreShowsTheRegularPeriodsThenOvertimesAndMarksTheActiveTeam) {
  const auto headings = [](const CTavrixListCtrl& list) {
    std::vector<std::string> texts;
    for (int column = 0; column < list.GetColumnCount(); ++column) texts.push_back(list.GetColumnHeading(column));
    return texts;
  };
  EXPECT_EQ(headings(m_score), (std::vector<std::string>{"Team", " 1 ", " 2 ", " Total "}));
  CVXSocLineScoreListCtrl plain;
  plain.InitializeList(1, 1);
  EXPECT_EQ(headings(plain), headings(m_score));

  // Period 4 lies two beyond the regular periods, hence OT1 and OT2. The headings are read after
  // UpdateStatsList, with Total still last.
  ASSERT_EQ(Game()->SetOpenPeriod(4), 1);
  m_score.UpdateStatsList();
  EXPECT_EQ(headings(m_score), (std::vector<std::string>{"Team", " 1 ", " 2 ", " OT1 ", " OT2 ", " Total "}));

  m_mediator.SetActiveTeam(TTmID(m_visitor));
  // In the line score image 0 marks the active team and image 1 the other; in the strips it is
  // image 1 that marks a player.
  EXPECT_EQ(m_score.GetRowImage(0), 0);
  EXPECT_EQ(m_score.GetRowImage(1), 1);
  EXPECT_EQ(m_score.GetSelectedRow(), 0);
  // The mark must survive a refill of the list.
  m_score.UpdateStatsList();
  EXPECT_EQ(m_score.GetRowImage(0), 0);
  // The possession button makes the other team active.
  m_possession.ShowTeam(TTmID(m_visitor));
  QTest::mouseClick(&m_possession, Qt::LeftButton);
  EXPECT_EQ(GActiveTeam::GetActiveTMID().GetValue(), m_home);
  EXPECT_EQ(m_score.GetRowImage(1), 0);
  EXPECT_EQ(m_score.GetRowImage(0), 1);
  EXPECT_EQ(m_possession.GetTeam().GetValue(), m_home);
  // The second click must lead back to the visitor, so the switch works in both directions.
  QTest::mouseClick(&m_possession, Qt::LeftButton);
  EXPECT_EQ(GActiveTeam::GetActiveTMID().GetValue(), m_visitor);
  // Focus given to the line score goes back to the entry bar.
  m_bar.m_log.clear();
  m_score.setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(m_bar.Logged("focus"));
  testing_support::SaveScreenshot(m_window, "SocListsTest.LineScore");
}

}  // namespace
