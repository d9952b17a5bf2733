// The statements of the season database on its statistics tables: a game's
// rows deleted or moved to another game, a table's columns, and the
// per-game report flags of SEASONPLAYED.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Text.h"

class TCompID;

class GTavrixSeasonStatements {
 public:
  // The maintenance statements on a game's statistics rows of a table. Each runs one statement that fails as a
  // whole; an error is shown and gives 0. A team's players are its active
  // players and its pseudo-player.
  static int DeleteStats(uint32_t compId, const std::string& table, uint32_t periods);
  static int DeleteStats(const TCompID& compId, const std::string& table, uint32_t periods);
  static int DeleteTeamStats(uint32_t compId, uint32_t team, const std::string& table);
  static int DeletePlayerStats(uint32_t compId, uint32_t team, const std::string& table);
  static int UpdateTeamStats(uint32_t oldCompId, uint32_t newCompId, uint32_t team, const std::string& table);
  static int UpdatePlayerStats(uint32_t oldCompId, uint32_t newCompId, uint32_t team, const std::string& table);
  // The table's column names in table order, without those of `leaveOut`.
  // Database errors reach the caller.
  static int GetArrayFields(const std::string& table, platform::StringArray& names,
                            const platform::StringArray* leaveOut = nullptr);
  // Rebuilds SEASONPLAYED: the keys of every SEASON row, the per-game flags
  // for the competitions selected for reports.
  static int UpdateSeasonPlayedTable();

};
