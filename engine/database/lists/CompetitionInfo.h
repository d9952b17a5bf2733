// What the competition list box shows of one game on a right-button click:
// the score, the start time and the ids, and the offer to clear a league id
// that several games of the season share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/ListEntry.h"

struct SCompetitionInfo {
  // The menu commands of the lines.
  enum eCommand : int { CMD_START_TIME = 1, CMD_SCORE = 2, CMD_IDS = 3, CMD_CLEAR_LEAGUE_ID = 12 };

  std::string m_strScore;
  std::string m_strStartTime;
  std::string m_strIds;
  // Empty unless another game shares the league id.
  std::string m_strDuplicate;
  uint32_t m_dwLeagueId = 0;
};

// Reads the game of the open season; 0 when it cannot be read.
int GetCompetitionInfo(uint32_t compId, SCompetitionInfo& info);

// Gives every game of the open season with the league id the league id 0
// and saves it; answers the entries (new text, id) of the games changed.
ListEntries ClearSharedLeagueId(uint32_t leagueId);
