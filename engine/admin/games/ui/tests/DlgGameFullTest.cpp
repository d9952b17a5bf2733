// The game dialog driven as a user drives it, through a small sport dialog
// that loads the season at start as every sport's does.
#include "engine/admin/games/ui/DlgGameFull.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "engine/admin/games/testing/GamesFixture.h"
#include "engine/admin/games/ui/DlgGameNotes.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/shell/frame/core/AdminDialogs.h"
#include "engine/ui/dialogs/DlgGetString.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using Dlg = CTavrixDlgGameFull;

// A sport's dialog: the season's lists and the starting game loaded at start;
// the three commands reached through the virtual call are recorded.
class SportGameDialog : public CTavrixDlgGameFull {
 public:
  using CTavrixDlgGameFull::CTavrixDlgGameFull;
  // The name is recorded before the base method runs, so a save that ends in a refusal counts as
  // well.
  void OnButtonSaveGame() override {
    m_calls.push_back("save");
    CTavrixDlgGameFull::OnButtonSaveGame();
  }
  void OnButtonDeleteGame() override {
    m_calls.push_back("delete");
    CTavrixDlgGameFull::OnButtonDeleteGame();
  }
  void OnButtonDsDeleteAllgame() override {
    m_calls.push_back("delete all");
    CTavrixDlgGameFull::OnButtonDsDeleteAllgame();
  }
  std::vector<std::string> m_calls;

 protected:
  void OnInitDialog() override {
    CTavrixDlgGameFull::OnInitDialog();
    ShowSeasonAndStartingGame();
  }
};

