/*
 * Runs the sync options dialog on a CVxCommRxSync and checks what it displays, what it refuses and
 * what it writes back. Each test builds the sync and the dialog, registers an action for the next
 * modal window and then calls DoModal, which runs that action. Controls are addressed by raw ids,
 * where 1 is OK and 2 is Cancel. The two numbers given to the constructor tell how many start and
 * end syncs exist already, which decides the types on offer.
 */
#include "comm/ui/DlgSyncOpt.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <string>
#include <vector>

#include "comm/ui/tests/CommDialogTest.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

template <class Control>
Control* Control_(QWidget* dialog, int id) {
  return testing_support::FindControl<Control>(*dialog, std::to_string(id).c_str());
}

// Replaces the field's text as a user would, and leaves the field.
void Type(QWidget* dialog, int id, const char* text) {
  QLineEdit* edit = Control_<QLineEdit>(dialog, id);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
  // Tab moves the focus away, and the dialog reacts to a number when its field is left.
  QTest::keyClick(edit, Qt::Key_Tab);
}

std::string Label(QWidget* dialog, int id) { return Control_<QLabel>(dialog, id)->text().toStdString(); }

using DlgSyncOptTest = CommDialogTest;

TEST_F(DlgSyncOptTest, TypedNumbersShowTheirBytesAndOkWritesTenOfThem) {
  CVxCommRxSync sync;
  sync.SetType(CVxCommRxSync::kStartChar);
  // Three bytes go in, appended in order, so the third one, 3, is what the ETX label below shows.
  for (const unsigned short value : {1, 2, 3}) sync.AddIndivByte(value, -1);
  CVxCommDlgSyncOpt dialog(&sync, 1, 0);
  testing_support::OnNextModal([&](QWidget* shown) {
    shown->activateWindow();
    // In an inactive window the fields would get no focus changes, and the labels would not follow
    // the typing.
    ASSERT_TRUE(testing_support::AwaitActive(shown)) << "leaving a field needs the focus";
    EXPECT_EQ(shown->windowTitle(), "Edit Sync Options Parameters");
    EXPECT_TRUE(Control_<QRadioButton>(shown, 5033)->isChecked());
    EXPECT_TRUE(Control_<QRadioButton>(shown, 5033)->isEnabled()) << "the only start sync, edited";
    EXPECT_EQ(Label(shown, 5052), "ETX");
    EXPECT_FALSE(Control_<QPushButton>(shown, CVxCommDlgDllBase::kHelpButton)->isEnabled());
    Type(shown, 5038, "13");
    // Names are padded to three characters, hence the trailing blank.
    EXPECT_EQ(Label(shown, 5060), "CR ");
    Type(shown, 5039, "31");
    Type(shown, 5040, "65");
    EXPECT_EQ(Label(shown, 5050), "A");
    testing_support::SaveScreenshot(*shown, "DlgSyncOptTest.TypedNumbersShowTheirBytesAndOkWritesTenOfThem");
    Click(shown, 1);
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDOK);
  EXPECT_EQ(sync.GetRangeFirst(), 13);
  EXPECT_EQ(sync.GetRangeLast(), 31);
  // OK writes all ten byte fields, not just the three that were set before.
  ASSERT_EQ(sync.GetIndivByteCount(), 10);
  unsigned short value = 0;
  sync.GetIndivByte(value, 0);
  EXPECT_EQ(value, 65);
  // The variable still holds 65 from the previous read, so the 0 must come from the tenth byte.
  sync.GetIndivByte(value, 9);
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(DlgSyncOptTest, ANewSyncBesideAStartAndAnEndMayOnlyBeAnOffset) {
  CVxCommRxSync sync;
  CVxCommDlgSyncOpt dialog(&sync, 1, 1);
  testing_support::OnNextModal([&](QWidget* shown) {
    // With a start and an end present, both of those types are disabled and the offset is
    // preselected.
    EXPECT_FALSE(Control_<QRadioButton>(shown, 5033)->isEnabled());
    EXPECT_FALSE(Control_<QRadioButton>(shown, 5034)->isEnabled());
    EXPECT_FALSE(Control_<QLineEdit>(shown, 5036)->isEnabled());
    EXPECT_TRUE(Control_<QRadioButton>(shown, 5035)->isChecked());
    testing_support::SaveScreenshot(*shown, "DlgSyncOptTest.ANewSyncBesideAStartAndAnEndMayOnlyBeAnOffset");
    Click(shown, 2);
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
}

TEST_F(DlgSyncOptTest, CancelAndRefusedFieldsLeaveTheCallersSync) {
  CVxCommRxSync sync;
  sync.SetOffset(3);
  CVxCommDlgSyncOpt dialog(&sync, 0, 0);
  testing_support::OnNextModal([&](QWidget* shown) {
    Click(shown, 5034);
    // An empty offset is refused, and the dialog stays open for the next attempt.
    Type(shown, 5037, "");
    Click(shown, 1);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please enter an integer for the offset."});
    EXPECT_TRUE(shown->isVisible());
    Type(shown, 5037, "4");
    // The byte fields begin at 5040, so this is the fourth; 40000 exceeds 32767.
    Type(shown, 5043, "40000");
    Click(shown, 1);
    EXPECT_EQ(m_prompt->Texts().back(), "Please enter an integer between -32768 and 32767 for individual byte 4.");
    EXPECT_TRUE(shown->isVisible());
    testing_support::SaveScreenshot(*shown, "DlgSyncOptTest.CancelAndRefusedFieldsLeaveTheCallersSync");
    Click(shown, 2);
  });
  EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
  // The type clicked and the 4 typed were discarded along with the dialog.
  EXPECT_EQ(sync.GetType(), CVxCommRxSync::kSyncOffset);
  EXPECT_EQ(sync.GetOffset(), 3);
  EXPECT_EQ(sync.GetIndivByteCount(), 0);
}

TEST_F(DlgSyncOptTest, HelpGoesToTheHostsHook) {
  std::vector<int> asked;
  // Set before the dialog is built, because the Help button is disabled when there is no hook.
  CVxCommDlgDllBase::SetHelpHook([&](int templateId) { asked.push_back(templateId); });
  CVxCommRxSync sync;
  CVxCommDlgSyncOpt dialog(&sync, 0, 0);
  testing_support::OnNextModal([&](QWidget* shown) {
    Click(shown, CVxCommDlgDllBase::kHelpButton);
    // Help leaves the dialog open, so it still has to be cancelled.
    Click(shown, 2);
  });
  dialog.DoModal();
  EXPECT_EQ(asked, std::vector<int>{4004});
}

}  // namespace
