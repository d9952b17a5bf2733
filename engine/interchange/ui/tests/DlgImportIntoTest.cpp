/*
 * Drives the import-into dialog against a real season database: the fixture builds four candidate
 * games and a complete fifth one standing for the import, then the tests check the particulars
 * text and the answer the dialog gives. A test passes Run an action that plays the user while the
 * modal dialog is up, and gets back 0 for a new competition or the number of the chosen game.
 * Prompts are read back from the recorder after the dialog has closed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/interchange/ui/DlgImportInto.h"
#include "engine/interchange/ui/DlgImportIntoInfo.h"
#include "engine/interchange/ui/tests/DialogDriving.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using interchange_ui_testing::Click;
using testing_support::FindControl;

// Two teams "VIS" at "HOM" and four games of theirs; the fifth, imported, is
// COMPID 5, started at 7:30 PM with periods of 1-0 and 1-1 (visitor-home).
class DlgImportIntoTest : public activecomp_testing::ActiveCompTest {
 protected:
  DlgImportIntoTest() {
    testing_support::TestApplication();
    // The abbreviations are set before any text is built, because the expected score line names
    // the teams by them.
    RunSql(SeasonFile(kSeason), platform::Format("UPDATE TEAMS SET ABBREV='HOM' WHERE TMID=%u;"
                                                 "UPDATE TEAMS SET ABBREV='VIS' WHERE TMID=%u;",
                                                 m_home, m_visitor));
    // The candidates are added before the imported game, so they take the numbers 1 to 4 and it
    // becomes 5, which the expected "Local 5" relies on.
    for (int i = 0; i < 4; ++i) m_candidates.push_back(AddGame(CS_INCOMPLETE, EM_BOX_GAME_TOTALS));
    m_imported = AddGame(CS_COMPLETE);
    // 30 December 1899 is day zero of an OLE date, so this value carries a time of day only.
    m_imported.SetStartTime(platform::COleDateTime(1899, 12, 30, 19, 30, 0));
    EXPECT_EQ(m_imported.SetRecord(), 1);
    const uint32_t id = m_imported.GetAutoNumber();
    // The last two arguments are the period and the goals: the visitor gets 1 + 1 = 2 and the home
    // team 0 + 1 = 1, hence "VIS 2  HOM 1".
    AddPeriod(id, m_visitor, 1, 1);
    AddPeriod(id, m_home, 1, 0);
    AddPeriod(id, m_visitor, 2, 1);
    AddPeriod(id, m_home, 2, 1);
  }

  // Runs the dialog over the candidates with the action and answers its result.
  uint32_t Run(const std::function<void(QWidget&)>& action) {
    CTavrixDlgImportInto dialog;
    dialog.SetCompetitions(m_imported, m_candidates);
    // The action is registered first because DoModal does not return until the dialog closes. It
    // must therefore end with a click that closes the dialog with OK.
    testing_support::OnNextModal([&](QWidget* shown) { action(*shown); });
    EXPECT_EQ(dialog.DoModal(), platform::IDOK);
    return dialog.GetResultAddNewImportInto();
  }

  static void Choose(QWidget& dialog, int row) {
    FindControl<QListWidget>(dialog, "ImportIntoList")->item(row)->setSelected(true);
  }

  CTavrixDBCompRec m_imported;
  std::vector<CTavrixDBCompRec> m_candidates;
};

TEST_F(DlgImportIntoTest, ParticularsGiveStartTimeScoreAndIds) {
  ASSERT_EQ(m_imported.GetAutoNumber(), 5u);
  EXPECT_EQ(FormatCompInfoString(m_imported), "Start Time: 07:30 PM\nVIS 2  HOM 1\nComp Id: Local 5, League 0\n");
  // With this status the score line gives way to a sentence, although the periods are still
  // stored.
  m_imported.SetStatus(CS_NOT_STARTED);
  m_imported.SetLeagueID(4711);
  ASSERT_EQ(m_imported.SetRecord(), 1);
  EXPECT_EQ(FormatCompInfoString(m_imported),
            "Start Time: 07:30 PM\nNo Score.  Competition not started.\nComp Id: Local 5, League 4711\n");
}

TEST_F(DlgImportIntoTest, OnlyItsButtonsCloseIt) {
  QString info;
  int rows = 0;
  bool openAfterKeys = false;
  const uint32_t result = Run([&](QWidget& dialog) {
    info = FindControl<QLabel>(dialog, "Competition Info")->text();
    rows = FindControl<QListWidget>(dialog, "ImportIntoList")->count();
    testing_support::SaveScreenshot(dialog, "DlgImportIntoTest.OnlyItsButtonsCloseIt");
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.close();
    // Read after Escape, Return and a close request, so one flag covers the three attempts.
    openAfterKeys = dialog.isVisible();
    Click(dialog, "Import New Competition");
  });
  EXPECT_TRUE(openAfterKeys);
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(info, "Imported Competition Info:\nStart Time: 07:30 PM\nVIS 2  HOM 1\nComp Id: Local 5, League 0\n");
}

TEST_F(DlgImportIntoTest, ExistingNeedsAChosenGameThatIsNotOpen) {
  // Row 1 of the list is made the open game, so choosing it below has to be refused.
  ASSERT_EQ(Game()->OpenComp(kSeason, m_candidates[1].GetAutoNumber(), 1), 1);
  // Holds two entries, one after each refused click; the third click, on row 2, closes the dialog
  // and is judged by the result.
  std::vector<bool> open;
  const uint32_t result = Run([&](QWidget& dialog) {
    Click(dialog, "Import Into Existing");
    open.push_back(dialog.isVisible());
    Choose(dialog, 1);
    Click(dialog, "Import Into Existing");
    open.push_back(dialog.isVisible());
    Choose(dialog, 2);
    Click(dialog, "Import Into Existing");
  });
  EXPECT_EQ(open, (std::vector<bool>{true, true}));
  EXPECT_EQ(result, m_candidates[2].GetAutoNumber());
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"You must select the competition to Import Into when choosing this option.",
                                      "You have selected a competition that is currently open.  Please select a "
                                      "competition that is not open or choose Import New."}));
}

}  // namespace
