/*
 * Drives both dialogs with clicks and keys and checks what reaches the mediator: entering
 * starters, substituting, inserting a substitution before a play, and choosing what a period
 * deletion does to the plays. A run is set up in two steps: OnNextModal takes the clicks and
 * checks to make, and the call that opens the dialog comes after it. Controls are found by object
 * name, which is the dialog's control id as text, with "1" for OK and "2" for Cancel. Shape()
 * gives the plays as a string, so that one comparison shows whether a line-up was entered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/ui/dialogs/SocLcSubs.h"
#include "soccer/ui/dialogs/SocLineupDialogsQt.h"
#include "soccer/ui/dialogs/testing/SubstitutionDialogDriver.h"

namespace {

using namespace soc_dialogs_testing;
using soc_mediator_testing::SocMediatorTest;

class SocLineupDialogsTest : public SocMediatorTest {
 protected:
  // Qt widgets need an application object; it exists here before a test body opens a dialog.
  SocLineupDialogsTest() { testing_support::TestApplication(); }

  // A line-up of two a side in period 1 and in period 2, a foul in each.
  void TwoPeriods() {
    ASSERT_EQ(EnterBothStarters(2), 1);
    ASSERT_NE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600), nullptr);
    ASSERT_EQ(m_mediator.AddPeriod(new CVXSocPeriod(0)), 1);
    // Times run on across the periods: 2700 is 45:00, where the second line-up goes in, and the
    // foul at 3000 comes 300 seconds later.
    ASSERT_EQ(EnterBothStarters(2, 2700), 1);
    ASSERT_NE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 3000), nullptr);
  }

  CVXSocLineupDialogs m_lineupDialogs{m_mediator};
};

TEST_F(SocLineupDialogsTest, StartersEnteredThroughTheGrids) {
  testing_support::OnNextModal([&](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Starters");
    CVXSocLcSubs* visitor = VisitorGrid(dialog);
    CVXSocLcSubs* home = HomeGrid(dialog);
    ASSERT_TRUE(visitor && home);
    EXPECT_EQ(dialog->findChild<QLabel*>("1056")->text().toStdString(), Game()->GetTeamShortName(TTmID(m_visitor)));
    EXPECT_EQ(dialog->findChild<QLabel*>("1057")->text().toStdString(), Game()->GetTeamShortName(TTmID(m_home)));
    EXPECT_FALSE(dialog->findChild<QLineEdit*>("1100")->isEnabled());
    ASSERT_EQ(home->rowCount(), 11);
    for (int row = 0; row < 11; ++row) {
      EXPECT_EQ(GridText(home, row, 0), row ? "" : "G");
      EXPECT_EQ(GridText(home, row, 1), "");
      EXPECT_EQ(GridText(home, row, 2), "  -- None --  ");
    }

    // Digits typed on the jersey column: the third is ignored.
    ClickCell(home, 0, CVXSocLcSubs::kPositionColumn);
    // Row 0's position opens no editor, so the click only moves the focus there, and Right leads
    // to the jersey column with the grid still taking the keys.
    QTest::keyClick(home, Qt::Key_Right);
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) QTest::keyClick(home, key);
    EXPECT_EQ(GridText(home, 0, 1), "12");
    EXPECT_EQ(GridText(home, 0, 2), "  Player12");
    // A typed jersey finds its player, a chosen player fills the jersey.
    TypeJersey(home, 1, "5");
    EXPECT_EQ(GridText(home, 1, 2), "  Player5");
    // Jersey 5 belongs to m_homePlayers[4]; 11, 12 and 13 below sit at 10, 11 and 12 likewise.
    EXPECT_EQ(home->GetItemData(1), m_homePlayers[4]);
    Choose(home, 2, CVXSocLcSubs::kPlayerColumn, "Ann Keeper");
    EXPECT_EQ(GridText(home, 2, 1), "1");
    EXPECT_EQ(home->GetItemData(2), m_homeKeeper.GetAutoNumber());
    // A position from the choices.
    auto* positions = OpenEditor<QComboBox>(home, 2, CVXSocLcSubs::kPositionColumn);
    ASSERT_NE(positions, nullptr);
    EXPECT_EQ(positions->count(), 3);
    // Ended before Choose opens the next one, as the grid takes one editor at a time; with nothing
    // chosen the cell stays as it was.
    EndEditor(positions);
    Choose(home, 2, CVXSocLcSubs::kPositionColumn, "MF");
    EXPECT_EQ(GridText(home, 2, 0), "MF");

    for (int row = 0; row < 11; ++row) TypeJersey(visitor, row, std::to_string(row + 1));
    // Jerseys 12, 5 and 1 are taken by rows 0 to 2, so rows 3 to 10 get eight others, without a
    // duplicate.
    const char* const others[] = {"2", "3", "4", "6", "7", "8", "9", "10"};
    for (int row = 3; row < 11; ++row) TypeJersey(home, row, others[row - 3]);
    testing_support::SaveScreenshot(*dialog, "SocLineupDialogsTest.StartersEnteredThroughTheGrids");
    ClickOK(dialog);
  });
  EXPECT_EQ(m_lineupDialogs.RunSubstitutionDialog(Root()->GetHeadPeriod(), TTmID(), nullptr), platform::IDOK);
  EXPECT_EQ(m_lineupDialogs.GetLineupChanged(), 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_TRUE(m_mediator.HaveStarters());
  std::string lineup = " p12";
  for (int i = 1; i < 11; ++i) lineup += " p12";
  EXPECT_EQ(Shape(), "P1 E9" + lineup + " E8" + lineup);
  // The position comes from the row and not from the person: the keeper was put in row 2 as MF,
  // and jersey 12 in row 0 as G.
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homeKeeper.GetAutoNumber())), "MF");
  EXPECT_EQ(m_mediator.GetPlayerPosition(TPlrID(m_homePlayers[11])), "G");
}

TEST_F(SocLineupDialogsTest, SubstitutionsEnteredOnceTheRowsPassTheChecks) {
  ASSERT_EQ(EnterBothStarters(), 1);
  const std::string lineups = Shape();
  // Jersey 13 for jersey 11: refused before any play follows the line-ups.
  const auto substitute = [&](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Substitutions");
    CVXSocLcSubs* home = HomeGrid(dialog);
    ASSERT_NE(home, nullptr);
    // The grid opens with the line-up already on the field, so only the changed row has to be
    // typed.
    EXPECT_EQ(GridText(home, 0, 0) + " " + GridText(home, 0, 1) + " " + GridText(home, 0, 2), "G 1 Ann Keeper");
    EXPECT_EQ(GridText(home, 10, 1), "11");
    TypeJersey(home, 10, "13");
    EXPECT_EQ(home->GetItemData(10), m_homePlayers[12]);
    ClickOK(dialog);
  };
  testing_support::OnNextModal([&](QWidget* dialog) {
    substitute(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(m_prompt->Texts(),
              (std::vector<std::string>{"There cannot be a substitution event \ndirectly after the starters event.",
                                        "Cannot add substitution segment. Please contact Corvalen about this error."}));
  });
  EXPECT_EQ(m_lineupDialogs.RunSubstitutionDialog(Root()->GetHeadPeriod(), TTmID(), nullptr), platform::IDCANCEL);
  EXPECT_EQ(Shape(), lineups);

  // A foul now stands between the starters and the substitution, which lifts the first refusal.
  ASSERT_NE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 300), nullptr);
  m_prompt->Clear();
  testing_support::OnNextModal([&](QWidget* dialog) {
    Activate(dialog);
    CVXSocLcSubs* home = HomeGrid(dialog);
    ASSERT_NE(home, nullptr);
    // Jersey 11 is still in row 10, so it now stands in two rows.
    TypeJersey(home, 9, "11");
    ClickOK(dialog);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Cannot have a player start at multiple positions."});
    EXPECT_TRUE(dialog->isVisible());
    // Row 9 gets its own jersey back first; substitute then expects row 10 to show 11 still.
    TypeJersey(home, 9, "10");
    testing_support::SaveScreenshot(*dialog, "SocLineupDialogsTest.SubstitutionsEnteredOnceTheRowsPassTheChecks");
    substitute(dialog);
  });
  EXPECT_EQ(m_lineupDialogs.RunSubstitutionDialog(Root()->GetHeadPeriod(), TTmID(), nullptr), platform::IDOK);
  EXPECT_EQ(m_lineupDialogs.GetLineupChanged(), 1);
  EXPECT_EQ(Shape(), lineups + " E1 p5 E7 p6");
  EXPECT_TRUE(m_mediator.IsPlayerOnField(TPlrID(m_homePlayers[12])));
  EXPECT_FALSE(m_mediator.IsPlayerOnField(TPlrID(m_homePlayers[10])));
}

TEST_F(SocLineupDialogsTest, SubstitutionsInsertedBeforeAPlayTakeTheDialogsClock) {
  ASSERT_EQ(EnterBothStarters(), 1);
  ASSERT_NE(EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 300), nullptr);
  CVXSocSegment* later = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 1500);
  ASSERT_NE(later, nullptr);
  // Cuts the shape before the first foul, leaving the two line-ups.
  const std::string lineups = Shape().substr(0, Shape().find(" E1"));
  // InsertSubstitution opens the dialog through the mediator, so the real dialogs replace the
  // fixture's for this call and are swapped back after it.
  m_mediator.SetLineupDialogs(&m_lineupDialogs);
  testing_support::OnNextModal([&](QWidget* dialog) {
    Activate(dialog);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Substitutions");
    auto* clock = dialog->findChild<QLineEdit*>("1100");
    ASSERT_TRUE(clock && clock->isEnabled());
    clock->clear();
    QTest::keyClicks(clock, "30:00");
    CVXSocLcSubs* home = HomeGrid(dialog);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(GridText(home, 10, 1), "11");
    TypeJersey(home, 10, "13");
    ClickOK(dialog);
  });
  m_mediator.InsertSubstitution(later);
  m_mediator.SetLineupDialogs(&m_dialogs);
  EXPECT_EQ(m_lineupDialogs.GetLineupChanged(), 1);
  // The second foul follows the substitution, shown at 30:00 of 45:00.
  EXPECT_EQ(Shape(), lineups + " E1 p5 E7 p6 E1 p5");
  // The clock counts down, the stored time up: 45:00 less the 30:00 shown is 900 seconds, between
  // the fouls at 300 and 1500. The incoming player comes first.
  EXPECT_NE(LiveTree().find(platform::Format("play 6 23 [%u %u 0 0] 900", m_homePlayers[12], m_homePlayers[10])),
            std::string::npos)
      << LiveTree();
  EXPECT_EQ(FileTree(), LiveTree());
}

TEST_F(SocLineupDialogsTest, DeletePeriodOffersOnlyTheMovesThePeriodAllows) {
  TwoPeriods();
  struct Case {
    int period;
    const char* click;  // the radio button clicked before OK, or none
    bool previous, next;
    const char* checked;
    IVXSocLineupDialogs::eDeletePeriodChoice answer;
  };
  // Period 1 has no previous, so next is preselected, and the click overrides it with deletion.
  // Period 2 is the last, and OK without a click returns the preselected previous.
  const Case cases[] = {
      {1, "1060", false, true, "1062", IVXSocLineupDialogs::kDeletePlays},
      {2, nullptr, true, false, "1061", IVXSocLineupDialogs::kMoveToPrevious},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.period);
    CTavrixPeriod* period = Root()->GetHeadPeriod();
    if (test.period == 2) period = Root()->GetTailPeriod();
    // AskDeletePeriod takes no period; it reads the selected object.
    m_mediator.SetSelectedObject(period);
    testing_support::OnNextModal([&](QWidget* dialog) {
      EXPECT_EQ(dialog->findChild<QRadioButton*>("1061")->isEnabled(), test.previous);
      EXPECT_EQ(dialog->findChild<QRadioButton*>("1062")->isEnabled(), test.next);
      EXPECT_TRUE(dialog->findChild<QRadioButton*>("1060")->isEnabled());
      for (const char* radio : {"1060", "1061", "1062"})
        EXPECT_EQ(dialog->findChild<QRadioButton*>(radio)->isChecked(), std::string(radio) == test.checked) << radio;
      if (test.period == 1)
        testing_support::SaveScreenshot(*dialog, "SocLineupDialogsTest.DeletePeriodOffersOnlyTheMovesThePeriodAllows");
      if (test.click) {
        QTest::mouseClick(dialog->findChild<QRadioButton*>(test.click), Qt::LeftButton);
        // The preselected button has to clear as well, which SetChoice does, as the buttons do not
        // exclude each other.
        for (const char* radio : {"1060", "1061", "1062"})
          EXPECT_EQ(dialog->findChild<QRadioButton*>(radio)->isChecked(), std::string(radio) == test.click) << radio;
      }
      ClickOK(dialog);
    });
    EXPECT_EQ(m_lineupDialogs.AskDeletePeriod(), test.answer);
  }
  // Period 2 is still selected and has a preselected move, yet Cancel must win.
  testing_support::OnNextModal([](QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("2"), Qt::LeftButton);
  });
  EXPECT_EQ(m_lineupDialogs.AskDeletePeriod(), IVXSocLineupDialogs::kCancel);
}

}  // namespace
