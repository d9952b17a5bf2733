/*
 * Settles which game a loader means and builds its row filter; LoadRows stops when ResolveCompID
 * gives 0, before RowsFilter is called.
 */
#include "soccer/sport/tables/SocTableRows.h"

#include "engine/database/competitions/OpenCompID.h"
#include "platform/text/Text.h"

namespace soc_tables {

uint32_t ResolveCompID(const TCompID& competition) {
  if (competition.IsValid()) return competition.GetValue();
  const TCompID open = open_game::OpenCompID();
  return open.IsValid() ? open.GetValue() : 0;
}

std::string RowsFilter(uint32_t compId, const TPlrID& player) {
  std::string filter = platform::Format("[COMPID]=%u", compId);
  // Game 7 and player 12 give "[COMPID]=7 AND [PLRID]=12".
  if (player.IsValid()) filter += platform::Format(" AND [PLRID]=%u", player.GetValue());
  return filter;
}

}  // namespace soc_tables
