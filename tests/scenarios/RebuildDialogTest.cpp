// The scripted game rebuilt through the rebuild dialog, as the program runs
// the rebuild: Go gives what a rebuild without the dialog gives, the
// automatic rebuild closes the dialog by itself, and Escape half-way
// leaves the game as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "engine/admin/statistics/ui/DlgRebuildStats.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/scenarios/LiveGame.h"

namespace scenario_testing {
namespace {

using testing_support::OnNextModal;

class RebuildDialogTest : public LiveGameTest {
 protected:
  RebuildDialogTest() { testing_support::TestApplication(); }
  ~RebuildDialogTest() override { CTavrixStatsReplay::SetRunner(nullptr); }

  // The rebuild through the dialog, `drive` acting on it once shown.
  void RebuildThroughDialog(const std::function<void(QDialog&)>& drive) {
    CTavrixDlgRebuildStats::Install();
    ClearLogs();
    bool shown = false;
    OnNextModal([&](QWidget* modal) {
      shown = true;
      drive(*qobject_cast<QDialog*>(modal));
    });
    m_mediator.RebuildComp(0);
    EXPECT_TRUE(shown);
  }
  static void Press(QDialog& dialog, const char* id, int times = 1) {
    for (int press = 0; press < times; ++press) QTest::mouseClick(dialog.findChild<QPushButton*>(id), Qt::LeftButton);
  }
  // One change message for the whole rebuild.
  void ExpectOneChange() {
    ASSERT_EQ(m_prompt->m_posted.size(), 1u);
    EXPECT_EQ(m_prompt->m_posted[0].wParam, 2048u);
  }
};

TEST_F(RebuildDialogTest, GoGivesTheStatisticsOfARebuildWithoutTheDialog) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  m_mediator.RebuildComp(1);
  const std::vector<std::string> rebuilt = StatisticsContents();
  int result = -1;
  RebuildThroughDialog([&](QDialog& dialog) {
    Press(dialog, "6222", 30);
    testing_support::SaveScreenshot(dialog, "RebuildDialogTest.GoGivesTheStatisticsOfARebuildWithoutTheDialog");
    Press(dialog, "6221");
    result = dialog.result();
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(StatisticsContents(), rebuilt);
  EXPECT_EQ(Differences(CreditedCells(), ExpectedCells()), "");
  ExpectOneChange();
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(RebuildDialogTest, TheAutomaticRebuildClosesTheDialogByItself) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  const std::vector<std::string> entered = StatisticsContents();
  CTavrixDlgRebuildStats::Install();
  ClearLogs();
  m_mediator.RebuildComp(1);
  EXPECT_EQ(StatisticsContents(), entered);
  ExpectOneChange();
  EXPECT_FALSE(QApplication::activeModalWidget());
}

// Escape after the goal was replayed: the goal's new GOALS row goes with
// the rollback, its old row comes back, and the play names it again.
TEST_F(RebuildDialogTest, EscapeAfterTheGoalLeavesTheGameAsItWas) {
  ASSERT_NO_FATAL_FAILURE(EnterGame());
  const std::vector<std::string> entered = StatisticsContents();
  const CVXSocSegment* goal = FindPlay(SOC_PLAY_GOAL, "H10");
  ASSERT_TRUE(goal);
  const uint32_t goalId = goal->GetGoalID();
  int throughGoal = 1;
  for (IQelLibEditableObject* node = m_document.GetRoot(); node != goal; node = node->GetNextObject()) ++throughGoal;
  RebuildThroughDialog([&](QDialog& dialog) {
    Press(dialog, "6222", throughGoal);
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  EXPECT_EQ(StatisticsContents(), entered);
  EXPECT_EQ(goal->GetGoalID(), goalId);
  EXPECT_EQ(Rows("SELECT GOALID FROM GOALS"), std::vector<std::string>{std::to_string(goalId)});
  EXPECT_EQ(FileTree(), LiveTree());
  ExpectOneChange();
}

}  // namespace
}  // namespace scenario_testing