// Looks a control up by its number, which is its object name. A missing one is reported with that
// number and returned as null, so the caller's next use of it would crash.
template <typename Control>
Control* Find(QWidget& dialog, int id) {
  auto* control = dialog.findChild<Control*>(QString::number(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

class DlgGameFullTest : public games_testing::GamesTest {
 protected:
  // Qt needs an application object before the first widget is created, and each test builds its
  // dialog after this constructor.
  DlgGameFullTest() { testing_support::TestApplication(); }

  // Initialises the dialog once it is fully constructed, when virtual calls reach SportGameDialog;
  // during the base constructor they would not.
  static void Open(Dlg& dialog) {
    dialog.InitDialog();
    dialog.show();
  }
  static QComboBox* Combo(QWidget& dialog, int id) { return Find<QComboBox>(dialog, id); }
  static QLineEdit* Edit(QWidget& dialog, int id) { return Find<QLineEdit>(dialog, id); }
  static QPushButton* Button(QWidget& dialog, int id) { return Find<QPushButton>(dialog, id); }
  static void Click(QWidget& dialog, int id, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(Button(dialog, id), Qt::LeftButton, modifiers);
  }
  // Chooses the entry in the combo's drop-down list, as a user does.
  static void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    // Return in the open list makes the combo report a choice by the user. setCurrentIndex on the
    // combo would change the entry without the activated signal.
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
  }
  // Works with keys because setText would not emit textEdited. The old text is deleted first, so
  // an empty string leaves the edit empty.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }
  // Types into a picker over its first section, clicked, or over its whole
  // text (Ctrl+A).
  static void TypeInto(QDateTimeEdit* picker, const QString& text, bool whole) {
    auto* edit = picker->findChild<QLineEdit*>();
    if (whole) {
      QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
    } else {
      // Four pixels from the left edge lies within the first section, the month or the hour, so
      // typing starts there and has to move on through the later sections by itself.
      QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    }
    QTest::keyClicks(picker, text);
  }
  static QDateTimeEdit* Picker(QWidget& dialog, int id) { return Find<QDateTimeEdit>(dialog, id); }
  // Gives an empty string for a dialog without a banner, so a comparison with the expected title
  // fails instead of crashing.
  static QString Banner(QWidget& dialog) {
    for (QObject* child : dialog.children()) {
      if (auto* banner = dynamic_cast<CQLDialogHeader*>(child)) return banner->GetTitleStr();
    }
    return {};
  }
  // Names the picture after the running test, for instance
  // "DlgGameFullTest.ANewGameIsMadeOfTwoDifferentTeams", so that two tests do not write over each
  // other's.
  static void Shot(QWidget& dialog) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    testing_support::SaveScreenshot(dialog, std::string(test->test_suite_name()) + "." + test->name());
  }
  // Counts the stored rows and not the entries of the combo, which can also hold the line of a
  // game not yet saved.
  int Games() const { return std::stoi(QueryOne("SELECT COUNT(*) FROM COMPETITIONS")); }
};

// Follows a new game through a refused save, a first save, a change to the saved game and a second
// game made from the same entries.
TEST_F(DlgGameFullTest, ANewGameIsMadeOfTwoDifferentTeams) {
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  EXPECT_EQ(dialog.windowTitle(), "Game Information");
  EXPECT_EQ(Banner(dialog), "Create New Competitions");
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(Combo(dialog, Dlg::kGameId)->isEnabled());
  EXPECT_FALSE(Button(dialog, Dlg::kDeleteGame)->isVisibleTo(&dialog));
  EXPECT_FALSE(Button(dialog, Dlg::kGameNotes)->isVisibleTo(&dialog));
  EXPECT_TRUE(Button(dialog, Dlg::kNewTeam)->isVisibleTo(&dialog));
  QComboBox* home = Combo(dialog, Dlg::kHome);
  QComboBox* visitor = Combo(dialog, Dlg::kVisitor);
  EXPECT_EQ(home->itemText(0), Dlg::kSelectNewTeam);
  EXPECT_EQ(visitor->itemText(0), Dlg::kSelectNewTeam);
  EXPECT_EQ(home->currentIndex(), -1);

  Choose(home, "XYZ City");
  // One team is not enough to save. A second one enables the button even when it is the same team,
  // because the difference is checked during the save.
  EXPECT_FALSE(Button(dialog, Dlg::kSaveGame)->isEnabled());
  Choose(visitor, "XYZ City");
  EXPECT_TRUE(Button(dialog, Dlg::kSaveGame)->isEnabled());
  Click(dialog, Dlg::kSaveGame);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Two Different Teams Need To Be Selected!"});
  EXPECT_EQ(Games(), 0);

  m_prompt->Clear();
  Choose(visitor, "ABC City");
  Choose(Combo(dialog, Dlg::kEntryMode), "Box score: Period by Period");
  EXPECT_EQ(Combo(dialog, Dlg::kGameId)->count(), 1);  // the line of the game being made
  Type(Edit(dialog, Dlg::kPeriods), "2");
  Shot(dialog);
  Click(dialog, Dlg::kSaveGame);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The Game Has Been Saved!"});
  // The row is joined in the order of the query: status 2, CSTV_COMPID 1, the home team, the
  // visitor, then 1 for the entry mode and 1 for OE. Home and visitor were chosen as XYZ City and
  // ABC City, so m_home has to come before m_visitor.
  EXPECT_EQ(QueryOne("SELECT STATUS || '|' || CSTV_COMPID || '|' || H_TMID || '|' || V_TMID || '|' || ENTRYMODE || "
                     "'|' || OE FROM COMPETITIONS"),
            platform::Format("2|1|%u|%u|1|1", m_home, m_visitor));
  // The two periods typed above give four rows.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM PERIODS"), "4");
  // A save turns the button off again until something else is changed, which is why the attendance
  // is typed before each further save.
  EXPECT_FALSE(Button(dialog, Dlg::kSaveGame)->isEnabled());

  // Saved again without choosing teams: modify the last game, or add one.
  m_prompt->Clear();
  // The answer is set before the click, since the question is asked and answered while the click
  // is being handled. Yes changes the stored game and the count stays 1; No adds another and the
  // count becomes 2.
  m_prompt->Answer(platform::IDYES);
  Type(Edit(dialog, Dlg::kAttendance), "300");
  Click(dialog, Dlg::kSaveGame);
  EXPECT_EQ(m_prompt->Texts().front(), "Would You Like To Modify The Last Game?");
  EXPECT_EQ(Games(), 1);
  m_prompt->Answer(platform::IDNO);
  Type(Edit(dialog, Dlg::kAttendance), "301");
  Click(dialog, Dlg::kSaveGame);
  EXPECT_EQ(Games(), 2);
  // Four clicks, four calls: the refused save, the first game, the change and the second game.
  EXPECT_EQ(dialog.m_calls, (std::vector<std::string>{"save", "save", "save", "save"}));
}

// Types 13 cases, three dates and five times for each of the two time pickers, and runs them
// twice: over the first section and over the whole text. The pickers keep their values between
// cases, so the order of the list matters.
TEST_F(DlgGameFullTest, ThePickersTakeTypedDatesAndTimesAndRefuseImpossibleOnes) {
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  struct SCase {
    int m_nPicker;
    const char* m_sTyped;
    const char* m_sValue;  // null: refused, the value before stays
  };
  // The refused date comes after an accepted one, so 1/5/2027 must still stand after 2/30/2026 was
  // typed.
  std::vector<SCase> cases = {{Dlg::kDate, "12/17/2026", "12/17/2026"},
                              {Dlg::kDate, "1/5/2027", "1/5/2027"},
                              {Dlg::kDate, "2/30/2026", nullptr}};
  // The 0 in these entries is a placeholder; push_back puts in the number of the picker. 13:00 PM
  // comes last and must leave 23:59 standing. The 12:05 AM case checks that hour 12 becomes 00.
  for (int picker : {Dlg::kStartTime, Dlg::kEndTime})
    for (const SCase& time : {SCase{0, "7:00 PM", "19:00"}, SCase{0, "7:00 pm", "19:00"},
                              SCase{0, "12:05 AM", "00:05"}, SCase{0, "11:59 PM", "23:59"},
                              SCase{0, "13:00 PM", nullptr}})
      cases.push_back({picker, time.m_sTyped, time.m_sValue});
  // Formats a value the way m_sValue is written: the date without leading zeros, the time on a
  // 24-hour clock.
  const auto valueOf = [](const QDateTimeEdit* picker, int id) {
    return id == Dlg::kDate ? picker->date().toString("M/d/yyyy") : picker->time().toString("HH:mm");
  };
  for (const bool whole : {false, true}) {
    for (const SCase& entry : cases) {
      QDateTimeEdit* picker = Picker(dialog, entry.m_nPicker);
      // Read before typing, because a refused entry is compared with this value.
      const QString before = valueOf(picker, entry.m_nPicker);
      TypeInto(picker, entry.m_sTyped, whole);
      EXPECT_EQ(valueOf(picker, entry.m_nPicker).toStdString(),
                entry.m_sValue ? std::string(entry.m_sValue) : before.toStdString())
          << entry.m_nPicker << " " << entry.m_sTyped << (whole ? " over the whole text" : " over the first section");
    }
  }
  // The arrows still step the section.
  QDateTimeEdit* start = Picker(dialog, Dlg::kStartTime);
  // The loop left the picker at 23:59, so it is set to a known time first. One step up in the
  // minutes then gives 19:01, with the seconds still at zero.
  TypeInto(start, "7:00 PM", true);
  start->setCurrentSection(QDateTimeEdit::MinuteSection);
  QTest::keyClick(start, Qt::Key_Up);
  EXPECT_EQ(start->time().toString("HH:mm:ss").toStdString(), "19:01:00");
}

// Mixes both ways of typing in one game and follows the values from the pickers to the game line
// and on to the database.
TEST_F(DlgGameFullTest, TheTypedDateAndTimesAreSavedAndTheGameLineShowsTheStartTime) {
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  Choose(Combo(dialog, Dlg::kHome), "XYZ City");
  Choose(Combo(dialog, Dlg::kVisitor), "ABC City");
  TypeInto(Picker(dialog, Dlg::kDate), "12/17/2026", false);
  TypeInto(Picker(dialog, Dlg::kStartTime), "7:00 PM", true);
  TypeInto(Picker(dialog, Dlg::kEndTime), "9:05 PM", false);
  // The line of the unsaved game already shows the typed date and start time; the save comes
  // later.
  EXPECT_NE(Combo(dialog, Dlg::kGameId)->currentText().indexOf("12/17/2026 07:00 PM"), -1)
      << Combo(dialog, Dlg::kGameId)->currentText().toStdString();
  Shot(dialog);
  Click(dialog, Dlg::kSaveGame);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The Game Has Been Saved!"});
  // The first ten characters of DATE are the day. For the times, substr skips the ten characters
  // of the date and one separator and takes eight, so 9:05 PM is read as 21:05:00. The date part
  // of the two time columns is not compared.
  EXPECT_EQ(QueryOne("SELECT substr(DATE, 1, 10) || '|' || substr(STARTTIME, 12, 8) || '|' || "
                     "substr(ENDTIME, 12, 8) FROM COMPETITIONS"),
            "2026-12-17|19:00:00|21:05:00");
}

// QDialog would reject on Escape and on closing; here Done alone, of the four ways tried, hides
// the dialog, with IDOK as the result.
TEST_F(DlgGameFullTest, EnterEscapeAndClosingDoNothing) {
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  QTest::keyClick(&dialog, Qt::Key_Return);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  dialog.close();
  EXPECT_TRUE(dialog.isVisible());
  Click(dialog, Dlg::kDone);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), platform::IDOK);
}

