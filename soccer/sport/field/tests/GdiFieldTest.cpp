// The field's fitting, drawing and clicks on the teams of the play tests:
// pixels read back from the field drawn into a picture, shots and codes
// from clicks, with home (team 1) at the left end and active.
#include <gtest/gtest.h>

#include "engine/foundation/types/ActiveTeam.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/sport/field/FieldUnits.h"
#include "soccer/sport/field/GdiField.h"
#include "soccer/sport/field/testing/RecordingFieldBar.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/testing/SocTeamsFixture.h"

namespace {

using platform::SPoint;
using platform::SRect;
using soc_field_testing::DrawField;

// Read back as exact colours: white for lines, lettering and a marker's centre, grey for the
// margin, black for a marker's ring.
constexpr platform::ARGB kWhite = 0xFFFFFFFF;
constexpr platform::ARGB kGrey = 0xFF808080;
constexpr platform::ARGB kBlack = 0xFF000000;

class GdiFieldTest : public SocTeamsFixture {
 protected:
  GdiFieldTest() {
    testing_support::TestApplication();
    // The active team is static and outlives the test, so the destructor clears it again for
    // whatever runs next.
    GActiveTeam::m_tmidActive = TTmID(kHome);
    m_field.SetEntryBar(&m_bar);
    m_field.SetLeftTeam(kHome);
  }
  ~GdiFieldTest() override { GActiveTeam::m_tmidActive = TTmID(); }

  // Fits the field to 800 x 600 and clicks.
  int Click(int x, int y) {
    // This picture is gone when Click returns, and the marker with it. What a test can check
    // afterwards is the shot array, the bar's log and the active team.
    platform::CBitmap picture = DrawField(m_field, 800, 600);
    platform::CGraphics graphics(picture);
    return m_field.PlaceShot(graphics, x, y, SOC_SHOT);
  }

