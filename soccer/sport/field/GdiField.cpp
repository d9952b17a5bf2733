/*
 * Turns field points into pixels and back, draws the pitch with its shot markers, and makes shots
 * out of clicks. Drawing first fits m_rcField into the given area, and the conversions measure
 * from that rectangle, so SetClientRect or Draw has to run before a click is placed. A click is
 * folded into the left half before it is stored, and ShotPixel unfolds it again for the team that
 * is not at the left end. Loaded and clicked shots share m_shots: a load empties it first, while a
 * click adds to it.
 */
#include "soccer/sport/field/GdiField.h"

#include <cstdlib>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/foundation/tree/ActiveCompDocument.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/PbpGameData.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/field/FieldEntryBar.h"
#include "soccer/sport/field/FieldImages.h"
#include "soccer/sport/field/FieldUnits.h"
#include "soccer/sport/game/SocDocumentParser.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"

using platform::SPoint;
using platform::SRect;
using vxsoc_field::Round;

namespace {

constexpr platform::ARGB kMarginGrey = 0xFF808080;
constexpr platform::ARGB kWhite = 0xFFFFFFFF;

CVXSocPlaybyPlayMediator* SoccerMediator() {
  return dynamic_cast<CVXSocPlaybyPlayMediator*>(GTavrixPlaybyPlayMediatorClient::GetMediator());
}

// The program's play-by-play document, read when no soccer mediator runs
// (the reports of a program without the play-by-play view); may be null.
CTavrixPbpDoc* ActiveDocument() {
  return dynamic_cast<CTavrixPbpDoc*>(ITavrixActiveCompDocument::GetActiveDocument());
}

}  // namespace

CVXSocGdiField::CVXSocGdiField()
    : m_texture(vxsoc_field::MakeGrassTexture()),
      m_ballMarker(vxsoc_field::MakeBallMarker()),
      m_goalMarker(vxsoc_field::MakeGoalMarker()),
      m_deadBallMarker(vxsoc_field::MakeDeadBallMarker()) {
  m_texture.RotateClockwise(180);
}

CVXSocGdiField::~CVXSocGdiField() = default;

// A value between the steps is raised to the next one: 45 becomes 90 and 91 becomes 180. m_rcField
// is not refitted here, so SetClientRect or Draw has to run before pixels are converted again.
void CVXSocGdiField::SetRotation(int degrees) {
  if (degrees > 270) return;
  m_nRotation = degrees <= 90 ? 90 : degrees <= 180 ? 180 : 270;
  m_texture.RotateClockwise(m_nRotation);
}

void CVXSocGdiField::SetPlayer(const TPlrID& player) {
  if (player.IsValid()) m_plrFilter = player;
}

void CVXSocGdiField::LoadOpenPeriodShots() {
  LoadTeamShots(TTmID(), {static_cast<uint32_t>(GTavrixActiveCompClient::GetOpenPeriod())});
}

void CVXSocGdiField::LoadPlayerShots(const TPlrID& player, const std::vector<uint32_t>& periods) {
  // Emptied before a source is looked for, so that with neither mediator nor document the earlier
  // shots do not stay on the field.
  m_shots.RemoveAll();
  if (CVXSocPlaybyPlayMediator* mediator = SoccerMediator()) {
    mediator->GetPlayerShots(m_shots, player, periods);
  } else if (CTavrixPbpDoc* document = ActiveDocument()) {
    CVXSocDocumentParser(document).CollectPlayerShots(m_shots, player, periods);
  }
}

void CVXSocGdiField::LoadTeamShots(const TTmID& team, const std::vector<uint32_t>& periods) {
  m_shots.RemoveAll();
  if (CVXSocPlaybyPlayMediator* mediator = SoccerMediator()) {
    mediator->GetTeamShots(m_shots, team, periods);
  } else if (CTavrixPbpDoc* document = ActiveDocument()) {
    CVXSocDocumentParser(document).CollectTeamShots(m_shots, team, periods);
  }
}

void CVXSocGdiField::SetClientRect(const SRect& rect) {
  m_rcClient = rect;
  m_rcField = rect;
  const int width = rect.Width();
  const int height = rect.Height();
  // The field's length over its width: 4320 / 2700 is 1.6 and 2160 / 2700 is 0.8, inverted when
  // the length runs down the picture.
  double ratio = m_bFullField ? 1.6 : 0.8;
  if (IsVertical()) ratio = 1.0 / ratio;
  // The width is tried first with a margin of 5 pixels a side, and the height takes over if the
  // result is too tall. A whole field lengthwise in 1000 x 330 first gives 990 x 618, then 512 x
  // 320, centred at left 244 and top 5.
  int fieldWidth = width - 10;
  int fieldHeight = static_cast<int>(fieldWidth / ratio);
  if (height < fieldHeight) {
    fieldHeight = height - 10;
    fieldWidth = static_cast<int>(fieldHeight * ratio);
    if (width < fieldWidth) return;
  }
  m_rcField.left = (width - fieldWidth) / 2;
  m_rcField.right = m_rcField.left + fieldWidth;
  m_rcField.top = (height - fieldHeight) / 2;
  m_rcField.bottom = m_rcField.top + fieldHeight;
}