// Starts each test with one incomplete game that has known details, so that a test can tell a
// changed column from one that was kept.
class EditModeTest : public DlgGameFullTest {
 protected:
  EditModeTest() : m_id(AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber()) {
    // Written directly to the table, after the initializer list has made the game and its number
    // is known. LEAGUEID and OC give the save test two columns that it does not edit.
    Execute(platform::Format(
        "UPDATE COMPETITIONS SET ATTENDANCE=120, CITY='Ames', HOMERECORD='3-1', LEAGUEID=9, OC=4 WHERE COMPID=%u", m_id));
  }
  const uint32_t m_id;
};

// Opened with an empty season and game 0, the dialog has to take both from the game that is open
// in the program.
TEST_F(EditModeTest, TheOpenGameIsSelectedAndAChangeKeepsTheRest) {
  ASSERT_EQ(Game()->OpenComp(kSeason, m_id, 1), 1);
  // Drops whatever was asked while the game was opened, so that the later comparison sees the
  // prompts of the dialog alone.
  m_prompt->Clear();
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, "", 0);
  Open(dialog);
  EXPECT_EQ(Banner(dialog), "Update Existing Competitions");
  EXPECT_EQ(Combo(dialog, Dlg::kSeason)->currentText().toStdString(), kSeason);
  EXPECT_EQ(GetItemData(Combo(dialog, Dlg::kGameId), Combo(dialog, Dlg::kGameId)->currentIndex()), m_id);
  EXPECT_EQ(Edit(dialog, Dlg::kAttendance)->text(), "120");
  EXPECT_EQ(Edit(dialog, Dlg::kHomeRecord)->text(), "3-1");
  EXPECT_EQ(Combo(dialog, Dlg::kHome)->currentText(), "XYZ City");
  EXPECT_FALSE(Combo(dialog, Dlg::kHome)->isEnabled());
  EXPECT_FALSE(Combo(dialog, Dlg::kEntryMode)->isEnabled());  // a started game
  // Nothing has been changed yet, so there is nothing to save or to cancel.
  EXPECT_FALSE(Button(dialog, Dlg::kSaveGame)->isEnabled());
  EXPECT_FALSE(Button(dialog, Dlg::kCancelGame)->isEnabled());
  EXPECT_FALSE(Button(dialog, Dlg::kNewSeason)->isVisibleTo(&dialog));
  Shot(dialog);

  Type(Edit(dialog, Dlg::kAttendance), "1500");
  EXPECT_TRUE(Button(dialog, Dlg::kSaveGame)->isEnabled());
  Click(dialog, Dlg::kSaveGame);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The game changes have been saved!"});
  // The attendance goes from 120 to 1500, while status 1, LEAGUEID 9, OC 4 and the city keep the
  // values the fixture wrote.
  EXPECT_EQ(Stored(m_id, "ATTENDANCE || '|' || STATUS || '|' || LEAGUEID || '|' || OC || '|' || CITY"),
            "1500|1|9|4|Ames");
  // The open game in memory has to follow the save as well as the stored row.
  EXPECT_EQ(Game()->GetActiveComp().GetAttendance(), 1500);
}