  platform::ScopedPromptRecorder m_prompt;
  CVXSocPlaybyPlayMediator m_mediator;  // switches the active team
  // Declared before m_field, which keeps its address, so that it is destroyed after the field.
  soc_field_testing::RecordingFieldBar m_bar;
  CVXSocGdiField m_field;
};

TEST_F(GdiFieldTest, FitsTheFieldInTheMiddleOfTheArea) {
  struct Case {
    int width, height, fullField, rotation;
    SRect field;
  };
  // The pitch keeps its 4320 x 2700 shape and at least 5 pixels of margin. For 800 x 600, 790 *
  // 2700 / 4320 = 493.75 is cut to 493 and the top (600 - 493) / 2 to 53. At 1000 x 200 the height
  // decides: 190 pixels give a width of 304.
  const Case cases[] = {
      {800, 600, 1, 180, {5, 53, 795, 546}},
      {300, 600, 1, 180, {5, 209, 295, 390}},
      {400, 600, 0, 270, {5, 144, 395, 456}},  // half field upright: 390 x 312
      {1000, 200, 1, 180, {348, 5, 652, 195}},  // too low: fitted to the height
  };
  for (const Case& c : cases) {
    CVXSocGdiField field;
    field.SetFullField(c.fullField);
    field.SetRotation(c.rotation);
    field.SetClientRect({0, 0, c.width, c.height});
    EXPECT_EQ(field.GetFieldRect(), c.field) << c.width << " x " << c.height;
    EXPECT_EQ(field.GetClientRect(), (SRect{0, 0, c.width, c.height}));
  }
}

TEST_F(GdiFieldTest, DrawsMarginGrassAndLines) {
  const platform::CBitmap picture = DrawField(m_field, 800, 600);
  EXPECT_EQ(picture.GetPixel(2, 2), kGrey);
  EXPECT_EQ(picture.GetPixel(400, 300), kWhite);  // halfway line
  // The area is 648 units deep: 648 * 790 / 4320 = 118.5 rounds to 119, plus the left edge at 5.
  EXPECT_EQ(picture.GetPixel(124, 300), kWhite);  // penalty area
  EXPECT_EQ(picture.GetPixel(677, 300), kWhite);  // the other penalty area
  EXPECT_EQ(picture.GetPixel(5, 300), kWhite);    // goal line
  // The grass is tiled from the picture's corner, not the pitch's: pixel 200, 100 shows texture
  // pixel 8, 28.
  EXPECT_EQ(picture.GetPixel(200, 100), m_field.GetTexture().GetPixel(200 % 96, 100 % 72));
  EXPECT_EQ(m_field.GetLeftAbbreviation(), "HOM");
  EXPECT_EQ(m_field.GetOtherAbbreviation(), "VIS");
  // The abbreviations, white, left and right of the centre above the bottom line.
  auto whiteIn = [&](int left, int right) {
    int count = 0;
    for (int y = 520; y < 545; ++y)
      for (int x = left; x < right; ++x) count += picture.GetPixel(x, y) == kWhite;
    return count;
  };
  // A threshold rather than a count, since the exact pixels of letters depend on the font. The
  // empty stretch checked last shows that the white is lettering and not a line.
  EXPECT_GT(whiteIn(310, 390), 20);
  EXPECT_GT(whiteIn(410, 490), 20);
  EXPECT_EQ(whiteIn(200, 300), 0);
}

TEST_F(GdiFieldTest, DrawsTheHalfFieldUpright) {
  m_field.SetFullField(0);
  m_field.SetRotation(270);
  const platform::CBitmap picture = DrawField(m_field, 400, 600);
  EXPECT_EQ(m_field.GetFieldRect(), (SRect{5, 144, 395, 456}));
  EXPECT_EQ(picture.GetPixel(85, 200), kWhite);   // penalty area side
  // The half field has 312 pixels for 2160 units, so the front lies at 144 + 648 * 312 / 2160,
  // which rounds to 238.
  EXPECT_EQ(picture.GetPixel(200, 238), kWhite);  // penalty area front
  EXPECT_EQ(picture.GetPixel(2, 2), kGrey);
  // No abbreviations on a half field: nothing white inside the centre arc.
  for (int x = 160; x < 240; ++x) EXPECT_NE(picture.GetPixel(x, 445), kWhite) << x;
}

TEST_F(GdiFieldTest, RotationSnapsToQuartersAndTurnsTheGrass) {
  struct Case {
    int degrees, rotation, textureWidth;
  };
  // An angle between quarters goes up to the next one, 45 to 90 and 200 to 270, but 300 gives 180
  // and leaves the sampled grass as it was. At 90 and 270 the 96 x 72 texture has its sides
  // swapped.
  const Case cases[] = {{45, 90, 72}, {90, 90, 72}, {91, 180, 96}, {200, 270, 72}, {270, 270, 72}, {300, 180, 96}};
  for (const Case& c : cases) {
    CVXSocGdiField field;
    const platform::CBitmap before = field.GetTexture();
    field.SetRotation(c.degrees);
    EXPECT_EQ(field.GetRotation(), c.rotation) << c.degrees;
    EXPECT_EQ(field.GetTexture().GetWidth(), c.textureWidth) << c.degrees;
    if (c.degrees == 300) {
      for (int x = 0; x < 96; x += 7) EXPECT_EQ(field.GetTexture().GetPixel(x, 3), before.GetPixel(x, 3));
    }
  }
  // Turns add up: 180 more brings the grass back to how it was.
  CVXSocGdiField field;
  const platform::CBitmap before = field.GetTexture();
  field.SetRotation(180);
  field.SetRotation(180);
  for (int x = 0; x < 96; x += 5) EXPECT_EQ(field.GetTexture().GetPixel(x, 11), before.GetPixel(x, 11)) << x;
}

TEST_F(GdiFieldTest, ClicksStoreFoldedPointsAndTellTheBar) {
  struct Case {
    int x, y, code;
    int32_t storedX, storedY;
    uint32_t player;
  };
  // Points are stored as if shot at the left end. Click 790, 300 counts as its mirror image 10,
  // 299: (10 - 5) * 4320 / 790 rounds to 27 and (299 - 53) * 2700 / 493 to 1347.
  const Case cases[] = {
      {6, 54, CVXSocGdiField::kCodeCornerKick, 5, 5, kHomeTeamPlayer},
      {84, 301, CVXSocGdiField::kCodePenaltyKick, 432, 1358, kHomeTeamPlayer},
      {200, 300, CVXSocGdiField::kCodeShot, 1066, 1353, kHomeTeamPlayer},
      {790, 300, CVXSocGdiField::kCodeShot, 27, 1347, kVisitorTeamPlayer},  // the visitor's half
  };
  for (const Case& c : cases) {
    // Cleared for each case, so after the loop the log holds the last click alone.
    m_bar.m_log.clear();
    ASSERT_EQ(Click(c.x, c.y), c.code) << c.x << ", " << c.y;
    const CVXSocShotArray& shots = m_field.GetShots();
    const int last = shots.GetSize() - 1;
    EXPECT_EQ(shots.GetX(last), c.storedX);
    EXPECT_EQ(shots.GetY(last), c.storedY);
    EXPECT_EQ(shots.GetPlayer(last), c.player);
    EXPECT_EQ(shots.GetKind(last), SOC_SHOT);
    EXPECT_EQ(m_bar.m_log.back(), platform::Format("point %d %d %d", c.code, c.storedX, c.storedY));
  }
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kVisitor));
  // The bar hears of the team switch before it gets the point.
  EXPECT_EQ(m_bar.m_log, (std::vector<std::string>{"active team", "point 2 27 1347"}));

  // Back in the left half the home team is made active again.
  m_bar.m_log.clear();
  Click(200, 300);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kHome));
  EXPECT_EQ(m_bar.m_log.front(), "active team");
}

