// The drawing surface read back pixel by pixel: shapes land where their
// coordinates say, arcs turn clockwise from the x axis, the colour key
// leaves its colour out, turns go clockwise, files are real JPEG and PNG.
#include <gtest/gtest.h>

#include "platform/graphics/Graphics.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::ARGB;
using platform::CBitmap;
using platform::CGraphics;

// The colours are opaque because GetPixel answers alpha 0xFF for the 24-bit pictures they are
// compared with.
constexpr ARGB kBlack = 0xFF000000;
constexpr ARGB kWhite = 0xFFFFFFFF;
constexpr ARGB kRed = 0xFFFF0000;
constexpr ARGB kGreen = 0xFF00FF00;

// A 24-bit picture, black, after the drawing.
template <typename Draw>
CBitmap Drawn(int width, int height, Draw draw) {
  CBitmap picture(width, height, CBitmap::ePixelFormat::kRgb24);
  {
    // The inner block ends the painting before the picture is returned.
    CGraphics graphics(picture);
    draw(graphics);
  }
  return picture;
}

class GraphicsTest : public ::testing::Test {
 protected:
  // Qt needs a GUI application object for fonts, so it is requested before each test body runs.
  GraphicsTest() { testing_support::TestApplication(); }
};

TEST_F(GraphicsTest, NewBitmapsHaveTheirSizeAndFormat) {
  const CBitmap rgb(30, 20, CBitmap::ePixelFormat::kRgb24);
  EXPECT_FALSE(rgb.IsNull());
  EXPECT_EQ(rgb.GetWidth(), 30);
  EXPECT_EQ(rgb.GetHeight(), 20);
  EXPECT_EQ(rgb.GetPixelFormat(), CBitmap::ePixelFormat::kRgb24);
  EXPECT_EQ(rgb.GetPixel(0, 0), kBlack);
  const CBitmap argb(3, 2);
  EXPECT_EQ(argb.GetPixelFormat(), CBitmap::ePixelFormat::kArgb32);
  // The 32-bit form starts fully transparent, so even the alpha byte is 0, unlike the opaque black
  // above.
  EXPECT_EQ(argb.GetPixel(2, 1), 0u);
  EXPECT_EQ(argb.GetPixel(3, 1), 0u);  // outside
  EXPECT_TRUE(CBitmap().IsNull());
  EXPECT_TRUE(CBitmap(0, 10).IsNull());

  // Drawing on a null picture does nothing and does not fail.
  CBitmap null;
  CGraphics graphics(null);
  graphics.FillRectangle(kRed, 0, 0, 10, 10);
  graphics.DrawString("x", {"Arial", 16}, 0, 0, 10, 10, kRed, platform::eTextAlign::kCenter);
}

TEST_F(GraphicsTest, FilledShapesCoverTheirBoxes) {
  const CBitmap picture = Drawn(40, 40, [](CGraphics& g) {
    g.FillRectangle(kRed, 5, 5, 10, 8);
    g.FillEllipse(kWhite, 20, 20, 10, 10);
  });
  EXPECT_EQ(picture.GetPixel(5, 5), kRed);
  // The last pixel inside is (5 + 10 - 1, 5 + 8 - 1) = (14, 12); the next two checks step just
  // past the right and bottom edges.
  EXPECT_EQ(picture.GetPixel(14, 12), kRed);
  EXPECT_EQ(picture.GetPixel(15, 12), kBlack);
  EXPECT_EQ(picture.GetPixel(14, 13), kBlack);
  EXPECT_EQ(picture.GetPixel(25, 25), kWhite);  // the ellipse's centre
  EXPECT_EQ(picture.GetPixel(20, 20), kBlack);  // its box's corner
}

