/*
 * Works the goalie decision dialog with simulated mouse clicks and keys, then compares its return
 * code and the stored game with what is expected. Run queues the script and opens the dialog; the
 * script closes it, after which the test body reads the tables. The fixture's statistics supply
 * the names in the two goalie lists, and its period scores decide which boxes are on when no
 * decision is stored.
 */
#include "soccer/ui/goalie/SocDlgGameFinish.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace {

using Dialog = CVXSocDlgGameFinish;
using soc_mediator_testing::SocMediatorTest;
using testing_support::OnNextModal;

class SocDlgGameFinishTest : public SocMediatorTest {
 protected:
  SocDlgGameFinishTest() {
    testing_support::TestApplication();
    // Goalkeeping statistics of the game: two home goalies, one guest.
    m_backup = AddPlayer(m_home, "0", "Backup", "Cy").GetAutoNumber();
    // Gives each goalie a row for period 1. The tests later read WIN and LOSS from the same
    // period.
    for (uint32_t keeper : {m_homeKeeper.GetAutoNumber(), m_backup, m_visitorKeeper.GetAutoNumber()})
      Execute(platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, SV) VALUES (%u, %u, 1, 2)", keeper,
                               m_comp));
    AddPeriod(m_comp, m_home, 1, 0);
    // With 0 for the home team and 2 for the visitors, an undecided game opens as a guest win.
    AddPeriod(m_comp, m_visitor, 1, 2);
  }

  template <typename T>
  static T* Control(QWidget* dialog, int id) {
    // Finds a control by its number and its type together; a control of another type counts as
    // missing and is reported with its id.
    T* control = dialog->findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  // QAbstractButton is the common base of push buttons and check boxes, so one helper clicks both.
  static void Click(QWidget* dialog, int id) { QTest::mouseClick(Control<QAbstractButton>(dialog, id), Qt::LeftButton); }
  // Moves the list's selection down `steps` entries with the keyboard.
  static void ChooseDown(QWidget* dialog, int id, int steps) {
    auto* list = Control<QComboBox>(dialog, id);
    list->setFocus();
    // From a list without selection the first key lands on entry 0, so two steps reach entry 1.
    for (int i = 0; i < steps; ++i) QTest::keyClick(list, Qt::Key_Down);
  }
  static void Type(QWidget* dialog, int id, const char* text) {
    auto* field = Control<QLineEdit>(dialog, id);
    field->setFocus();
    // Selects the old text so that the keys replace it rather than add to it.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // The six boxes, home W L T then guest W L T, as "100010".
  static std::string Pattern(QWidget* dialog) {
    std::string pattern;
    for (int id : {Dialog::IDC_HOME_WIN, Dialog::IDC_HOME_LOSS, Dialog::IDC_HOME_TIE, Dialog::IDC_GUEST_WIN,
                   Dialog::IDC_GUEST_LOSS, Dialog::IDC_GUEST_TIE})
      pattern += Control<QCheckBox>(dialog, id)->isChecked() ? "1" : "0";
    return pattern;
  }
  static std::vector<std::string> Entries(QWidget* dialog, int id) {
    std::vector<std::string> entries;
    auto* list = Control<QComboBox>(dialog, id);
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->itemText(i).toStdString());
    return entries;
  }
  static bool SaveEnabled(QWidget* dialog) { return Control<QPushButton>(dialog, Dialog::IDC_SAVE)->isEnabled(); }
  // Runs the dialog with the script acting on it.
  static int Run(const std::function<void(QWidget*)>& script) {
    // Has to come before the dialog opens, because the next call does not return until the dialog
    // is closed.
    OnNextModal(script);
    return RunGoalieDecisionDialog();
  }

  uint32_t m_backup = 0;
};

