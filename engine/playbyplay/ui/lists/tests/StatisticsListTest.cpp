// The statistics grid on a season with an open game: filling, the add-player
// controls, stepping and typed values, checked in the season's file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/playbyplay/search/TavrixEntryMode.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"
#include "engine/playbyplay/ui/lists/StatisticsList.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using Columns = CTavrixColumnArray;

using search_testing::CViewModeMainWindow;

constexpr uint32_t kPlayerShown = Columns::kSelectablePlayer | Columns::kSelectableSummary2;
// The jersey and name columns use the shown set alone. Statistics add the editing flag, without
// which a player's cell is not marked as editable.
constexpr uint32_t kPlayerEdited = kPlayerShown | Columns::kEditablePlayer;

// Jersey, name, goals (maximum on the team row), assists, minutes, and
// points (goals + assists) with 2 decimals.
CTavrixColumnArray GridColumns() {
  CTavrixColumnArray columns;
  columns.AddColumn("#", "NUMBER", Columns::kJerseyColumn | kPlayerShown, {}, SQL_FIRST, 30);
  columns.AddColumn("Name", "LASTNAME", Columns::kNameColumn | kPlayerShown | Columns::kLeftJustify, {}, SQL_FIRST, 90);
  columns.AddColumn("GL", "G", Columns::kStatColumn | kPlayerEdited, "Goals", SQL_SUM, 40);
  columns.AddColumn("AST", "A", Columns::kStatColumn | kPlayerEdited, {}, SQL_SUM, 40);
  columns.AddColumn("Min", "MINUTES", Columns::kTimeColumn | kPlayerEdited, {}, SQL_SUM, 50);
  // The expression does its own summing, so the column has no aggregate. With 3 goals and 2
  // assists it gives 5, shown as "5.00".
  columns.AddColumn("Pts", "PTS", kPlayerEdited, {}, SQL_NONE, 50, "SUM(G) + SUM(A)", 2);
  return columns;
}
// Column indexes in the order GridColumns adds them. Tests that need a further column append it
// and address it as GetSize() - 1, which leaves these values valid.
enum { kJersey, kName, kGoals, kAssists, kMinutes, kPoints };

class StatisticsListTest : public activecomp_testing::ActiveCompTest {
 protected:
  StatisticsListTest() {
    // The factory is set before the shell command so that the main window is a
    // CViewModeMainWindow, the type SetViewMode casts to.
    m_app.SetMainWindowFactory([] { return std::make_unique<CViewModeMainWindow>(); });
    m_app.ProcessShellCommand(platform::CCommandLineInfo());
    m_striker = AddPlayer(m_home, "9", "Striker", "Cy").GetAutoNumber();
    m_wing = AddPlayer(m_home, "7", "Wing", "Di").GetAutoNumber();
  }

  // Opens a game of the mode in period 1 and shows the home team's grid.
  void Open(eEntryMode mode, int showAll, uint8_t status = CS_INCOMPLETE,
            const CTavrixColumnArray& columns = GridColumns()) {
    SetViewMode(EM_BOX_BY_PERIOD);
    m_comp = AddGame(status, mode).GetAutoNumber();
    // Modes from EM_PLAY_BY_PLAY upwards get their play-by-play file before the game is opened.
    if (mode >= EM_PLAY_BY_PLAY) WritePbpFile(m_comp, 1);
    ASSERT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
    // Drops whatever was prompted while opening, so that the tests see just the questions their
    // own edits raise.
    m_prompt->Clear();
    m_list.resize(420, 260);
    m_list.InitializeList(TTmID(m_home), 0, &columns, showAll);
    // InitializeList sets up the columns; this call fills the rows. Tests that change the season
    // behind the grid's back have to call it again.
    m_list.UpdateStatsList();
    m_list.SetEnableColoring(1);
    m_list.show();
    QApplication::processEvents();
  }
  // The static cast is unchecked and relies on the window factory set in the constructor.
  void SetViewMode(int mode) { static_cast<CViewModeMainWindow*>(m_app.GetMainWnd())->m_nViewMode = mode; }

