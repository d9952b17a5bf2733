/*
 * Checks how the command dialog turns its fields back into parameters. OK replaces the parameters
 * that have a field and keeps those beyond the fields; Cancel leaves the command alone. Both tests
 * type into the shown dialog and then compare the whole parameter list.
 */
#include "comm/ui/DlgCommand.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "comm/ui/tests/CommDialogTest.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

// The fields are numbered consecutively from kFirstEdit, so i is also the parameter's index.
QLineEdit* Edit(QWidget* dialog, int i) {
  return testing_support::FindControl<QLineEdit>(*dialog, std::to_string(CVxCommDlgCommand::kFirstEdit + i).c_str());
}

std::vector<std::string> Params(const CVxCommCmd& command) {
  std::vector<std::string> params(static_cast<size_t>(command.GetParamsCount()));
  for (int i = 0; i < command.GetParamsCount(); ++i) command.GetParam(params[static_cast<size_t>(i)], i);
  return params;
}

using DlgCommandTest = CommDialogTest;

TEST_F(DlgCommandTest, TypedFieldsReplaceTheShownParametersOnOk) {
  CVxCommCmd command;
  for (const char* param : {"SET", "a", "b", "c", "d", "e", "f"}) command.AddParam(param, -1);
  CVxCommDlgCommand dialog(&command);
  testing_support::OnNextModal([&](QWidget* shown) {
    EXPECT_EQ(shown->windowTitle(), "Command");
    EXPECT_EQ(Edit(shown, 4)->text(), "d");
    EXPECT_EQ(shown->findChild<QPushButton*>(QString::number(CVxCommDlgDllBase::kHelpButton)), nullptr);
    Edit(shown, 1)->setFocus();
    // Moves the cursor behind the text and clears any selection, so that "a" becomes "a2" and not
    // "2".
    QTest::keyClick(Edit(shown, 1), Qt::Key_End);
    QTest::keyClicks(Edit(shown, 1), "2");
    Edit(shown, 2)->selectAll();
    QTest::keyClicks(Edit(shown, 2), "   ");
    Edit(shown, 3)->selectAll();
    QTest::keyClicks(Edit(shown, 3), " x");
    testing_support::SaveScreenshot(*shown, "DlgCommandTest.TypedFieldsReplaceTheShownParametersOnOk");
    Click(shown, platform::IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  // The field of blanks is dropped and the later parameters move up, while " x" keeps its leading
  // blank. "e" and "f" had no field and survive, so seven parameters become six.
  EXPECT_EQ(Params(command), (std::vector<std::string>{"SET", "a2", " x", "d", "e", "f"}));
}

TEST_F(DlgCommandTest, ShortCommandsGetEmptyFieldsAndCancelKeepsTheCommand) {
  CVxCommCmd command;
  command.AddParam("GO", -1);
  command.AddParam("now", -1);
  CVxCommDlgCommand dialog(&command);
  testing_support::OnNextModal([&](QWidget* shown) {
    for (int i = 2; i < 5; ++i) EXPECT_TRUE(Edit(shown, i)->text().isEmpty()) << i;
    Edit(shown, 0)->selectAll();
    // An edit that Cancel must discard; without it the final comparison would prove nothing.
    QTest::keyClicks(Edit(shown, 0), "STOP");
    Click(shown, platform::IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
  EXPECT_EQ(Params(command), (std::vector<std::string>{"GO", "now"}));
}

}  // namespace
