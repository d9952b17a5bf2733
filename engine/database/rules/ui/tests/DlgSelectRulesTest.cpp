/*
 * Drives the selection dialog as a user would, by clicking its named buttons while it runs
 * modally. The fixture builds a program folder with two rules files and makes it the working
 * directory, because the dialog takes its choices from there. A recorder collects the messages, so
 * that their texts can be compared and no box blocks the run. The first tests open the dialog
 * directly; the last one installs it and reaches it through a season load.
 */
#include "engine/database/rules/ui/DlgSelectRules.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "engine/database/rules/Rules.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::OnNextModal;
using testing_support::ReadFile;
using testing_support::WriteFile;

namespace {

// The program folder (the working directory) holds two rules files and an
// INI file that is not one.
class DlgSelectRulesTest : public ::testing::Test {
 protected:
  // The old working directory is taken in the initializer list, before the body changes it.
  DlgSelectRulesTest() : m_savedFolder(fs::current_path()) {
    testing_support::TestApplication();
    GTavrixNameGenerator::SetAppName("Tavrix Soccer");
    GTavrixNameGenerator::SetSportCode("SO");
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength"});
    WriteFile(m_program / "RulesCollege.ini", ";\n; College\n[RULES]\nNumberOfPeriods=2\n");
    WriteFile(m_program / "RulesHS.ini", ";\n; High School\n[RULES]\nNumberOfPeriods=4\n");
    WriteFile(m_program / "Template.ini", "[RULES]\n");
    fs::current_path(m_program.Path());
    // The dialog copies a file but creates no folder, so the season's folder has to exist for OK
    // to succeed.
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath("Fall"));
  }
  ~DlgSelectRulesTest() override {
    // The destructor body runs before the members are destroyed, so the process has left the
    // temporary folder by the time m_program goes.
    fs::current_path(m_savedFolder);
    CTavrixRules::SetRulesFileSelector(nullptr);
  }
  static void Press(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(button)->click();
  }
  static QListWidget* List(QWidget* dialog) { return dialog->findChild<QListWidget*>("rulesList"); }
  fs::path Target() const { return GTavrixNameGenerator::GetRulesIniSeasonPath("Fall"); }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_program;
  platform::ScopedPromptRecorder m_prompt;
  fs::path m_savedFolder;
};

TEST_F(DlgSelectRulesTest, OkCopiesTheChosenFileAndInsistsOnAChoice) {
  CTavrixDlgSelectRules dialog(Target());
  // The steps are queued before DoModal, which does not return until the dialog is closed.
  OnNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Select Rules File");
    QListWidget* list = List(modal);
    // Template.ini lies in the same folder, so a count of 2 shows that it was left out.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "RulesCollege");
    EXPECT_EQ(list->item(1)->text(), "RulesHS");
    EXPECT_TRUE(modal->grab().save(QString::fromStdString((m_program / "select.png").string())));

    // Nothing is selected yet, so this press only brings up the message; the second one, after a
    // row is chosen, closes the dialog.
    Press(modal, "okButton");
    EXPECT_TRUE(modal->isVisible()) << "no choice yet";
    list->setCurrentRow(1);
    Press(modal, "okButton");
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Rules File Must be Selected"});
  // Row 1 is RulesHS, so a mix-up between rows and files would copy the college rules here.
  EXPECT_EQ(ReadFile(Target()), ReadFile(m_program / "RulesHS.ini"));
}

TEST_F(DlgSelectRulesTest, CancelWarnsAndLeavesTheSeasonWithoutAFile) {
  CTavrixDlgSelectRules dialog(Target());
  OnNextModal([&](QWidget* modal) {
    // A row is selected first, to show that cancelling copies nothing even when a choice was made.
    List(modal)->setCurrentRow(0);
    Press(modal, "cancelButton");
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Using System Default Rules Settings."});
  EXPECT_FALSE(fs::exists(Target()));
}

TEST_F(DlgSelectRulesTest, RulesOfASeasonWithoutAFileAskThroughTheDialog) {
  CTavrixDlgSelectRules::Install();
  OnNextModal([&](QWidget* modal) {
    List(modal)->setCurrentRow(1);
    Press(modal, "okButton");
  });
  CTavrixRules rules;
  // The file is missing when the load starts. The dialog opens inside this call, the copy is made,
  // and the load then reads 4 from it.
  rules.LoadRules("Fall");
  EXPECT_EQ(rules.GetIntRule("NumberOfPeriods", 2), 4);
  // The chosen file has no PeriodLength, so the caller's default still applies.
  EXPECT_EQ(rules.GetIntRule("PeriodLength", 45), 45);
  EXPECT_EQ(rules.GetOriginalTemplateName(), "; High School");
}

}  // namespace
