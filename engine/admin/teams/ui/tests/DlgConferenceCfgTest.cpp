/*
 * Drives the conference editor with clicks and keystrokes and compares its controls with what is
 * stored. Each test opens the window on a season of three teams, acts on it, then reads the
 * conferences back through CTavrixConference instead of trusting the window. Answers to questions
 * are queued in the scripted prompt before the click that raises them, because the question is
 * asked and answered inside that click. The texts the prompt recorded show which questions came
 * up, and that no others did.
 */
#include "engine/admin/teams/ui/DlgConferenceCfg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/admin/teams/ui/tests/AdminDialogFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ChooseComboEntry;
using admin_ui_testing::ClickRow;
using admin_ui_testing::Find;
using Dlg = CTavrixDlgConferenceCfg;

class DlgConferenceCfgTest : public admin_ui_testing::AdminDialogTest {
 protected:
  DlgConferenceCfgTest() {
    AddTeam("AAA");
    AddTeam("BBB");
    AddTeam("CCC");
  }

  // The dialog shown with the season chosen.
  void Open(Dlg& dialog) {
    // The season is chosen after the window shows, through the combo box, so the tests also pass
    // through the window's own handling of a season change.
    dialog.show();
    ChooseComboEntry(Find<QComboBox>(dialog, Dlg::kSeasonCombo), kSeason);
  }
  static void Click(Dlg& dialog, int id) { QTest::mouseClick(Find<QPushButton>(dialog, id), Qt::LeftButton); }
  static QListWidget* List(Dlg& dialog, int id) { return Find<QListWidget>(dialog, id); }
  static std::vector<CTavrixConference> Stored(const std::string& season = kSeason) {
    std::vector<CTavrixConference> conferences;
    CTavrixConference::GetArray(conferences, season);
    return conferences;
  }
  static std::string File() { return testing_support::ReadFile(CTavrixConference::GetConfIniFileName(kSeason)); }
  // The ID starts at 0, which the tests take as no default import conference.
  static uint32_t DefaultImport() {
    uint32_t id = 0;
    CTavrixConference::GetDefaultImport(kSeason, &id);
    return id;
  }
};

