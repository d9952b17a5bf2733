// The player messages editor driven as a user would: lists, adding, saving
// with alignment, the question before moving on, Enter and Escape, deleting
// and the word wrap while typing.
#include "engine/admin/notes/ui/DlgCfgPlrNotes.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/SlotGuard.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

using Dlg = CTavrixDlgCfgPlrNotes;

// Suite and test name joined, used to name the screenshot.
std::string TestName() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// Looks a control up by its numeric id, turned into text.
template <typename Control = QWidget>
Control* Find(const QWidget& dialog, int id) {
  return testing_support::FindControl<Control>(dialog, QString::number(id).toUtf8().constData());
}

// Puts two players without messages on one team and opens the dialog on their season. Prompts are
// recorded in m_prompt, which also supplies the answers a test has queued.
class DlgCfgPlrNotesTest : public teams_testing::TeamsTest {
 protected:
  DlgCfgPlrNotesTest() {
    testing_support::TestApplication();
    // Sends exceptions caught in the dialog's slots to ShowExceptionMessage, so a test can find
    // their text among the prompts.
    m_previousReporter = platform::SetExceptionReporter(ShowExceptionMessage);
    // Settings must point at the test's own folder before anything reads or writes them, and the
    // dialog's constructor already does.
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    CVxRegistry().SetLastOpenSeason(kSeason);
    m_team = AddTeam("Aces").m_ulTmID;
    m_lee = AddPlayer(m_team, "10", "Lee", "Ann").GetAutoNumber();
    m_kim = AddPlayer(m_team, "2", "Kim", "Bo").GetAutoNumber();
    // Built last, because the constructor lists seasons, teams and players as they are at that
    // moment.
    m_dialog.emplace();
    m_dialog->show();
  }
  ~DlgCfgPlrNotesTest() override {
    testing_support::SaveScreenshot(*m_dialog, TestName());
    // Destroyed before the settings path and the reporter are put back, as the dialog's destructor
    // synchronizes databases and may report an error.
    m_dialog.reset();
    platform::AppProfile::SetIniPath({});
    platform::SetExceptionReporter(m_previousReporter);
  }

