// The ordered list of shot markers that the field window and the shot charts
// draw. Lists live only in memory and are never written to a file. The
// per-index queries answer with their default for an index outside the list
// and for a marker without a position.
#pragma once

#include <vector>

#include "engine/foundation/types/TmID.h"
#include "soccer/sport/play/Shot.h"

class CVXSocShotArray : public platform::CObject {
 public:
  // Both return the index of the new marker.
  int Add(const CVXSocShot& shot);
  int AddShot(uint32_t player, int32_t kind, int32_t x, int32_t y);

  int GetSize() const { return static_cast<int>(m_shots.size()); }
  void RemoveAll() { m_shots.clear(); }

  uint32_t GetPlayer(int index) const;  // 0
  int32_t GetKind(int index) const;     // 1
  // The team of the marker's player: 0.
  TTmID GetTeam(int index) const;
  int32_t GetX(int index) const;  // 0
  int32_t GetY(int index) const;  // 0
  bool IsInCornerArc(int index) const;
  bool IsInPenaltyKickZone(int index) const;
  bool IsGoal(int index) const;
  bool HasPosition(int index) const;

 private:
  // The marker at the index when it has a position, else null.
  const CVXSocShot* Positioned(int index) const;

  std::vector<CVXSocShot> m_shots;
};
