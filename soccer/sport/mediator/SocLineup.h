// Line-ups as the substitution dialog and the soccer mediator see them: a
// list of entries (player, position text, jersey) per team, the list of a
// team on the field at a point of a period, and the changes between two
// lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixEvent;
class CTavrixPeriod;

struct SVXSocLineupEntry {
  TPlrID m_player;
  std::string m_sPosition;
  int32_t m_nJersey = 0;
};
using CVXSocLineup = std::vector<SVXSocLineupEntry>;

// The rows of one team in the substitution dialog (eleven, some empty).
struct SVXSocLineupRows {
  TTmID m_team;
  CVXSocLineup m_rows;
};

// What changed from an old list to a new one, by player id.
struct SVXSocLineupChanges {
  CVXSocLineup m_comesIn;   // new entries whose valid player is not in the old list
  CVXSocLineup m_goesOut;   // old entries whose valid player is not in the new list
  CVXSocLineup m_newForm;   // a position changed: the new list's entry
  CVXSocLineup m_oldForm;   //  ... and the old list's entry, in the same order
};

// The team's starting line-up event of the period: its first event, or
// else its second; null when neither is.
CTavrixEvent* TeamLineupEvent(const CTavrixPeriod& period, const TTmID& team);
// Rows 0 to 10 whose player id is valid, in order.
CVXSocLineup BuildLineupFromRows(const SVXSocLineupRows& rows);
// The team's list in the period up to, not including, `stop` (null: the
// whole period): its starting line-up, then every substitution of the team
// from the period's third event on.
CVXSocLineup CollectOnFieldList(const CTavrixPeriod& period, const TTmID& team, const CTavrixEvent* stop);
SVXSocLineupChanges ClassifyLineupChanges(const CVXSocLineup& newList, const CVXSocLineup& oldList);
