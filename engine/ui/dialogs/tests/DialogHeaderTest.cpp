/*
 * Checks the dialog banner through what can be measured from outside: geometry before and after it
 * is put on a dialog, pixels of grabbed pictures, and the size of its off-screen surface. The
 * tests that show a widget wait for it to be exposed before they measure. Texts, colours and
 * height are set before Init, and MoveCtrls follows it.
 */
#include "engine/ui/dialogs/DialogHeader.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class DialogHeaderTest : public ::testing::Test {
 protected:
  // Widgets need an application object, so it is asked for before a test body makes one.
  DialogHeaderTest() { testing_support::TestApplication(); }

  // A dialog of 360 x 120 with three controls placed by geometry.
  static void AddControls(QDialog& dialog) {
    dialog.resize(360, 120);
    (new QLineEdit(&dialog))->setGeometry(10, 10, 200, 24);
    (new QPushButton("OK", &dialog))->setGeometry(250, 10, 90, 26);
    (new QPushButton("Cancel", &dialog))->setGeometry(250, 44, 90, 26);
  }
};

TEST_F(DialogHeaderTest, InitGrowsTheDialogAndMoveCtrlsKeepsTheControlsInPlaceBelowIt) {
  QDialog dialog;
  AddControls(dialog);
  // Taken before the banner becomes a child of the dialog, so the list holds the three controls
  // alone.
  std::vector<QRect> before;
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) before.push_back(control->geometry());
  // Declared after the dialog so that it is destroyed first and leaves its parent; the other way
  // round the dialog would delete an object on the stack.
  CQLDialogHeader header;
  header.SetTitleText("Substitutions");
  header.SetDescText("Choose the players who come on and those who go off.");
  // 10 is less than the banner accepts for these texts: it takes 43, and the dialog grows by that
  // amount, from 120 to 163.
  header.SetHeaderHeight(10);
  header.Init(&dialog);
  EXPECT_EQ(header.GetHeaderHeight(), 43);
  EXPECT_EQ(dialog.height(), 120 + 43);
  EXPECT_EQ(header.geometry(), QRect(0, 0, 360, 43));
  header.MoveCtrls(&dialog);
  std::vector<QRect> after;
  // The banner is now a child too and is left out, so that the two lists pair up by index.
  for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control != &header) after.push_back(control->geometry());
  ASSERT_EQ(after.size(), before.size());
  for (size_t control = 0; control < before.size(); ++control)
    EXPECT_EQ(after[control], before[control].translated(0, 43)) << "control " << control;
}