TEST_F(SocDlgGameFinishTest, ChoosingBothGoaliesAndSavingAHomeWin) {
  const int result = Run([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Goalie Decision");
    // The backup, number 0, stands before the keeper, number 1, though the fixture entered the
    // keeper first.
    EXPECT_EQ(Entries(dialog, Dialog::IDC_HOME_GOALIE), (std::vector<std::string>{" 0 Backup, Cy", " 1 Keeper, Ann"}));
    EXPECT_EQ(Entries(dialog, Dialog::IDC_GUEST_GOALIE), std::vector<std::string>{" 1 Goalie, Bea"});
    EXPECT_EQ(Pattern(dialog), "010100") << "the guest leads 2-0";
    EXPECT_FALSE(SaveEnabled(dialog));
    // Two steps from no selection choose Keeper, Ann, the second entry.
    ChooseDown(dialog, Dialog::IDC_HOME_GOALIE, 2);
    EXPECT_FALSE(SaveEnabled(dialog)) << "no guest goalie yet";
    ChooseDown(dialog, Dialog::IDC_GUEST_GOALIE, 1);
    EXPECT_TRUE(SaveEnabled(dialog));

    // A guest loss is a home win, so the click turns on home W and guest L and clears the other
    // four boxes.
    Click(dialog, Dialog::IDC_GUEST_LOSS);
    EXPECT_EQ(Pattern(dialog), "100010");
    Click(dialog, Dialog::IDC_HOME_WIN);
    EXPECT_EQ(Pattern(dialog), "100010") << "a box that is on stays on";
    Click(dialog, Dialog::IDC_GUEST_TIE);
    EXPECT_EQ(Pattern(dialog), "001001");
    Click(dialog, Dialog::IDC_HOME_LOSS);
    EXPECT_EQ(Pattern(dialog), "010100");
    Click(dialog, Dialog::IDC_HOME_WIN);
    // The blanks around the record must be gone in the table, and a record of blanks alone must be
    // stored as empty text.
    Type(dialog, Dialog::IDC_HOME_RECORD, " 7-2-1 ");
    Type(dialog, Dialog::IDC_GUEST_RECORD, "   ");
    testing_support::SaveScreenshot(*dialog, "SocDlgGameFinishTest.ChoosingBothGoaliesAndSavingAHomeWin");
    Click(dialog, Dialog::IDC_SAVE);
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_EQ(result, platform::IDOK);
  EXPECT_EQ(Stored(m_comp, "GOALIEDECISION"), "H");
  EXPECT_EQ(Stored(m_comp, "HOMEGOALIEID"), std::to_string(m_homeKeeper.GetAutoNumber()));
  EXPECT_EQ(Stored(m_comp, "GUESTGOALIEID"), std::to_string(m_visitorKeeper.GetAutoNumber()));
  EXPECT_EQ(Stored(m_comp, "HOMEGOALIERECORD"), "7-2-1");
  EXPECT_EQ(Stored(m_comp, "GUESTGOALIERECORD"), "");
  // Saving also credits the chosen goalies in SEASON: a win for the home keeper and a loss for the
  // guest. The backup, who was not chosen, stays without a win.
  EXPECT_EQ(Cell(m_homeKeeper.GetAutoNumber(), "WIN", 1), "1");
  EXPECT_EQ(Cell(m_visitorKeeper.GetAutoNumber(), "LOSS", 1), "1");
  EXPECT_EQ(Cell(m_backup, "WIN", 1), "0");
}

TEST_F(SocDlgGameFinishTest, AStoredDecisionIsShownAndSaveIsOnWhenBothGoaliesAreStored) {
  // A stored tie against a score of 0 to 2 shows that the stored decision goes before the score.
  SetGoalieDecision(m_backup, m_visitorKeeper.GetAutoNumber(), "T");
  CVXSocCompRec competition(m_comp);
  // The row is read before it is changed, so SetRecord writes the decision stored above back with
  // it.
  ASSERT_EQ(competition.GetRecord(), 1);
  competition.m_sHomeGoalieRecord = "3-3-3";
  ASSERT_EQ(competition.SetRecord(), 1);
  Run([&](QWidget* dialog) {
    testing_support::SaveScreenshot(*dialog, "SocDlgGameFinishTest.AStoredDecisionIsShownAndSaveIsOnWhenBothGoaliesAreStored");
    EXPECT_EQ(Pattern(dialog), "001001") << "the stored tie, whatever the score";
    EXPECT_TRUE(SaveEnabled(dialog));
    EXPECT_EQ(Control<QComboBox>(dialog, Dialog::IDC_HOME_GOALIE)->currentText().toStdString(), " 0 Backup, Cy");
    EXPECT_EQ(Control<QLineEdit>(dialog, Dialog::IDC_HOME_RECORD)->text().toStdString(), "3-3-3");
    EXPECT_EQ(Control<QLineEdit>(dialog, Dialog::IDC_GUEST_RECORD)->text().toStdString(), "");
    Click(dialog, Dialog::IDC_CANCEL);
  });
}

TEST_F(SocDlgGameFinishTest, CancelEscapeAndEnterWriteNothing) {
  // Both goalies are stored but the decision is blank, so Save is on when each case opens and a
  // wrongly triggered save would have goalies to write.
  SetGoalieDecision(m_homeKeeper.GetAutoNumber(), m_visitorKeeper.GetAutoNumber(), " ");
  const std::string before = Stored(m_comp, "GOALIEDECISION");
  const std::string record = Stored(m_comp, "HOMEGOALIERECORD");
  // Each case pairs a way of closing with the result it must give. Enter differs from the other
  // two in its result, IDOK, but not in what it writes.
  struct Case {
    const char* what;
    std::function<void(QWidget*)> close;
    int result;
  } const cases[] = {
      {"Cancel", [](QWidget* dialog) { Click(dialog, Dialog::IDC_CANCEL); }, platform::IDCANCEL},
      {"Escape",
       [](QWidget* dialog) { QTest::keyClick(Control<QLineEdit>(dialog, Dialog::IDC_HOME_RECORD), Qt::Key_Escape); },
       platform::IDCANCEL},
      {"Enter in a record",
       [](QWidget* dialog) {
         // An edited record makes the Enter case stricter: the new text must not reach the table
         // although the dialog ends with IDOK.
         Type(dialog, Dialog::IDC_HOME_RECORD, "9-9-9");
         QTest::keyClick(Control<QLineEdit>(dialog, Dialog::IDC_HOME_RECORD), Qt::Key_Return);
       },
       platform::IDOK},
  };
  for (const Case& c : cases) {
    const int result = Run([&](QWidget* dialog) {
      // Leaves an unsaved change in each case. Had it been written, the decision or the keeper's
      // WIN below would differ.
      Click(dialog, Dialog::IDC_HOME_WIN);
      testing_support::SaveScreenshot(*dialog, "SocDlgGameFinishTest.CancelEscapeAndEnterWriteNothing");
      c.close(dialog);
      EXPECT_FALSE(dialog->isVisible()) << c.what;
    });
    EXPECT_EQ(result, c.result) << c.what;
    // The cases share one game, so each also starts from the values the case before it had to
    // leave alone.
    EXPECT_EQ(Stored(m_comp, "GOALIEDECISION"), before) << c.what;
    EXPECT_EQ(Stored(m_comp, "HOMEGOALIERECORD"), record) << c.what;
    EXPECT_EQ(Cell(m_homeKeeper.GetAutoNumber(), "WIN", 1), "0") << c.what;
  }
}

}  // namespace
