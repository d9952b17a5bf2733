// Play buttons, the button set and the extra-data buttons.
#include "EntryBarFixture.h"
#include "engine/playbyplay/ui/PlayEntryButtonExtraData.h"

namespace entry_testing {
namespace {

using EntryItemsTest = EntryBarTest;

TEST_F(EntryItemsTest, ButtonVisibilityFollowsItsPlayList) {
  QWidget parent;
  CTavrixPlayEntryButton unlisted(&parent), listed(&parent);
  // Qt reports a child as not visible while its parent is hidden, so the parent has to be shown
  // before visibility can be checked.
  parent.show();
  // The entries use sub-play 0 and still match pairs with sub-play 8. Play 7 is in the first list
  // and enables the button, play 5 is in the second and greys it, and play 6 is in neither and
  // hides it.
  listed.AddPlay(7, 0);
  listed.AddDisablePlays(5, 0);
  unlisted.hide();
  unlisted.SwitchState(7, 8, kPlays);
  EXPECT_FALSE(unlisted.isVisible());  // an empty play list keeps the visibility
  listed.SwitchState(6, 8, kPlays);
  EXPECT_FALSE(listed.isVisible());
  listed.SwitchState(5, 8, kPlays);
  EXPECT_TRUE(listed.isVisible());  // disabled for the pair: shown grey
  EXPECT_FALSE(listed.isEnabled());
  listed.SwitchState(7, 8, kPlays);
  EXPECT_TRUE(listed.isEnabled());
}

TEST_F(EntryItemsTest, EnablingKeepsTheCheckAndFindModeMarksTheCheckedButton) {
  CTestEntryBar& bar = *m_bar;
  Click(bar.m_btnShot);
  bar.m_btnShot.EnableItem(0);
  bar.m_btnShot.EnableItem(1);
  EXPECT_EQ(bar.m_btnShot.GetCheck(), 1);
  // The three buttons enter find mode with checks 1, 2 and 0. Only the 1 becomes the find mark 2.
  // A 2 left from before is reset to 0 and does not count as checked.
  bar.m_btnFoul.SetCheck(2);
  bar.m_btnWide.SetCheck(0);
  bar.m_btnShot.SetFindMode(1);
  bar.m_btnFoul.SetFindMode(1);
  bar.m_btnWide.SetFindMode(1);
  EXPECT_EQ(bar.m_btnShot.GetCheck(), 2);
  EXPECT_TRUE(bar.m_btnShot.IsFindMode());
  EXPECT_EQ(bar.m_btnFoul.GetCheck(), 0);
  EXPECT_FALSE(bar.m_btnFoul.IsFindMode());
  EXPECT_EQ(bar.m_btnWide.GetCheck(), 0);
}

// A caption measured as the test says.
class CMeasuredButton : public CTavrixPlayEntryButton {
 public:
  using CTavrixPlayEntryButton::CTavrixPlayEntryButton;
  int m_nWidth = 0;

