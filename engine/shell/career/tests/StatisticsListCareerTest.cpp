// The career grid in a plain window: values kept in the players' career rows,
// and the label naming the current row's player.
#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/shell/career/StatisticsListCareer.h"
#include "engine/ui/lists/StaticPlayer.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using Columns = CTavrixColumnArray;

// Shared by the two time columns, so that the stored one and the formula one differ in their SQL
// and not in how they may be edited.
constexpr uint32_t kEdited = Columns::kSelectablePlayer | Columns::kSelectableSummary2 | Columns::kEditablePlayer;

// The order of the AddColumn calls fixes the column numbers used by the tests, so a column added
// or moved here must be moved in the enum below as well.
CTavrixColumnArray CareerColumns() {
  CTavrixColumnArray columns;
  columns.AddColumn(" # ", "NUMBER", 0x872, "Player's Jersey Number", SQL_NONE, 0);
  columns.AddColumn("Player Name", "LASTNAME", 0x1074, "Player's Name", SQL_NONE, 80);
  columns.AddColumn("GL", "G", 0x2342, "Goals Scored", SQL_SUM, 0);
  // Has no plain stored value of its own: the cell shows the sum of two statistics, and an edit
  // has to be carried back into one of them.
  columns.AddColumn("Shots", "TOT_SHOTS", 0x8342, "Total Shots", SQL_NONE, 0, "SUM(SNOG) + SUM(SOG)");
  columns.AddColumn("Min", "MINUTES", Columns::kTimeColumn | kEdited, {}, SQL_SUM, 50);
  columns.AddColumn("MinF", "MINF", Columns::kTimeColumn | kEdited, {}, SQL_NONE, 50, "SUM(MINUTES)");
  return columns;
}
enum { kJersey, kName, kGoals, kShots, kMinutes, kFormulaMinutes };

class StatisticsListCareerTest : public activecomp_testing::ActiveCompTest {
 protected:
  // Both widgets are children of m_window, which deletes them. The label is linked and the table
  // named before Fill initializes the list.
  StatisticsListCareerTest() {
    m_striker = AddPlayer(m_home, " 9 ", "Striker", "Cy").GetAutoNumber();
    m_wing = AddPlayer(m_home, "7", "Wing", "Di").GetAutoNumber();
    auto* layout = new QVBoxLayout(&m_window);
    layout->addWidget(m_list);
    layout->addWidget(m_label);
    m_list->SetPlayerStatic(m_label);
    m_list->SetStatsTable("SEASON_TOTALS");
    m_window.resize(520, 260);
  }
  // Career rows that a test wants to see at the start must be added before this call, since the
  // list is loaded here.
  void Fill() {
    const CTavrixColumnArray columns = CareerColumns();
    m_list->InitializeList(TTmID(m_home), 0, &columns, 1);
    m_list->UpdateStatsList();
    m_window.show();
    QApplication::processEvents();
  }
  // The columns and values go into the statement as written, so both lists need the same number of
  // entries. Career reads back with the same RECTYPE.
  void AddCareer(uint32_t player, const std::string& columns, const std::string& values) {
    Execute(platform::Format("INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, %s) VALUES (%u, 13, %s)", columns.c_str(),
                             player, values.c_str()));
  }
  std::string Career(uint32_t player, const char* column) const {
    return QueryOne(platform::Format("SELECT %s FROM SEASON_TOTALS WHERE PLRID=%u AND RECTYPE=13", column, player));
  }
  // Finds the row by the player number stored with it, so the tests do not depend on the order of
  // the rows. Gives -1 for a player who is not listed.
  int Row(uint32_t player) const {
    for (int row = 0; row < m_list->GetRowCount(); ++row)
      if (m_list->GetRowData(row) == player) return row;
    return -1;
  }
  void ClickCell(int row, int column) {
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->GetCellRect(row, column).center());
  }
  // The click makes the cell current, the digits go to the list itself, and Return ends the entry.
  void Type(int row, int column, const char* digits) {
    ClickCell(row, column);
    QTest::keyClicks(m_list, digits);
    QTest::keyClick(m_list, Qt::Key_Return);
  }

  // Declared ahead of the widgets because members are initialised in this order and Qt needs its
  // application object before a QWidget is made.
  QApplication& m_application = testing_support::TestApplication();
  QWidget m_window;
  CTavrixStatisticsListCareer* m_list = new CTavrixStatisticsListCareer(&m_window);
  CTavrixStaticPlayer* m_label = new CTavrixStaticPlayer(&m_window);
  uint32_t m_striker = 0;
  uint32_t m_wing = 0;
};