TEST_F(GraphicsTest, LinesAreAsWideAsThePen) {
  const CBitmap picture = Drawn(40, 40, [](CGraphics& g) {
    g.DrawLine({kWhite, 3.0f}, 20, 5, 20, 35);
    g.DrawLines({kRed, 1.0f}, {{2, 2}, {10, 2}, {10, 10}});
  });
  // A pen 3 wide centred on x = 20 covers 19 to 21. The black checks at 17 and 23 leave one column
  // of slack on each side.
  for (int x : {19, 20, 21}) EXPECT_EQ(picture.GetPixel(x, 20), kWhite) << x;
  EXPECT_EQ(picture.GetPixel(17, 20), kBlack);
  EXPECT_EQ(picture.GetPixel(23, 20), kBlack);
  EXPECT_EQ(picture.GetPixel(6, 2), kRed);
  EXPECT_EQ(picture.GetPixel(10, 6), kRed);
  // This point lies on the straight line from (10, 10) back to (2, 2), so it would be red if
  // DrawLines closed the shape.
  EXPECT_EQ(picture.GetPixel(6, 6), kBlack);
}

TEST_F(GraphicsTest, ArcsGoClockwiseFromTheXAxis) {
  // Circle of radius 20 about (30, 30); a quarter from 0 to 90 degrees is
  // its lower right part, a sweep of -90 its upper right part.
  struct Case {
    float start, sweep;
    // One point the arc must pass through and one on the circle that it must miss.
    int onX, onY, offX, offY;
  };
  // Halfway through a quarter, the offset from the centre is 20 * 0.707, about 14, which gives the
  // coordinates 44 and 16. The last case runs from -53.13 to +53.13 degrees, so it crosses the x
  // axis at (50, 30) and misses the opposite side at (10, 30).
  const Case cases[] = {
      {0.0f, 90.0f, 44, 44, 44, 16},
      {0.0f, -90.0f, 44, 16, 44, 44},
      {180.0f, 90.0f, 16, 16, 16, 44},
      {-53.13f, 106.26f, 50, 30, 10, 30},
  };
  for (const Case& c : cases) {
    const CBitmap picture =
        Drawn(60, 60, [&](CGraphics& g) { g.DrawArc({kWhite, 3.0f}, 10, 10, 40, 40, c.start, c.sweep); });
    EXPECT_EQ(picture.GetPixel(c.onX, c.onY), kWhite) << c.start << " " << c.sweep;
    EXPECT_EQ(picture.GetPixel(c.offX, c.offY), kBlack) << c.start << " " << c.sweep;
  }
  const CBitmap ellipse = Drawn(60, 60, [](CGraphics& g) { g.DrawEllipse({kWhite, 1.0f}, 10, 10, 40, 40); });
  EXPECT_EQ(ellipse.GetPixel(30, 10), kWhite);
  // The centre stays black because DrawEllipse only outlines.
  EXPECT_EQ(ellipse.GetPixel(30, 30), kBlack);
}

TEST_F(GraphicsTest, ColourKeyLeavesItsColourOut) {
  // The marker is a red 2 by 2 square with a green border one pixel wide. The inner block finishes
  // painting it before it is used as a source.
  CBitmap marker(4, 4);
  {
    CGraphics g(marker);
    g.FillRectangle(kGreen, 0, 0, 4, 4);
    g.FillRectangle(kRed, 1, 1, 2, 2);
  }
  const CBitmap keyed = Drawn(10, 10, [&](CGraphics& g) {
    g.FillRectangle(kWhite, 0, 0, 10, 10);
    g.DrawImage(marker, 3, 3, kGreen);
  });
  // Placed at (3, 3), the marker covers 3 to 6 both ways. Its green corners at (3, 3) and (6, 6)
  // let the white ground through, while (4, 4) is its own red pixel (1, 1).
  EXPECT_EQ(keyed.GetPixel(3, 3), kWhite);
  EXPECT_EQ(keyed.GetPixel(4, 4), kRed);
  EXPECT_EQ(keyed.GetPixel(6, 6), kWhite);
  // Drawn without a key after the keyed drawing, which shows that keying worked on a copy and left
  // the marker's green in place.
  const CBitmap plain = Drawn(10, 10, [&](CGraphics& g) { g.DrawImage(marker, 3, 3); });
  EXPECT_EQ(plain.GetPixel(3, 3), kGreen);
  EXPECT_EQ(plain.GetPixel(4, 4), kRed);
}

