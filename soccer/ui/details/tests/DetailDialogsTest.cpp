/*
 * Runs the card, scoring and shootout dialogs modally and works them with real clicks and keys,
 * then checks the result code and the season's tables. RunWith registers the action before it
 * opens the dialog, and the action runs while the dialog is up, so checks inside it see the state
 * before OK and checks after it see what was stored. Controls are found by numeric id and cells by
 * row and column, so a changed id or column order breaks these tests.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "engine/database/records/ChangeCodes.h"
#include "platform/text/Text.h"
#include "soccer/ui/details/DetailDialogs.h"
#include "soccer/ui/details/tests/DetailDialogDriver.h"
#include "soccer/ui/details/testing/DetailsFixture.h"

namespace {

using namespace details_testing;
using platform::Format;
// Compared as a whole with the cell texts, so the blanks on both sides count.
constexpr const char* kNone = "  -- None --  ";
constexpr const char* kSelectFirst = "Please select an item in the list then click the Delete button.";

// Adds the running of a modal dialog to the fixture's open game. The game, the players and the
// recorded messages come from the base class.
class DetailDialogsTest : public DetailsTest {
 protected:
  // Qt needs its application object before the first widget is made, so it is ensured before any
  // test body runs.
  DetailDialogsTest() { testing_support::TestApplication(); }

  // Runs the dialog with the action on it once it shows; its result.
  template <typename Run>
  int RunWith(Run run, int editable, const std::function<void(QWidget*)>& action) {
    // Must be set before the dialog runs, because the call below doesn't return until the dialog
    // has closed. The action is captured by copy and so stays valid for as long as the callback
    // does.
    testing_support::OnNextModal([action](QWidget* dialog) {
      Activate(dialog);
      action(dialog);
    });
    return run(nullptr, editable);
  }
  // The picture is named after the running test, so a second one in the same test would have the
  // same name.
  static void Screenshot(QWidget* dialog) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    testing_support::SaveScreenshot(*dialog, std::string(test->test_suite_name()) + "." + test->name());
  }
};

TEST_F(DetailDialogsTest, CardsAreEnteredInTheGridAndStoredByOK) {
  StoreCard(m_visitorBack, 1, "10:00");
  const int result = RunWith(RunCardsDialog, 1, [this](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Add, Edit and Delete Red/Yellow Cards");
    CQLGridListCtrl* grid = DetailGrid(dialog, 1539);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetColumnHeading(3), "Player");
    EXPECT_EQ(Button(dialog, 1)->toolTip().toStdString(), "Save changes made to the database and close dialog.");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"1", "Yellow", "ABC", " 4 Lund", "1", "10:00", ""}));

    // No cell has been clicked yet, so nothing is selected and Delete only shows its message.
    Click(dialog, 1540);
    EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kSelectFirst}));

    Click(dialog, 1016);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"2", "Yellow", "ABC", kNone, "0", "00:00", ""}));
    EXPECT_FALSE(AnyEditorOpen(grid)) << "no editor opens on Add";
    // Column 2 is the team. With none chosen, a click on Type or Player must open nothing,
    // although the new row began with the visitor.
    Choose(grid, 1, 2, kNone);
    EXPECT_EQ(OpenEditor<QComboBox>(grid, 1, 1), nullptr) << "Type waits for a team";
    EXPECT_EQ(OpenEditor<QComboBox>(grid, 1, 3), nullptr) << "Player waits for a team";

    // The team comes first, since Type and Player open only with one, and choosing another team
    // later would clear the player.
    Choose(grid, 1, 2, "XYZ");
    Choose(grid, 1, 1, "Red");
    Choose(grid, 1, 3, " 7 Oneil");
    auto* periods = OpenEditor<QComboBox>(grid, 1, 4);
    ASSERT_NE(periods, nullptr);
    EXPECT_TRUE(AnyEditorOpen(grid));
    EXPECT_EQ(periods->count(), 4);
    // A new card has period 0 and the list offers four real periods, so nothing is preselected.
    // Index 2 is "OT 1", which is stored as 3.
    EXPECT_EQ(periods->currentIndex(), -1) << "period 0 matches no entry";
    periods->setCurrentIndex(2);
    EndEditor(periods);
    Type(grid, 1, 5, "5:3");
    // Row 0 already belongs to "ABC", so choosing it again must not clear Lund.
    Choose(grid, 0, 2, "ABC");
    EXPECT_EQ(grid->GetItemText(0, 3), " 4 Lund") << "the same team keeps the player";
    EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"2", "Red", "XYZ", " 7 Oneil", "OT 1", "05:03", ""}));
    Screenshot(dialog);
    Click(dialog, 1);
  });
  EXPECT_EQ(result, platform::IDOK);
  EXPECT_EQ(Rows("SELECT PLRID, CARDTYPE, PERIOD, CARDTIME FROM CARDS ORDER BY CARDID"),
            (std::vector<std::string>{Format("%u|0|1|10:00", m_visitorBack), Format("%u|1|3|05:03", m_homeScorer)}));
  // OK writes both cards, the new one and the stored one whose values didn't change, and each
  // posts a code.
  EXPECT_EQ(PostedCodes(), (std::vector<uintptr_t>{kChangeSingleStat, kChangeSingleStat}));
}

TEST_F(DetailDialogsTest, ACardDeletedStaysDeletedAfterCancelAndEditsAreDropped) {
  StoreCard(m_visitorBack, 1, "10:00");
  StoreCard(m_homeKeeper, 2, "60:00");
  const int result = RunWith(RunCardsDialog, 1, [this](QWidget* dialog) {
    CQLGridListCtrl* grid = DetailGrid(dialog, 1539);
    ASSERT_EQ(grid->rowCount(), 2);
    // This edit is never confirmed: Cancel drops it, and the keeper's card must still have type 0
    // at the end.
    Choose(grid, 1, 1, "Red");
    // The click selects row 0 for Delete. Column 0 is the row number, which has no editor.
    ClickCell(grid, 0, 0);
    Click(dialog, 1540);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->GetItemText(0, 0), "2") << "numbers stay";
    EXPECT_TRUE(m_prompt->m_boxes.empty()) << "no confirmation";
    // Queried while the dialog is still open, to show that the deletion doesn't wait for OK.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM CARDS"), (std::vector<std::string>{"1"}));
    Click(dialog, 1016);
    // The remaining card keeps its "2" and the new one is numbered by the row count plus 1, so two
    // rows read "2" here.
    EXPECT_EQ(grid->GetItemText(1, 0), "2");
    Click(dialog, 2);
  });
  EXPECT_EQ(result, platform::IDCANCEL);
  EXPECT_EQ(Rows("SELECT PLRID, CARDTYPE FROM CARDS"), (std::vector<std::string>{Format("%u|0", m_homeKeeper)}));
}

TEST_F(DetailDialogsTest, AReadOnlyDialogDisablesAddAndDeleteAndOpensNoCell) {
  StoreCard(m_visitorBack, 1, "10:00", 1);
  RunWith(RunCardsDialog, 0, [](QWidget* dialog) {
    EXPECT_FALSE(Button(dialog, 1016)->isEnabled());
    EXPECT_FALSE(Button(dialog, 1540)->isEnabled());
    // Read-only takes away Add and Delete, but the dialog can still be closed with OK.
    EXPECT_TRUE(Button(dialog, 1)->isEnabled());
    CQLGridListCtrl* grid = DetailGrid(dialog, 1539);
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
      ClickCell(grid, 0, column);
      EXPECT_FALSE(AnyEditorOpen(grid)) << "column " << column;
    }
  });
}

TEST_F(DetailDialogsTest, GoalsAreDeletedAfterTheQuestionAndStoredByOK) {
  StoreGoal(m_visitorScorer, 0, 1, " 12:00");
  const int result = RunWith(RunScoringDialog, 1, [this](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Scoring Summary");
    // Without a Cancel button, Escape is the way to leave without storing, as a later test does.
    EXPECT_EQ(Button(dialog, 2), nullptr) << "no Cancel";
    EXPECT_EQ(Button(dialog, 1020)->text().toStdString(), "&Delete");
    CQLGridListCtrl* grid = DetailGrid(dialog, 1018);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"1", " 12:00", "1", "ABC", " 9 Diaz", kNone, kNone, ""}));

    Click(dialog, 1019);
    EXPECT_EQ(RowTexts(grid, 1), (std::vector<std::string>{"2", "00:00", "0", "ABC", kNone, kNone, kNone, ""}));
    // Team before scorer and assists, because a change of team clears all three.
    Choose(grid, 1, 3, "XYZ");
    Choose(grid, 1, 4, " 7 Oneil");
    Choose(grid, 1, 5, " 1 Berg");
    Choose(grid, 1, 2, "2");
    // The typed "88:1" gets its missing digit in front and is stored as "88:01".
    Type(grid, 1, 1, "88:1");
    Type(grid, 1, 7, "volley");
    Screenshot(dialog);

    ClickCell(grid, 0, 0);
    // The reply must be set before the click, as the question comes up during it. After No the row
    // stays selected, so the second click asks about the same goal.
    m_prompt->Answer(platform::IDNO);
    Click(dialog, 1020);
    EXPECT_EQ(grid->rowCount(), 2) << "No changes nothing";
    m_prompt->Answer(platform::IDYES);
    Click(dialog, 1020);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Are you sure you want to delete this goal?",
                                                           "Are you sure you want to delete this goal?"}));
    EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONQUESTION);
    // The goal added above is still only in the grid, so the table is empty until OK.
    EXPECT_TRUE(Rows("SELECT * FROM GOALS").empty()) << "deleted at once";
    Click(dialog, 1);
  });
  EXPECT_EQ(result, platform::IDOK);
  EXPECT_EQ(Rows("SELECT PLRID, ASST1ID, ASST2ID, PERIOD, TRIM(GOALTIME), GOALDESC FROM GOALS"),
            (std::vector<std::string>{Format("%u|%u|0|2|88:01|volley", m_homeScorer, m_homeKeeper)}));
}

TEST_F(DetailDialogsTest, AGoalDeletedThenEscapeStaysDeleted) {
  StoreGoal(m_visitorScorer, 0, 1, " 12:00");
  const int result = RunWith(RunScoringDialog, 1, [this](QWidget* dialog) {
    CQLGridListCtrl* grid = DetailGrid(dialog, 1018);
    ClickCell(grid, 0, 0);
    m_prompt->Answer(platform::IDYES);
    Click(dialog, 1020);
    // The key goes to the grid with no cell editor open, so it reaches the dialog and closes it as
    // cancelled. The deletion was already written and stays.
    QTest::keyClick(grid, Qt::Key_Escape);
  });
  EXPECT_EQ(result, platform::IDCANCEL);
  EXPECT_TRUE(Rows("SELECT * FROM GOALS").empty());
}

TEST_F(DetailDialogsTest, ShootoutKicksAreEnteredAndNumbered) {
  const int result = RunWith(RunShootoutDialog, 1, [](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Shootout");
    CQLGridListCtrl* grid = DetailGrid(dialog, 1101);
    ASSERT_NE(grid, nullptr);
    for (int kick = 0; kick < 3; ++kick) {
      Click(dialog, 5);
      EXPECT_EQ(RowTexts(grid, kick), (std::vector<std::string>{kNone, kNone, kNone}));
    }
    auto* players = OpenEditor<QComboBox>(grid, 0, 1);
    // The cards dialog keeps Player shut without a team; here it opens, but with an empty list.
    // The edit is ended before the team is chosen.
    ASSERT_NE(players, nullptr) << "the player opens without a team";
    EXPECT_EQ(players->count(), 0);
    EndEditor(players);
    Choose(grid, 0, 0, "ABC");
    Choose(grid, 0, 1, " 9 Diaz");
    Choose(grid, 0, 2, "Made");
    Choose(grid, 1, 0, "XYZ");
    Choose(grid, 1, 1, " 7 Oneil");
    Choose(grid, 1, 2, "Missed");
    Choose(grid, 2, 0, "ABC");
    Choose(grid, 2, 1, " 4 Lund");
    Screenshot(dialog);
    Click(dialog, 1103);
  });
  EXPECT_EQ(result, platform::IDOK);
  // "Made" is stored as 2 and "Missed" as 1, and the third kick, left without a result, as 0. The
  // orders follow the rows.
  EXPECT_EQ(Rows("SELECT ORD, PLRID, RESULT FROM SHOOTOUT ORDER BY ORD"),
            (std::vector<std::string>{Format("1|%u|2", m_visitorScorer), Format("2|%u|1", m_homeScorer),
                                      Format("3|%u|0", m_visitorBack)}));

  // The second run starts from the stored kicks and covers a deletion, an addition and a cleared
  // kicker in one go.
  RunWith(RunShootoutDialog, 1, [](QWidget* dialog) {
    CQLGridListCtrl* grid = DetailGrid(dialog, 1101);
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(RowTexts(grid, 2), (std::vector<std::string>{"ABC", " 4 Lund", kNone}));
    auto* results = OpenEditor<QComboBox>(grid, 1, 2);
    ASSERT_NE(results, nullptr);
    // Escape ends the cell's editor only and the dialog stays open. The click that opened it also
    // selected row 1, so Delete takes the second kick.
    EndEditor(results, Qt::Key_Escape);
    Click(dialog, 7);
    ASSERT_EQ(grid->rowCount(), 2);
    Click(dialog, 5);
    Choose(grid, 2, 0, "XYZ");
    Choose(grid, 2, 1, " 1 Berg");
    Choose(grid, 0, 0, "XYZ");
    EXPECT_EQ(grid->GetItemText(0, 1), kNone);
    Click(dialog, 1103);
  });
  // Kick 1 keeps its order and its result 2 though its kicker is gone. The new kick gets 3 + 1 =
  // 4, and the order 2 of the deleted one stays unused.
  EXPECT_EQ(Rows("SELECT ORD, PLRID, RESULT FROM SHOOTOUT ORDER BY ORD"),
            (std::vector<std::string>{"1|0|2", Format("3|%u|0", m_visitorBack), Format("4|%u|0", m_homeKeeper)}));
}

TEST_F(DetailDialogsTest, AShootoutOfAFinishedGameIsReadOnly) {
  // Written straight to the table, so that the read-only dialog has a kick to show.
  Sql(Format("INSERT INTO SHOOTOUT (COMPID, ORD, PLRID, RESULT) VALUES (%u, 1, %u, 2);", m_comp, m_homeScorer));
  RunWith(RunShootoutDialog, 0, [](QWidget* dialog) {
    EXPECT_FALSE(Button(dialog, 5)->isEnabled());
    EXPECT_FALSE(Button(dialog, 7)->isEnabled());
    EXPECT_TRUE(Button(dialog, 1103)->isEnabled());
    EXPECT_TRUE(Button(dialog, 1102)->isEnabled());
    CQLGridListCtrl* grid = DetailGrid(dialog, 1101);
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"XYZ", " 7 Oneil", "Made"}));
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
      ClickCell(grid, 0, column);
      EXPECT_FALSE(AnyEditorOpen(grid)) << "column " << column;
    }
  });
}

TEST_F(DetailDialogsTest, ASeasonWithoutTheShootoutTableShowsTheUpdateMessageAndCancels) {
  GTavrixSeasonDBClient::CloseSeason();
  Sql("DROP TABLE SHOOTOUT;");
  OpenSeason(kSeason);
  // Called directly instead of through RunWith: the expected outcome is a message and IDCANCEL,
  // with no dialog to act on.
  EXPECT_EQ(RunShootoutDialog(nullptr, 1), platform::IDCANCEL);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"New database installation detected.\nPlease go to Configure | Season and System "
                                      "Preferences. \nChoose a season then click the Update button."}));
}

}  // namespace