TEST_F(GdiFieldTest, ClicksOffThePitchAddNothing) {
  DrawField(m_field, 800, 600);
  // The right and bottom edges are exclusive: 795 and 546 already lie outside, as do 4 and 52, one
  // pixel before the left and top edges. AddShot answers -1 for them, PlaceShot 0.
  for (const SPoint& p : {SPoint{795, 300}, SPoint{400, 546}, SPoint{4, 300}, SPoint{400, 52}}) {
    EXPECT_EQ(m_field.AddShot(p.x, p.y, SOC_SHOT), -1) << p.x << ", " << p.y;
    EXPECT_EQ(Click(p.x, p.y), 0);
    EXPECT_EQ(m_field.NormalizePointToCourt(p.x, p.y), (SPoint{0, 0}));
  }
  EXPECT_EQ(m_field.GetShots().GetSize(), 0);
  EXPECT_TRUE(m_bar.m_log.empty());
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(GdiFieldTest, WithoutLeftEndTeamNothingIsMirrored) {
  m_field.SetLeftTeam(0);
  platform::CBitmap picture = DrawField(m_field, 800, 600);
  {
    platform::CGraphics graphics(picture);
    EXPECT_EQ(m_field.PlaceShot(graphics, 790, 300, SOC_SHOT), CVXSocGdiField::kCodeShot);
  }
  const CVXSocShotArray& shots = m_field.GetShots();
  // With no team at the left end the click is still folded into the left half, but the shot gets
  // player 0 and the active team is left alone.
  EXPECT_EQ(shots.GetPlayer(0), 0u);
  EXPECT_EQ(shots.GetX(0), 27);
  EXPECT_EQ(shots.GetY(0), 1347);
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(kHome));
  // Its marker lands on the folded point in the left half.
  EXPECT_EQ(m_field.FieldToClient(27, 1347), (SPoint{10, 299}));
  EXPECT_EQ(picture.GetPixel(10, 299), kWhite);
  EXPECT_NE(picture.GetPixel(790, 300), kWhite);
}

TEST_F(GdiFieldTest, ClickMarkersAreCentredOnTheirPixel) {
  platform::CBitmap picture = DrawField(m_field, 800, 600);
  const platform::ARGB cornerBefore = picture.GetPixel(6, 54);
  {
    // Both clicks draw into the picture that is read back below, unlike Click(), which draws into
    // one of its own.
    platform::CGraphics graphics(picture);
    m_field.PlaceShot(graphics, 790, 300, SOC_SHOT);  // the visitor's shot, drawn back where clicked
    m_field.PlaceShot(graphics, 6, 54, SOC_SHOT);     // a corner kick: no marker
  }
  EXPECT_EQ(picture.GetPixel(790, 300), kWhite);
  EXPECT_EQ(picture.GetPixel(790 - 7, 300), kBlack);  // the ring
  EXPECT_EQ(picture.GetPixel(6, 54), cornerBefore);
}