  // Writes the row for period 1, the period Open shows. The recordsets are requeried here, but the
  // grid keeps its old rows until UpdateStatsList.
  void AddStats(uint32_t player, int goals, int assists) {
    Execute(platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, G, A) VALUES (%u, %u, 1, %d, %d)", m_comp,
                             player, goals, assists));
    GTavrixActiveCompClient::RequeryActiveRecordsets();
  }
  std::string Stored(uint32_t player, const char* column) const {
    return QueryOne(
        platform::Format("SELECT %s FROM SEASON WHERE COMPID=%u AND PLRID=%u AND PERIODNUM=1", column, m_comp, player));
  }
  // Finds the row by the player id in its row data, because a refill can move players. Gives -1
  // when the player is not shown.
  int Row(uint32_t player) const {
    for (int row = 0; row < m_list.GetRowCount(); ++row)
      if (m_list.GetRowData(row) == player) return row;
    return -1;
  }
  // Mouse events go to the viewport, where a Qt scroll area receives them, while keys are sent to
  // the list itself.
  void ClickCell(int row, int column) {
    QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, m_list.GetCellRect(row, column).center());
  }
  // The click selects the cell, the digits start the entry and Return commits it.
  void Type(int row, int column, const char* digits) {
    ClickCell(row, column);
    QTest::keyClicks(&m_list, digits);
    QTest::keyClick(&m_list, Qt::Key_Return);
  }

  // Declared ahead of m_list because members are built in this order and a widget needs an
  // application.
  QApplication& m_application = testing_support::TestApplication();
  CTavrixStatisticsList m_list;
  uint32_t m_comp = 0;
  uint32_t m_striker = 0;
  uint32_t m_wing = 0;
};

// With showAll set, a player without a statistics row is still listed, with zeros in each column's
// own format. The team row follows the last player, so its index equals GetPlayerRows(). Nobody is
// left to add, hence no combo box.
TEST_F(StatisticsListTest, AllPlayersShowZerosAndTheTeamRow) {
  Open(EM_BOX_BY_PERIOD, 1);
  const int row = Row(m_striker);
  ASSERT_GE(row, 0);
  EXPECT_EQ(platform::Trim(m_list.GetCellText(row, kJersey)), "9");
  EXPECT_EQ(m_list.GetCellText(row, kGoals), "0");
  EXPECT_EQ(m_list.GetCellText(row, kMinutes), "0:00");
  EXPECT_EQ(m_list.GetCellText(row, kPoints), "0.00");
  const int team = m_list.GetGrid().GetPlayerRows();
  EXPECT_EQ(m_list.GetRowData(team), ITavrixListCells::kTeamRowData);
  EXPECT_EQ(m_list.GetCellText(team, kJersey), "+");
  EXPECT_EQ(m_list.GetCellText(team, kName), "Team Totals");
  EXPECT_EQ(m_list.findChild<QComboBox*>("6020"), nullptr);
  EXPECT_EQ(m_list.GetToolTips().TipAt(m_list.GetCellRect(0, kGoals).center().x()), "Goals");
  // The assists column was given no tip text, so its heading serves as the tip.
  EXPECT_EQ(m_list.GetToolTips().TipAt(m_list.GetCellRect(0, kAssists).center().x()), "AST");
  // A widened column moves the tips to its right with their sections.
  m_list.setColumnWidth(kGoals, 150);
  EXPECT_EQ(m_list.GetToolTips().TipAt(m_list.GetCellRect(0, kAssists).center().x()), "AST");
  // With the declared widths of 40, 40 and 50, a point 100 to the right of the goals column's left
  // edge lies over minutes. Once goals is 150 wide it lies over goals.
  EXPECT_EQ(m_list.GetToolTips().TipAt(m_list.GetCellRect(0, kGoals).left() + 100), "Goals");
}

