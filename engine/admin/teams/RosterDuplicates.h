// The roster editor's warning of players entered twice: two active players of
// a team (its pseudo-player too) with the same first name, last name and
// jersey, each compared without regard to case. Nothing refuses them.
#pragma once

#include <string>

#include "engine/foundation/types/TmID.h"

struct SRosterDuplicates {
  // -1 without a valid team; else the number of players listed.
  int m_nCount = 0;
  // One line per listed player, " 7   Smith, John\n", in the order found.
  std::string m_sText;
};

SRosterDuplicates FindRosterDuplicates(const TTmID& team);
// The count of FindRosterDuplicates, with the warning shown when asked and
// any player is listed.
int CheckForDuplicates(const TTmID& team, int showMessage);
