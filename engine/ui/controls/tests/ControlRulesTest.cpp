/*
 * Checks the rules behind the controls on plain values, with no window or painting. Each test
 * builds its own object or calls static functions, so no state passes between tests. Within a test
 * the order of calls often matters, because later expectations build on the state that earlier
 * steps left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/DialogHeaderLayout.h"
#include "engine/ui/controls/ListSortRules.h"
#include "engine/ui/controls/PaneLayout.h"
#include "engine/ui/controls/StatusText.h"
#include "engine/ui/controls/TabItemRules.h"

namespace {

TEST(ListSortRulesTest, NumbersAndTextsCompareByTheirColumnsKind) {
  EXPECT_LT(CTavrixListSortRules::CompareIntAsc("9", "10"), 0);
  // As text the first characters decide, and "1" sorts before "9".
  EXPECT_GT(CTavrixListSortRules::CompareStringAsc("9", "10"), 0);
  EXPECT_EQ(CTavrixListSortRules::CompareIntAsc("x", "0"), 0) << "no number counts as 0";
  EXPECT_EQ(CTavrixListSortRules::CompareStringAsc("abc", "ABC"), 0);
  EXPECT_GT(CTavrixListSortRules::CompareIntDsc("9", "10"), 0);
  EXPECT_LT(CTavrixListSortRules::CompareStringDsc("b", "A"), 0);

  CTavrixListSortRules rules;
  rules.AddNumericColumn(1);
  // The second registration is ignored, so a single removal clears the column and the next one
  // finds nothing.
  rules.AddNumericColumn(1);
  EXPECT_EQ(rules.RemoveNumericColumn(1), 1);
  EXPECT_EQ(rules.RemoveNumericColumn(1), 0) << "a column is registered once";
}

TEST(ListSortRulesTest, ClicksChooseColumnAndDirection) {
  struct SCase {
    int column;
    int ascending;
  };
  CTavrixListSortRules rules;
  // Column 0 is the sort column from the start, so its first click reverses.
  for (const SCase& c : {SCase{0, 0}, SCase{0, 1}, SCase{2, 1}, SCase{2, 0}, SCase{1, 1}}) {
    // The same rules object serves all cases, so each expected direction depends on the clicks
    // before it: column 2 starts ascending, then reverses, and column 1 starts ascending again.
    ASSERT_EQ(rules.OnColumnClick(c.column), 1);
    EXPECT_EQ(rules.GetSortColumn(), c.column);
    EXPECT_EQ(rules.IsAscending(), c.ascending) << "column " << c.column;
  }
  rules.SetSortable(0);
  EXPECT_EQ(rules.OnColumnClick(3), 0);
  // The refused click on column 3 leaves the sort column from the last case in place.
  EXPECT_EQ(rules.GetSortColumn(), 1);
}

TEST(TabItemRulesTest, SelectionsSkipDisabledItemsOnlyBetweenNeighbours) {
  CTavrixTabItemRules rules;
  rules.Disable(1);
  rules.Disable(3);
  int position = -1;
  EXPECT_EQ(rules.IsItemEnabled(3, 4, &position), 0);
  // Item 3 was disabled second, so its place in the disabled list is 1.
  EXPECT_EQ(position, 1);
  EXPECT_EQ(rules.IsItemEnabled(4, 4), 0) << "out of range";
  struct SCase {
    int item, current, target;
  };
  const SCase cases[] = {
      {2, 0, 2},   // enabled: taken as asked
      {1, 0, 2},   // the right neighbour, disabled: on to the next one
      {1, 2, 0},   // the left neighbour: back to the one before
      {3, 0, 2},   // left from the first to the last, disabled: backwards
      {3, 1, -1},  // no move between neighbours
  };
  for (const SCase& c : cases) EXPECT_EQ(rules.SelectTarget(c.item, c.current, 4), c.target) << c.item << " from " << c.current;
  // Item 3 is disabled, so the forward search wraps past the end to item 0.
  EXPECT_EQ(rules.FindNextEnabled(3, true, 4), 0);
  EXPECT_EQ(rules.FindNextEnabled(1, false, 4), 0);
  EXPECT_EQ(CTavrixTabItemRules::KeyTarget(0, false, 4), 3);
  EXPECT_EQ(CTavrixTabItemRules::KeyTarget(3, true, 4), 0);
  // With nothing selected, current is -1 and the backward key goes to the last item, just as it
  // does from item 0.
  EXPECT_EQ(CTavrixTabItemRules::KeyTarget(-1, false, 4), 3);
}

TEST(PaneLayoutTest, StripsAreEqualWithTheLastPaneOnTop) {
  const auto three = pane_layout::Strips({0, 0, 50, 300}, 3);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[2].top, 0);
  EXPECT_EQ(three[1].top, 100);
  EXPECT_EQ(three[0].top, 200);
  EXPECT_EQ(three[0].bottom, 300);
  // 100 rows over 7 panes give 14 each, 98 in all, so the lowest strip ends at 10 + 98 = 108
  // instead of 110.
  const auto seven = pane_layout::Strips({0, 10, 50, 110}, 7);
  for (const auto& strip : seven) EXPECT_EQ(strip.bottom - strip.top, 14);
  EXPECT_EQ(seven[0].bottom, 108) << "the lowest 2 rows stay empty";
  // The sides and the bottom move in by 2 and the top by 22, which leaves the tabs out.
  const auto page = pane_layout::PageRectangle({10, 20, 110, 220});
  EXPECT_EQ(page.left, 12);
  EXPECT_EQ(page.top, 42);
  EXPECT_EQ(page.right, 108);
  EXPECT_EQ(page.bottom, 218);
}

// Opens the protected SetImage to the tests and counts repaint requests instead of painting. The
// icon size is 32 and the edge 2, and the expected numbers below rest on both.
class CTestHeaderLayout : public CQLDialogHeaderLayout {
 public:
  CTestHeaderLayout() : CQLDialogHeaderLayout(32, 2) {}
  using CQLDialogHeaderLayout::SetImage;
  void RepaintHeader() override { ++m_nRepaints; }
  int m_nRepaints = 0;
};

TEST(DialogHeaderLayoutTest, HeightHoldsTheImageOrBothTextLines) {
  CTestHeaderLayout layout;
  layout.SetHeaderHeight(10);
  EXPECT_EQ(layout.GetHeaderHeight(), 43);
  // With a 16 pixel image the two text lines set the least height, and it drops from 43 to 41.
  layout.SetImage(true, 0, 16, 16);
  layout.SetHeaderHeight(10);
  EXPECT_EQ(layout.GetHeaderHeight(), 41);
  // Both sizes are raised to 10. Their sum falls from 15 + 13 = 28 to 20, and the least height
  // below falls by the same 8, from 41 to 33.
  layout.SetFontSizes(8, 9);
  EXPECT_EQ(layout.GetTitleFontSize(), 10);
  EXPECT_EQ(layout.GetDescFontSize(), 10);
  layout.SetHeaderHeight(10);
  EXPECT_EQ(layout.GetHeaderHeight(), 33);
  layout.SetHeaderHeight(70);
  EXPECT_EQ(layout.GetHeaderHeight(), 70);
  layout.SetImage(true, 3, 0, 0);
  EXPECT_EQ(layout.GetImageWidth(), 32) << "a list that cannot tell the size";
  // An alignment of 5 is not taken over; the banner's painting uses this value as an index into
  // three alignments.
  layout.SetTextAlign(5);
  EXPECT_EQ(layout.GetAlign(), 0u);
  layout.SetImageOffset(1);
  EXPECT_EQ(layout.GetImageOffset(), 2);
  EXPECT_GT(layout.m_nRepaints, 0);
}

TEST(DialogHeaderLayoutTest, TextStartsRightOfTheImageOrItsBlankRoom) {
  CTestHeaderLayout layout;
  // 47 is the image offset 5, the image width 32 and the title offset 10. Without the blank room
  // only the title offset remains.
  EXPECT_EQ(layout.TitleRect(300).left, 47);
  layout.SetBlankImage(0);
  EXPECT_EQ(layout.TitleRect(300).left, 10);
  const auto title = layout.TitleRect(300);
  EXPECT_EQ(title.top, 5);
  // The title row is as tall as its font size, 15, and the description starts where it ends.
  EXPECT_EQ(title.bottom, 20);
  EXPECT_EQ(title.right, 294);
  const auto desc = layout.DescRect(300, 60);
  EXPECT_EQ(desc.left, 20);
  EXPECT_EQ(desc.top, 20);
  EXPECT_EQ(desc.bottom, 60);
  layout.SetTextAlign(2);
  EXPECT_EQ(layout.DescRect(300, 60).right, 284);
}

TEST(DialogHeaderLayoutTest, SurfaceIsKeptWithinSixtyFourPixels) {
  // 332 x 92 is what a new surface for 300 x 60 measures, with 32 spare each way. The next cases
  // test the upper bound, 300 + 64 = 364, one pixel beyond it, and one pixel too few.
  EXPECT_TRUE(CQLDialogHeaderLayout::SurfaceFits(332, 92, 300, 60));
  EXPECT_TRUE(CQLDialogHeaderLayout::SurfaceFits(364, 124, 300, 60));
  EXPECT_FALSE(CQLDialogHeaderLayout::SurfaceFits(365, 92, 300, 60));
  EXPECT_FALSE(CQLDialogHeaderLayout::SurfaceFits(299, 92, 300, 60));
}

TEST(StatusTextTest, AFullBoxKeepsItsNewestThreeQuarters) {
  std::u16string shown(90, u'a');
  std::u16string added = u"bbbbbbbbbbbbbbbbbbbb";
  // 90 + 20 reaches the limit of 100, so the last 75 characters stay: 55 old ones and all 20 new
  // ones.
  ASSERT_TRUE(status_text::PrepareAppend(shown, added, 100));
  EXPECT_EQ(added, std::u16string(55, u'a') + std::u16string(20, u'b'));

  std::u16string longText(40, u'x');
  longText += std::u16string(40, u'y');
  // 80 new characters are cut to 75 on their own, yet the box need not be emptied, since 0 + 75 is
  // below 100.
  EXPECT_FALSE(status_text::PrepareAppend(u"", longText, 100));
  EXPECT_EQ(longText, std::u16string(35, u'x') + std::u16string(40, u'y'));

  std::u16string small = u"abc";
  EXPECT_FALSE(status_text::PrepareAppend(u"12345", small, 100));
  EXPECT_EQ(small, u"abc");
}

}  // namespace