// With showAll off, only players with statistics in the game have rows, and the others are offered
// in the combo box. Adding one moves the player from the combo box to the grid.
TEST_F(StatisticsListTest, PlayersWithoutStatisticsAreOfferedAndAdded) {
  Open(EM_BOX_BY_PERIOD, 0);
  AddStats(m_wing, 2, 1);
  m_list.UpdateStatsList();
  EXPECT_GE(Row(m_wing), 0);
  auto* combo = m_list.findChild<QComboBox*>("6020");
  auto* button = m_list.findChild<QPushButton*>("6019");
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Row(m_striker), -1);
  // Matches the end of the entry because the jersey may be padded in front.
  const int index = combo->findText("9 Striker", Qt::MatchEndsWith);
  ASSERT_GE(index, 0);
  combo->setCurrentIndex(index);
  testing_support::SaveScreenshot(m_list, "StatisticsListTest.PlayersWithoutStatisticsAreOfferedAndAdded");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_GE(Row(m_striker), 0);
  EXPECT_EQ(combo->findText("9 Striker", Qt::MatchEndsWith), -1);
  EXPECT_EQ(m_list.GetCellText(Row(m_striker), kName), "STRIKER");
}

TEST_F(StatisticsListTest, TypedValuesReachTheSeasonWithTheirDependants) {
  Open(EM_BOX_BY_PERIOD, 1);
  AddStats(m_striker, 3, 2);
  AddStats(m_wing, 5, 0);
  m_list.UpdateStatsList();
  const int striker = Row(m_striker);
  const int team = m_list.GetGrid().GetPlayerRows();
  EXPECT_EQ(m_list.GetCellText(striker, kPoints), "5.00");

  // The last two digits are seconds and those before them minutes: "1234" is 12:34, stored as 12 *
  // 60 + 34 = 754 seconds. A lone "5" is 0:05.
  Type(striker, kMinutes, "1234");
  EXPECT_EQ(Stored(m_striker, "MINUTES"), "754");
  EXPECT_EQ(m_list.GetCellText(striker, kMinutes), "12:34");
  Type(striker, kMinutes, "5");
  EXPECT_EQ(m_list.GetCellText(striker, kMinutes), "0:05");

  // The points were 3 + 2 = 5, so typing 7 leaves a difference of 2, which goes to the goals: 3 +
  // 2 = 5. The assists stay at 2.
  Type(striker, kPoints, "7");  // worth 5: goals go up by 2
  EXPECT_EQ(Stored(m_striker, "G"), "5");
  // Points follow as 4 + 2 = 6. The wing's 5 goals bring the team to 4 + 5 = 9 goals and 9 + 2 =
  // 11 points.
  Type(striker, kGoals, "4");
  EXPECT_EQ(Stored(m_striker, "G"), "4");
  EXPECT_EQ(m_list.GetCellText(striker, kPoints), "6.00");  // dependant
  EXPECT_EQ(m_list.GetCellText(team, kGoals), "9");         // team total
  EXPECT_EQ(m_list.GetCellText(team, kPoints), "11.00");

  // The goals cell is still selected from the last entry, so the plus key raises it from 4 to 5.
  // The left double click then makes it 6.
  QTest::keyClick(&m_list, Qt::Key_Plus);
  EXPECT_EQ(Stored(m_striker, "G"), "5");
  QTest::mouseDClick(m_list.viewport(), Qt::LeftButton, {}, m_list.GetCellRect(striker, kGoals).center());
  EXPECT_EQ(Stored(m_striker, "G"), "6");
  EXPECT_EQ(m_list.GetCellText(striker, kGoals), "6");

  // The first edit marked the game started for both teams.
  EXPECT_EQ(QueryOne(platform::Format("SELECT STATUS FROM COMPETITIONS WHERE COMPID=%u", m_comp)), "1");
  // Only the striker was edited, yet the team player of each side must have both flags set. The
  // two values are joined as text, so "11" means 1 and 1.
  for (uint32_t team : {m_home, m_visitor}) {
    const TPlrID teamPlayer = Game()->GetTeamPlayer(TTmID(team));
    EXPECT_EQ(Stored(teamPlayer.GetValue(), "PLAYED || STARTED"), "11");
  }
  testing_support::SaveScreenshot(m_list, "StatisticsListTest.TypedValuesReachTheSeasonWithTheirDependants");
}

