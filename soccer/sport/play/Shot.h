// One shot marker: the field point of a play as the field window and the
// shot charts draw it, with the player and the kind of attempt. Coordinates
// are inches on a half field, x from 0 to 2160 and y from 0 to 2700; 0 is
// unknown.
#pragma once

#include <cstdint>

#include "platform/archive/Object.h"

class CTavrixSegment;

enum eSocShotKind : int32_t {
  SOC_SHOT = 1,  // any attempt that is not one of the others
  SOC_SHOT_GOAL = 2,
  SOC_SHOT_CORNER_KICK = 3,
  SOC_SHOT_PENALTY_KICK = 4,
  SOC_SHOT_PENALTY_KICK_SCORED = 5,
  SOC_SHOT_BLOCKED = 6,  // given by the document parser, never by SetFromPlay
};

class CVXSocShot : public platform::CObject {
 public:
  static constexpr int32_t kFieldLength = 2160;
  static constexpr int32_t kFieldWidth = 2700;

  // Negative coordinates are stored as 0.
  CVXSocShot(uint32_t player = 0, int32_t kind = SOC_SHOT, int32_t x = 0, int32_t y = 0);
  CVXSocShot(const CVXSocShot&) = default;
  CVXSocShot& operator=(const CVXSocShot&) = default;

  // The kind of a play's marker by its play type: goal, corner kick, penalty
  // kick (scored or not), a shot for any other.
  static int32_t KindOf(const CTavrixSegment& play);
  // Kind from the play type, player 0, and each coordinate of the field
  // point that is 0 or more (a negative one keeps the old value).
  void SetFromPlay(const CTavrixSegment& play);

  uint32_t GetPlayer() const { return m_nPlayer; }
  int32_t GetKind() const { return m_nKind; }
  int32_t GetX() const { return m_nX; }
  int32_t GetY() const { return m_nY; }
  bool IsGoal() const {
    return m_nKind == SOC_SHOT_GOAL || m_nKind == SOC_SHOT_PENALTY_KICK_SCORED;
  }

  // x and y both above 0.
  bool HasPosition() const { return m_nX > 0 && m_nY > 0; }
  // Inside the half field and inside one of the two corner ellipses.
  bool IsInCornerArc() const;
  // Inside the half field and inside the penalty-kick rectangle.
  bool IsInPenaltyKickZone() const;

 private:
  bool IsOnField() const;

  uint32_t m_nPlayer;
  int32_t m_nKind;
  int32_t m_nX;
  int32_t m_nY;
};
