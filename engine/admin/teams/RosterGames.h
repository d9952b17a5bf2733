// What the roster editor asks about games: whether a player's team plays in
// the open game, and the one-line text of a game for its messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTavrixDBPlayerRec;

namespace roster_games {

// The open game as the delete and merge checks see it.
struct SOpenGame {
  bool m_bKnown = false;       // a game is open (of the season, when one was given) and its record read
  bool m_bReadFailed = false;  // a game is open but its competition could not be read
  uint32_t m_home = 0;
  uint32_t m_visitor = 0;

  bool Involves(int32_t team) const {
    return m_bKnown && team != 0 && (static_cast<uint32_t>(team) == m_home || static_cast<uint32_t>(team) == m_visitor);
  }
};

// The open game; with a season, only when it is the open game's season.
SOpenGame ReadOpenGame(const std::string& season);
// The player's games with statistics, entered play by play with the flag.
std::vector<uint32_t> GamesWithStats(const CTavrixDBPlayerRec& player, int playByPlayOnly);
// A game's one-line text: its date, time, entry mode and status.
std::string GameLine(uint32_t compId);

}  // namespace roster_games