// An inactive player is hidden even when all players are asked for, until the game holds a
// statistics row for the player.
TEST_F(StatisticsListTest, InactivePlayersShowOnlyWithRowsInTheGame) {
  CTavrixDBPlayerRec injured = AddPlayer(m_home, "4", "Injured");
  injured.m_bPlrActive = 0;
  ASSERT_EQ(injured.SetRecord(), 1);
  Open(EM_BOX_BY_PERIOD, 1);
  EXPECT_EQ(Row(injured.GetAutoNumber()), -1);
  AddStats(injured.GetAutoNumber(), 1, 0);
  m_list.UpdateStatsList();
  EXPECT_GE(Row(injured.GetAutoNumber()), 0);
}

TEST_F(StatisticsListTest, CalculatedCellsWithoutRowsAndRightDoubleClicks) {
  Open(EM_BOX_BY_PERIOD, 1);
  const int striker = Row(m_striker);
  Type(striker, kPoints, "7");  // no statistics row: nothing to adjust
  EXPECT_EQ(Stored(m_striker, "G"), "<none>");
  // Unlike the calculated points, a plain statistic creates the missing row. The right double
  // click then takes one off: 2 becomes 1.
  Type(striker, kGoals, "2");
  QTest::mouseDClick(m_list.viewport(), Qt::RightButton, {}, m_list.GetCellRect(striker, kGoals).center());
  EXPECT_EQ(Stored(m_striker, "G"), "1");
  EXPECT_EQ(m_list.GetCellText(striker, kGoals), "1");
}

TEST_F(StatisticsListTest, TeamTotalsFollowTheColumnsAggregate) {
  // The goals end up as 3, 5 and 4, so the maximum is 5, the minimum 3 and the sum 12. The last
  // value is typed over a 1, so a total left from before the edit would give a minimum of 1 or a
  // sum of 9.
  const struct {
    eSQLAggregate aggregate;
    const char* total;
  } cases[] = {{SQL_MAX, "5"}, {SQL_MIN, "3"}, {SQL_SUM, "12"}};
  for (const auto& test : cases) {
    CTavrixColumnArray columns;
    columns.AddColumn("#", "NUMBER", Columns::kJerseyColumn | kPlayerShown, {}, SQL_FIRST, 30);
    columns.AddColumn("GL", "G", Columns::kStatColumn | kPlayerEdited, {}, test.aggregate, 40);
    Open(EM_BOX_BY_PERIOD, 0, CS_INCOMPLETE, columns);
    // Each pass adds another player with jersey 3. Those of earlier passes have no row in the new
    // game and, with showAll off, do not appear.
    const uint32_t extra = AddPlayer(m_home, "3", "Third").GetAutoNumber();
    AddStats(m_striker, 3, 0);
    AddStats(m_wing, 5, 0);
    AddStats(extra, 1, 0);
    m_list.UpdateStatsList();
    Type(Row(extra), 1, "4");
    EXPECT_EQ(m_list.GetCellText(m_list.GetGrid().GetPlayerRows(), 1), test.total) << test.aggregate;
    // Each pass opens a game of its own, so the current one is closed first.
    Game()->CloseCompetition();
  }
}

