/*
 * Drives command wizards with key and mouse events and checks the commands they build. A small
 * test wizard starts with one page that names the command; leaving it brings two parameter pages
 * and the verify page. It runs once by itself and once as the command editor of a transaction
 * sheet. Since DoModal blocks, the steps are handed to OnNextModal before the call that shows the
 * window.
 */
#include "comm/ui/CmdWizard.h"

#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "comm/ui/TransSetup.h"
#include "comm/ui/tests/CommDialogTest.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/NamedControl.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

// A page of one field (100), which must not be empty.
class FieldPage : public CVxCommPPCmdWizard {
 public:
  explicit FieldPage(int templateId) : CVxCommPPCmdWizard(templateId) {
    m_field = Named(new QLineEdit(this), 100);
    (new QVBoxLayout(this))->addWidget(m_field);
  }

 protected:
  // False keeps the wizard on the page and leaves m_params as it was. The text is taken whole, so
  // "x y" becomes one parameter, not two.
  bool UpdateData() override {
    if (m_field->text().isEmpty()) return false;
    m_params = {m_field->text().toStdString()};
    return true;
  }

 private:
  QLineEdit* m_field;
};

// Page 0 names the command; its choice brings two parameter pages and the
// verify page. Counts how often the pages were built.
class SetWizard : public CVxCommPSCmdWizard {
 public:
  explicit SetWizard(CVxCommCmd* command) : CVxCommPSCmdWizard(command, "Set") {
    m_sCommandName = "SET";
    AddPage(new FieldPage(1000));
  }
  // Runs when Next leaves the first page, and again each time the user comes back to that page and
  // goes on.
  int AddDynamicPages() override {
    ++m_nBuilt;
    AddPage(new FieldPage(1001));
    AddPage(new FieldPage(1002));
    AddPage(new CVxCommPPCmdVerify);
    return 1;
  }
  int m_nBuilt = 0;
};

struct SButtons {
  bool back, next, finish;
  // Lets one EXPECT_EQ compare all three buttons.
  bool operator==(const SButtons&) const = default;
};

// Reports which buttons a user could press: a hidden button counts as unavailable, like a disabled
// one. All three must exist in the sheet, since the lookup result is used unchecked.
SButtons Buttons(QWidget* sheet) {
  const auto enabled = [sheet](int id) {
    auto* button = sheet->findChild<QPushButton*>(QString::number(id));
    return button->isVisible() && button->isEnabled();
  };
  return {enabled(CVxCommPropSheet::kBack), enabled(CVxCommPropSheet::kNext), enabled(CVxCommPropSheet::kFinish)};
}

// Types into the field of the active page.
void Type(CVxCommPropSheet* sheet, const char* text) {
  auto* field = sheet->GetPage(sheet->GetActiveIndex())->findChild<QLineEdit*>("100");
  // The typed keys replace the selected text instead of being added to it.
  field->selectAll();
  QTest::keyClicks(field, text);
}

using CmdWizardTest = CommDialogTest;

