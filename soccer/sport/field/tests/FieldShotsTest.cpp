// The field over a game's shots: loaded through the soccer mediator, each
// drawn with the marker of its kind in its team's half, filtered by player
// in half-field mode only.
#include <gtest/gtest.h>

#include "engine/foundation/types/ActiveTeam.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/field/testing/RecordingFieldBar.h"
#include "soccer/sport/field/testing/SocFieldGameFixture.h"

namespace {

using platform::SPoint;

// Expected at the centre of a marker for a shot that did not score; a goal's centre is kBlack. The
// pitch lines are white too, so a test point has to lie off them to prove a marker.
constexpr platform::ARGB kWhite = 0xFFFFFFFF;
constexpr platform::ARGB kBlack = 0xFF000000;

class FieldShotsTest : public soc_field_testing::SocFieldGameTest {
 protected:
  FieldShotsTest() {
    testing_support::TestApplication();
    m_field.SetLeftTeam(static_cast<int>(m_home));
  }

  // The pixel of a home shot's point, drawn at 800 x 600.
  SPoint Pixel(int32_t x, int32_t y) {
    m_field.SetClientRect({0, 0, 800, 600});
    return m_field.FieldToClient(x, y);
  }

  CVXSocGdiField m_field;
};

// Draws the field with and without shots and compares one pixel per case, so a kind without a
// marker has to leave exactly the grass found in the other picture.
TEST_F(FieldShotsTest, MarkersShowTheKindInTheTeamsHalf) {
  struct Case {
    int32_t playType, subPlayType, x, y;
    bool home;
    platform::ARGB centre;  // 0: no marker, the grass shows
  };
  const Case cases[] = {
      {SOC_PLAY_SHOT, SOC_SUB_SAVED_BY_GOALKEEPER, 1066, 1353, true, kWhite},
      {SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, 1600, 800, true, kBlack},
      {SOC_PLAY_CORNER_KICK, SOC_SUB_NONE, 1200, 2000, true, 0},
      {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SAVED, 1000, 600, true, 0},
      {SOC_PLAY_PENALTY_KICK, SOC_SUB_PK_SCORED, 1500, 2300, true, 0},
      {SOC_PLAY_SHOT, SOC_SUB_WIDE, 1066, 1353, false, kWhite},  // drawn in the right half
      {SOC_PLAY_SHOT, SOC_SUB_HIGH, 100, 100, true, 0},          // in a corner arc
  };
  for (const Case& c : cases)
    ASSERT_EQ(EnterShot(c.playType, c.subPlayType, Shooter(c.home ? m_home : m_visitor), c.x, c.y), 1);

  m_field.LoadOpenPeriodShots();
  // Kinds without a marker are loaded as well; they are passed over only in drawing.
  ASSERT_EQ(m_field.GetShots().GetSize(), static_cast<int>(std::size(cases)));
  CVXSocGdiField grassOnly;  // the same field without shots
  const platform::CBitmap grass = soc_field_testing::DrawField(grassOnly, 800, 600);
  const platform::CBitmap picture = soc_field_testing::DrawField(m_field, 800, 600);
  for (const Case& c : cases) {
    SPoint pixel = Pixel(c.x, c.y);
    // A visitor's shot is stored with the same coordinates as a home shot and turned through the
    // centre for display: 1066, 1353 gives pixel 200, 300, which becomes 600, 299.
    if (!c.home) m_field.MirrorPoint(pixel);
    const platform::ARGB expected = c.centre ? c.centre : grass.GetPixel(pixel.x, pixel.y);
    EXPECT_EQ(picture.GetPixel(pixel.x, pixel.y), expected) << c.playType << " " << c.subPlayType;
  }
  // The pitch covers 5 to 795 by 53 to 546: 1066 * 790 / 4320 rounds to 195 and 1353 * 493 / 2700
  // to 247, to which the offsets 5 and 53 are added.
  EXPECT_EQ(Pixel(1066, 1353), (SPoint{200, 300}));
}

TEST_F(FieldShotsTest, PlayerFilterHidesOtherPlayersInHalfFieldOnly) {
  const uint32_t shooter = Shooter(m_home, 9);
  const uint32_t other = Shooter(m_home, 10);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, shooter, 1000, 1000), 1);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, other, 1000, 2000), 1);
  m_field.SetPlayer(TPlrID(shooter));
  m_field.LoadTeamShots(TTmID(m_home), {1});
  // The player was set before loading, yet both shots arrive: the filter acts in drawing, not in
  // loading.
  ASSERT_EQ(m_field.GetShots().GetSize(), 2);

  // Whole field: both drawn.
  platform::CBitmap picture = soc_field_testing::DrawField(m_field, 800, 600);
  EXPECT_EQ(picture.GetPixel(Pixel(1000, 1000).x, Pixel(1000, 1000).y), kWhite);
  EXPECT_EQ(picture.GetPixel(Pixel(1000, 2000).x, Pixel(1000, 2000).y), kWhite);

  // Half field upright: the other player's shot is left out.
  m_field.SetFullField(0);
  m_field.SetRotation(270);
  picture = soc_field_testing::DrawField(m_field, 400, 600);
  // Pixel() would refit the field to 800 x 600, so the points come from the fit that DrawField
  // left: 251, 288 for the shown shot and 106, 288 for the hidden one.
  const SPoint shown = m_field.FieldToClient(1000, 1000);
  const SPoint hidden = m_field.FieldToClient(1000, 2000);
  EXPECT_EQ(picture.GetPixel(shown.x, shown.y), kWhite);
  EXPECT_NE(picture.GetPixel(hidden.x, hidden.y), kWhite);

  // An invalid id keeps the filter.
  m_field.SetPlayer(TPlrID());
  picture = soc_field_testing::DrawField(m_field, 400, 600);
  EXPECT_NE(picture.GetPixel(hidden.x, hidden.y), kWhite);
}

