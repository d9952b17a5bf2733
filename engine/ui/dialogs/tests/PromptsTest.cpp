/*
 * Drives the text and combo dialogs as a user would, and checks the bordered edit field and the
 * status log directly. A dialog call blocks until the dialog ends, so each test first gives
 * OnNextModal a handler that inspects the widgets and then presses a key or clicks a button to end
 * it. The call's answer is checked after that. One dialog object serves several runs in a test,
 * which also shows that nothing is left over from the run before.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "engine/ui/dialogs/BorderEditCtrl.h"
#include "engine/ui/dialogs/DlgGetCombo.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "engine/ui/dialogs/EditStatus.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/TextQuestion.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using testing_support::OnNextModal;

// Finds a control by object name, which the dialogs set from their control numbers: "6075" is the
// prompt of the text dialog, "1" is OK and "2" is Cancel. A missing control is reported by name.
template <class T>
T* Control(QWidget* dialog, const char* name) {
  T* control = dialog->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

class PromptsTest : public ::testing::Test {
 protected:
  PromptsTest() { testing_support::TestApplication(); }
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(PromptsTest, GetStringGivesTheTypedTextOnOkAndNothingOnCancel) {
  CXQelDlgGetString dialog;
  OnNextModal([](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "5014");
    EXPECT_EQ(modal->windowTitle(), "Season name");
    EXPECT_EQ(Control<QLabel>(modal, "6075")->text(), "Name of the new season:");
    auto* edit = Control<QLineEdit>(modal, "6074");
    EXPECT_EQ(edit->selectedText(), "2026") << "the text starts selected";
    EXPECT_TRUE(Control<QPushButton>(modal, "2")->isVisible());
    // Replaces "2026", as the offered text is selected; otherwise the result would hold both.
    QTest::keyClicks(edit, "Fall 2026");
    testing_support::SaveScreenshot(*modal, "PromptsTest.GetString");
    QTest::mouseClick(Control<QPushButton>(modal, "1"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoGetString("Season name", "Name of the new season:", "2026"), "Fall 2026");

  OnNextModal([](QWidget* modal) {
    QTest::keyClicks(Control<QLineEdit>(modal, "6074"), "x");
    QTest::mouseClick(Control<QPushButton>(modal, "2"), Qt::LeftButton);
  });
  // Cancel gives neither the typed "x" nor the offered "2026".
  EXPECT_EQ(dialog.DoGetString("Season name", "Name:", "2026"), "");
}

TEST_F(PromptsTest, GetStringWithoutCancelStaysOpenUntilOk) {
  CXQelDlgGetString dialog;
  std::string text = "Report set";
  OnNextModal([](QWidget* modal) {
    EXPECT_FALSE(Control<QPushButton>(modal, "2")->isVisible());
    // Escape and close() both reach the dialog's reject(), which ignores them while cancelling is
    // not allowed.
    QTest::keyClick(modal, Qt::Key_Escape);
    EXPECT_TRUE(modal->isVisible()) << "Escape";
    modal->close();
    EXPECT_TRUE(modal->isVisible()) << "closing";
    // End drops the selection, so " 2" is added to "Report set" instead of replacing it. Return
    // then presses the default button, OK.
    QTest::keyClick(Control<QLineEdit>(modal, "6074"), Qt::Key_End);
    QTest::keyClicks(Control<QLineEdit>(modal, "6074"), " 2");
    QTest::keyClick(Control<QLineEdit>(modal, "6074"), Qt::Key_Return);
  });
  EXPECT_EQ(dialog.DoGetString2("Report sets", "Name:", text, 0), 1);
  EXPECT_EQ(text, "Report set 2");

  // The same key ends the dialog once cancelling is allowed, and the caller's text stays
  // untouched.
  OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(dialog.DoGetString2("Report sets", "Name:", text, 1), 0);
  EXPECT_EQ(text, "Report set 2") << "unchanged";
}

TEST_F(PromptsTest, TextQuestionsOfCoreCodeAreAskedInTheGetStringDialog) {
  InstallGetStringDialog();
  std::string text = "13/45/2012";
  OnNextModal([](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "5014");
    EXPECT_EQ(modal->windowTitle(), "Unable to parse the date '13/45/2012'");
    EXPECT_EQ(Control<QLabel>(modal, "6075")->text(), "Please use the following format of MM/DD/YYYY");
    EXPECT_FALSE(Control<QPushButton>(modal, "2")->isVisible());
    auto* edit = Control<QLineEdit>(modal, "6074");
    EXPECT_EQ(edit->text(), "13/45/2012");
    edit->clear();
    QTest::keyClicks(edit, "09/05/2012");
    testing_support::SaveScreenshot(*modal, "PromptsTest.TextQuestion");
    QTest::mouseClick(Control<QPushButton>(modal, "1"), Qt::LeftButton);
  });
  // The last value forbids cancelling, which is why the handler expects a hidden Cancel button.
  const platform::STextQuestion date{"Unable to parse the date '13/45/2012'",
                                     "Please use the following format of MM/DD/YYYY", false};
  EXPECT_EQ(platform::RunTextDialog(date, text), platform::ETextAnswer::kOk);
  EXPECT_EQ(text, "09/05/2012");

  OnNextModal([](QWidget* modal) { QTest::mouseClick(Control<QPushButton>(modal, "2"), Qt::LeftButton); });
  EXPECT_EQ(platform::RunTextDialog({"Time", "HH:MM pm", true}, text), platform::ETextAnswer::kCancel);
  EXPECT_EQ(text, "09/05/2012");
  // Takes the dialog out again, so that later tests don't start with it installed.
  platform::InstallTextDialog(nullptr);
}

TEST_F(PromptsTest, GetComboListsTheChoicesSortedAndAnswersTheirPlaceInTheCallersList) {
  CXQelDlgGetCombo dialog("Profiles", "Choose a profile:", {"b", "a"});
  OnNextModal([](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "5168");
    EXPECT_EQ(modal->windowTitle(), "Profiles");
    EXPECT_EQ(Control<QLabel>(modal, "6813")->text(), "Choose a profile:");
    EXPECT_FALSE(Control<QPushButton>(modal, "2")->isVisible());
    auto* combo = Control<QComboBox>(modal, "6810");
    EXPECT_EQ(combo->itemText(0), "a");
    EXPECT_EQ(combo->itemText(1), "b");
    EXPECT_EQ(combo->currentText(), "a") << "added last, selected";
    testing_support::SaveScreenshot(*modal, "PromptsTest.GetCombo");
    QTest::mouseClick(Control<QPushButton>(modal, "1"), Qt::LeftButton);
  });
  // "a" is in row 0 of the sorted list but was second in the caller's, so the answer is 1.
  EXPECT_EQ(dialog.DoGetSelectedIndex(), 1);

  OnNextModal([](QWidget* modal) {
    auto* combo = Control<QComboBox>(modal, "6810");
    // "c" matches neither entry, so OK finds nothing to take and the -1 set at the start of the
    // run remains.
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "c");
    QTest::mouseClick(Control<QPushButton>(modal, "1"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoGetSelectedIndex(), -1) << "typed text that is no entry";

  OnNextModal([](QWidget* modal) {
    auto* combo = Control<QComboBox>(modal, "6810");
    // Row 1 of the sorted list is "b". The list is refilled for each run, so its rows are the same
    // as the first time.
    combo->setCurrentIndex(1);
    QTest::mouseClick(Control<QPushButton>(modal, "1"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoGetString(), "b");

  OnNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  EXPECT_EQ(dialog.DoGetString(), "");
}

// Counts the paintings of a widget.
class CPaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++m_nPaints;
    // False passes the event on, so the widget still paints.
    return false;
  }
  int m_nPaints = 0;
};

TEST_F(PromptsTest, ShowingTheSameBorderAgainDoesNotRepaint) {
  CTavrixBorderEditCtrl edit;
  edit.resize(200, 26);
  edit.setText("Goal by #10");
  edit.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&edit));
  // Lets the paints caused by showing finish before the counter is attached, so it counts those of
  // ShowBorder alone.
  QApplication::processEvents();
  CPaintCounter counter;
  edit.installEventFilter(&counter);
  edit.ShowBorder(1, 1);
  QApplication::processEvents();
  EXPECT_EQ(counter.m_nPaints, 1);
  edit.ShowBorder(1, 1);
  QApplication::processEvents();
  // Still 1: the second call with the same values asked for no paint.
  EXPECT_EQ(counter.m_nPaints, 1);
  // grab() paints the widget itself, so it comes after the last count. The pixel is on the left
  // edge, halfway down the height of 26.
  EXPECT_EQ(edit.grab().toImage().pixelColor(0, 13), QColor(255, 0, 0));
  edit.ShowBorder(1, 0);
  EXPECT_EQ(edit.grab().toImage().pixelColor(0, 13), QColor(250, 200, 40));
  testing_support::SaveScreenshot(edit, "PromptsTest.BorderEdit");
}

TEST_F(PromptsTest, AFullStatusBoxKeepsItsNewestText) {
  CTavrixEditStatus status;
  status.SetLimitText(100);
  // Three quarters of the limit of 100 is 75, so 5 of the 80 characters go although the box is
  // empty.
  status.ShowString(std::string(80, 'x'));
  EXPECT_EQ(status.toPlainText().size(), 75) << "a long text alone is cut first";
  // Sets the text directly, past the trimming in ShowString, to get a box holding 90.
  status.setPlainText(QString(90, 'a'));
  status.ShowString(std::string(20, 'b'));
  // 90 and 20 make 110, over 100, so the newest 75 stay: 55 of the old and the 20 new.
  EXPECT_EQ(status.toPlainText().toStdString(), std::string(55, 'a') + std::string(20, 'b'));
  // Takes "cd" alone; 75 and 2 make 77, under the limit, so nothing is cut.
  status.ShowString("cdef", 2);
  EXPECT_EQ(status.toPlainText().size(), 77);
  EXPECT_TRUE(status.toPlainText().endsWith("bcd"));
}

}  // namespace
