// The entry cells: jersey numbers, titles, the ring, the time cell and the
// player cell's menu.
#include "EntryBarFixture.h"
#include "engine/foundation/settings/VxRegistry.h"

namespace entry_testing {
namespace {

using EntryCellsTest = EntryBarTest;

// A single digit may be the start of a longer number, so "7" shows its player but keeps the focus.
// Two characters complete the entry, as with "12" or "TM", and the focus moves to the next cell.
TEST_F(EntryCellsTest, JerseyNumbersShowTheNameAndTabOnWhenComplete) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnFoul);
  bar.m_offense.SetItemFocus();
  Type(bar.m_offense, "7");
  EXPECT_EQ(bar.m_offenseName.text(), "Adams");
  EXPECT_TRUE(HasFocus(bar.m_offense));
  bar.m_offense.clear();
  EXPECT_EQ(bar.m_offenseName.text(), "");
  Type(bar.m_offense, "12");
  EXPECT_EQ(bar.m_offenseName.text(), "Baker");
  EXPECT_TRUE(HasFocus(bar.m_defense));
  Type(bar.m_defense, "TM");
  EXPECT_EQ(bar.m_defenseName.text(), "VIS");
  EXPECT_TRUE(HasFocus(bar.m_time));

  // The focus has already moved on to the time cell, so the defence cell is emptied and focused
  // again before the shortcut is tried.
  bar.m_defense.clear();
  bar.m_defense.SetItemFocus();
  Type(bar.m_defense, "/");  // the defending team's own player
  EXPECT_EQ(bar.m_defense.text(), "TM");
  EXPECT_EQ(bar.m_defense.GetResolvedPlayer(), TPlrID(102));
  EXPECT_TRUE(HasFocus(bar.m_time));
}

TEST_F(EntryCellsTest, AnUnknownNumberOffersToAddThePlayer) {
  // With an event open, the missing play at the end can only come from the cancelled selection,
  // not from a refusal by the mediator.
  StartEvent();
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnFoul);
  Click(bar.m_btnWide);
  Type(bar.m_offense, "7");
  Type(bar.m_defense, "44");
  Key(bar.m_defense, Qt::Key_Return);
  // Nobody on the visiting team wears 44, so the wording offers to add a player as well as select
  // one. A number worn by several players gets the plain "Select" prompt. The team and the typed
  // number are handed over as presets.
  EXPECT_EQ(m_select.m_prompts, std::vector<std::string>{"Add/Select Appropriate Defensive Player"});
  EXPECT_EQ(m_select.m_presetTeam, kVisitor);
  EXPECT_EQ(m_select.m_sPresetNumber, "44");
  EXPECT_EQ(LastPlay(), nullptr);  // cancelled: nothing stored
}

// An empty cell and a hidden one both give the default id, so callers need no separate check for
// visibility. The offence cell still resolves 7 to player 11 in the substitution state.
TEST_F(EntryCellsTest, HiddenAndEmptyCellsGiveNoPlayer) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  Click(bar.m_btnWide);
  EXPECT_EQ(bar.m_defense.GetPlayerID(1), TPlrID());  // shown, empty
  bar.SwitchState(kSubstitution);
  EXPECT_FALSE(bar.m_defense.IsItemShown());
  Type(bar.m_offense, "7");
  EXPECT_EQ(bar.m_defense.GetPlayerID(1), TPlrID());
  EXPECT_EQ(bar.m_offense.GetPlayerID(1), TPlrID(11));
}

