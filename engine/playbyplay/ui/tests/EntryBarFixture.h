// A small sport bar over the real mediator and play-by-play editor of the
// recording open game: play buttons Shot (7, 0, key S) and Foul (5, 0,
// key F), sub-play buttons Wide (0, 8, key W) and Goal (0, 9, Shift+G), the
// substitution event button (kind 2, key U); an offence player cell with a
// possession button, a defence player cell, a time cell and a note cell
// outside the tab order. Shot requires the offence player (the defender is
// optional), Foul both. Home players: 7 Adams, 12 Baker, 5 Cole and Dunn;
// visitors: 7 Evans, 9 Ford; both teams have their "TM" player.
#pragma once

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/foundation/types/PlrIDArray.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "engine/playbyplay/editor/testing/RecordingOpenGame.h"
#include "engine/playbyplay/editor/testing/TestMediator.h"
#include "engine/playbyplay/entry/SelectPlayer.h"
#include "engine/playbyplay/ui/DlgBarGameInProgress.h"
#include "engine/playbyplay/ui/PlayEntryButton.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "engine/playbyplay/ui/PlayEntryPlrPossession.h"
#include "engine/playbyplay/ui/PlayEntryStatic.h"
#include "engine/playbyplay/ui/PlayEntryTeamButton.h"
#include "engine/playbyplay/ui/PlayEntryTime.h"
#include "engine/playbyplay/ui/PlayerPopup.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace entry_testing {

constexpr uint32_t kHome = CRecordingOpenGame::kHome, kVisitor = CRecordingOpenGame::kVisitor;
// Event kinds. SwitchState with a single argument takes one of these, while the form with two
// takes a play and a sub-play.
constexpr int kPlays = 1, kSubstitution = 2;

class CTestEntryBar : public CTavrixPlayEntryDialog {
 public:
  // The size is set first because Initialize ends by laying out the controls. Called from a
  // constructor, Initialize runs this class's version, so an override in a further derived class
  // would not be reached.
  CTestEntryBar() {
    resize(720, 128);
    Initialize();
  }