// In a play-by-play game the PLAYED column takes an entry without a prompt, while goals first
// raise the question about changing the entry mode. Answering no leaves the goals unchanged.
TEST_F(StatisticsListTest, PlayedAndStartedStayEditableInAPlayByPlayGame) {
  CTavrixColumnArray columns = GridColumns();
  columns.AddColumn("GP", "PLAYED", Columns::kStatColumn | kPlayerEdited, {}, SQL_SUM, 40);
  Open(EM_PLAY_BY_PLAY, 1, CS_INCOMPLETE, columns);
  const int striker = Row(m_striker);
  Type(striker, columns.GetSize() - 1, "1");
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(Stored(m_striker, "PLAYED"), "1");
  m_prompt->Answer(platform::IDNO);
  Type(striker, kGoals, "1");  // any other column asks
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{UTavrixEntryMode::kChangeQuestion});
  EXPECT_EQ(Stored(m_striker, "G"), "0");
}

TEST_F(StatisticsListTest, MinusOnZeroAndArrowsOverHiddenColumns) {
  Open(EM_BOX_BY_PERIOD, 1);
  const int striker = Row(m_striker);
  ClickCell(striker, kAssists);
  // The column does not allow negatives, so minus on a zero writes nothing, not even a row with 0.
  QTest::keyClick(&m_list, Qt::Key_Minus);
  EXPECT_EQ(Stored(m_striker, "A"), "<none>");
  CTavrixColumnArray negative;
  // The same statistic with kAllowNegative: now minus on zero stores 0 - 1 = -1.
  negative.AddColumn("+/-", "A", Columns::kStatColumn | kPlayerEdited | Columns::kAllowNegative, {}, SQL_SUM, 40);
  m_list.InitializeList(&negative, 1);
  m_list.UpdateStatsList();
  ClickCell(Row(m_striker), 0);
  QTest::keyClick(&m_list, Qt::Key_Minus);
  EXPECT_EQ(Stored(m_striker, "A"), "-1");
  const CTavrixColumnArray columns = GridColumns();
  m_list.InitializeList(&columns, 1);
  m_list.UpdateStatsList();
  // Period rows and the team row show no calculated column to the right of minutes.
  const int team = m_list.GetGrid().GetPlayerRows();
  ClickCell(team, kGoals);
  EXPECT_EQ(m_list.GetSelectedRow(), team);
  QTest::keyClick(&m_list, Qt::Key_Right);
  EXPECT_EQ(m_list.GetSelectedColumn(), kAssists);
  // At most two columns lie to the right of assists, so three presses reach the last one. A
  // further press in the last column leaves the selection where it is.
  QTest::keyClick(&m_list, Qt::Key_Right);
  QTest::keyClick(&m_list, Qt::Key_Right);
  QTest::keyClick(&m_list, Qt::Key_Right);
  EXPECT_EQ(m_list.GetSelectedColumn(), kPoints);
  QTest::keyClick(&m_list, Qt::Key_Right);
  EXPECT_EQ(m_list.GetSelectedColumn(), kPoints);

  QColor text, background;
  // The calculated points column has a background of its own, whichever row the striker is on.
  ASSERT_EQ(m_list.SetItemColors(striker, kPoints, text, background), 1);
  EXPECT_EQ(background, QColor(255, 255, 128));
  // Rounds down to an even row, since the band colour is checked on even rows: row 3 gives 2, row
  // 2 stays. Row 0 is even, so the result cannot be negative.
  const int evenRow = striker % 2 == 0 ? striker : striker - 1;
  ASSERT_EQ(m_list.SetItemColors(evenRow, kGoals, text, background), 1);
  EXPECT_EQ(background, QColor(224, 224, 255));
}

TEST_F(StatisticsListTest, TheEntryModeGateAsksAndAFinishedGameRefuses) {
  Open(EM_BOX_GAME_TOTALS, 1);
  const int striker = Row(m_striker);
  // The question comes up while the value is being typed, so the answer has to be set beforehand.
  m_prompt->Answer(platform::IDNO);
  Type(striker, kGoals, "2");
  EXPECT_EQ(m_prompt->Texts().front(), UTavrixEntryMode::kChangeQuestion);
  EXPECT_EQ(Stored(m_striker, "G"), "<none>");
}

