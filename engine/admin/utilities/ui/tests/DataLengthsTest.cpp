/*
 * Drives the real dialog through keyboard and mouse events while it runs modally, with a recorder
 * taking the place of message boxes. Refused and accepted entries are tried in one session, and
 * the members are checked after it closes.
 */
#include "engine/admin/utilities/ui/DlgDataLengths.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using testing_support::OnNextModal;

// Selecting the old text first makes the typed keys replace it; otherwise "51" would be added to
// the number already there. A missing field ends this helper alone, not the calling test.
void Type(QWidget* dialog, const char* edit, const char* text) {
  auto* field = dialog->findChild<QLineEdit*>(edit);
  ASSERT_NE(field, nullptr) << edit;
  field->selectAll();
  QTest::keyClicks(field, text);
}

void PressOk(QWidget* dialog) { QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton); }

TEST(DataLengthsTest, LengthsOutsideZeroToFiftyAreRefusedAndTheDialogStays) {
  testing_support::TestApplication();
  platform::ScopedPromptRecorder prompt;
  CTavrixDlgDataLengths dialog;
  dialog.m_nTeamNicknameLength = 25;
  std::vector<std::string> shown, refused;
  bool stayed = false;
  // The steps are registered before RunModalDialog, which does not return until the dialog closes.
  // What they see is kept in locals and checked afterwards.
  OnNextModal([&](QWidget* modal) {
    for (const char* edit : {"6072", "6073", "6071", "6070", "6069"})
      shown.push_back(modal->findChild<QLineEdit*>(edit)->text().toStdString());
    testing_support::SaveScreenshot(*modal, "DataLengthsTest.LengthsOutsideZeroToFiftyAreRefusedAndTheDialogStays");
    // One value above the range, one below it and one that is no number: the first two share a
    // message and "ten" gets its own.
    for (const char* text : {"51", "-1", "ten"}) {
      Type(modal, "6073", text);
      PressOk(modal);
    }
    refused = prompt->Texts();
    // Read before the valid values are typed, since the last OK closes the dialog and the focus
    // would tell nothing.
    stayed = modal->isVisible() && modal->focusWidget() == modal->findChild<QLineEdit*>("6073");
    Type(modal, "6073", "50");
    Type(modal, "6069", "0");
    PressOk(modal);
  });
  EXPECT_EQ(platform::RunModalDialog(dialog), platform::IDOK);
  // The 25 comes third because the nickname edit, 6071, is the third field.
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "25", "0", "0"}));
  EXPECT_EQ(refused, (std::vector<std::string>{"Please enter an integer between 0 and 50.",
                                                "Please enter an integer between 0 and 50.", "Please enter an integer."}));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(dialog.m_nPlayerLastNameLength, 50);
  EXPECT_EQ(dialog.m_nTeamNicknameLength, 25);
  EXPECT_EQ(dialog.m_nTeamLocationLength, 0);
}

}  // namespace
