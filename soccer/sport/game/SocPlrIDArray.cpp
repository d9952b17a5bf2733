/*
 * Edits the list through the engine's array and writes its players' "INGAME" marks to the game
 * data. An id of 0 stands for an empty entry, so the size alone does not tell how many players are
 * listed.
 */
#include "soccer/sport/game/SocPlrIDArray.h"

#include <algorithm>

#include "engine/playbyplay/PbpGameData.h"
#include "engine/playbyplay/Segment.h"

CVXSocPlrIDArray& CVXSocPlrIDArray::operator=(const CVXSocPlrIDArray& other) {
  TPlrIDArray::operator=(other);
  return *this;
}

bool CVXSocPlrIDArray::operator==(const CVXSocPlrIDArray& other) const {
  return TPlrIDArray::operator==(other);
}

bool CVXSocPlrIDArray::operator!=(const CVXSocPlrIDArray& other) const { return !(*this == other); }

bool CVXSocPlrIDArray::AppendStarter(const CTavrixSegment& play) {
  const TPlrID player = play.GetPlayer(0);
  // Eleven entries with one of them 0 are not a full line-up; the new player then takes that entry
  // and the size stays eleven.
  if (Member(player) || IsLineupFull()) return false;
  const int empty = GetIndex(TPlrID(0));
  if (empty >= 0)
    SetAt(empty, player);
  else
    Add(player);
  return true;
}

bool CVXSocPlrIDArray::IsLineupFull() const {
  if (GetSize() != kLineupSize) return false;
  for (int i = 0; i < kLineupSize; ++i)
    if (!GetAt(i).IsValid()) return false;
  return true;
}

bool CVXSocPlrIDArray::ApplySubstitutionPlay(const CTavrixSegment& play) {
  return ReplacePlayer(play.GetSubIn(), play.GetSubOut()) != 0;
}

bool CVXSocPlrIDArray::ReplaceOrAppend(const TPlrID& incoming, const TPlrID& outgoing) {
  // The incoming player takes over the outgoing one's index, so the order of the others does not
  // change.
  const int index = GetIndex(outgoing);
  if (index >= 0)
    SetAt(index, incoming);
  else
    Add(incoming);
  return true;
}

TTmID CVXSocPlrIDArray::GetLineupTeam() const {
  for (int i = 0; i < GetSize(); ++i)
    if (GetAt(i).IsValid()) return ITavrixPbpGameData::Get().GetPlayerTeam(GetAt(i));
  return TTmID(0);
}

void CVXSocPlrIDArray::MarkInGame() const {
  if (GetSize() <= kLineupSize) SetInGame(GetSize(), 1);
}

// A shorter list is unmarked as far as it goes.
void CVXSocPlrIDArray::UnmarkInGame() const { SetInGame(std::min(GetSize(), kLineupSize), 0); }

void CVXSocPlrIDArray::SetInGame(int count, int32_t value) const {
  ITavrixPbpGameData& game = ITavrixPbpGameData::Get();
  // The count covers entries, not players: an empty entry is passed over but still uses up one of
  // the eleven.
  for (int i = 0; i < count; ++i)
    if (GetAt(i).IsValid()) game.SetStat("INGAME", GetAt(i), value);
}
