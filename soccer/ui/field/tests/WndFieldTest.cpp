// The field window driven with mouse clicks over a game open for live
// entry: the back buffer's sizes, the paint, clicks of either button, clicks
// on the margin, and a single drawn shot until the next reload.
#include <QTest>
#include <gtest/gtest.h>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/field/testing/RecordingFieldBar.h"
#include "soccer/sport/field/testing/SocFieldGameFixture.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"

namespace {

using platform::SPoint;

// QRgb is 0xAARRGGBB, so an opaque pixel has FF in front; Grab converts to RGB32 to make the
// comparison hold.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrey = 0xFF808080;
// The field window's place in the play-by-play view of 1000 x 600.
constexpr int kWidth = 598;
constexpr int kHeight = 262;

// Shows the window inside a parent, with a recording bar in place of the real one, so that a test
// can read back which calls a click made and in what order.
class WndFieldTest : public soc_field_testing::SocFieldGameTest {
 protected:
  WndFieldTest() {
    m_parent.resize(kWidth + 100, kHeight + 100);
    // Create makes the buffer exactly 598 x 262, without the slack that later buffers get.
    EXPECT_TRUE(m_window.Create(&m_parent, QRect(0, 0, kWidth, kHeight)));
    m_window.SetEntryBar(&m_bar);
    // With the home team on the left, a home shot is found at its plain field point, while a
    // visitor's has to be mirrored first.
    m_window.SetLeftTeam(static_cast<int>(m_home));
    m_mediator.SetActiveTeam(TTmID(m_home));
    m_parent.show();
    m_window.show();
    // Delivers the pending show and paint events, so that a test starts from a window already
    // painted.
    QApplication::processEvents();
  }

  // The window as it paints now.
  QImage Grab() { return m_window.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Where the window draws a home shot's field point.
  SPoint Pixel(int32_t x, int32_t y) { return m_window.GetField().FieldToClient(x, y); }
  bool MarkerAt(const QImage& image, const SPoint& pixel) { return image.pixel(pixel.x, pixel.y) == kWhite; }

  // Members are built in this order: Qt needs the application before the first widget. They are
  // destroyed in reverse, so the window leaves its parent before the parent could delete it as a
  // child.
  QApplication& m_application = testing_support::TestApplication();
  QWidget m_parent;
  CVXSocWndField m_window;
  soc_field_testing::RecordingFieldBar m_bar;
};

TEST_F(WndFieldTest, BackBufferGrowsPastTheWindowAndShrinksByMoreThanFifty) {
  struct Case {
    int width, height, bufferWidth, bufferHeight;
  };
  // Each case resizes from a 598 x 262 buffer. At 628 wide the window no longer fits, so both
  // sides are made anew: 628 + 50 = 678 and 262 + 50 = 312, although the height did not change. At
  // 568 the difference of 30 is within the slack; at 538 it is 60, which gives 538 + 50 = 588.
  const Case cases[] = {
      {kWidth, kHeight, kWidth, kHeight},                 // the creation size
      {kWidth + 30, kHeight, kWidth + 80, kHeight + 50},  // wider than the buffer
      {kWidth - 30, kHeight, kWidth, kHeight},            // kept
      {kWidth - 60, kHeight, kWidth - 10, kHeight + 50},  // 60 smaller: the new size plus 50
      {kWidth, kHeight - 60, kWidth + 50, kHeight - 10},
  };
  for (const Case& c : cases) {
    // A new window in each pass, so that no case inherits the buffer of the one before.
    CVXSocWndField window;
    ASSERT_TRUE(window.Create(&m_parent, QRect(0, 0, kWidth, kHeight)));
    EXPECT_EQ(window.GetBackBuffer().GetPixelFormat(), platform::CBitmap::ePixelFormat::kRgb24);
    // Shown before it is resized, since Qt holds back the resize event of a hidden widget.
    window.show();
    window.resize(c.width, c.height);
    QApplication::processEvents();
    EXPECT_EQ(window.GetBackBuffer().GetWidth(), c.bufferWidth) << c.width << " x " << c.height;
    EXPECT_EQ(window.GetBackBuffer().GetHeight(), c.bufferHeight) << c.width << " x " << c.height;
    // The paint still covers the window.
    EXPECT_EQ(window.grab().toImage().pixel(1, 1), kGrey);
  }
}

TEST_F(WndFieldTest, PaintsTheFieldWithTheOpenPeriodsShots) {
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, Shooter(m_home), 1000, 1000), 1);
  ASSERT_EQ(EnterShot(SOC_PLAY_GOAL, SOC_SUB_GOAL_HEADED, Shooter(m_home), 500, 1500), 1);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, Shooter(m_visitor), 700, 900), 1);
  m_window.RefreshShots();
  const QImage image = Grab();
  EXPECT_EQ(m_window.GetField().GetShots().GetSize(), 3);
  EXPECT_EQ(image.pixel(2, 2), kGrey);
  EXPECT_TRUE(MarkerAt(image, Pixel(1000, 1000)));
  EXPECT_EQ(image.pixel(Pixel(500, 1500).x, Pixel(500, 1500).y), 0xFF000000u);  // the goal's black disc
  // Pixel answers for a home shot; the visitors' marker is at the mirrored place, and MirrorPoint
  // changes the point itself.
  SPoint visitor = Pixel(700, 900);
  m_window.GetField().MirrorPoint(visitor);
  EXPECT_TRUE(MarkerAt(image, visitor));
  // A second paint must give the same image, as the whole field is drawn again over the old
  // buffer.
  EXPECT_EQ(image, m_window.grab().toImage().convertToFormat(QImage::Format_RGB32));  // nothing left over
  testing_support::SaveScreenshot(m_window, "WndFieldTest.PaintsTheFieldWithTheOpenPeriodsShots");
}

