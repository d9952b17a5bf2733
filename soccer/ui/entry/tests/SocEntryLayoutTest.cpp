// The bar's two layouts: eight rows, or nine with the last one empty.
#include "SocEntryBarFixture.h"

namespace soc_entry_testing {
namespace {

TEST_F(SocEntryBarTest, TheRowsOfBothLayouts) {
  for (int nineRows : {0, 1}) {
    Bar().ArrangeControls(nineRows);
    const int row = kBarHeight / (nineRows ? 9 : 8);
    const int left = 2, right = kBarWidth;
    const QRect cancel = Control("1036").geometry(), enter = Control("1037").geometry();
    EXPECT_EQ(cancel, QRect(QPoint(left + 2, 6 * row + 2), QPoint(left + 52 - 1, 7 * row - 2 - 1))) << nineRows;
    EXPECT_EQ(enter, QRect(QPoint(right - 59, 6 * row + 2), QPoint(right - 4 - 1, 7 * row - 2 - 1))) << nineRows;
    // The clock's row from L + 54 to L + 129: its title at the left, the cell in the middle.
    EXPECT_EQ(Control("1081").geometry().left(), left + 54);
    EXPECT_EQ(Control("1028").geometry().left(), left + 54 + 75 / 2);
    EXPECT_EQ(Control("1028").geometry().top(), 6 * row + 2 + 3);
    // The shooter over 90 % of the width, the player going out after it.
    EXPECT_EQ(Control("1045").geometry().left(), left);
    EXPECT_EQ(Control("1002").geometry().left(), left + static_cast<int>((kBarWidth - 4) * 90 / 100 * 0.3f));
    EXPECT_EQ(Control("1049").geometry().top(), row + 2);
    EXPECT_EQ(Control("1546").geometry().bottom() + 1, 3 * row - 2);
    EXPECT_EQ(Control("1551").geometry().top(), 4 * row + 2);
    // A goal shows the assists in rows 3 and 4, its kinds in row 5 and the
    // description in row 7; a card its two rows of kinds in rows 4 and 5.
    Key(Qt::Key_G, Qt::NoModifier, &Control("1002"));
    EXPECT_EQ(Control("1003").geometry().top(), 3 * row + 3);
    EXPECT_EQ(Control("1005").geometry().top(), 4 * row + 3);
    EXPECT_EQ(Control("1065").geometry().top(), 5 * row + 2);
    EXPECT_EQ(Control("1090").geometry().top(), 7 * row + 3);
    EXPECT_TRUE(Control("1090").isVisible());
    if (nineRows) {
      Key(Qt::Key_D, Qt::NoModifier, &Control("1002"));
      const int half = (2 * row - 4) / 2;
      for (int control : {1074, 1075, 1092}) EXPECT_EQ(Control(std::to_string(control).c_str()).geometry().top(), 4 * row + 2);
      for (int control : {1080, 1082, 1089})
        EXPECT_EQ(Control(std::to_string(control).c_str()).geometry().top(), 4 * row + 2 + half);
    }
    Screenshot(Bar(), nineRows ? ".9rows" : ".8rows");
  }
}

}  // namespace
}  // namespace soc_entry_testing