TEST_F(GraphicsTest, TextureTilesFromTheOrigin) {
  // The two pixels not set below stay black, so the tile is a small chequer whose position can be
  // read back.
  CBitmap tile(2, 2, CBitmap::ePixelFormat::kRgb24);
  tile.SetPixel(0, 0, kRed);
  tile.SetPixel(1, 1, kWhite);
  // The rectangle starts at odd coordinates on purpose: if tiles began at its corner, (4, 4) would
  // show the tile's white pixel (1, 1) instead of red.
  const CBitmap picture = Drawn(10, 10, [&](CGraphics& g) { g.FillRectangle(tile, 3, 3, 6, 6); });
  EXPECT_EQ(picture.GetPixel(4, 4), kRed);  // even x and y: the tile's (0, 0)
  EXPECT_EQ(picture.GetPixel(5, 5), kWhite);
  EXPECT_EQ(picture.GetPixel(4, 5), kBlack);
  EXPECT_EQ(picture.GetPixel(2, 2), kBlack);  // outside the rectangle
}

TEST_F(GraphicsTest, TextIsCentredInItsBox) {
  const CBitmap picture = Drawn(200, 40, [](CGraphics& g) {
    g.DrawString("HOM", {"Arial", 16}, 60, 5, 80, 25, kWhite, platform::eTextAlign::kCenter);
  });
  // The start values lie beyond the opposite edges, so the first coloured pixel replaces them;
  // right stays -1 if no text was drawn.
  int left = 200, right = -1, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x)
      if (picture.GetPixel(x, y) != kBlack) {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  // 16 points are about 21 pixels: three capitals are wider than 30.
  EXPECT_GT(right - left, 30);
  // The box runs from 60 to 140, so its middle is 100; the small tolerance allows for the blank
  // space around the letters.
  EXPECT_LT(std::abs((left + right) / 2 - 100), 3);
  // The box ends at 5 + 25 = 30.
  EXPECT_LT(bottom, 30);
}

TEST_F(GraphicsTest, TurnsGoClockwise) {
  // Unequal sides make a swap of width and height visible.
  CBitmap picture(3, 2);
  picture.SetPixel(0, 0, kRed);
  picture.RotateClockwise(90);
  EXPECT_EQ(picture.GetWidth(), 2);
  EXPECT_EQ(picture.GetHeight(), 3);
  // A quarter turn takes (x, y) to (height - 1 - y, x), so (0, 0) in a picture 2 high goes to (1,
  // 0).
  EXPECT_EQ(picture.GetPixel(1, 0), kRed);  // the top-left corner goes to the top right
  picture.RotateClockwise(180);
  // In the picture now 2 by 3, a half turn takes (1, 0) to (2 - 1 - 1, 3 - 1 - 0) = (0, 2).
  EXPECT_EQ(picture.GetPixel(0, 2), kRed);
  picture.RotateClockwise(45);  // not a quarter: unchanged
  EXPECT_EQ(picture.GetWidth(), 2);
  EXPECT_EQ(picture.GetPixel(0, 2), kRed);
}

TEST_F(GraphicsTest, SavesJpegAndPngFiles) {
  testing_support::TempFolder folder;
  const CBitmap picture = Drawn(16, 8, [](CGraphics& g) { g.FillRectangle(kRed, 0, 0, 8, 8); });
  const auto png = folder.Path() / "shots.png";
  const auto jpeg = folder.Path() / "shots.jpg";
  ASSERT_TRUE(picture.SavePng(png));
  ASSERT_TRUE(picture.SaveJpeg(jpeg, 90));
  const std::string pngBytes = testing_support::ReadFile(png);
  const std::string jpegBytes = testing_support::ReadFile(jpeg);
  // A PNG file starts with one non-text byte followed by these three letters.
  EXPECT_EQ(pngBytes.substr(1, 3), "PNG");
  // The two bytes are the start marker of a JPEG file.
  EXPECT_EQ(jpegBytes.substr(0, 2), "\xFF\xD8");
  // A null picture encodes to no bytes, so saving stops before any file is created.
  EXPECT_FALSE(CBitmap().SavePng(folder.Path() / "none.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.png"));
  // Here the encoding works but the folder does not exist, so the write error must come back as
  // false, not as an exception.
  EXPECT_FALSE(picture.SavePng(folder.Path() / "missing" / "shots.png"));
}

}  // namespace