TEST_F(WndFieldTest, EitherButtonPlacesAShotAndOpensTheBarsMenu) {
  struct Case {
    Qt::MouseButton button;
    int flags;
  };
  // Without modifier keys the flags are the button's own bit: 1 for left, 2 for right.
  for (const Case& c : {Case{Qt::LeftButton, 1}, Case{Qt::RightButton, 2}}) {
    m_bar.m_log.clear();
    const QPoint click(250, 130);
    QTest::mouseClick(&m_window, c.button, {}, click);
    const SPoint stored = m_window.GetField().NormalizePointToCourt(click.x(), click.y());
    const QPoint screen = m_window.mapToGlobal(click);
    // The point must reach the bar before the menu, both with the same play code. The point is in
    // field coordinates, the menu's position in screen coordinates.
    EXPECT_EQ(m_bar.m_log, (std::vector<std::string>{
                               platform::Format("point 2 %d %d", stored.x, stored.y),
                               platform::Format("menu 2 %d at %d %d", c.flags, screen.x(), screen.y())}));
    // Reloaded afterwards: the bar entered nothing, so the document has no shot.
    EXPECT_EQ(m_window.GetField().GetShots().GetSize(), 0);
  }
}

TEST_F(WndFieldTest, TheSoccerBarTakesTheClicksPlayAndPoint) {
  platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  // No scripted menu answers in this test, so the popups are turned off before the bar is set up,
  // and the click just sets the play and its point.
  CVxRegistry().SetUsePopUpMenus(0);
  {
    CVXSocDlgBarPlayEntry bar;
    bar.Initialize();
    m_window.SetEntryBar(&bar);
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, QPoint(250, 130));
    const SPoint stored = m_window.GetField().NormalizePointToCourt(250, 130);
    EXPECT_EQ(bar.GetCoordinates(), TPlayTuple(stored.x, stored.y));
    EXPECT_EQ(bar.GetPlayPair().GetPlay(), SOC_PLAY_SHOT);
    // The window holds a plain pointer to the bar, so it is taken back before the bar goes out of
    // scope.
    m_window.SetEntryBar(nullptr);
  }
  platform::AppProfile::SetIniPath({});
}

TEST_F(WndFieldTest, MarginClickAddsNoShotYetReloadsAndRepaints) {
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, Shooter(m_home), 1000, 1000), 1);
  // This shot is loaded in the field but not in the document. After the click, one shot at x 1000
  // instead of 1500 therefore proves the reload.
  m_window.DrawShot(CVXSocShot(m_homeTeamPlayer, SOC_SHOT, 1500, 500));
  ASSERT_EQ(m_window.GetField().GetShots().GetX(0), 1500);
  QTest::mouseClick(&m_window, Qt::LeftButton, {}, QPoint(2, 2));
  // A click on the margin logs a single call: the menu with code 0 and the left button's flag 1,
  // and no point. Just the beginning is compared, because the screen position varies.
  ASSERT_EQ(m_bar.m_log.size(), 1u);
  EXPECT_EQ(m_bar.m_log[0].rfind("menu 0 1 at ", 0), 0u) << m_bar.m_log[0];
  ASSERT_EQ(m_window.GetField().GetShots().GetSize(), 1);
  EXPECT_EQ(m_window.GetField().GetShots().GetX(0), 1000);
  const QImage image = Grab();
  EXPECT_TRUE(MarkerAt(image, Pixel(1000, 1000)));
  EXPECT_FALSE(MarkerAt(image, Pixel(1500, 500)));
}

TEST_F(WndFieldTest, DrawnShotIsShownAloneUntilRefresh) {
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, Shooter(m_home), 1000, 1000), 1);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_HIGH, Shooter(m_home), 1200, 1800), 1);
  m_window.RefreshShots();
  QImage image = Grab();
  EXPECT_TRUE(MarkerAt(image, Pixel(1000, 1000)));
  EXPECT_TRUE(MarkerAt(image, Pixel(1200, 1800)));

  // The document keeps its two shots meanwhile, which is why the refresh below can bring them
  // back.
  m_window.DrawShot(CVXSocShot(m_homeTeamPlayer, SOC_SHOT, 1500, 500));
  // Grabbing makes a full paint, so the shot is seen here because the field has it loaded, not
  // because it was left in the buffer.
  image = Grab();
  EXPECT_TRUE(MarkerAt(image, Pixel(1500, 500)));
  EXPECT_FALSE(MarkerAt(image, Pixel(1000, 1000)));
  EXPECT_FALSE(MarkerAt(image, Pixel(1200, 1800)));

  m_window.RefreshShots();
  image = Grab();
  EXPECT_FALSE(MarkerAt(image, Pixel(1500, 500)));
  EXPECT_TRUE(MarkerAt(image, Pixel(1000, 1000)));
  EXPECT_TRUE(MarkerAt(image, Pixel(1200, 1800)));
}

}  // namespace