TEST_F(CmdWizardTest, PagesButtonsVerifyTextAndFinish) {
  CVxCommCmd command;
  command.AddParam("set", -1);
  SetWizard wizard(&command);
  // The command holds just "set" here, which is too short for 2; adding "a" makes two parameters
  // and turns the answer to 1.
  EXPECT_EQ(wizard.IsInitAvailable(2), 0);
  command.AddParam("a", -1);
  EXPECT_EQ(wizard.IsInitAvailable(2), 1);
  testing_support::OnNextModal([&](QWidget* shown) {
    auto* sheet = static_cast<CVxCommPropSheet*>(shown);
    EXPECT_FALSE(sheet->findChild<QPushButton*>(QString::number(CVxCommPropSheet::kHelp))->isVisible());
    // Next is offered although the sheet has a single page so far, because the others are built on
    // leaving it.
    EXPECT_EQ(Buttons(shown), (SButtons{false, true, false}));
    Type(sheet, "SET");
    Click(shown, CVxCommPropSheet::kNext);
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    // The first page plus the three from AddDynamicPages.
    EXPECT_EQ(sheet->GetPageCount(), 4);
    EXPECT_EQ(Buttons(shown), (SButtons{true, true, false}));
    Click(shown, CVxCommPropSheet::kNext);
    EXPECT_EQ(sheet->GetActiveIndex(), 1) << "an empty field does not validate";
    Type(sheet, "x y");
    Click(shown, CVxCommPropSheet::kNext);
    EXPECT_EQ(Buttons(shown), (SButtons{true, true, false}));
    Type(sheet, "b");
    Click(shown, CVxCommPropSheet::kNext);
    EXPECT_EQ(sheet->GetActiveIndex(), 3);
    EXPECT_EQ(Buttons(shown), (SButtons{true, false, true}));
    // The verify text joins the parameters with plain spaces, so the single parameter "x y" looks
    // like two here.
    EXPECT_EQ(sheet->GetPage(3)->findChild<QLineEdit*>("4003")->text(), "SET x y b");
    testing_support::SaveScreenshot(*shown, "CmdWizardTest.PagesButtonsVerifyTextAndFinish");
    // Back to the first page and on again: the pages are built anew.
    Click(shown, CVxCommPropSheet::kBack);
    Click(shown, CVxCommPropSheet::kBack);
    Click(shown, CVxCommPropSheet::kBack);
    EXPECT_EQ(Buttons(shown), (SButtons{false, true, false}));
    Click(shown, CVxCommPropSheet::kNext);
    EXPECT_EQ(static_cast<SetWizard*>(sheet)->m_nBuilt, 2);
    // Four again and not seven: the pages of the first round were removed before the new ones were
    // added.
    EXPECT_EQ(sheet->GetPageCount(), 4);
    Type(sheet, "c");
    Click(shown, CVxCommPropSheet::kNext);
    Type(sheet, "d");
    Click(shown, CVxCommPropSheet::kNext);
    Click(shown, CVxCommPropSheet::kFinish);
  });
  EXPECT_EQ(wizard.DoModal(), platform::IDOK);
  // SET, c and d. The initial "set" and "a" are replaced, and "x y" and "b" went with the
  // discarded pages.
  ASSERT_EQ(command.GetParamsCount(), 3);
  EXPECT_EQ(command.GetCmdString(), "SET c d");
}

// A transaction sheet whose command editor is the wizard.
class WizardSheet : public CVxCommPSTransSetup {
 public:
  using CVxCommPSTransSetup::CVxCommPSTransSetup;
  // Turns the dialog result into the 1 or 0 that EditTransCmd promises. The temporary wizard lives
  // until the whole expression is done, so it outlasts its modal run.
  int EditTransCmd(CVxCommCmd* cmd) override { return SetWizard(cmd).DoModal() == platform::IDOK ? 1 : 0; }
};

TEST_F(CmdWizardTest, ASheetWhoseCommandEditorIsTheWizardAddsWhatFinishBuilt) {
  CVxCommRxTrans trans;
  WizardSheet sheet(&trans, 0, "Transaction");
  testing_support::OnNextModal([&](QWidget* shown) {
    QTabBar* bar = shown->findChild<QTabWidget*>()->tabBar();
    // Tab 2 is Output Commands, after General and the capture page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    // Set up before the click on 5007, which does not return until the wizard it opens has closed.
    testing_support::OnNextModal([&](QWidget* wizardShown) {
      auto* wizard = static_cast<CVxCommPropSheet*>(wizardShown);
      // Each Next moves one page on: "SET" leads to page 1, "a" to page 2 and "b" to the verify
      // page, where Finish is available.
      for (const char* text : {"SET", "a", "b"}) {
        Type(wizard, text);
        Click(wizardShown, CVxCommPropSheet::kNext);
      }
      Click(wizardShown, CVxCommPropSheet::kFinish);
    });
    Click(shown, 5007);
    EXPECT_EQ(shown->findChild<QListWidget*>("5011")->item(0)->text(), "SET a b");
    Click(shown, platform::IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), platform::IDOK);
  // The command was added to the sheet's working copy, so finding it here shows that OK copied it
  // back.
  ASSERT_EQ(trans.GetCmdCount(), 1);
  EXPECT_EQ(trans.GetCmdPtr(0)->GetCmdString(), "SET a b");
}

}  // namespace