TEST_F(DlgConferenceCfgTest, AddNewTwiceGivesTwoConferencesAndSaveStoresTheSelectedTeams) {
  Dlg dialog;
  Open(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Configure Conferences");
  Click(dialog, Dlg::kAddNew);
  Click(dialog, Dlg::kAddNew);
  std::vector<CTavrixConference> stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  for (const CTavrixConference& conference : stored) {
    EXPECT_EQ(conference.GetConfName(), "Add New Conference");
    EXPECT_EQ(conference.GetConfPrintName(), "New Conf");
  }
  // Both conferences carry the same default names, so only the ID tells them apart.
  EXPECT_NE(stored[0].GetConfID(), stored[1].GetConfID());
  EXPECT_EQ(Find<QLineEdit>(dialog, Dlg::kIdentifierEdit)->text(), "Add New Conference");
  // The name is selected, so the first key typed replaces it.
  EXPECT_TRUE(Find<QLineEdit>(dialog, Dlg::kIdentifierEdit)->hasSelectedText());

  QListWidget* teams = List(dialog, Dlg::kTeamList);
  ASSERT_EQ(teams->count(), 3);
  ClickRow(teams, 0);
  // A plain click without Ctrl adds to the selection here: rows 0 and 2 both stay selected, which
  // gives the 2 in the label.
  ClickRow(teams, 2);
  EXPECT_EQ(Find<QLabel>(dialog, Dlg::kTeamsLabel)->text(), "Conference Teams Selected 2");
  Click(dialog, Dlg::kSave);
  EXPECT_TRUE(m_prompt->Texts().empty()) << "Save stores unasked";
  stored = Stored();
  // The conference added last is the one being edited, so the teams go to stored[1] and stored[0]
  // keeps none.
  EXPECT_EQ(stored[1].GetNumTeams(), 2);
  EXPECT_TRUE(stored[1].IsConferenceTeam(teams->item(0)->data(Qt::UserRole).toUInt()));
  EXPECT_EQ(stored[0].GetNumTeams(), 0);
  testing_support::SaveScreenshot(dialog, "DlgConferenceCfgTest.AddNewTwiceGivesTwoConferencesAndSaveStoresTheSelectedTeams");
}

TEST_F(DlgConferenceCfgTest, ChangedTeamsAskWhenAnotherConferenceIsChosenAndNoKeepsTheFile) {
  Dlg dialog;
  Open(dialog);
  Click(dialog, Dlg::kAddNew);
  Click(dialog, Dlg::kAddNew);
  QListWidget* conferences = List(dialog, Dlg::kConferenceList);
  ClickRow(conferences, 0);
  // The file is read after the first conference is chosen and before a team is clicked, so a later
  // difference could only come from the unsaved team.
  const std::string before = File();
  ClickRow(List(dialog, Dlg::kTeamList), 1);
  m_prompt->Answer(platform::IDNO);
  ClickRow(conferences, 1);
  // Exactly one question is expected: going from the second conference to the first, with nothing
  // changed, asked none.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Save Information to Updated Conference?"});
  EXPECT_EQ(File(), before);
  // The label now counts the teams of the second conference, which has none; the team clicked for
  // the first is not carried over.
  EXPECT_EQ(Find<QLabel>(dialog, Dlg::kTeamsLabel)->text(), "Conference Teams Selected 0");
}

TEST_F(DlgConferenceCfgTest, DeletingTheDefaultImportConferenceClearsTheDefault) {
  Dlg dialog;
  Open(dialog);
  Click(dialog, Dlg::kAddNew);
  // The ID is kept because the default is compared by ID, and both conferences will bear the same
  // name.
  const uint32_t first = Stored()[0].GetConfID();
  Click(dialog, Dlg::kSetDefault);
  EXPECT_EQ(DefaultImport(), first);
  EXPECT_EQ(Find<QLabel>(dialog, Dlg::kDefaultLabel)->text(), "Add New Conference");
  Click(dialog, Dlg::kAddNew);

  m_prompt->Answer(platform::IDYES);
  Click(dialog, Dlg::kDelete);  // the second, not the default
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are You Sure You Want To Delete Selected Conference?"});
  // Deleting another conference must leave the default alone; only deleting the default itself,
  // further down, sets it back to 0.
  EXPECT_EQ(DefaultImport(), first);
  EXPECT_EQ(Stored().size(), 1u);

  ClickRow(List(dialog, Dlg::kConferenceList), 0);
  m_prompt->Answer(platform::IDYES);
  Click(dialog, Dlg::kDelete);
  EXPECT_EQ(DefaultImport(), 0u);
  EXPECT_EQ(Find<QLabel>(dialog, Dlg::kDefaultLabel)->text(), "");
  EXPECT_TRUE(Stored().empty());
}

TEST_F(DlgConferenceCfgTest, WithoutAConferenceTheTeamsCannotBeChosen) {
  Dlg dialog;
  Open(dialog);
  QListWidget* teams = List(dialog, Dlg::kTeamList);
  EXPECT_FALSE(teams->isEnabled());
  EXPECT_TRUE(teams->selectedItems().isEmpty());
  EXPECT_EQ(Find<QLabel>(dialog, Dlg::kTeamsLabel)->text(), "Conference Teams Selected 0");
  // With no conference there is nothing to save, delete, restore or make the default; Add New is
  // the only one of these buttons that can lead on.
  for (int id : {Dlg::kSave, Dlg::kDelete, Dlg::kCancel, Dlg::kSetDefault})
    EXPECT_FALSE(Find<QPushButton>(dialog, id)->isEnabled()) << id;
  EXPECT_TRUE(Find<QPushButton>(dialog, Dlg::kAddNew)->isEnabled());
}

TEST_F(DlgConferenceCfgTest, EscapeRestoresAndOnlyCloseEnds) {
  Dlg dialog;
  Open(dialog);
  Click(dialog, Dlg::kAddNew);
  QLineEdit* identifier = Find<QLineEdit>(dialog, Dlg::kIdentifierEdit);
  identifier->clear();
  QTest::keyClicks(identifier, "Big Ten");
  // Escape goes to the dialog and brings back the stored name; Return, sent to the edit field
  // below, stores the typed one. Neither may close the window.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(identifier->text(), "Add New Conference");
  identifier->clear();
  QTest::keyClicks(identifier, "Big Ten");
  QTest::keyClick(identifier, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Stored()[0].GetConfName(), "Big Ten");
  Click(dialog, Dlg::kClose);
  EXPECT_FALSE(dialog.isVisible());
  // Close ends the dialog as accepted, even though its other buttons decided what was stored.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DlgConferenceCfgTest, ASeasonSwitchSavesPendingEditsIntoTheFirstSeason) {
  MakeSeason("Spring '25");
  Dlg dialog;
  Open(dialog);
  Click(dialog, Dlg::kAddNew);
  QLineEdit* identifier = Find<QLineEdit>(dialog, Dlg::kIdentifierEdit);
  identifier->clear();
  // Quotes, markup and path characters must come back exactly as typed, so that storing the name
  // neither cuts nor interprets it.
  QTest::keyClicks(identifier, "O'Brien \"Hawks\" <b>x</b> ../x");
  m_prompt->Answer(platform::IDYES);
  ChooseComboEntry(Find<QComboBox>(dialog, Dlg::kSeasonCombo), "Spring '25");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Save Information to Updated Conference?"});
  // Stored() without an argument reads the first season, although the second is open by now. The
  // edit must land where it was made, and the new season must stay empty.
  EXPECT_EQ(Stored()[0].GetConfName(), "O'Brien \"Hawks\" <b>x</b> ../x");
  EXPECT_TRUE(Stored("Spring '25").empty());
  EXPECT_EQ(List(dialog, Dlg::kConferenceList)->count(), 0);
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Spring '25");
}

}  // namespace
