/*
 * Exercises the dialog that matches an imported player or team to an existing record, first
 * directly and then through the installed chooser interfaces. A test registers what the user does
 * with OnNextModal, calls a Resolve method that blocks until that action closes the dialog, and
 * then reads the choice and the selected id from the dialog object. The item to match is passed as
 * three lines of text, and the row preselected by the guess decides whether a plain Select is
 * enough. Prompts are caught by a recorder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QTreeWidget>

#include "engine/interchange/ui/DlgResolveImport.h"
#include "engine/interchange/ui/ImportChooserDialogs.h"
#include "engine/interchange/ui/tests/DialogDriving.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using interchange_ui_testing::Click;
using interchange_ui_testing::DialogBanner;
using testing_support::FindControl;

// Players are active unless told otherwise; the inactive ones serve the Show Disabled test.
CTavrixDBPlayerRec Player(uint32_t id, const std::string& number, const std::string& first, const std::string& last,
                          int active = 1) {
  CTavrixDBPlayerRec player;
  player.SetAutoNumber(id);
  player.m_sNumber = number;
  player.m_sFirstName = first;
  player.m_sLastName = last;
  player.m_bPlrActive = active;
  return player;
}

// The three texts are in the order of the team rows and of the item's lines: location, nickname,
// abbreviation.
CTavrixDBTeamRec Team(uint32_t id, const std::string& location, const std::string& nickname,
                      const std::string& abbrev) {
  CTavrixDBTeamRec team;
  team.m_ulTmID = id;
  team.m_sLocation = location;
  team.m_sNickname = nickname;
  team.m_sAbbrev = abbrev;
  return team;
}

// The rows' texts, one "cell|cell|cell" per row, and the selected rows' indexes.
std::vector<std::string> RowTexts(const QWidget& dialog) {
  // A selected row gets " *" at its end, so comparing the texts also checks the guess:
  // "4|Bo|Smithson *" is a selected row, "4|Bo|Smithson" an unselected one.
  std::vector<std::string> rows;
  auto* list = FindControl<QTreeWidget>(dialog, "ResolveList");
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list->topLevelItem(i);
    rows.push_back((item->text(0) + "|" + item->text(1) + "|" + item->text(2)).toStdString() +
                   (item->isSelected() ? " *" : ""));
  }
  return rows;
}

// Members are built in the order of declaration, so the application exists before the dialog, as
// Qt demands for widgets, and the recorder is in place before the dialog can prompt.
class DlgResolveImportTest : public ::testing::Test {
 protected:
  QApplication& m_app = testing_support::TestApplication();
  // Covers the special rows: 32 is inactive and 33 is the team's pseudo-player with number "TM"
  // and no first name. The tests count on this order when they pick rows by index.
  const std::vector<CTavrixDBPlayerRec> m_players = {Player(31, " 7", "Jon", "Smith"),
                                                     Player(32, " 9", "Ann", "Smithson", 0),
                                                     Player(33, "TM", "", "TEAM"), Player(34, "12", "Bea", "Ames")};
  platform::ScopedPromptRecorder m_prompt;
  CTavrixDlgResolveImport m_dialog;
};

// The item matches no row well enough for a guess, so the dialog opens with nothing selected and
// the first Select has to be refused.
TEST_F(DlgResolveImportTest, SelectNeedsARowThenAnswersTheChosenPlayer) {
  std::vector<std::string> rows;
  testing_support::OnNextModal([&](QWidget* dialog) {
    rows = RowTexts(*dialog);
    EXPECT_EQ(dialog->windowTitle(), "Please select the appropriate PLAYER");
    EXPECT_EQ(FindControl<QLabel>(*dialog, "FileItem")->text(), "22\nJohn\nSmithso");
    EXPECT_EQ(FindControl<QLabel>(*dialog, "FileItemLabels")->text(), "Jersey\nFirst Name\nLast Name");
    EXPECT_EQ(DialogBanner(*dialog)->GetTitleStr(), "Problem Resolving Player...");
    EXPECT_FALSE(FindControl<QPushButton>(*dialog, "Select and Update")->isEnabled());
    testing_support::SaveScreenshot(*dialog, "DlgResolveImportTest.SelectNeedsARowThenAnswersTheChosenPlayer");
    auto* list = FindControl<QTreeWidget>(*dialog, "ResolveList");
    // With no row selected this click only prompts. The dialog stays open, so the same action can
    // go on and choose a row.
    Click(*dialog, "Select");
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClick(dialog, Qt::Key_Return);  // Enter does nothing
    EXPECT_TRUE(dialog->isVisible());
    // Row 0 is Jon Smith, whose id 31 is the expected answer.
    list->topLevelItem(0)->setSelected(true);
    Click(*dialog, "Select");
  });
  EXPECT_EQ(m_dialog.ResolvePlayer(m_players, "22\nJohn\nSmithso"), platform::IDOK);
  // The pseudo-player is left out; "Smith" and "Smithson" both start as
  // "Smithso" does, so nothing is guessed.
  EXPECT_EQ(rows, (std::vector<std::string>{" 7|Jon|Smith", " 9|Ann|Smithson", "12|Bea|Ames"}));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please select an item before pressing this button!"});
  EXPECT_EQ(m_dialog.GetResolveChoice(), eResolveImportSelect);
  EXPECT_EQ(m_dialog.GetSelected(), TPlrID(31));
}

// Leaving without Select must give an empty id even though a row is selected at that moment. One
// dialog object serves the three runs, so the choice is also shown to be set anew by each of them.
TEST_F(DlgResolveImportTest, AddNewCancelAndEscapeAnswerNoRecord) {
  struct SCase {
    const char* m_szName;
    std::function<void(QWidget&)> m_action;
    int m_nResult;
    eResolveImport m_eChoice;
  };
  // Add New closes with OK just as Select does, so callers have to look at the choice and not at
  // the modal result alone.
  const SCase cases[] = {
      {"Add New", [](QWidget& dialog) { Click(dialog, "Add New"); }, platform::IDOK, eResolveImportAddNew},
      {"Cancel", [](QWidget& dialog) { Click(dialog, "Cancel"); }, platform::IDCANCEL, eResolveImportCancelled},
      {"Escape", [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }, platform::IDCANCEL,
       eResolveImportCancelled},
  };
  for (const SCase& c : cases) {
    testing_support::OnNextModal([&](QWidget* dialog) {
      // A guessed row is selected before each answer.
      EXPECT_EQ(FindControl<QTreeWidget>(*dialog, "ResolveList")->selectedItems().size(), 1) << c.m_szName;
      c.m_action(*dialog);
    });
    // The item equals the first player in number, first name and last name, which is what gets row
    // 0 selected before the action runs.
    EXPECT_EQ(m_dialog.ResolvePlayer(m_players, " 7\nJon\nSmith"), c.m_nResult) << c.m_szName;
    EXPECT_EQ(m_dialog.GetResolveChoice(), c.m_eChoice) << c.m_szName;
    EXPECT_EQ(m_dialog.GetSelected(), TPlrID()) << c.m_szName;
  }
}

// The dialog opens with disabled players listed, so the first click on the box hides them and the
// second brings them back. Rows are captured after each step, since the widgets can be read only
// while the dialog is up.
TEST_F(DlgResolveImportTest, UncheckingShowDisabledDropsInactiveRowsAndGuessesAgain) {
  std::vector<std::string> before, after, again;
  testing_support::OnNextModal([&](QWidget* dialog) {
    before = RowTexts(*dialog);
    FindControl<QCheckBox>(*dialog, "Show Disabled")->click();
    after = RowTexts(*dialog);
    FindControl<QCheckBox>(*dialog, "Show Disabled")->click();
    again = RowTexts(*dialog);
    Click(*dialog, "Cancel");
  });
  // Only the last names resemble the item: "Smithers" and "Smithson" both begin with "Smith",
  // while numbers and first names differ. Hiding inactive Al leaves Bo as the single match, and
  // showing him again must also take back the selection.
  const std::vector<CTavrixDBPlayerRec> players = {Player(41, "3", "Al", "Smithers", 0),
                                                   Player(42, "4", "Bo", "Smithson")};
  m_dialog.ResolvePlayer(players, "5\nCy\nSmith");
  // Two five-letter matches: no guess; without the inactive one, one.
  EXPECT_EQ(before, (std::vector<std::string>{"3|Al|Smithers", "4|Bo|Smithson"}));
  EXPECT_EQ(after, (std::vector<std::string>{"4|Bo|Smithson *"}));
  EXPECT_EQ(again, before);
}

// Runs the same question with both team types, which differ here in whether Add New is enabled;
// Select and Update is disabled for both.
TEST_F(DlgResolveImportTest, TeamTypesOfferTheirButtons) {
  const std::vector<CTavrixDBTeamRec> teams = {Team(1, "Riverton", "Ravens", "RIV"),
                                               Team(2, "Eastfield", "Eagles", "EAS")};
  for (const int type : {CTavrixDlgResolveImport::kTeam, CTavrixDlgResolveImport::kTeamSelectOnly}) {
    std::vector<std::string> rows;
    // Each flag starts at the opposite of what the kTeam run expects, so an action that never ran
    // would be noticed.
    bool addNew = false, update = true;
    QString caption, labels;
    testing_support::OnNextModal([&](QWidget* dialog) {
      rows = RowTexts(*dialog);
      addNew = FindControl<QPushButton>(*dialog, "Add New")->isEnabled();
      update = FindControl<QPushButton>(*dialog, "Select and Update")->isEnabled();
      caption = dialog->windowTitle();
      labels = FindControl<QLabel>(*dialog, "FileItemLabels")->text();
      if (type == CTavrixDlgResolveImport::kTeamSelectOnly)
        testing_support::SaveScreenshot(*dialog, "DlgResolveImportTest.TeamTypesOfferTheirButtons");
      // No row is chosen by hand: the item equals the second team in its three texts, so the guess
      // has already selected it and Select is accepted at once.
      Click(*dialog, "Select");
    });
    EXPECT_EQ(m_dialog.ResolveTeam(teams, "Eastfield\nEagles\nEAS", type), platform::IDOK);
    EXPECT_EQ(rows, (std::vector<std::string>{"Riverton|Ravens|RIV", "Eastfield|Eagles|EAS *"}));
    EXPECT_EQ(addNew, type == CTavrixDlgResolveImport::kTeam) << type;
    EXPECT_FALSE(update) << type;
    EXPECT_EQ(caption, "Please select the appropriate TEAM");
    EXPECT_EQ(labels, "Location\nNickname\nAbbrev");
    EXPECT_EQ(m_dialog.GetDlgType(), type);
    EXPECT_EQ(m_dialog.GetResolveChoice(), eResolveImportSelect);
    // Team ids come back through the same getter as player ids, so the number is compared instead
    // of a typed id.
    EXPECT_EQ(m_dialog.GetSelected().GetValue(), 2u);
  }
}

// The program's choosers: an import's question and a report's player both
// reach the Resolve dialog; only the report lists the team's pseudo-player.
TEST_F(DlgResolveImportTest, InstalledDialogsAnswerImportsAndReports) {
  // The choosers are global to the process. Installing null hands back the current one, which is
  // kept and put back at the end.
  ITavrixImportChooser* previousImport = ITavrixImportChooser::Install(nullptr);
  ITavrixReportPlayerChooser* previousReport = ITavrixReportPlayerChooser::Install(nullptr);
  CTavrixImportChooserDialogs::Install();

  // Bea Ames matches exactly and is preselected, so a bare Select answers with her id, 34.
  testing_support::OnNextModal([](QWidget* dialog) { Click(*dialog, "Select"); });
  const STavrixResolveAnswer answer = ITavrixImportChooser::AskResolvePlayer(m_players, "12\nBea\nAmes");
  EXPECT_EQ(answer.m_nModalResult, platform::IDOK);
  EXPECT_EQ(answer.m_eChoice, eResolveImportSelect);
  EXPECT_EQ(answer.m_ulSelected, 34u);

  std::vector<std::string> rows;
  QString title;
  // Both start as true so that the checks below prove the report form hides these controls.
  bool addNewShown = true, itemShown = true;
  testing_support::OnNextModal([&](QWidget* dialog) {
    rows = RowTexts(*dialog);
    title = DialogBanner(*dialog)->GetTitleStr();
    EXPECT_EQ(dialog->windowTitle(), "Please select the PLAYER for the Box Score report");
    addNewShown = FindControl<QPushButton>(*dialog, "Add New")->isVisible();
    itemShown = FindControl<QLabel>(*dialog, "FileItem")->isVisible();
    testing_support::SaveScreenshot(*dialog, "DlgResolveImportTest.InstalledDialogsAnswerImportsAndReports");
    // In the report's list the pseudo-player is kept and sits at index 2, so this row is player
    // 33. In an import's list the same index would be Bea Ames.
    FindControl<QTreeWidget>(*dialog, "ResolveList")->topLevelItem(2)->setSelected(true);
    Click(*dialog, "Select");
  });
  EXPECT_EQ(ITavrixReportPlayerChooser::SelectPlayerForReport(m_players, "Box Score"), TPlrID(33));
  EXPECT_EQ(rows, (std::vector<std::string>{" 7|Jon|Smith", " 9|Ann|Smithson", "TM||TEAM", "12|Bea|Ames"}));
  EXPECT_EQ(title, "PLAYER needed...Box Score");
  EXPECT_FALSE(addNewShown);
  EXPECT_FALSE(itemShown);

  // A cancelled report question has no separate result code; the empty id is what tells the
  // caller.
  testing_support::OnNextModal([](QWidget* dialog) { Click(*dialog, "Cancel"); });
  EXPECT_EQ(ITavrixReportPlayerChooser::SelectPlayerForReport(m_players, "Box Score"), TPlrID());

  // Later tests in the process would otherwise see these dialogs. The checks above are of the
  // non-fatal kind, so this point is reached even when one of them fails.
  ITavrixImportChooser::Install(previousImport);
  ITavrixReportPlayerChooser::Install(previousReport);
}

}  // namespace