TEST_F(EditModeTest, QuotesAndMarkupComeBackAsPlainText) {
  // Holds a tag, both kinds of quote and an entity, so text that was taken as markup or cut at a
  // quote would come back different.
  const QString hostile = "<b>O'Neil</b> \"&amp;";
  {
    SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, m_id);
    Open(dialog);
    Type(Edit(dialog, Dlg::kVisitorRecord), hostile);
    Type(Edit(dialog, Dlg::kCity), "'; DROP TABLE TEAMS; --");
    Click(dialog, Dlg::kSaveGame);
  }
  // The first dialog is destroyed by now, so this one has to read the text from the database.
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, m_id);
  Open(dialog);
  EXPECT_EQ(Edit(dialog, Dlg::kVisitorRecord)->text(), hostile);
  EXPECT_EQ(Edit(dialog, Dlg::kCity)->text(), "'; DROP TABLE TEAMS; --");
  // Both teams are still there, so the text typed as the city was stored as a value and not run as
  // a statement.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM TEAMS"), "2");
}

TEST_F(EditModeTest, DeleteAsksAndSelectsTheEntryBefore) {
  AddGame(CS_NOT_STARTED);
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, 0);
  Open(dialog);
  QComboBox* games = Combo(dialog, Dlg::kGameId);
  ASSERT_EQ(games->count(), 2);
  Choose(games, games->itemText(1));
  // The number is taken from the row before it is deleted. Which of the two games stands second is
  // left open, so m_id is not assumed.
  const uint32_t last = GetItemData(games, 1);
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  Click(dialog, Dlg::kDeleteGame);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure you wish to delete this competition?"});
  EXPECT_EQ(Count("COMPETITIONS", last), 0);
  ASSERT_EQ(games->count(), 1);
  // With row 1 gone the selection moves to row 0 and not to none, which also keeps the Delete
  // button enabled.
  EXPECT_EQ(games->currentIndex(), 0);
  EXPECT_TRUE(Button(dialog, Dlg::kDeleteGame)->isEnabled());
  EXPECT_EQ(dialog.m_calls, std::vector<std::string>{"delete"});
}