  void Initialize() override {
    // A play button has a play number and sub-play 0, a sub-play button the reverse. The last
    // column is the button row: plays on row 0, sub-plays on row 1.
    const struct {
      CTavrixPlayEntryButton& button;
      const char* name;
      int32_t play, sub;
      char key;
      int row;
    } buttons[] = {{m_btnShot, "Shot", 7, 0, 'S', 0},
                   {m_btnFoul, "Foul", 5, 0, 'F', 0},
                   {m_btnSub, "Sub", kSubstitution, 0, 'U', 0},
                   {m_btnWide, "Wide", 0, 8, 'W', 1},
                   {m_btnGoal, "Goal", 0, 9, 'G', 1}};
    for (const auto& b : buttons) {
      b.button.setParent(this);
      b.button.setObjectName(b.name);
      b.button.setText(b.name);
      // Sets the full text and a one-letter short form, such as "Shot" and "S".
      b.button.SetButtonText(b.name, std::string(b.name).substr(0, 1));
      b.button.AddPlayTypes(b.play, b.sub);
      b.button.SetChar(b.key);
      b.button.AddEvent(kPlays);
      m_btnSet.AddButton(&b.button, b.row);
    }
    m_btnShot.SetPlayTypeButton(1);
    m_btnFoul.SetPlayTypeButton(1);
    // Goal answers to Shift+G, not to G alone.
    m_btnGoal.SetVirtualKey(CTavrixPlayEntryButton::VK_SHIFT);
    m_btnSub.SetEventButton(1);
    m_btnSub.SetRequired(1);

    // The widgets are both members and Qt children. Members are destroyed before the base widget
    // and then leave their parent's child list, so Qt does not delete them a second time.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{&m_offense, &m_defense, &m_time, &m_note, &m_possession, &m_offenseTitle,
                                         &m_offenseName, &m_defenseTitle, &m_defenseName, &m_timeTitle, &m_noteTitle})
      widget->setParent(this);
    m_offense.setObjectName("Offense");
    m_defense.setObjectName("Defense");
    m_time.setObjectName("Time");
    m_note.setObjectName("Note");
    m_possession.setObjectName("Possession");
    m_offense.SetTitleWindow(&m_offenseTitle);
    m_offense.SetNameWindow(&m_offenseName);
    m_offense.SetPossessionButton(&m_possession);
    m_offense.SetDefaultTitle("Player");
    // The cell's title follows the play: "Shooter" for (7, 0), "Fouled" for (5, 0), "Player In"
    // for a substitution and otherwise the default "Player".
    m_offense.AddTitle("Shooter", 7, 0);
    m_offense.AddTitle("Fouled", 5, 0);
    m_offense.AddEventTitle("Player In", kSubstitution);
    m_offense.AddPlay(7, 0);
    m_offense.AddPlay(5, 0);
    m_offense.AddEvent(kPlays);
    m_offense.AddEvent(kSubstitution);
    // The possession button belongs to Shot; Foul is not registered for it.
    m_offense.AddShowButtonPlay(7, 0);
    m_defense.SetTitleWindow(&m_defenseTitle);
    m_defense.SetNameWindow(&m_defenseName);
    m_defense.SetOffense(0);
    m_defense.SetDefaultTitle("Defender");
    // AddPlay makes the defender required for Foul, AddOptionalPlay lets Shot be entered without
    // one.
    m_defense.AddPlay(5, 0);
    m_defense.AddOptionalPlay(7, 0);
    m_defense.AddEvent(kPlays);
    m_time.SetTitleWindow(&m_timeTitle);
    m_time.SetDefaultTitle("Time");
    m_time.AddOptionalPlay(0, 0);
    m_time.AddEvent(kPlays);
    m_time.AddEvent(kSubstitution);
    m_note.SetTitleWindow(&m_noteTitle);
    m_note.SetDefaultTitle("Note");
    m_note.AddOptionalPlay(0, 0);
    m_note.AddEvent(kPlays);
    m_note.SetInTabOrder(false);
    // The cells form a closed ring: offence, defence, time, note and back to offence. The note
    // cell is a link in it although it is out of the tab order, so it must not be left out of the
    // chain.
    m_offense.SetNextEdit(&m_defense);
    m_defense.SetNextEdit(&m_time);
    m_time.SetNextEdit(&m_note);
    m_note.SetNextEdit(&m_offense);
    m_arrPlayers = {&m_offense, &m_defense};
    m_pFocusEdit = &m_offense;
    SetActiveTimeEdit(&m_time);
    // The base class is initialized after the buttons, cells and links are in place, and the
    // layout comes last.
    CTavrixPlayEntryDialog::Initialize();
    CalculateLayout();
  }

  // The base layout runs first because it supplies the row rectangles used here. Buttons fill the
  // left half of rows 0 and 1, the four cells take one row each in the right half, and the
  // commands go to the left half of rows 4 and 5.
  void CalculateLayout() override {
    CTavrixPlayEntryDialog::CalculateLayout();
    const std::vector<QRect>& rows = GetRowRects();
    // For a row starting at 0 with a width of 720 the split is at 360, and the cells begin 8
    // further on, at 368.
    const int split = rows[0].left() + rows[0].width() / 2;
    m_btnSet.SetRowRect(QRect(QPoint(rows[0].left(), rows[0].top()), QPoint(split, rows[1].bottom())), 1, 2, 0);
    CTavrixPlayEntryEdit* cells[] = {&m_offense, &m_defense, &m_time, &m_note};
    for (int i = 0; i < 4; ++i) {
      const QRect row(QPoint(split + 8, rows[static_cast<size_t>(i)].top()),
                      QPoint(rows[0].right(), rows[static_cast<size_t>(i)].bottom()));
      if (i == 0) {
        m_offense.SetRowRect(row, 40, 4, 0.25f);
      } else {
        // The note cell is 180 wide to hold text, the others 40.
        cells[i]->SetRowRect(row, i == 3 ? 180 : 40, 4, 0.25f, 1);
      }
    }
    const QRect commands(QPoint(rows[4].left(), rows[4].top()), QPoint(split, rows[5].bottom()));
    // The last three buttons are looked up by object name and used without a null check, so the
    // base dialog must have created them under exactly these names.
    QPushButton* buttons[] = {&m_btnEnter, &m_btnCancel, findChild<QPushButton*>("Find"),
                              findChild<QPushButton*>("Change/Find"), findChild<QPushButton*>("Change")};
    int left = commands.left();
    for (QPushButton* button : buttons) {
      // A button is at least 54 wide and grows with its text. A size hint of 48 gives 54, so the
      // next button starts 58 further on; a hint of 80 puts it 84 further on.
      const int width = std::max(54, button->sizeHint().width());
      button->setGeometry(left, commands.top() + 2, width, commands.height() - 4);
      left += width + 4;
    }
  }

  // Clears the play and sub-play, then switches to the plays event before switching to the empty
  // play. The log tells a first play, with no segment before it, from a following one.
  void StartNextPlay(const CTavrixSegment* last) override {
    m_log.push_back(last ? "start next" : "start first");
    m_nPlay = m_nSubPlay = 0;
    SwitchState(kPlays);
    SwitchState(0, 0);
    m_pFocusEdit = &m_offense;
  }
  // Reads the active team at the time of the call, so a change of team applies from the next
  // segment on.
  CTavrixSegment* NewSegment() override { return new CTavrixSegment(GActiveTeam::m_tmidActive, TPlayTuple()); }
  void SetTeamPossession(const TTmID& team) override { m_log.push_back("possession " + team.GetString()); }

  CTavrixPlayEntryButton m_btnShot, m_btnFoul, m_btnSub, m_btnWide, m_btnGoal;
  CTavrixPlayEntryPlrPossession m_offense;
  CTavrixPlayEntryPlayer m_defense;
  CTavrixPlayEntryTime m_time;
  CTavrixPlayEntryEdit m_note;
  CTavrixPlayEntryPossessionButton m_possession;
  CTavrixPlayEntryStatic m_offenseTitle, m_offenseName, m_defenseTitle, m_defenseName, m_timeTitle, m_noteTitle;
  // Calls in the order they came. The fixture starts a play itself, so a test finds "start first"
  // already logged.
  std::vector<std::string> m_log;
};