TEST_F(FieldShotsTest, LoadsThePlayersOrTheOpenPeriodsShots) {
  const uint32_t shooter = Shooter(m_visitor);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, shooter, 900, 900), 1);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, Shooter(m_home), 800, 800), 1);
  // Each load replaces the array: 1 shot here, then 0, then 2 when both teams' shots of the open
  // period are read.
  m_field.LoadPlayerShots(TPlrID(shooter), {1});
  ASSERT_EQ(m_field.GetShots().GetSize(), 1);
  EXPECT_EQ(m_field.GetShots().GetX(0), 900);
  EXPECT_EQ(m_field.GetShots().GetTeam(0), TTmID(m_visitor));
  m_field.LoadTeamShots(TTmID(), {2});
  EXPECT_EQ(m_field.GetShots().GetSize(), 0);
  m_field.LoadOpenPeriodShots();
  EXPECT_EQ(m_field.GetShots().GetSize(), 2);
}

TEST_F(FieldShotsTest, ShotChartIsAHalfFieldUprightInAJpegFile) {
  const uint32_t shooter = Shooter(m_home);
  ASSERT_EQ(EnterShot(SOC_PLAY_SHOT, SOC_SUB_WIDE, shooter, 600, 1400), 1);
  CVXSocGdiField chart;
  chart.SetFullField(0);
  chart.SetRotation(270);
  chart.SetPlayer(TPlrID(shooter));
  chart.LoadPlayerShots(TPlrID(shooter), {0});  // every period
  const platform::CBitmap picture = soc_field_testing::DrawField(chart, 300, 400);
  // At 300 x 400 the half field fills 5 to 295 by 84 to 316, which puts this marker at 145, 148.
  const SPoint marker = chart.FieldToClient(600, 1400);
  EXPECT_EQ(picture.GetPixel(marker.x, marker.y), kWhite);
  const std::filesystem::path file = m_root.Path() / "chart.jpg";
  // JPEG is lossy, so an exact colour can be checked in the bitmap only; of the file, just the two
  // bytes that open a JPEG stream are compared.
  ASSERT_TRUE(picture.SaveJpeg(file, 80));
  EXPECT_EQ(testing_support::ReadFile(file).substr(0, 2), "\xFF\xD8");
}

TEST_F(FieldShotsTest, ClickTakesTheActiveTeamsPlayer) {
  soc_field_testing::RecordingFieldBar bar;
  m_field.SetEntryBar(&bar);
  m_mediator.SetActiveTeam(TTmID(m_home));
  m_field.SetClientRect({0, 0, 800, 600});
  EXPECT_EQ(m_field.AddShot(790, 300, SOC_SHOT), 0);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_visitor));
  EXPECT_EQ(m_field.GetShots().GetPlayer(0), m_visitorTeamPlayer);
  // Home was active and the click fell in the visitor's half, so the team was switched. AddShot
  // reports just that; the "point" entry comes with PlaceShot.
  EXPECT_EQ(bar.m_log, (std::vector<std::string>{"active team"}));
  EXPECT_TRUE(m_lineScore.Logged("team " + std::to_string(m_visitor)));
}

}  // namespace