// Deleting the last remaining game also removes its play-by-play file and leaves the list empty.
// The details are then disabled, but the season, game and entry mode combos stay usable.
TEST_F(EditModeTest, DeletingTheOnlyGameDisablesTheDetails) {
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, m_id);
  Open(dialog);
  WritePbpFile(m_id, 1);
  m_prompt->Answer(platform::IDYES);
  Click(dialog, Dlg::kDeleteGame);
  EXPECT_FALSE(std::filesystem::exists(PbpFile(m_id)));
  EXPECT_EQ(Combo(dialog, Dlg::kGameId)->count(), 0);
  EXPECT_FALSE(Edit(dialog, Dlg::kAttendance)->isEnabled());
  EXPECT_FALSE(Button(dialog, Dlg::kDeleteGame)->isEnabled());
  for (const int id : {Dlg::kSeason, Dlg::kGameId, Dlg::kEntryMode}) EXPECT_TRUE(Combo(dialog, id)->isEnabled()) << id;
}

// Of the two games one is open. The deletion goes on past the refusal: the other game is removed,
// the open one stays, and the second prompt says why.
TEST_F(EditModeTest, DeleteAllKeepsTheOpenGame) {
  AddGame(CS_NOT_STARTED);
  ASSERT_EQ(Game()->OpenComp(kSeason, m_id, 1), 1);
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, m_id);
  Open(dialog);
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  Click(dialog, Dlg::kDeleteAllGames);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{
                "Are you sure you wish to DELETE ALL competitions?\n\nThis action can not be undone.",
                "You cannot delete the competition that is currently open!"}));
  EXPECT_EQ(Games(), 1);
  EXPECT_EQ(Combo(dialog, Dlg::kGameId)->count(), 1);
  EXPECT_EQ(dialog.m_calls, std::vector<std::string>{"delete all"});
}