  void Click(int id) { QTest::mouseClick(Find<QAbstractButton>(*m_dialog, id), Qt::LeftButton); }
  // Clicks the row as a user would, which emits currentRowChanged. The text must match exactly one
  // player. A failed ASSERT leaves just this helper, and the test goes on.
  void ChoosePlayer(const char* text) {
    auto* list = Find<QListWidget>(*m_dialog, Dlg::kPlayerList);
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text;
    // Item views take mouse events on their viewport, and visualItemRect is given in its
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
  }
  QLineEdit* Line(int index) { return Find<QLineEdit>(*m_dialog, Dlg::kLines[index]); }
  // Replaces a line's text by typing.
  void TypeLine(QLineEdit* edit, const QString& text) {
    // Keys are used and not setText, because textEdited, which drives the wrap, is emitted for
    // typed changes alone.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // One string per message in the order of their ids. The argument may be an SQL expression, such
  // as trim(LINE2).
  std::vector<std::string> Stored(const char* columns) {
    return Query(platform::Format("SELECT %s FROM PLR_MESSAGES ORDER BY ID", columns));
  }
  // The twelve controls that need a message, enabled or not.
  bool EditsEnabled() {
    int enabled = 0;
    for (int id : {Dlg::kDelete, Dlg::kSave, Dlg::kCancel, Dlg::kDescription, Dlg::kLines[0], Dlg::kLines[1],
                   Dlg::kLines[2], Dlg::kLines[3], Dlg::kWordWrap, Dlg::kAlignButtons[0], Dlg::kAlignButtons[1],
                   Dlg::kAlignButtons[2]})
      enabled += Find(*m_dialog, id)->isEnabled() ? 1 : 0;
    // The controls must switch together: a count between 0 and 12 means EnableEditControls missed
    // one.
    EXPECT_TRUE(enabled == 0 || enabled == 12) << enabled;
    return enabled == 12;
  }

  platform::ExceptionReporter m_previousReporter;
  uint32_t m_team = 0;
  uint32_t m_lee = 0;
  uint32_t m_kim = 0;
  std::optional<Dlg> m_dialog;
};

// Before a player is chosen, Add New and Delete must each explain themselves. Afterwards Add New
// stores a message and opens it for editing.
TEST_F(DlgCfgPlrNotesTest, APlayerWithoutMessagesGetsOneFromAddNew) {
  EXPECT_EQ(m_dialog->windowTitle(), "Player Messages");
  auto* players = Find<QListWidget>(*m_dialog, Dlg::kPlayerList);
  ASSERT_EQ(players->count(), 2);
  // The list sorts by text, so "10" stands before "2".
  EXPECT_EQ(players->item(0)->text(), "10\tLee, Ann");
  EXPECT_EQ(players->item(1)->text(), "2\tKim, Bo");
  Click(Dlg::kAddNew);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please choose a player first!"});
  Click(Dlg::kDelete);
  EXPECT_EQ(m_prompt->Texts().back(), "No Player Selected!");

  ChoosePlayer("10\tLee, Ann");
  EXPECT_FALSE(EditsEnabled());
  Click(Dlg::kAddNew);
  EXPECT_TRUE(EditsEnabled());
  EXPECT_EQ(Stored("PLRID || '|' || MSGNUM || '|' || LINE1"),
            std::vector<std::string>{std::to_string(m_lee) + "|1|Add New Message"});
  auto* messages = Find<QListWidget>(*m_dialog, Dlg::kMessageList);
  ASSERT_EQ(messages->count(), 1);
  EXPECT_EQ(messages->currentItem()->text(), "Message1");
  // The initial text is selected, ready to be typed over.
  EXPECT_EQ(Line(0)->selectedText(), "Add New Message");
}

// Typed blanks around the text are dropped, and the line is filled up to 26 characters on the side
// the alignment asks for.
TEST_F(DlgCfgPlrNotesTest, SaveStoresTheLinesFilledByTheAlignment) {
  ChoosePlayer("10\tLee, Ann");
  Click(Dlg::kAddNew);
  // "AB" needs 24 spaces: after it for left, 12 on either side for center, before it for right.
  const std::pair<int, std::string> cases[] = {
      {0, "AB" + std::string(24, ' ')},
      {1, std::string(12, ' ') + "AB" + std::string(12, ' ')},
      {2, std::string(24, ' ') + "AB"},
  };
  for (const auto& [alignment, stored] : cases) {
    Click(Dlg::kAlignButtons[alignment]);
    int setting = -1;
    CVxRegistry().GetTextAlignment(&setting);
    EXPECT_EQ(setting, alignment);
    // Typing again marks the message as changed; without a change Save would return before
    // storing.
    TypeLine(Line(0), "  AB ");
    Click(Dlg::kSave);
    EXPECT_EQ(Stored("LINE1"), std::vector<std::string>{stored}) << alignment;
  }
  EXPECT_TRUE(m_prompt->Texts().empty()) << "Save stores unasked";

  // Percent signs, quotes and angle brackets would be altered if the text were taken as a format,
  // as SQL or as rich text on its way to the database and the list.
  const QString description = R"(50% "%s" O'Neil <b>)";
  TypeLine(Find<QLineEdit>(*m_dialog, Dlg::kDescription), description);
  Click(Dlg::kSave);
  EXPECT_EQ(Stored("MSGDESCR"), std::vector<std::string>{description.toStdString()});
  EXPECT_EQ(Find<QListWidget>(*m_dialog, Dlg::kMessageList)->item(0)->text(), "Message1\t" + description);

  // One character more than the limit is typed in both fields, 27 and 51, and the last one must be
  // refused.
  TypeLine(Line(1), QString(27, 'x'));
  EXPECT_EQ(Line(1)->text().size(), 26);
  TypeLine(Find<QLineEdit>(*m_dialog, Dlg::kDescription), QString(51, 'd'));
  EXPECT_EQ(Find<QLineEdit>(*m_dialog, Dlg::kDescription)->text().size(), 50);
}

// Choosing another player or pressing Close with unsaved text asks first. No leaves the row as it
// was, Yes stores the text.
TEST_F(DlgCfgPlrNotesTest, EditsAreSavedOnlyWhenTheUserAgrees) {
  ChoosePlayer("2\tKim, Bo");
  Click(Dlg::kAddNew);
  TypeLine(Line(1), "first");
  m_prompt->Answer(platform::IDNO);
  ChoosePlayer("10\tLee, Ann");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Save Information to Updated Player?"});
  // The second line of a new message has no value, so NULL shows that nothing was written.
  EXPECT_EQ(Stored("LINE2"), std::vector<std::string>{"NULL"});

  ChoosePlayer("2\tKim, Bo");
  TypeLine(Line(1), "second");
  m_prompt->Answer(platform::IDYES);
  Click(Dlg::kClose);
  EXPECT_EQ(Stored("trim(LINE2)"), std::vector<std::string>{"second"});
  EXPECT_FALSE(m_dialog->isVisible());
}

// Neither key may close the dialog or ask anything, and the close box must discard the last edit
// without a question.
TEST_F(DlgCfgPlrNotesTest, EnterSavesEscapeRestoresAndTheCloseBoxDropsTheEdits) {
  ChoosePlayer("10\tLee, Ann");
  Click(Dlg::kAddNew);
  TypeLine(Line(2), "entered");
  QTest::keyClick(Line(2), Qt::Key_Return);
  EXPECT_EQ(Stored("trim(LINE3)"), std::vector<std::string>{"entered"});
  TypeLine(Line(2), "dropped");
  QTest::keyClick(Line(2), Qt::Key_Escape);
  // The stored line comes back padded, hence the trim.
  EXPECT_EQ(Line(2)->text().trimmed(), "entered");
  EXPECT_TRUE(m_dialog->isVisible());
  TypeLine(Line(2), "closed");
  m_dialog->close();
  EXPECT_FALSE(m_dialog->isVisible());
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(Stored("trim(LINE3)"), std::vector<std::string>{"entered"});
}

// A delete without a queued answer takes the default, No, and must keep the three messages.
TEST_F(DlgCfgPlrNotesTest, DeleteAsksAndSelectsTheMessageBefore) {
  ChoosePlayer("10\tLee, Ann");
  for (int i = 0; i < 3; ++i) Click(Dlg::kAddNew);
  Click(Dlg::kDelete);
  const std::string question = "Are you sure you want to delete Player's message?";
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, question);
  EXPECT_EQ(platform::DefaultAnswer(m_prompt->m_boxes[0].buttons), platform::IDNO);
  EXPECT_EQ(Stored("MSGNUM").size(), 3u);
  m_prompt->Answer(platform::IDYES);
  Click(Dlg::kDelete);
  // Add New left the third message selected, so that is the one deleted, and row 1 before it
  // becomes current.
  EXPECT_EQ(Stored("MSGNUM"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(Find<QListWidget>(*m_dialog, Dlg::kMessageList)->currentRow(), 1);
  for (int i = 0; i < 2; ++i) {
    m_prompt->Answer(platform::IDYES);
    Click(Dlg::kDelete);
  }
  // Forgets the earlier questions, so the next check sees just the prompt for a list that is empty
  // by now.
  m_prompt->Clear();
  Click(Dlg::kDelete);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"No Message Selected!"});
}