TEST_F(DialogHeaderTest, TheBannerPaintsInEachBackgroundMode) {
  struct SCase {
    eDhBkgndMode mode;
    const char* name;
  };
  const QList<QPixmap> images = [] {
    QPixmap image(32, 32);
    image.fill(Qt::darkGreen);
    return QList<QPixmap>{image};
  }();
  for (const SCase& c : {SCase{kDhSolid, "Solid"}, SCase{kDhGradient, "Gradient"}, SCase{kDhParent, "Parent"}}) {
    QDialog dialog;
    QPalette colors = dialog.palette();
    // Unlike the solid colour set below, so a parent-mode banner can't pass by painting its own
    // background.
    colors.setColor(QPalette::Window, QColor(200, 220, 255));
    dialog.setPalette(colors);
    AddControls(dialog);
    CQLDialogHeader header;
    header.SetImageList(&images, 0);
    header.SetHeaderData(0, "Starters and substitutions", "Enter the players who start the game for each team.");
    header.SetBackgroundColor(RGB(255, 255, 224));
    header.SetGradientColors(RGB(0, 64, 128), RGB(90, 150, 210));
    header.SetTextColor(c.mode == kDhGradient ? RGB(255, 255, 255) : RGB(0, 0, 0));
    header.SetBkgndMode(c.mode);
    header.SetHeaderHeight(60);
    header.Init(&dialog);
    header.MoveCtrls(&dialog);
    dialog.show();
    ASSERT_TRUE(testing_support::AwaitExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    // On a banner 360 wide these are columns 160 and 355, both in row 50 of 60.
    const QColor left = picture.pixelColor(header.width() - 200, 50);
    const QColor right = picture.pixelColor(header.width() - 5, 50);
    switch (c.mode) {
      case kDhSolid:
        EXPECT_EQ(left, QColor(255, 255, 224));
        break;
      case kDhGradient:
        EXPECT_LT(left.red(), right.red()) << "darker at the left";
        break;
      case kDhParent:
        EXPECT_EQ(left, QColor(200, 220, 255));
        break;
    }
    // The picture starts at 5, 5 and is 32 wide, so 21, 21 is its middle.
    EXPECT_EQ(picture.pixelColor(5 + 16, 5 + 16), QColor(Qt::darkGreen)) << "the image";
    // The surface is made 32 larger each way than the banner: 392 x 92.
    EXPECT_EQ(header.Surface().Bitmap().size(), QSize(360 + 32, 60 + 32));
    testing_support::SaveScreenshot(dialog, std::string("DialogHeaderTest.Background") + c.name);
  }
}

// The leftmost column holding title ink, -1 for none.
int FirstTitleColumn(CQLDialogHeader& header) {
  const QImage picture = header.grab().toImage();
  // Columns run in the outer loop, so the first dark pixel found is the leftmost. The outermost
  // columns are skipped, and the rows are those of the title, from the image offset down by its
  // font size. Lightness below 128 counts as ink, which needs dark text on a light background.
  for (int x = 1; x < picture.width() - 1; ++x)
    for (int y = header.GetImageOffset(); y < header.GetImageOffset() + header.GetTitleFontSize(); ++y)
      if (picture.pixelColor(x, y).lightness() < 128) return x;
  return -1;
}

TEST_F(DialogHeaderTest, TheTitleLeavesRoomForTheImageUnlessBlankImageIsOff) {
  struct SCase {
    int blank;
    int left;
  };
  // The expected left edge moves from 10 to 47 when room is kept for the image. The checks accept
  // 10 to 13 and 47 to 50, since a glyph may start a little after its origin; a result of -1 for
  // no ink fails the lower bound.
  for (const SCase& c : {SCase{0, 10}, SCase{1, 47}}) {
    CQLDialogHeader header;
    header.SetBackgroundColor(RGB(255, 255, 255));
    header.SetTextColor(RGB(0, 0, 0));
    header.SetTitleText("Ill");
    header.SetBlankImage(c.blank);
    header.resize(300, 60);
    header.show();
    ASSERT_TRUE(testing_support::AwaitExposed(&header));
    const int first = FirstTitleColumn(header);
    EXPECT_GE(first, c.left) << "blank image " << c.blank;
    EXPECT_LT(first, c.left + 4) << "blank image " << c.blank;
  }
}

TEST_F(DialogHeaderTest, TheSurfaceIsRemadeOnlyForALargeResize) {
  CQLDialogHeader header;
  struct SCase {
    QSize size;
    QSize surface;
  };
  // The order counts, as each case starts from the surface the one before left. 320 x 80 fits into
  // 332 x 92 with 12 to spare, 400 is wider than 332, and the 432 made for it exceeds 300 by 132.
  const SCase cases[] = {
      {{300, 60}, {332, 92}},  // made 32 larger each way
      {{320, 80}, {332, 92}},  // still large enough
      {{400, 60}, {432, 92}},  // too small
      {{300, 60}, {332, 92}},  // more than 64 too large
  };
  header.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&header));
  for (const SCase& c : cases) {
    header.resize(c.size);
    // Paints at once, where update() would wait for the event loop and the surface could still be
    // the old one.
    header.repaint();
    EXPECT_EQ(header.Surface().Bitmap().size(), c.surface) << c.size.width();
  }
}

}  // namespace