TEST_F(EditModeTest, ASwapShowsTheExchangedTeamsAndRecords) {
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, m_id);
  Open(dialog);
  ASSERT_TRUE(Button(dialog, Dlg::kSwap)->isEnabled());
  EXPECT_EQ(Button(dialog, Dlg::kSwap)->toolTip(), "Swap home and visitor teams.");
  // Typed but not saved before the swap, so the swap has to store it too. The home record 3-1
  // comes from the fixture; afterwards 0-4 belongs to the home side and 3-1 to the visitor.
  Type(Edit(dialog, Dlg::kVisitorRecord), "0-4");
  m_prompt->Clear();
  m_prompt->Answer(platform::IDYES);
  Click(dialog, Dlg::kSwap);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Are you sure that you want to swap the home and visitor teams?"});
  // The team numbers are expected in reverse, m_visitor first, because the former visitor is now
  // the home team.
  EXPECT_EQ(Stored(m_id, "H_TMID || '|' || V_TMID || '|' || HOMERECORD || '|' || VISITORRECORD"),
            platform::Format("%u|%u|0-4|3-1", m_visitor, m_home));
  EXPECT_EQ(Combo(dialog, Dlg::kHome)->currentText(), "ABC City");
  EXPECT_EQ(Combo(dialog, Dlg::kVisitor)->currentText(), "XYZ City");
  EXPECT_EQ(Edit(dialog, Dlg::kHomeRecord)->text(), "0-4");
  EXPECT_EQ(Edit(dialog, Dlg::kVisitorRecord)->text(), "3-1");
}

// Opens the notes twice, once ended by Enter and once by a rejection, and then uses the same
// button with Ctrl held, which opens the webcast ID dialog instead.
TEST_F(EditModeTest, NotesAreWrittenOnOkAndCtrlSetsTheWebcastId) {
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, m_id);
  Open(dialog);
  QPushButton* notes = Button(dialog, Dlg::kGameNotes);
  notes->show();  // a sport shows the button
  // Set up before the click, because the click does not return until the modal dialog has closed.
  testing_support::OnNextModal([](QWidget* modal) {
    auto* edit = Find<QPlainTextEdit>(*modal, CTavrixDlgGameNotes::kNotes);
    QTest::keyClicks(edit, "Rain");
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(edit, "delay <b>");
    testing_support::SaveScreenshot(*modal, "EditModeTest.NotesAreWrittenOnOkAndCtrlSetsTheWebcastId");
    QTest::keyClick(edit, Qt::Key_Return);  // plain Enter breaks no line: it is OK
  });
  Click(dialog, Dlg::kGameNotes);
  EXPECT_EQ(Stored(m_id, "NOTES"), "Rain\ndelay <b>");

  // The added text is in the edit when the dialog is rejected, and the stored notes must not
  // change.
  testing_support::OnNextModal([](QWidget* modal) {
    QTest::keyClicks(Find<QPlainTextEdit>(*modal, CTavrixDlgGameNotes::kNotes), " more");
    static_cast<QDialog*>(modal)->reject();
  });
  Click(dialog, Dlg::kGameNotes);
  EXPECT_EQ(Stored(m_id, "NOTES"), "Rain\ndelay <b>");

  // The entry is reduced to a number that is not negative: "-123" is stored as 123, and "abc",
  // which has no digits, as 0.
  for (const auto& [typed, stored] : {std::pair<const char*, const char*>{"-123", "123"}, {"abc", "0"}}) {
    // The copy in the capture list is needed because C++17 does not let a lambda capture a
    // structured binding by its name.
    testing_support::OnNextModal([typed = typed](QWidget* modal) {
      EXPECT_EQ(modal->windowTitle(), "Set Game Id for Ventora Webcast.  Use with EXTREME caution.");
      auto* edit = Find<QLineEdit>(*modal, CXQelDlgGetString::IDC_EDIT);
      edit->selectAll();
      QTest::keyClicks(edit, typed);
      QTest::mouseClick(Find<QPushButton>(*modal, platform::IDOK), Qt::LeftButton);
    });
    Click(dialog, Dlg::kGameNotes, Qt::ControlModifier);
    EXPECT_EQ(Stored(m_id, "LEAGUEID"), stored);
  }
}