// A database error during Save must reach the user as a message, with the stored row and the typed
// text both intact.
TEST_F(DlgCfgPlrNotesTest, AFailingSaveKeepsTheRowAndTheTypedText) {
  ChoosePlayer("10\tLee, Ann");
  Click(Dlg::kAddNew);
  // The trigger aborts updates of the table, while the insert by Add New has already gone through.
  RunSql(SeasonFile(kSeason),
         "CREATE TRIGGER refuse BEFORE UPDATE ON PLR_MESSAGES BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  TypeLine(Line(0), "kept");
  Click(Dlg::kSave);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_NE(m_prompt->Texts().front().find("refused"), std::string::npos) << m_prompt->Texts().front();
  EXPECT_EQ(Stored("LINE1"), std::vector<std::string>{"Add New Message"});
  EXPECT_EQ(Line(0)->text(), "kept");
}

// Checks the wrap with the setting on, then that switching it off is stored and takes effect at
// once.
TEST_F(DlgCfgPlrNotesTest, TypedLinesWrapTheirLastWord) {
  ChoosePlayer("10\tLee, Ann");
  Click(Dlg::kAddNew);
  // These are exactly 26 characters, so the last key fills the line and sends its last word down.
  TypeLine(Line(0), "aaaa bbbb cccc dddd eeeeee");
  EXPECT_EQ(Line(0)->text(), "aaaa bbbb cccc dddd");
  EXPECT_EQ(Line(1)->text(), "eeeeee");
  EXPECT_EQ(m_dialog->focusWidget(), Line(1));
  EXPECT_EQ(Line(1)->cursorPosition(), 6);
  // Typing goes on behind the moved word: the caret was placed after it, and 11 characters do not
  // fill the line.
  QTest::keyClicks(Line(1), " more");
  EXPECT_EQ(Line(1)->text(), "eeeeee more");

  Click(Dlg::kWordWrap);
  int wrap = -1;
  CVxRegistry().GetWordWrap(&wrap);
  EXPECT_EQ(wrap, 0);
  // Also 26 characters, but with the wrap off the line keeps its last word.
  TypeLine(Line(2), "zzzz yyyy xxxx wwww vvvvvv");
  EXPECT_EQ(Line(2)->text(), "zzzz yyyy xxxx wwww vvvvvv");
  EXPECT_EQ(Line(3)->text(), "");
}

}  // namespace