void CVXSocGdiField::Draw(platform::CGraphics& graphics, const SRect& rect) {
  if (m_texture.IsNull()) return;
  SetClientRect(rect);
  graphics.FillRectangle(kMarginGrey, rect.left, rect.top, rect.Width(), rect.Height());
  graphics.FillRectangle(m_texture, m_rcField.left, m_rcField.top, m_rcField.Width(), m_rcField.Height());
  if (IsVertical())
    DrawVerticalLines(graphics);
  else
    DrawHorizontalLines(graphics);
  DrawAbbreviations(graphics);
  DrawShots(graphics);
}

void CVXSocGdiField::DrawAbbreviations(platform::CGraphics& graphics) {
  const ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
  const TTmID left(static_cast<uint32_t>(m_nLeftTeam));
  // Both abbreviations are stored before the early return, so their getters answer in half-field
  // mode too, where none is drawn.
  m_sLeftAbbr = game.GetTeamAbbr(left);
  m_sOtherAbbr =
      game.GetTeamAbbr(left == GActiveTeam::GetHomeTMID() ? GActiveTeam::GetVisitorTMID() : GActiveTeam::GetHomeTMID());
  if (!m_bFullField || m_sLeftAbbr.empty() || m_sOtherAbbr.empty()) return;
  const platform::SFont font{"Arial", 16.0f, false};
  // The two boxes, 80 wide, stand 10 pixels off the centre: with the centre at 405 they span 315
  // to 395 and 415 to 495.
  const int centre = (m_rcField.left + m_rcField.right) / 2;
  const int top = m_rcField.bottom - 26;
  graphics.DrawString(m_sLeftAbbr, font, static_cast<float>(centre - 90), static_cast<float>(top), 80, 25, kWhite,
                      platform::eTextAlign::kCenter);
  graphics.DrawString(m_sOtherAbbr, font, static_cast<float>(centre + 10), static_cast<float>(top), 80, 25, kWhite,
                      platform::eTextAlign::kCenter);
}

void CVXSocGdiField::DrawShots(platform::CGraphics& graphics) {
  for (int i = 0; i < m_shots.GetSize(); ++i) {
    if (!m_shots.HasPosition(i)) continue;
    if (!m_bFullField && m_plrFilter.IsValid() && m_shots.GetPlayer(i) != m_plrFilter.GetValue()) continue;
    const int32_t kind = m_shots.GetKind(i);
    const platform::CBitmap* marker = kind == SOC_SHOT_GOAL || kind == SOC_SHOT_PENALTY_KICK_SCORED
                                          ? &m_goalMarker
                                          : &m_ballMarker;
    // This test comes second and overrides the goal marker, so a goal from inside the corner arc
    // is drawn as a dead ball.
    if (kind == SOC_SHOT_CORNER_KICK || kind == SOC_SHOT_PENALTY_KICK || kind == SOC_SHOT_PENALTY_KICK_SCORED ||
        m_shots.IsInCornerArc(i))
      marker = &m_deadBallMarker;
    DrawMarker(graphics, *marker, ShotPixel(m_shots.GetX(i), m_shots.GetY(i), m_shots.GetTeam(i)));
  }
}

void CVXSocGdiField::DrawShot(platform::CGraphics& graphics, const CVXSocShot& shot) {
  // The shot is loaded before its position is tested, so GetShots() holds it even when no marker
  // is drawn.
  m_shots.RemoveAll();
  m_shots.Add(shot);
  if (!shot.HasPosition()) return;
  const SPoint point =
      ShotPixel(shot.GetX(), shot.GetY(), ITavrixPbpGameData::Get().GetPlayerTeam(TPlrID(shot.GetPlayer())));
  const bool deadBall = shot.IsInCornerArc() || shot.IsInPenaltyKickZone();
  DrawMarker(graphics, deadBall ? m_deadBallMarker : m_ballMarker, point);
}

int CVXSocGdiField::PlaceShot(platform::CGraphics& graphics, int x, int y, int kind) {
  // The shot is added first: a click that yields none ends here without a word to the bar, and the
  // stored shot's team decides where the marker goes.
  const int index = AddShot(x, y, kind);
  if (index < 0) return kCodeNone;
  const SPoint stored = NormalizePointToCourt(x, y);
  const SPoint point = ShotPixel(stored.x, stored.y, m_shots.GetTeam(index));
  int code = kCodeShot;
  if (m_shots.IsInCornerArc(index))
    code = kCodeCornerKick;
  else if (m_shots.IsInPenaltyKickZone(index))
    code = kCodePenaltyKick;
  if (m_pBar) m_pBar->SetFieldPoint(code, stored.x, stored.y);
  DrawMarker(graphics, code == kCodeCornerKick ? m_deadBallMarker : m_ballMarker, point);
  return code;
}

