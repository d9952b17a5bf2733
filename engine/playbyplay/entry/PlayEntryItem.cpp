/*
 * Derives an item's team, need and look from its own flags and lists, leaving the drawing to the
 * EnableItem and ShowItem overrides.
 */
#include "engine/playbyplay/entry/PlayEntryItem.h"

#include <algorithm>

#include "engine/foundation/types/ActiveTeam.h"

const TTmID& ITavrixPlayEntryItem::GetTeamID() const {
  // Kept in a member because a reference is returned; the next call may overwrite the value behind
  // it.
  m_team = m_bOffense ? GActiveTeam::m_tmidActive : !GActiveTeam::m_tmidActive;
  return m_team;
}

void ITavrixPlayEntryItem::SetTeam(const TTmID& team) {
  if (team == GetTeamID()) return;
  m_bOffense = team == GActiveTeam::m_tmidActive || !team.IsValid();
}

int ITavrixPlayEntryItem::IsRequired(int32_t play, int32_t subPlay) const {
  if (m_bRequired) return 1;
  if (m_bOptional) return 0;
  return m_arrPlays.FindMatch(play, subPlay);
}

void ITavrixPlayEntryItem::SwitchState(int kind) {
  bool shown = true, enabled = true;
  if (!m_bRequired) {
    // A kind held only by the disabled list still shows the item; one in neither list hides it.
    const bool listed = Holds(m_arrEvents, kind), disabled = Holds(m_arrDisabledEvents, kind);
    shown = listed || disabled;
    enabled = listed && !disabled;
  }
  EnableItem(enabled);
  ShowItem(shown ? SW_SHOW : SW_HIDE);
}

bool ITavrixPlayEntryItem::Holds(const std::vector<int>& kinds, int kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