 protected:
  int MeasureText(const std::string&) const override { return m_nWidth; }
};

TEST_F(EntryItemsTest, TheLongCaptionFitsUpToAFifthMoreThanTheWidth) {
  CMeasuredButton button;
  button.SetButtonText("Penalty Kick", "PK");
  // The limit for a button 100 pixels wide lies between these two widths; four fifths of 125 is
  // exactly 100. Fixing the measured width keeps the result independent of the installed fonts.
  for (const auto& [width, caption] : std::vector<std::pair<int, const char*>>{{124, "Penalty Kick"}, {125, "PK"}}) {
    button.m_nWidth = width;
    // The rectangle is the same both times, but setting it makes the button choose its caption
    // again for the new measured width.
    button.SetRectangle(QRect(10, 5, 100, 20));
    EXPECT_EQ(button.text().toStdString(), caption);
  }
  EXPECT_EQ(button.geometry(), QRect(10, 5, 100, 20));
}

TEST_F(EntryItemsTest, RowLayoutOfTheButtonSet) {
  QWidget parent;
  CTavrixPlayEntryButton a(&parent), b(&parent), c(&parent);
  CTavrixPlayEntryButtonSet set;
  set.AddButton(&a, 0);
  set.AddButton(&b, 0);
  set.AddButton(&c, 1);
  // The margins of 5 leave 40 of the 50 pixels, so each of the two rows gets 20. The first row
  // splits 100 into two columns of 50, each less 2 on both sides, giving 46. The lone button in
  // the second row gets 96.
  set.SetRowRect(QRect(QPoint(0, 0), QPoint(99, 49)), 1, 2, 5);  // 100 x 50
  EXPECT_EQ(a.geometry(), QRect(2, 5, 46, 20));
  EXPECT_EQ(b.geometry(), QRect(52, 5, 46, 20));
  EXPECT_EQ(c.geometry(), QRect(2, 25, 96, 20));
  set.SetRowRect(QRect(QPoint(0, 0), QPoint(99, 49)), 0, 2, 5);  // keeps the columns
  // With the flag at 0 the row from 5 to 25 also loses 5 at the top and bottom, leaving 10 pixels
  // from 10.
  EXPECT_EQ(b.geometry(), QRect(52, 10, 46, 10));
}

TEST_F(EntryItemsTest, StoredColoursNeverPutTextOnItsOwnBackground) {
  CTavrixButtonST::SetRegColor(2, 0xFFFFFF);
  CTavrixButtonST::SetRegColor(3, 0xFFFFFF);
  CTavrixPlayEntryButton button;
  CTavrixPlayEntryButtonSet set;
  set.AddButton(&button, 0);
  set.SetRegColorsToBtn(true);
  // Starts at a value other than the expected 0, so the result has to be written by GetColor.
  uint32_t text = 1;
  button.GetColor(3, &text);
  EXPECT_EQ(text, 0u);
  uint32_t first = 0x123456, second = 0x123456;
  CTavrixPlayEntryButtonSet::VerifyButtonColors(first, second);
  // Equal colours are separated by inverting the second: 0xFFFFFF minus 0x123456 is 0xEDCBA9.
  // White turns to 0 in the same way above.
  EXPECT_EQ(second, 0xEDCBA9u);
}

// The buttons carry 1, 2 and 4. In style 0 they combine: with 1 set, clicking the second gives 3,
// and clicking it again takes the 2 away. In style 1 a click replaces the value.
TEST_F(EntryItemsTest, ExtraDataButtonsEditTheSetsValue) {
  QWidget parent;
  CTavrixPlayEntryButtonExtraData one(&parent), two(&parent), four(&parent);
  CTavrixPlayEntryButtonSet set;
  int value = 1;
  for (CTavrixPlayEntryButtonExtraData* button : {&one, &two, &four}) {
    button->SetExtraDataValue(value);
    button->SetStyle(0);
    button->SetButtonSet(&set);
    set.AddButton(button, 0);
    value *= 2;
  }
  EXPECT_EQ(set.GetValueExtraData(), 0);
  EXPECT_FALSE(set.IsSelectedButtonDisabled());
  parent.show();
  set.SwitchStateExtraData(1);
  Click(two);
  EXPECT_EQ(set.GetValueExtraDataSum(), 3);
  EXPECT_EQ(one.GetCheck(), 1);
  EXPECT_EQ(two.GetCheck(), 1);
  EXPECT_EQ(four.GetCheck(), 0);
  Click(two);
  EXPECT_EQ(set.GetValueExtraDataSum(), 1);
  // A click hands the focus back to the offence cell, but a disabled cell cannot take it, so
  // either outcome is accepted.
  EXPECT_TRUE(HasFocus(m_bar->m_offense) || !m_bar->m_offense.IsItemEnabled());

  for (CTavrixPlayEntryButtonExtraData* button : {&one, &two, &four}) button->SetStyle(1);
  set.SwitchStateExtraData(0);  // one value at a time: 0 checks the first button alone
  EXPECT_EQ(one.GetCheck(), 1);
  EXPECT_EQ(two.GetCheck(), 0);
  Click(four);
  EXPECT_EQ(set.GetValueExtraData(), 4);
  EXPECT_EQ(one.GetCheck(), 0);
  one.SwitchState(7, 8, kPlays);  // a pair leaves the check alone
  EXPECT_EQ(four.GetCheck(), 1);
}

TEST_F(EntryItemsTest, OnlySimilarPlaysStayEnabled) {
  CTestEntryBar& bar = *m_bar;
  QWidget parent;
  CTavrixPlayEntryButtonExtraData none(&parent);  // (0, 0) with no value
  CTavrixPlayEntryButtonSet set;
  for (CTavrixPlayEntryButton* button : {static_cast<CTavrixPlayEntryButton*>(&none), &bar.m_btnShot, &bar.m_btnFoul,
                                         &bar.m_btnWide, &bar.m_btnGoal, &bar.m_btnSub})
    set.AddButton(button, 0);
  // A play button stays enabled only if its play is listed, and a sub-play button only if its
  // sub-play is. Foul and Wide are not covered by 7 and 9, and the valueless (0, 0) button is
  // disabled as well.
  set.DisableNonSimilarPlays({7}, {9});
  EXPECT_TRUE(bar.m_btnShot.isEnabled());
  EXPECT_FALSE(bar.m_btnFoul.isEnabled());
  EXPECT_FALSE(bar.m_btnWide.isEnabled());
  EXPECT_TRUE(bar.m_btnGoal.isEnabled());
  EXPECT_TRUE(bar.m_btnSub.isEnabled());  // event buttons are left alone
  EXPECT_FALSE(none.isEnabled());
  // Undoes the first filter, so the states below come from the second call alone.
  set.EnableButtons(1);
  set.DisableNonSimilarPlays({}, {});  // no play types: every play button goes
  EXPECT_FALSE(bar.m_btnShot.isEnabled());
  // The two empty lists differ in effect: no plays disables the play buttons, while no sub-plays
  // puts no limit on Wide.
  EXPECT_TRUE(bar.m_btnWide.isEnabled());
}

}  // namespace
}  // namespace entry_testing