// After a yes, the edit that raised the question goes through without being typed again. The new
// mode must be both in the season's file and in the open game's client.
TEST_F(StatisticsListTest, AgreeingToTheQuestionChangesTheModeAndEdits) {
  Open(EM_FULL_PLAY_BY_PLAY, 1);
  m_prompt->Answer(platform::IDYES);
  Type(Row(m_striker), kGoals, "2");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{UTavrixEntryMode::kChangeQuestion});
  EXPECT_EQ(QueryOne(platform::Format("SELECT ENTRYMODE FROM COMPETITIONS WHERE COMPID=%u", m_comp)), "1");
  EXPECT_EQ(GTavrixActiveCompClient::GetEntryMode(), EM_BOX_BY_PERIOD);
  EXPECT_EQ(Stored(m_striker, "G"), "2");
}

TEST_F(StatisticsListTest, AFinishedGameRefusesEveryEdit) {
  Open(EM_BOX_BY_PERIOD, 0, CS_COMPLETE);
  EXPECT_EQ(m_list.findChild<QComboBox*>("6020"), nullptr);  // no add-player controls without editing
  const CTavrixColumnArray columns = GridColumns();
  // The striker has no statistics row, so the grid is set up again with all players shown to have
  // a cell to type in.
  m_list.InitializeList(&columns, 1);
  m_list.UpdateStatsList();
  Type(Row(m_striker), kGoals, "2");
  // Asserted, not just expected, because front() on an empty vector is undefined.
  ASSERT_FALSE(m_prompt->Texts().empty());
  EXPECT_EQ(m_prompt->Texts().front(), UTavrixEntryMode::kFinishedMessage);
  EXPECT_EQ(Stored(m_striker, "G"), "<none>");
}

TEST_F(StatisticsListTest, AStartedEntryMarksThePlayerStarted) {
  // A text statistic of the starters, as a sport's table may have.
  RunSql(SeasonFile(kSeason), "ALTER TABLE SEASON ADD COLUMN POS TEXT(10);");
  CTavrixColumnArray columns = GridColumns();
  // An entry in a kStartedColumn also sets STARTED and PLAYED, so one typed "1" gives "1 1 1".
  columns.AddColumn("GS", "POS", Columns::kStartedColumn | kPlayerEdited, {}, SQL_FIRST, 40);
  Open(EM_BOX_BY_PERIOD, 1, CS_INCOMPLETE, columns);
  const int striker = Row(m_striker);
  Type(striker, columns.GetSize() - 1, "1");
  EXPECT_EQ(Stored(m_striker, "POS || ' ' || STARTED || ' ' || PLAYED"), "1 1 1");
  // Blanking the cell through the grid takes back STARTED only; a player who no longer starts
  // still counts as having played.
  ASSERT_EQ(m_list.GetGrid().SetEditCell(striker, columns.GetSize() - 1, " "), 1);
  EXPECT_EQ(Stored(m_striker, "STARTED || ' ' || PLAYED"), "0 1");
}

TEST_F(StatisticsListTest, ReinitialisingShowsOnlyTheNewColumns) {
  Open(EM_BOX_BY_PERIOD, 1);
  CTavrixColumnArray other;
  other.AddColumn("SOG", "SOG", Columns::kStatColumn | kPlayerEdited, {}, SQL_SUM, 40);
  m_list.InitializeList(&other, 1);
  m_list.UpdateStatsList();
  // The six earlier columns must be gone, not merely followed by the new one.
  ASSERT_EQ(m_list.GetColumnCount(), 1);
  EXPECT_EQ(m_list.GetColumnHeading(0), "SOG");
  // The first initialisation's tips stay.
  EXPECT_EQ(m_list.GetToolTips().TipAt(5), "#");
}

}  // namespace
