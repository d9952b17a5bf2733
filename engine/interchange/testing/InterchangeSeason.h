// A season holding one soccer game with a row in every section a native
// competition file carries, for the export and import tests: two teams, a
// game of two periods (PERIODS, PERIODTOTALS, SEASON, a card, a goal, no
// shootout) and, around it, a third team and a second game whose rows no
// export of the first may carry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace interchange_testing {

// The game and its teams and players.
inline constexpr uint32_t kGameId = 17;
inline constexpr uint32_t kOtherGameId = 18;
inline constexpr uint32_t kHomeTeam = 1;     // "Eastfield"
inline constexpr uint32_t kVisitorTeam = 2;  // "Westbrook"
inline constexpr uint32_t kOtherTeam = 3;
inline constexpr uint32_t kActivePlayer = 11;    // active, no SEASON rows
inline constexpr uint32_t kInactivePlayer = 12;  // inactive, SEASON rows of the game
inline constexpr uint32_t kUnlistedPlayer = 13;  // inactive, rows of the other game only
inline constexpr uint32_t kKeeper = 21;          // visitor, SEASON rows of the game
inline constexpr char kSeason[] = "Interchange";

// The native text of the game's plain competition file as it is held in
// memory (lines ending CR LF), the bytes after the header line, the header
// being "<VXSOC" TAB version TAB notice TAB "COMPETITIONS>" CR LF.
std::string GameSections();

// The season above, opened; the sport abbreviation is "VXSOC".
class InterchangeSeasonTest : public dbcore_testing::SeasonFixture {
 protected:
  InterchangeSeasonTest();

  // Writes the game's play-by-play archive (the season's "<abbrev><id>.pbp").
  static void WriteArchive(const std::vector<uint8_t>& bytes);
  static std::filesystem::path SeasonDatabase();
  // The rows of every table of the season, for checking that an export
  // changed nothing.
  static std::vector<std::string> AllRows();
};

}  // namespace interchange_testing