// Without the column the notes cannot be read. DoModal has to handle that itself, show the edit
// disabled and ask for a restart.
TEST_F(EditModeTest, NotesOfASeasonWithoutTheColumnAskForARestart) {
  Execute("ALTER TABLE COMPETITIONS DROP COLUMN NOTES");
  CTavrixDlgGameNotes notes;
  // The notes dialog is used directly here, so the test sets the number of the game as its caller
  // would.
  notes.m_compRec.SetAutoNumber(m_id);
  bool disabled = false;
  testing_support::OnNextModal([&disabled](QWidget* modal) {
    disabled = !Find<QPlainTextEdit>(*modal, CTavrixDlgGameNotes::kNotes)->isEnabled();
  });
  m_prompt->Clear();
  notes.DoModal();
  EXPECT_TRUE(disabled);
  ASSERT_FALSE(m_prompt->Texts().empty());
  // rfind with position 0 looks for a match at the very start, so the prompt may go on with
  // further text.
  EXPECT_EQ(m_prompt->Texts().back().rfind("New database installation detected.  Please restart Tavrix and try again.", 0),
            0u);
}

TEST_F(DlgGameFullTest, NotesNeedAGame) {
  SportGameDialog dialog(CTavrixGameFull::kModeEdit, kSeason, 0);
  Open(dialog);
  m_prompt->Clear();
  // With game 0 nothing is selected, so the methods are called directly and must refuse with a
  // prompt of their own.
  dialog.OnBtnDsGameNotes(false);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Must select a valid competition first!"});
  dialog.OnButtonDeleteGame();
  EXPECT_EQ(m_prompt->Texts().back(), "You must select a competition before attempting to delete it!");
}

TEST_F(DlgGameFullTest, SelectANewTeamAddsTheSchoolChosenInTheLookUp) {
  SetDefaultGender(1, kSeason);
  CTavrixDBSchoolsMdbRec school(501, "LKS");
  school.m_sCollegeName = "Lakeside";
  school.m_sCollegeShortName = "Lake";
  school.m_sLeague = "NAIA";
  ASSERT_EQ(school.AddRecord(), 1);
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  QComboBox* visitor = Combo(dialog, Dlg::kVisitor);

  // The look-up is cancelled first. The combo must then go back to no selection and not keep
  // "Select a new team..." as if it were a team.
  testing_support::OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  Choose(visitor, Dlg::kSelectNewTeam);
  EXPECT_EQ(visitor->currentIndex(), -1);

  // The second time the single school is chosen and accepted, which adds it as a team and selects
  // it in the combo that asked.
  testing_support::OnNextModal([](QWidget* modal) {
    auto* schools = modal->findChild<QListWidget*>("Schools");
    ASSERT_EQ(schools->count(), 1);
    schools->item(0)->setSelected(true);
    static_cast<QDialog*>(modal)->accept();
  });
  Choose(visitor, Dlg::kSelectNewTeam);
  EXPECT_EQ(visitor->currentText(), "Lakeside");
  EXPECT_EQ(QueryOne("SELECT GENDER FROM TEAMS WHERE LOCATION='Lakeside'"), "-1");
  // The entry for a new team is row 0, ABC City row 1, Lakeside row 2 and XYZ City row 3. The home
  // combo gets the new team too, but its selection stays empty.
  EXPECT_EQ(Combo(dialog, Dlg::kHome)->findText("Lakeside"), 2);  // sorted, after "Select a new team..."
  EXPECT_EQ(Combo(dialog, Dlg::kHome)->currentIndex(), -1);
}

