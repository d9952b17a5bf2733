// The line score of an open game: its columns, totals, editing by period and
// the highlight of the open period.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/playbyplay/search/testing/ViewModeMainWindow.h"
#include "engine/playbyplay/ui/lists/LineScoreListCtrl.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// The smallest sport that will do: with two period columns, a game opened in period 3 already lies
// beyond them.
class CTwoPeriodLineScore : public CTavrixLineScoreListCtrl {
 public:
  int GetPeriodColumnCount() const override { return 2; }
  std::string GetTotalColumnText() const override { return "T"; }
};

// Always editable, so an edit refused in these tests is refused by the line score and not by its
// view.
struct CEditableView : ITavrixEditableView {
  int IsEditable() const override { return 1; }
  void UpdateView() override {}
};

class LineScoreTest : public activecomp_testing::ActiveCompTest {
 protected:
  LineScoreTest() {
    // The factory has to be installed before the shell command is processed, because SetViewMode
    // casts the application's main window to this type.
    m_app.SetMainWindowFactory([] { return std::make_unique<search_testing::CViewModeMainWindow>(); });
    m_app.ProcessShellCommand(platform::CCommandLineInfo());
    SetViewMode(EM_BOX_BY_PERIOD);
    m_comp = AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber();
  }
  void SetViewMode(int mode) {
    static_cast<search_testing::CViewModeMainWindow*>(m_app.GetMainWnd())->m_nViewMode = mode;
  }
  // Shows the line score of the game opened in the period.
  CTwoPeriodLineScore& Show(int openPeriod, int sumScores = 1) {
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, openPeriod), 1);
    // Replaces the list of an earlier call, so a reference returned by that call must not be used
    // any more.
    m_list = std::make_unique<CTwoPeriodLineScore>();
    m_list->SetView(&m_view);
    m_list->resize(300, 80);
    m_list->InitializeList(1, sumScores);
    m_list->show();
    // Lets the pending show and layout events run, so that cell rectangles and heights are settled
    // before a test uses them.
    QApplication::processEvents();
    return *m_list;
  }
  std::string Score(uint32_t team, int period) const {
    return QueryOne(platform::Format("SELECT SCORE FROM PERIODS WHERE COMPID=%u AND TMID=%u AND PERIODNUM=%d", m_comp,
                                     team, period));
  }
  // The click selects the cell, the keys go to the list itself, and Return commits the typed
  // digits.
  void Type(int row, int column, const char* digits) {
    QTest::mouseClick(m_list->viewport(), Qt::LeftButton, {}, m_list->GetCellRect(row, column).center());
    QTest::keyClicks(m_list.get(), digits);
    QTest::keyClick(m_list.get(), Qt::Key_Return);
  }

  QApplication& m_application = testing_support::TestApplication();
  CEditableView m_view;
  uint32_t m_comp = 0;
  std::unique_ptr<CTwoPeriodLineScore> m_list;
};

TEST_F(LineScoreTest, AnOpenPeriodBeyondTheColumnsGetsOneBeforeTheTotal) {
  CTwoPeriodLineScore& list = Show(3);
  // One team column, two period columns, one added for period 3 and the total make five.
  ASSERT_EQ(list.GetColumnCount(), 5);
  EXPECT_EQ(list.GetColumnHeading(3), " 3 ");
  EXPECT_EQ(list.GetColumnHeading(4), " T ");
  EXPECT_EQ(list.GetCellText(0, 0), "ABC");
  EXPECT_EQ(list.GetCellText(1, 0), "XYZ");
  // Two rows high, whatever it was given.
  EXPECT_EQ(list.height(), list.rowHeight(0) * 2 + list.horizontalHeader()->height() + 2 * list.frameWidth());
}