// The striker starts without a career row and the wing with 5 goals. Plus stores 1, giving a total
// of 5 + 1 = 6; typing 7 replaces the 1, giving 5 + 7 = 12.
TEST_F(StatisticsListCareerTest, AnIncrementMakesTheCareerRowAndTheTotalKeepsTheDecimals) {
  AddCareer(m_wing, "G", "5");
  Fill();
  ClickCell(Row(m_striker), kGoals);
  QTest::keyClick(m_list, Qt::Key_Plus);
  EXPECT_EQ(Career(m_striker, "G"), "1");
  // Rows count from 0, so the number of player rows is also the index of the row just after them,
  // where the total stands.
  const int team = m_list->GetGrid().GetPlayerRows();
  EXPECT_EQ(m_list->GetCellText(team, kGoals), "6");
  Type(Row(m_striker), kGoals, "7");
  EXPECT_EQ(m_list->GetCellText(team, kGoals), "12");
  EXPECT_EQ(Career(m_striker, "G"), "7");
  // No new click is needed: the striker's goals are still the current cell after Return, so 7
  // drops to 6.
  QTest::keyClick(m_list, Qt::Key_Minus);
  EXPECT_EQ(Career(m_striker, "G"), "6");
}

TEST_F(StatisticsListCareerTest, TimesAndFormulasMoveTheirStatistic) {
  AddCareer(m_striker, "SNOG, SOG", "5, 3");
  Fill();
  const int striker = Row(m_striker);
  EXPECT_EQ(m_list->GetCellText(striker, kShots), "8");
  // The shown 8 is 5 + 3. For a total of 10 with SOG left at 3, SNOG has to become 10 - 3 = 7.
  Type(striker, kShots, "10");
  EXPECT_EQ(Career(m_striker, "SNOG"), "7");
  // Digits typed without a colon are read as 12:30, and the column stores seconds: 12 * 60 + 30 =
  // 750.
  Type(striker, kMinutes, "1230");
  EXPECT_EQ(Career(m_striker, "MINUTES"), "750");
  ClickCell(Row(m_wing), kFormulaMinutes);
  // Sets the text through the grid rather than by keys. The formula is only SUM(MINUTES), so the
  // whole 750 lands in MINUTES.
  ASSERT_EQ(m_list->GetGrid().SetEditCell(Row(m_wing), kFormulaMinutes, "12:30"), 1);
  EXPECT_EQ(Career(m_wing, "MINUTES"), "750");
}

TEST_F(StatisticsListCareerTest, TheLabelNamesTheCurrentRowsPlayer) {
  Fill();
  ClickCell(Row(m_striker), kName);
  // Upper-casing makes the check independent of how the label writes names; the jersey number,
  // stored as " 9 ", appears without its blanks.
  EXPECT_EQ(platform::ToUpper(m_label->text().toStdString()), "#9 CY STRIKER");
  testing_support::SaveScreenshot(m_window, "StatisticsListCareerTest.TheLabelNamesTheCurrentRowsPlayer");
  m_label->UpdateSelectedPlr(TPlrID());
  EXPECT_TRUE(m_label->text().isEmpty());
}

}  // namespace