// The mediator keeps the keyboard commands and state restores it is given.
class CBarMediator : public CTestMediator {
 public:
  // The comma operator logs the command and then returns the base class's result, so a command is
  // logged whatever the base answers.
  int EditLastPlay() override { return m_log.push_back("edit last"), CTestMediator::EditLastPlay(); }
  int DeleteLastPlay(int flag) override { return m_log.push_back("delete last"), CTestMediator::DeleteLastPlay(flag); }
  int SelectLastPlay() override { return m_log.push_back("select last"), CTestMediator::SelectLastPlay(); }
  void RestoreState() override {
    m_log.push_back("restore");
    CTestMediator::RestoreState();
  }
  std::vector<std::string> m_log;
};

// Answers the player dialogs from a script and keeps what they were asked.
class CScriptedSelectPlayer : public ITavrixSelectPlayer {
 public:
  // Installs itself and keeps the selector it replaces, which the destructor puts back. Nested
  // instances must therefore go in reverse order of creation.
  CScriptedSelectPlayer() : m_previous(Install(this)) {}
  ~CScriptedSelectPlayer() override { Install(m_previous); }
  // Returns the scripted answer without checking that it is among the offered players. Only the
  // caption and the number of players are kept.
  TPlrID DoGetPlayer(const TPlrIDArray& players, const std::string& caption, const std::string&) override {
    m_prompts.push_back(caption);
    m_nOffered = players.GetSize();
    return m_answer;
  }
  // Copies the preset team and jersey out of the record and leaves the record unchanged. The
  // record's team id is signed, hence the cast.
  TPlrID DoAddOrSelectPlayer(CTavrixDBPlayerRec& player, const std::string& caption) override {
    m_prompts.push_back(caption);
    m_presetTeam = static_cast<uint32_t>(player.m_lTmID);
    m_sPresetNumber = player.m_sNumber;
    return m_answer;
  }
  // Stays a default id until a test sets it.
  TPlrID m_answer;
  std::vector<std::string> m_prompts;
  int m_nOffered = 0;
  uint32_t m_presetTeam = 0;
  std::string m_sPresetNumber;

 private:
  ITavrixSelectPlayer* m_previous;
};

// A game-in-progress bar with a clock field and the webcast icon.
class CTestGipBar : public CTavrixDlgBarGameInProgress {
 public:
  // The clock is an ordinary line edit, so tests can read back its text and enabled state
  // directly.
  CTestGipBar() {
    m_clock.setObjectName("Clock");
    m_clock.setParent(this);
    m_icon.setParent(this);
  }
  void EnableClock(int enable) override { m_clock.setEnabled(enable); }
  void SetClockText(const std::string& text) override { m_clock.setText(QString::fromStdString(text)); }
  std::string GetClockText() const override { return m_clock.text().toStdString(); }
  QLineEdit m_clock;
  QLabel m_icon;
};

