// The teams of the open game: home, visitor and the team currently selected
// for play entry. All three are 0 until a game is opened.
#pragma once

#include "engine/foundation/types/TmID.h"

class CTavrixDBActiveComp;
class CTavrixPlaybyPlayMediator;

class GActiveTeam {
 public:
  static TTmID GetActiveTMID() { return m_tmidActive; }
  static TTmID GetHomeTMID() { return m_tmidH; }
  static TTmID GetVisitorTMID() { return m_tmidV; }
  // The visitor for the home team, the home team for any other.
  static TTmID GetCompetitor(const TTmID& team) { return team == m_tmidH ? m_tmidV : m_tmidH; }
  static bool IsMember(const TTmID& team) { return team == m_tmidH || team == m_tmidV; }
  static bool TeamIsActive(const TTmID& team) { return team == m_tmidActive; }

  static TTmID m_tmidActive;
  static TTmID m_tmidH;
  static TTmID m_tmidV;

 protected:
  // The open game sets the teams when it loads them; the mediator switches
  // the active team.
  friend class CTavrixDBActiveComp;
  friend class CTavrixPlaybyPlayMediator;

  static void SetActiveTMID(const TTmID& team) { m_tmidActive = team; }
  static void SetHomeTMID(const TTmID& team) { m_tmidH = team; }
  static void SetVisitorTMID(const TTmID& team) { m_tmidV = team; }
  static void Toggle() { m_tmidActive = m_tmidActive == m_tmidH ? m_tmidV : m_tmidH; }
};