TEST_F(LineScoreTest, TotalsCountWonPeriodsWithoutSumming) {
  // Home wins period 1, period 2 is a tie that counts for nobody, and the visitor wins period 3,
  // so each total is 1.
  const int scores[][2] = {{2, 1}, {0, 0}, {1, 3}};  // home:visitor
  for (int period = 1; period <= 3; ++period) {
    AddPeriod(m_comp, m_home, period, scores[period - 1][0]);
    AddPeriod(m_comp, m_visitor, period, scores[period - 1][1]);
  }
  CTwoPeriodLineScore& list = Show(3, 0);
  EXPECT_EQ(list.GetCellText(1, 4), "1");
  EXPECT_EQ(list.GetCellText(0, 4), "1");
  EXPECT_EQ(list.GetCellText(0, 3), "3");
  // The same open game is filled again with summing on: home in row 1 has 2 + 0 + 1 = 3, the
  // visitor in row 0 has 1 + 0 + 3 = 4.
  list.GetLineScore().InitializeList(1, 1);
  EXPECT_EQ(list.GetCellText(1, 4), "3");
  EXPECT_EQ(list.GetCellText(0, 4), "4");
}

TEST_F(LineScoreTest, ByPeriodOnlyTheOpenPeriodIsEdited) {
  CTwoPeriodLineScore& list = Show(2);
  Type(0, 1, "4");  // not the open period
  EXPECT_EQ(Score(m_visitor, 1), "<none>");
  Type(0, 2, "4");
  EXPECT_EQ(Score(m_visitor, 2), "4");
  EXPECT_EQ(list.GetCellText(0, 2), "4");
  // Column 3 is the total here, after the team and two periods, and follows the edit at once.
  EXPECT_EQ(list.GetCellText(0, 3), "4");
  // The mode is changed under the existing list, so this also shows that it is looked up at the
  // time of the edit.
  SetViewMode(EM_BOX_GAME_TOTALS);  // the box-totals view edits every period
  Type(1, 1, "2");
  EXPECT_EQ(Score(m_home, 1), "2");
  // The game is started by the first change.
  EXPECT_EQ(QueryOne(platform::Format("SELECT STATUS FROM COMPETITIONS WHERE COMPID=%u", m_comp)), "1");
}

TEST_F(LineScoreTest, AScoreBeyondAByteIsRefusedAndZeroIsNotDecremented) {
  CTwoPeriodLineScore& list = Show(1);
  // One more than a byte holds: nothing is stored and the cell shows 0 again. The next entry, 255,
  // is the largest accepted.
  Type(0, 1, "256");
  EXPECT_EQ(Score(m_visitor, 1), "<none>");
  EXPECT_EQ(list.GetCellText(0, 1), "0");
  Type(0, 1, "255");
  EXPECT_EQ(Score(m_visitor, 1), "255");
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.GetCellRect(1, 1).center());
  // The cell is at 0, so the step is refused with 0 and must not leave a stored row behind.
  EXPECT_EQ(list.DecrementStat(), 0);
  EXPECT_EQ(Score(m_home, 1), "<none>");
  QTest::keyClick(&list, Qt::Key_Plus);
  EXPECT_EQ(Score(m_home, 1), "1");
  QTest::keyClick(&list, Qt::Key_Minus);
  // Stepping back from 1 keeps the stored row with a 0 instead of removing it.
  EXPECT_EQ(Score(m_home, 1), "0");
}

TEST_F(LineScoreTest, TheHighlightMarksTheOpenPeriod) {
  CTwoPeriodLineScore& list = Show(2);
  list.SetHighlightCurrentPeriod(1);
  static_cast<ITavrixLineScore&>(list).SetActiveTeam(TTmID(m_home));
  EXPECT_EQ(list.GetSelectedRow(), 1);
  QColor text, background;
  // Column 0 holds the team, so column 2 is the open period 2; column 1 below must keep the
  // ordinary background.
  list.SetItemColors(0, 2, text, background);
  EXPECT_EQ(text, QColor(230, 235, 5));
  EXPECT_EQ(background, QColor(75, 75, 224));
  list.SetItemColors(0, 1, text, background);
  EXPECT_EQ(background, list.palette().color(QPalette::Base));
  testing_support::SaveScreenshot(list, "LineScoreTest.TheHighlightMarksTheOpenPeriod");
}

}  // namespace
