/*
 * Keeps shot markers in the order they were added and answers questions about them by index. The
 * per-index queries go through Positioned, which turns a bad index or a marker with a 0 coordinate
 * into null, and each then falls back to its own default.
 */
#include "soccer/sport/play/ShotArray.h"

#include "engine/playbyplay/PbpGameData.h"

int CVXSocShotArray::Add(const CVXSocShot& shot) {
  m_shots.push_back(shot);
  // Markers are only appended, so an index stays good until RemoveAll.
  return GetSize() - 1;
}

int CVXSocShotArray::AddShot(uint32_t player, int32_t kind, int32_t x, int32_t y) {
  return Add(CVXSocShot(player, kind, x, y));
}

// The pointer leads into m_shots, and an Add may move the markers. The queries therefore use it at
// once and do not keep it.
const CVXSocShot* CVXSocShotArray::Positioned(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  const CVXSocShot& shot = m_shots[static_cast<size_t>(index)];
  return shot.HasPosition() ? &shot : nullptr;
}

uint32_t CVXSocShotArray::GetPlayer(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot ? shot->GetPlayer() : 0;
}

int32_t CVXSocShotArray::GetKind(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot ? shot->GetKind() : SOC_SHOT;
}

TTmID CVXSocShotArray::GetTeam(int index) const {
  const CVXSocShot* shot = Positioned(index);
  // The marker holds no team; it is looked up from the player on each call.
  return shot ? ITavrixPbpGameData::Get().GetPlayerTeam(TPlrID(shot->GetPlayer())) : TTmID();
}

int32_t CVXSocShotArray::GetX(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot ? shot->GetX() : 0;
}

int32_t CVXSocShotArray::GetY(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot ? shot->GetY() : 0;
}

bool CVXSocShotArray::IsInCornerArc(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot && shot->IsInCornerArc();
}

bool CVXSocShotArray::IsInPenaltyKickZone(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot && shot->IsInPenaltyKickZone();
}

bool CVXSocShotArray::IsGoal(int index) const {
  const CVXSocShot* shot = Positioned(index);
  return shot && shot->IsGoal();
}

bool CVXSocShotArray::HasPosition(int index) const { return Positioned(index) != nullptr; }