TEST_F(EntryCellsTest, TitlesFollowThePairAndTheEventKind) {
  CTestEntryBar& bar = *m_bar;
  struct Case {
    int32_t play, sub;
    const char* title;
  } cases[] = {{7, 8, "Shooter"}, {5, 8, "Fouled"}};
  for (const Case& c : cases) {
    bar.SwitchState(c.play, c.sub);
    EXPECT_EQ(bar.m_offenseTitle.text().toStdString(), c.title);
  }
  bar.SwitchState(kSubstitution);
  EXPECT_EQ(bar.m_offenseTitle.text(), "Player In");
  bar.SwitchState(kPlays);
  EXPECT_EQ(bar.m_offenseTitle.text(), "Player");
  // The title is registered for play 5 with sub-play 0, and it is used for the pair (5, 8), where
  // "Fouled" stood before. A sub-play of 0 therefore matches other sub-plays too.
  bar.m_offense.SetTitleText("Taker", 5, 0);
  bar.SwitchState(5, 8);
  EXPECT_EQ(bar.m_offenseTitle.text(), "Taker");
}

// The ring runs offence, defence, time and back to offence, and Backtab walks it the other way.
TEST_F(EntryCellsTest, TabSkipsCellsThatCannotTakeIt) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  bar.m_offense.SetItemFocus();
  Key(bar.m_offense, Qt::Key_Tab);
  EXPECT_TRUE(HasFocus(bar.m_defense));
  Key(bar.m_defense, Qt::Key_Tab);
  EXPECT_TRUE(HasFocus(bar.m_time));
  Key(bar.m_time, Qt::Key_Tab);  // the note is outside the tab order
  EXPECT_TRUE(HasFocus(bar.m_offense));
  Key(bar.m_offense, Qt::Key_Backtab);
  EXPECT_TRUE(HasFocus(bar.m_time));

  bar.m_defense.EnableItem(0);
  bar.m_offense.SetItemFocus();
  Key(bar.m_offense, Qt::Key_Tab);
  EXPECT_TRUE(HasFocus(bar.m_time));
  // The defence cell is already disabled, so the search for a new focus passes over it and ends at
  // the offence cell.
  bar.m_time.EnableItem(0);  // disabling the focused cell moves the focus on
  EXPECT_TRUE(HasFocus(bar.m_offense));
  bar.m_offense.EnableItem(0);
  // All three cells are disabled now, so neither call has a place to go, and both have to return.
  // The links checked below still name the direct neighbours: disabling a cell does not take it
  // out of the ring.
  bar.m_offense.TabNextItem();  // a ring of disabled cells does not loop
  bar.m_offense.TabPrevItem();
  EXPECT_EQ(bar.m_offense.GetNextEdit(), &bar.m_defense);
  EXPECT_EQ(bar.m_defense.GetPrevEdit(), &bar.m_offense);
}

TEST_F(EntryCellsTest, OptionalCellsDoNotHoldEnterBack) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  Click(bar.m_btnWide);
  Type(bar.m_offense, "7");
  EXPECT_TRUE(bar.m_note.IsItemShown());
  EXPECT_TRUE(bar.m_note.text().isEmpty());
  EXPECT_TRUE(bar.GetEnterButton().isEnabled());
}

TEST_F(EntryCellsTest, TimeCellSteppingAndFormatting) {
  CTestEntryBar& bar = *m_bar;
  CTavrixPlayEntryTime& time = bar.m_time;
  Click(bar.m_btnShot);
  // 599 seconds is 9:59, so one step up has to carry into the minutes and give 10:00. A step down
  // from 0 stays at 0 and does not go negative.
  time.SetTime(599);
  Type(time, "+");
  EXPECT_EQ(time.text(), "10:00");
  time.SetTime(0);
  Type(time, "-");
  EXPECT_EQ(time.text(), "00:00");
  time.SetItemFocus();
  time.clear();
  Type(time, "1234");
  // Typed digits are formatted when the focus leaves the cell, turning "1234" into "12:34". That
  // is why the cell is given the focus before the typing.
  bar.m_offense.SetItemFocus();
  EXPECT_EQ(time.text(), "12:34");
  time.EmptyItem();
  EXPECT_EQ(time.text(), "00:00");
}