TEST_F(GdiFieldTest, ConversionsFoldAndMirrorThroughTheCentre) {
  m_field.SetClientRect({0, 0, 800, 600});
  EXPECT_EQ(m_field.NormalizePointToCourt(6, 54), (SPoint{5, 5}));
  EXPECT_EQ(m_field.NormalizePointToCourt(790, 300), (SPoint{27, 1347}));
  EXPECT_EQ(m_field.FieldToClient(4320, 2700), (SPoint{795, 546}));
  // Rounding adds 0.5 and truncates toward zero, also for the corner arcs'
  // boxes that start outside the pitch.
  EXPECT_EQ(vxsoc_field::Scale(-108, 790, 4320), -19);  // -19.75
  // -19.72 + 0.5 = -19.22 is cut to -19, where rounding to the nearest would give -20.
  EXPECT_EQ(vxsoc_field::Scale(-108, 493, 2700), -19);  // -19.72
  EXPECT_EQ(vxsoc_field::Scale(648, 790, 4320), 119);   // 118.5
  // Mirroring subtracts from the sum of the opposite edges: 5 + 795 - 10 = 790 and 53 + 546 - 299
  // = 300.
  SPoint point{10, 299};
  m_field.MirrorPoint(point);
  EXPECT_EQ(point, (SPoint{790, 300}));

  m_field.SetFullField(0);
  m_field.SetRotation(270);
  m_field.SetClientRect({0, 0, 400, 600});
  // Upright at 270 the goal line is at the top: field x runs down the picture and field y from
  // right to left.
  EXPECT_EQ(m_field.FieldToClient(0, 2700), (SPoint{5, 144}));
  EXPECT_EQ(m_field.FieldToClient(2160, 0), (SPoint{395, 456}));
  point = {100, 200};
  m_field.MirrorPoint(point);
  EXPECT_EQ(point, (SPoint{300, 400}));
}

TEST_F(GdiFieldTest, UprightClicksAreRefusedWithAMessage) {
  m_field.SetRotation(90);
  m_field.SetClientRect({0, 0, 400, 800});
  // The click hits the middle of the pitch, so the rotation alone is what refuses it.
  EXPECT_EQ(m_field.AddShot(200, 400, SOC_SHOT), -1);
  EXPECT_EQ(m_field.NormalizePointToCourt(200, 400), (SPoint{0, 0}));
  // One message per call, in call order. Clicks off the pitch get the same return values but no
  // message.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "Field in Vertical Mode not fully implemented!  -- AddShot()",
                                   "Field in Vertical Mode not fully implemented! -- NormalizePointToCourt()"}));
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK);
  EXPECT_EQ(m_field.GetShots().GetSize(), 0);
}

TEST_F(GdiFieldTest, DrawShotShowsOneShotAlone) {
  platform::CBitmap picture = DrawField(m_field, 800, 600);
  // Puts a shot at 1066, 1353 into the array and fits the field; DrawShot replaces that shot, as
  // the x of 27 at the end shows.
  Click(200, 300);
  const CVXSocShot corner(kHomeTeamPlayer, SOC_SHOT, 108, 108);  // in the corner arc: no marker
  // Both coordinates scale to 20 pixels, which gives pixel 25, 73.
  const SPoint cornerPixel = m_field.FieldToClient(108, 108);
  const platform::ARGB cornerBefore = picture.GetPixel(cornerPixel.x, cornerPixel.y);
  const CVXSocShot shot(kVisitorTeamPlayer, SOC_SHOT_GOAL, 27, 1347);  // kind not consulted: the ball
  {
    platform::CGraphics graphics(picture);
    m_field.DrawShot(graphics, corner);
    EXPECT_EQ(m_field.GetShots().GetSize(), 1);
    m_field.DrawShot(graphics, shot);
  }
  EXPECT_EQ(m_field.GetShots().GetSize(), 1);
  EXPECT_EQ(m_field.GetShots().GetX(0), 27);
  // The shooter is a visitor, so the marker appears at the mirror image of 10, 299.
  EXPECT_EQ(picture.GetPixel(790, 300), kWhite);
  EXPECT_EQ(picture.GetPixel(cornerPixel.x, cornerPixel.y), cornerBefore);
}

}  // namespace
