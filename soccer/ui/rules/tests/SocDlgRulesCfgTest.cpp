/*
 * Drives the real dialog through simulated clicks and keys and checks the controls, the messages
 * and the rules files on disk. Each test hands Run an action that works on the open modal dialog,
 * then looks at the result and the files once Run returns. The fixture supplies two seasons, Fall
 * with 3 45 10 Count Up and Spring with 2 45 10 Count Down, and the prompt recorder both answers
 * questions and keeps their texts. Controls are found by their control numbers, which the dialog
 * sets as object names.
 */
#include "soccer/ui/rules/SocDlgRulesCfg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "platform/settings/IniFile.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/rules/testing/RulesFilesFixture.h"

namespace fs = std::filesystem;
using testing_support::OnNextModal;
using testing_support::ReadFile;

namespace {

constexpr char kReadOnly[] = "Unable to save changes\nRules File is Read Only.";
constexpr char kSaveQuestion[] = "Do you want to save changes to rules file?";

class SocDlgRulesCfgTest : public RulesFilesFixture {
 protected:
  // Qt widgets need an application object, so it is made before a test builds its first dialog.
  SocDlgRulesCfgTest() { testing_support::TestApplication(); }

  // With QWidget as T the lookup fits a control of whatever kind, which the loops over mixed
  // control numbers use.
  template <typename T>
  static T* Control(QWidget* dialog, int id) {
    T* control = dialog->findChild<T*>(QString::number(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  static QLineEdit* Field(QWidget* dialog, int id) { return Control<QLineEdit>(dialog, id); }
  static void Click(QWidget* dialog, int id) {
    // A disabled button ignores the click, so this acts as a user would and does not force the
    // handler to run.
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QString::number(id)), Qt::LeftButton);
  }
  static void Choose(QWidget* dialog, const char* name) {
    auto* list = Control<QComboBox>(dialog, CVXSocDlgRulesCfg::IDC_SELECT_RULES_FILE);
    list->setFocus();
    // Changing the index emits the same signal as a pick by the user, so the file is loaded, or
    // the question asked, before this returns.
    list->setCurrentIndex(list->findText(name));
  }
  static void Type(QWidget* dialog, int id, const char* text) {
    QLineEdit* field = Field(dialog, id);
    field->setFocus();
    // Selecting the old text makes the first accepted key replace it. Keys are sent one by one so
    // that the validator and the length limit apply, which setText would not check against the
    // validator.
    field->selectAll();
    QTest::keyClicks(field, text);
  }
  // The three fields and the checked direction, as one text.
  static std::string Shown(QWidget* dialog) {
    std::string shown;
    for (int id : {CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS, CVXSocDlgRulesCfg::IDC_PERIOD_LENGTH,
                   CVXSocDlgRulesCfg::IDC_OVERTIME_LENGTH})
      shown += Field(dialog, id)->text().toStdString() + " ";
    return shown + (Control<QRadioButton>(dialog, CVXSocDlgRulesCfg::IDC_COUNT_UP)->isChecked()
                        ? "Count Up"
                        : "Count Down");
  }

  // Runs the dialog with `action` on it; answers its result.
  static int Run(const std::function<void(QWidget*)>& action) {
    CVXSocDlgRulesCfg dialog;
    // Must be set up before DoModal, which blocks until the dialog ends.
    OnNextModal(action);
    return dialog.DoModal();
  }

  // Made anew for each test, so texts and answers do not carry over from one test to the next.
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(SocDlgRulesCfgTest, UntilAFileIsChosenOnlyTheListAndCloseRespond) {
  const int result = Run([&](QWidget* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Rules Configuration");
    auto* list = Control<QComboBox>(dialog, CVXSocDlgRulesCfg::IDC_SELECT_RULES_FILE);
    ASSERT_EQ(list->count(), 2);
    // The list is sorted by display name, which puts Fall before Spring.
    EXPECT_EQ(list->itemText(0), "Fall");
    EXPECT_EQ(list->itemText(1), "Spring");
    EXPECT_EQ(list->currentIndex(), -1);
    // The three fields, both directions, Save and Reset: the same seven controls that
    // EnableControls switches.
    for (int id : {1145, 1143, 1144, 1093, 1094, 1563, 6})
      EXPECT_FALSE(Control<QWidget>(dialog, id)->isEnabled()) << id;
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(Control<QWidget>(dialog, CVXSocDlgRulesCfg::IDC_CLOSE)->isEnabled());
    // Control numbers 1 and 2 are the hidden OK and Cancel buttons.
    EXPECT_FALSE(Control<QWidget>(dialog, 1)->isVisible());
    EXPECT_FALSE(Control<QWidget>(dialog, 2)->isVisible());
    testing_support::SaveScreenshot(
        *dialog, "SocDlgRulesCfgTest.UntilAFileIsChosenOnlyTheListAndCloseRespond");
    // Save is still disabled, so this click must change nothing and raise no message; Close then
    // ends the dialog unasked because no file is loaded.
    Click(dialog, CVXSocDlgRulesCfg::IDC_SAVE);
    Click(dialog, CVXSocDlgRulesCfg::IDC_CLOSE);
  });
  EXPECT_EQ(result, platform::IDOK);
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocDlgRulesCfgTest, SavesTypedDigitsAndRefusesAHundredPeriods) {
  const std::string before = ReadFile(m_spring);
  Run([&](QWidget* dialog) {
    Choose(dialog, "Spring");
    EXPECT_EQ(Shown(dialog), "2 45 10 Count Down");
    for (int id : {1145, 1143, 1144, 1093, 1094, 1563, 6})
      EXPECT_TRUE(Control<QWidget>(dialog, id)->isEnabled()) << id;

    // The validator drops "x" and "-", leaving 100. In the length field below the third digit of
    // "123" does not fit, leaving 12.
    Type(dialog, CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS, "1x0-0");
    Type(dialog, CVXSocDlgRulesCfg::IDC_PERIOD_LENGTH, "123");
    EXPECT_EQ(Shown(dialog), "100 12 10 Count Down") << "digits only, two for a length";
    // The limit on periods is checked when saving, and one bad value stops the whole save: the new
    // length of 12 must not reach the file either.
    Click(dialog, CVXSocDlgRulesCfg::IDC_SAVE);
    EXPECT_EQ(m_prompt->Texts(),
              std::vector<std::string>{"Unable to save changes\nThe Number of Periods should be "
                                       "less than 100."});
    EXPECT_EQ(ReadFile(m_spring), before);

    // Forgets the refusal so that the silence of the next save can be checked by itself.
    m_prompt->Clear();
    // 99 is the highest number of periods the message allows.
    Type(dialog, CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS, "99");
    Click(dialog, CVXSocDlgRulesCfg::IDC_COUNT_UP);
    testing_support::SaveScreenshot(*dialog,
                                    "SocDlgRulesCfgTest.SavesTypedDigitsAndRefusesAHundredPeriods");
    Click(dialog, CVXSocDlgRulesCfg::IDC_SAVE);
    EXPECT_TRUE(m_prompt->Texts().empty());
    Click(dialog, CVXSocDlgRulesCfg::IDC_CLOSE);
  });
  EXPECT_TRUE(m_prompt->Texts().empty()) << "saved values ask nothing";
  const std::string text = ReadFile(m_spring);
  // Looks at the raw text to pin the line ending and the place of the key right under its section;
  // the other keys are read through IniFile.
  EXPECT_NE(text.find("[RULES]\r\nNumberOfPeriods=99"), std::string::npos) << text;
  platform::IniFile file(m_spring);
  EXPECT_EQ(file.GetString("RULES", "PeriodLength"), "12");
  EXPECT_EQ(file.GetString("RULES", "OvertimeLength"), "10");
  EXPECT_EQ(file.GetString("RULES", "CountUpOrDown"), "1");
}

TEST_F(SocDlgRulesCfgTest, AReadOnlyFileIsNeverWrittenAndShowsItsValuesAgain) {
  MakeReadOnly(m_fall);
  const std::string before = ReadFile(m_fall);
  Run([&](QWidget* dialog) {
    Choose(dialog, "Fall");
    EXPECT_EQ(Shown(dialog), "3 45 10 Count Up");
    Type(dialog, CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS, "5");
    Click(dialog, CVXSocDlgRulesCfg::IDC_COUNT_DOWN);
    // The refused save reloads the stored values, so both the typed 5 and the changed direction
    // disappear.
    Click(dialog, CVXSocDlgRulesCfg::IDC_SAVE);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kReadOnly});
    EXPECT_EQ(Shown(dialog), "3 45 10 Count Up");

    // Reset drops an edit the same way.
    Type(dialog, CVXSocDlgRulesCfg::IDC_OVERTIME_LENGTH, "7");
    Click(dialog, CVXSocDlgRulesCfg::IDC_RESET);
    EXPECT_EQ(Shown(dialog), "3 45 10 Count Up");
  });
  EXPECT_EQ(ReadFile(m_fall), before);
}

// An edit, then a switch to the other file and the answer to the question.
// The read-only test of a save on switching is made on the new file, while
// the values go into the file shown so far.
TEST_F(SocDlgRulesCfgTest, SwitchingFilesAfterAnEditAsksToSave) {
  // Spring is edited to 7 periods in the first row, and Yes writes that before Fall is shown.
  // Leaving a read-only Fall for Spring, the read-only test looks at Spring and passes, so the
  // refusal comes from the write itself and has another text. After Cancel the fields still hold
  // Spring's edit, 7 45 10, although the list already names Fall.
  struct Case {
    const char* what;
    const char* from;
    const char* to;
    bool fallReadOnly;
    platform::MessageAnswer answer;
    const char* message;  // after the question, or empty
    bool written;         // the edit went into the first file
    const char* shown;
  } cases[] = {
      {"yes", "Spring", "Fall", false, platform::IDYES, "", true, "3 45 10 Count Up"},
      {"yes toward a read-only file", "Spring", "Fall", true, platform::IDYES, kReadOnly, false,
       "3 45 10 Count Up"},
      {"yes from a read-only file", "Fall", "Spring", true, platform::IDYES,
       "Unable to save changes\nUnable To Update Number of Periods Rule.", false,
       "2 45 10 Count Down"},
      {"no", "Spring", "Fall", false, platform::IDNO, "", false, "3 45 10 Count Up"},
      {"cancel keeps the edit", "Spring", "Fall", false, platform::IDCANCEL, "", false,
       "7 45 10 Count Down"},
  };
  for (const Case& c : cases) {
    // Undoes a read-only Fall left by the row before.
    MakeWritable(m_fall);
    // Gives each row a fresh Spring. With the 7 of the first row still in the file, typing 7 again
    // would be no change and the question would not come.
    AddSeason("Spring", "");
    if (c.fallReadOnly) MakeReadOnly(m_fall);
    // One side must be a std::string; comparing two char pointers would compare addresses.
    const fs::path first = c.from == std::string("Fall") ? m_fall : m_spring;
    const std::string fall = ReadFile(m_fall);
    const std::string spring = ReadFile(m_spring);
    m_prompt->Clear();
    m_prompt->Answer(c.answer);

    Run([&](QWidget* dialog) {
      Choose(dialog, c.from);
      Type(dialog, CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS, "7");
      Choose(dialog, c.to);
      EXPECT_EQ(Shown(dialog), c.shown) << c.what;
      // The list moves to the new name before the question is asked, so it shows that name after
      // Cancel too.
      EXPECT_EQ(Control<QComboBox>(dialog, CVXSocDlgRulesCfg::IDC_SELECT_RULES_FILE)->currentText(),
                c.to)
          << c.what;
    });
    std::vector<std::string> expected{kSaveQuestion};
    if (*c.message) expected.push_back(c.message);
    EXPECT_EQ(m_prompt->Texts(), expected) << c.what;
    if (c.written) {
      EXPECT_EQ(platform::IniFile(first).GetString("RULES", "NumberOfPeriods"), "7") << c.what;
      // The one row that writes starts from Spring, so Fall must stay as it was.
      EXPECT_EQ(ReadFile(m_fall), fall) << c.what;
    } else {
      EXPECT_EQ(ReadFile(m_fall), fall) << c.what;
      EXPECT_EQ(ReadFile(m_spring), spring) << c.what;
    }
  }
}

TEST_F(SocDlgRulesCfgTest, CloseAsksAfterAnyChangeWhileEnterAndEscapeNeverAsk) {
  // The Close button answers IDOK and the close box IDCANCEL, whatever was said to the question;
  // what differs for Enter and Escape is that the changed direction is dropped without one.
  struct Case {
    const char* what;
    bool changeDirection;
    std::function<void(QWidget*)> close;
    int result;
    bool asked;
  } cases[] = {
      {"close without changes", false, [](QWidget* d) { Click(d, CVXSocDlgRulesCfg::IDC_CLOSE); },
       platform::IDOK, false},
      {"close after a changed direction", true,
       [](QWidget* d) { Click(d, CVXSocDlgRulesCfg::IDC_CLOSE); }, platform::IDOK, true},
      {"close box after a changed direction", true, [](QWidget* d) { d->close(); },
       platform::IDCANCEL, true},
      {"enter", true,
       [](QWidget* d) {
         // The key goes to a field, as when the user is typing; the field leaves Return unhandled
         // and it travels up to the dialog's keyPressEvent.
         QTest::keyClick(Field(d, CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS), Qt::Key_Return);
       },
       platform::IDOK, false},
      {"escape", true,
       [](QWidget* d) {
         QTest::keyClick(Field(d, CVXSocDlgRulesCfg::IDC_NUMBER_OF_PERIODS), Qt::Key_Escape);
       },
       platform::IDCANCEL, false},
  };
  const std::string before = ReadFile(m_fall);
  for (const Case& c : cases) {
    m_prompt->Clear();
    // Answering No lets one comparison with the old contents serve all rows, asked or not.
    m_prompt->Answer(platform::IDNO);
    const int result = Run([&](QWidget* dialog) {
      Choose(dialog, "Fall");
      if (c.changeDirection) Click(dialog, CVXSocDlgRulesCfg::IDC_COUNT_DOWN);
      c.close(dialog);
      EXPECT_FALSE(dialog->isVisible()) << c.what;
    });
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(m_prompt->Texts(),
              c.asked ? std::vector<std::string>{kSaveQuestion} : std::vector<std::string>{})
        << c.what;
    EXPECT_EQ(ReadFile(m_fall), before) << c.what;
  }
}

TEST_F(SocDlgRulesCfgTest, CancelAtTheQuestionKeepsTheDialogOpen) {
  m_prompt->Answer(platform::IDCANCEL);
  Run([&](QWidget* dialog) {
    Choose(dialog, "Fall");
    Type(dialog, CVXSocDlgRulesCfg::IDC_PERIOD_LENGTH, "30");
    Click(dialog, CVXSocDlgRulesCfg::IDC_CLOSE);
    // Cancel ends only the attempt to close: the typed 30 is still in its field and nothing has
    // been reloaded.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Shown(dialog), "3 30 10 Count Up");
  });
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kSaveQuestion});
}

}  // namespace