// Stands in for the real menu: it opens nothing, returns the preset answer and records whether the
// clear entry was shown as checked each time.
class CScriptedPopup : public ITavrixPlayerPopup {
 public:
  int Track(QWidget*, const QPoint&, int clearChecked) override {
    m_checked.push_back(clearChecked);
    return m_nAnswer;
  }
  int m_nAnswer = 0;
  std::vector<int> m_checked;
};

TEST_F(EntryCellsTest, TheMenuSetsWhetherATeamChangeClearsTheNumbers) {
  CScriptedPopup popup;
  ITavrixPlayerPopup::Install(&popup);
  CTestEntryBar& bar = *m_bar;
  CVxRegistry settings;
  // Starts at a value that is neither on nor off, so the 1 expected below has to come from the
  // settings.
  int clears = -1;
  popup.m_nAnswer = ITavrixPlayerPopup::kClear;
  QTest::mouseClick(&bar.m_offense, Qt::RightButton);
  settings.GetChangeTeamClears(&clears);
  EXPECT_EQ(clears, 1);
  EXPECT_EQ(CTavrixPlayEntryDialog::GetClearFlag(), 1);
  popup.m_nAnswer = 0;  // dismissed
  QTest::mouseClick(&bar.m_defense, Qt::RightButton);
  settings.GetChangeTeamClears(&clears);
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(CTavrixPlayEntryDialog::GetClearFlag(), 0);
  // The first menu opened with the option off and the second with it on, so each opening shows
  // what the previous answer stored.
  EXPECT_EQ(popup.m_checked, (std::vector<int>{0, 1}));
}

TEST_F(EntryCellsTest, ATeamChangeClearsOrRereadsTheNumbers) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnFoul);
  // The flag is static and shared by all entry dialogs, so the test sets it itself. With 0 the
  // typed 7 survives the team change and is looked up again, which turns Adams into Evans. With 1
  // the number is removed.
  CTavrixPlayEntryDialog::SetClearFlag(0);
  Type(bar.m_offense, "7");
  GActiveTeam::m_tmidActive = TTmID(kVisitor);
  bar.RefreshPlayers();
  EXPECT_EQ(bar.m_offense.text(), "7");
  EXPECT_EQ(bar.m_offenseName.text(), "Evans");
  CTavrixPlayEntryDialog::SetClearFlag(1);
  bar.RefreshPlayers();
  EXPECT_EQ(bar.m_offense.text(), "");
  // Puts the static flag back to off, since it outlives this test and the menu test expects to
  // start with it off.
  CTavrixPlayEntryDialog::SetClearFlag(0);
}

// The mode set first decides the colour: edit then find stays yellow, find then edit stays green.
TEST_F(EntryCellsTest, AnEditModeLabelStaysYellowInFindMode) {
  CTavrixPlayEntryStatic label;
  label.SetEditMode(1);
  label.SetFindMode(1);
  EXPECT_EQ(label.GetBackground(), QColor(255, 255, 0));
  CTavrixPlayEntryStatic finding;
  finding.SetFindMode(1);
  finding.SetEditMode(1);
  EXPECT_EQ(finding.GetBackground(), QColor(0, 255, 0));
}

TEST_F(EntryCellsTest, ThePossessionButtonSwitchesTheCellsTeam) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  // The number is typed while the home team has possession, so the later name shows that the click
  // makes the cell look up its existing text again.
  Type(bar.m_offense, "7");
  EXPECT_EQ(bar.m_possession.text(), "HOM");
  Click(bar.m_possession);
  EXPECT_EQ(bar.m_possession.text(), "VIS");
  EXPECT_EQ(bar.m_offense.GetTeamID(), TTmID(kVisitor));
  EXPECT_EQ(bar.m_offenseName.text(), "Evans");  // number 7 read again for the visitors
  EXPECT_EQ(bar.m_log.back(), "possession 2");
}

}  // namespace
}  // namespace entry_testing
