// The soccer player record: the engine's, whose merge also hands the other
// player's goals, assists, cards, shootout kicks and goalkeeping of games to
// the surviving player.
#pragma once

#include <cstdint>

#include "engine/database/teams/PlayerRec.h"

class CVXSocPlayerRec : public CTavrixDBPlayerRec {
 public:
  using CTavrixDBPlayerRec::CTavrixDBPlayerRec;

  // The engine's part first; a failure there stops the soccer part.
  int MergePlridStats(uint32_t otherPlrid) override;
};