// Sets up the open game, the mediator and the bar in the order they depend on each other, and
// takes them down again. The game and its document come from CRecordingOpenGame.
class EntryBarTest : public ::testing::Test, public CRecordingOpenGame {
 protected:
  EntryBarTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    // Two home players wear 5, so that jersey alone does not settle the player. Jersey 7 is worn
    // on both teams, so there the team decides.
    m_game.m_players = {{101, {kHome, "", "Team", "TM"}},     {102, {kVisitor, "", "Team", "TM"}},
                        {11, {kHome, "Al", "Adams", "7"}},    {12, {kHome, "Bo", "Baker", "12"}},
                        {13, {kHome, "Cy", "Cole", "5"}},     {14, {kHome, "Di", "Dunn", "5"}},
                        {21, {kVisitor, "Ed", "Evans", "7"}}, {22, {kVisitor, "Fe", "Ford", "9"}}};
    GActiveTeam::m_tmidH = TTmID(kHome);
    GActiveTeam::m_tmidV = TTmID(kVisitor);
    // The home team is active, so it is the offence when the bar is built and its first play
    // started.
    GActiveTeam::m_tmidActive = TTmID(kHome);
    GTavrixWebCast::SetPbpClients(&m_webCast, nullptr);
    m_mediator.SetGIPDialog(&m_gip);
    m_document.OnSaveDocument(PbpPath());
    m_mediator.Initialize();
    // The period is there before the bar exists, so the bar starts on a game that already has one.
    m_mediator.AddPeriod(new CTavrixPeriod(1));
    m_bar = std::make_unique<CTestEntryBar>();
    m_bar->show();
    m_bar->activateWindow();
    // Typed keys depend on keyboard focus, which a widget gets only in an active window.
    EXPECT_TRUE(testing_support::AwaitActive(m_bar.get()));
    m_bar->StartNextPlay(nullptr);
  }
  ~EntryBarTest() override {
    // The picture has to be taken before the bar is destroyed.
    if (!m_bScreenshot) Screenshot();
    m_bar.reset();
    // The webcast client is a member of this fixture and the pointer to it is global, so it is
    // cleared before the member goes. The active teams, popup and settings path are reset too, so
    // that nothing carries over to the next test.
    GTavrixWebCast::SetPbpClients(nullptr, nullptr);
    GActiveTeam::m_tmidH = GActiveTeam::m_tmidV = GActiveTeam::m_tmidActive = TTmID();
    ITavrixPlayerPopup::Install(nullptr);
    platform::AppProfile::SetIniPath({});
  }

  // The play's event, so that the mediator takes plays.
  void StartEvent() { ASSERT_EQ(m_mediator.AddEvent(new CTavrixEvent(kEventStartOfPlay, TTmID(kHome))), 1); }
  void Click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton); }
  void Type(QWidget& widget, const char* text) { QTest::keyClicks(&widget, text); }
  // Builds the event by hand because QTest's key functions cannot mark a press as an auto-repeat.
  // Only the press is sent, without a release and without text.
  void Key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), repeat);
    QApplication::sendEvent(&widget, &press);
  }
  // A picture of the bar as the test left it (or at this point), named after the test.
  void Screenshot() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_FALSE(
        testing_support::SaveScreenshot(*m_bar, std::string(test->test_suite_name()) + "." + test->name()).empty());
    // Keeps the destructor from replacing a picture that the test took midway.
    m_bScreenshot = true;
  }
  static bool HasFocus(const QWidget& widget) { return QApplication::focusWidget() == &widget; }
  // Reads the document, not the bar, so it shows what was actually recorded.
  CTavrixSegment* LastPlay() { return UTavrixDocIterator(&m_document).GetLastSegment(); }
  // A play entered with the bar: Shot, Wide, offence 7, defence 9.
  CTavrixSegment* EnterShot() {
    // The play comes first, then its sub-play, then the players. With home active, offence 7 is
    // Adams and not Evans, and defence 9 is Ford. Return in the defence cell enters the play,
    // leaving time and note untouched. StartEvent has to come before it.
    Click(m_bar->m_btnShot);
    Click(m_bar->m_btnWide);
    Type(m_bar->m_offense, "7");
    Type(m_bar->m_defense, "9");
    Key(m_bar->m_defense, Qt::Key_Return);
    return LastPlay();
  }

  struct CApplication {
    CApplication() { testing_support::TestApplication(); }
  } m_application;  // before any widget
  CRecordingWebCast m_webCast;
  CTestGipBar m_gip;
  CBarMediator m_mediator;
  CTavrixMemoryTreeItems m_items;
  // Built on m_items, which must therefore be declared before it.
  CTavrixPbpTreeCtrl m_editor{m_items};
  // Takes over the player dialogs for as long as the fixture lives, so no real dialog waits for an
  // answer.
  CScriptedSelectPlayer m_select;
  std::unique_ptr<CTestEntryBar> m_bar;
  bool m_bScreenshot = false;
};

}  // namespace entry_testing