TEST_F(DlgGameFullTest, NewTeamRunsTheTeamEditorAndListsAgain) {
  // Static, because the lambda below captures nothing and can still write to it.
  static std::string s_season;
  // The team editor is shared by the whole program, so the installed one is kept and put back
  // after the click for the tests that follow.
  const GTavrixAdminDialogs::TeamEditor installed = GTavrixAdminDialogs::GetTeamEditor();
  GTavrixAdminDialogs::SetTeamEditor([](const std::string& season, TTmID) {
    s_season = season;
    AddTeam("NEW");
  });
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  Click(dialog, Dlg::kNewTeam);
  GTavrixAdminDialogs::SetTeamEditor(installed);
  EXPECT_EQ(s_season, kSeason);
  // Row 0 is the entry for a new team, so a listed team is found at 1 or later; -1 would mean that
  // the lists were not filled again.
  EXPECT_GE(Combo(dialog, Dlg::kVisitor)->findText("NEW City"), 1);
  EXPECT_GE(Combo(dialog, Dlg::kHome)->findText("NEW City"), 1);
}

TEST_F(DlgGameFullTest, NewSeasonListsTheSeasonsAgainWithoutAChoice) {
  testing_support::WriteFile(m_program.Path() / "xRULES.ini",
                             "; Rules Files for Tavrix Soccer\nRULES\n[RULES]\nNumberOfPeriods=2\n");
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  // Fills in and confirms the New Season dialog from inside its modal loop. The answer No is set
  // before OK is clicked, since the question comes up during that click.
  testing_support::OnNextModal([this](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "New Season");
    Find<QComboBox>(*modal, 6106)->setCurrentIndex(0);
    QTest::keyClicks(Find<QLineEdit>(*modal, 6009), "Spring 2025");
    Find<QComboBox>(*modal, 6108)->setCurrentIndex(0);
    m_prompt->Answer(platform::IDNO);  // no central-service profile now
    Click(*modal, platform::IDOK);
  });
  Click(dialog, Dlg::kNewSeason);
  QComboBox* seasons = Combo(dialog, Dlg::kSeason);
  EXPECT_GE(seasons->findText("Spring 2025"), 0);
  // The new season is listed but not chosen. With no season selected there are no teams to pick,
  // so the home combo and Save are disabled.
  EXPECT_EQ(seasons->currentIndex(), -1);
  EXPECT_EQ(Combo(dialog, Dlg::kHome)->currentIndex(), -1);
  EXPECT_FALSE(Combo(dialog, Dlg::kHome)->isEnabled());
  EXPECT_FALSE(Button(dialog, Dlg::kSaveGame)->isEnabled());
}

// The lengths are checked on the edits themselves, so longer text is already cut while typing and
// does not reach the save.
TEST_F(DlgGameFullTest, TextLimitsComeFromTheColumns) {
  SportGameDialog dialog(CTavrixGameFull::kModeNew, kSeason, 0);
  Open(dialog);
  EXPECT_EQ(Edit(dialog, Dlg::kState)->maxLength(), 2);
  EXPECT_EQ(Edit(dialog, Dlg::kCity)->maxLength(), 25);
  EXPECT_EQ(Edit(dialog, Dlg::kTicketsSold)->maxLength(), 9);
}

}  // namespace
