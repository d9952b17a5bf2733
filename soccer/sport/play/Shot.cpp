/*
 * Sorts plays into marker kinds, copies a play's field point into a marker and tests that point
 * against the zones. SetFromPlay takes the kind from KindOf and overwrites a coordinate only when
 * the play supplies one; the zone tests then read the stored point. Both go through IsOnField
 * first, so the parts of the corner boxes that lie beyond the field lines never match.
 */
#include "soccer/sport/play/Shot.h"

#include <algorithm>

#include "engine/playbyplay/Segment.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace {

struct SBox {
  int32_t left, top, right, bottom;
};

// The corner ellipses are inscribed in these boxes; the zone is a rectangle
// whose right and bottom edges are outside.
constexpr SBox kCornerArcs[] = {{-108, -108, 216, 216}, {-108, 2592, 216, 2916}};
constexpr SBox kPenaltyKickZone = {216, 984, 648, 1704};

// Inside the ellipse inscribed in the box, in doubled coordinates so that
// the centre stays whole: ((2x - cx2) / w)^2 + ((2y - cy2) / h)^2 < 1.
bool IsInEllipse(const SBox& box, int32_t x, int32_t y) {
  const int64_t width = box.right - box.left, height = box.bottom - box.top;
  const int64_t dx = 2 * int64_t{x} - (box.left + box.right);
  const int64_t dy = 2 * int64_t{y} - (box.top + box.bottom);
  // The inequality is multiplied out, so nothing is divided or rounded. The first corner box is
  // 324 by 324: the point (100, 100) gives dx = dy = 92, and 2 * 92^2 = 16928 is below 324^2 =
  // 104976, so it is inside. Even 324^4 exceeds 32 bits, hence the 64-bit operands.
  return dx * dx * height * height + dy * dy * width * width < width * width * height * height;
}

bool IsInRectangle(const SBox& box, int32_t x, int32_t y) {
  return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

}  // namespace

int32_t CVXSocShot::KindOf(const CTavrixSegment& play) {
  switch (play.GetPlayType()) {
    case SOC_PLAY_GOAL:
      return SOC_SHOT_GOAL;
    case SOC_PLAY_CORNER_KICK:
      return SOC_SHOT_CORNER_KICK;
    case SOC_PLAY_PENALTY_KICK:
      return play.GetSubPlayType() == SOC_SUB_PK_SCORED ? SOC_SHOT_PENALTY_KICK_SCORED
                                                        : SOC_SHOT_PENALTY_KICK;
    default:
      return SOC_SHOT;
  }
}

CVXSocShot::CVXSocShot(uint32_t player, int32_t kind, int32_t x, int32_t y)
    : m_nPlayer(player), m_nKind(kind), m_nX(std::max(x, 0)), m_nY(std::max(y, 0)) {}

void CVXSocShot::SetFromPlay(const CTavrixSegment& play) {
  m_nKind = KindOf(play);
  m_nPlayer = play.GetPlayer(0).GetValue();
  const TPlayTuple point = play.GetCoordinates();
  if (point.GetX() >= 0) m_nX = point.GetX();
  if (point.GetY() >= 0) m_nY = point.GetY();
}

bool CVXSocShot::IsOnField() const {
  // An x or y of 0 passes this test although it means unknown; HasPosition is what rejects it.
  return IsInRectangle({0, 0, kFieldLength, kFieldWidth}, m_nX, m_nY);
}

bool CVXSocShot::IsInCornerArc() const {
  return IsOnField() &&
         std::any_of(std::begin(kCornerArcs), std::end(kCornerArcs),
                     [this](const SBox& arc) { return IsInEllipse(arc, m_nX, m_nY); });
}

bool CVXSocShot::IsInPenaltyKickZone() const {
  return IsOnField() && IsInRectangle(kPenaltyKickZone, m_nX, m_nY);
}