int CVXSocGdiField::AddShot(int x, int y, int kind) {
  if (!m_rcField.Contains({x, y})) return -1;
  if (IsVertical()) {
    platform::ShowMessage("Field in Vertical Mode not fully implemented!  -- AddShot()", {}, platform::MB_OK);
    return -1;
  }
  // Without a left-end team the halves belong to nobody, so the active team stays as it is and the
  // shot is stored with player 0.
  uint32_t player = 0;
  if (m_nLeftTeam != 0) {
    const int centre = (m_rcField.left + m_rcField.right) / 2;
    const bool leftIsActive = GActiveTeam::GetActiveTMID().GetValue() == static_cast<uint32_t>(m_nLeftTeam);
    const SRect activeHalf = leftIsActive ? SRect{m_rcField.left, m_rcField.top, centre, m_rcField.bottom}
                                          : SRect{centre + 1, m_rcField.top, m_rcField.right, m_rcField.bottom};
    if (!activeHalf.Contains({x, y})) {
      if (CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator())
        mediator->ToggleActiveTeam();
      if (m_pBar) m_pBar->ShowActiveTeam();
    }
    // Read after the possible switch, so that the shot goes to the team that is active now.
    player = ITavrixPbpGameData::Get().GetTeamPlayer(GActiveTeam::GetActiveTMID()).GetValue();
  }
  const SPoint point = NormalizePointToCourt(x, y);
  return m_shots.AddShot(player, kind, point.x, point.y);
}

// Reflects a pixel of the right half into the left one, then scales pixels to units. With the
// whole field at left 5, top 5, right 805, bottom 505, one pixel is 5.4 units: (105, 105) gives
// (540, 540), and (705, 405) is first reflected to (105, 105) and so gives the same point.
SPoint CVXSocGdiField::NormalizePointToCourt(int x, int y) const {
  SPoint pixel{x, y};
  if (!m_rcField.Contains(pixel)) return {};
  if (IsVertical()) {
    platform::ShowMessage("Field in Vertical Mode not fully implemented! -- NormalizePointToCourt()", {},
                          platform::MB_OK);
    return {};
  }
  const SRect rightHalf{(m_rcField.left + m_rcField.right) / 2 + 1, m_rcField.top, m_rcField.right, m_rcField.bottom};
  if (rightHalf.Contains(pixel)) {
    pixel = {m_rcField.right + m_rcField.left - x, m_rcField.bottom + m_rcField.top - y};
    // A pixel on the top row reflects exactly onto the bottom edge, so the reflected point is
    // tested again.
    if (!m_rcField.Contains(pixel)) return {};
  }
  const float unitWidth = static_cast<float>(m_rcField.Width()) / static_cast<float>(FieldLength());
  const float unitHeight = static_cast<float>(m_rcField.Height()) / static_cast<float>(CVXSocShot::kFieldWidth);
  return {Round(static_cast<float>(pixel.x - m_rcField.left) / unitWidth),
          Round(static_cast<float>(pixel.y - m_rcField.top) / unitHeight)};
}

// Upright, the axes swap: x runs down from the top and y from the right edge to the left. Half a
// field 500 wide and 400 high at (5, 5) puts (1080, 675) at 5 + 375 = 380 across and 5 + 200 = 205
// down.
SPoint CVXSocGdiField::FieldToClient(int x, int y) const {
  using vxsoc_field::Scale;
  const int width = m_rcField.Width();
  const int height = m_rcField.Height();
  if (IsVertical())
    return {m_rcField.left + Scale(std::abs(CVXSocShot::kFieldWidth - y), width, CVXSocShot::kFieldWidth),
            m_rcField.top + Scale(std::abs(x), height, FieldLength())};
  return {m_rcField.left + Scale(x, width, FieldLength()), m_rcField.top + Scale(y, height, CVXSocShot::kFieldWidth)};
}

void CVXSocGdiField::MirrorPoint(SPoint& point) const {
  if (IsVertical()) {
    point = {m_rcField.left + std::abs(m_rcField.right - point.x),
             m_rcField.bottom - std::abs(point.y - m_rcField.top)};
  } else {
    point = {m_rcField.right + m_rcField.left - point.x, m_rcField.top + m_rcField.bottom - point.y};
  }
}

// On a whole field 800 x 500 at (5, 5), the stored point (540, 540) lands on pixel (105, 105) for
// the left-end team and on (705, 405) for the other. With no left-end team set, both stay at (105,
// 105).
SPoint CVXSocGdiField::ShotPixel(int32_t x, int32_t y, const TTmID& team) const {
  SPoint point = FieldToClient(x, y);
  if (m_bFullField && m_nLeftTeam != 0 && team.GetValue() != static_cast<uint32_t>(m_nLeftTeam)) MirrorPoint(point);
  return point;
}

void CVXSocGdiField::DrawMarker(platform::CGraphics& graphics, const platform::CBitmap& marker, const SPoint& point) {
  if (marker.IsNull()) return;
  graphics.DrawImage(marker, point.x - marker.GetWidth() / 2, point.y - marker.GetHeight() / 2,
                     vxsoc_field::kMarkerKey);
}
