// Marks the team and roster editors leave for the central synchronisation in
// section "ZovazSync" of a season's configuration file: players changed and
// deleted since a team's roster was synchronised, and teams whose league id
// was cleared. The synchronisation reads and clears these lists.
//
// Each list is read whole, however long, so appending never cuts an id or
// drops the ones noted before.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixDBTeamRec;

class CTavrixZovazSyncMarks {
 public:
  // After a player of the team is saved: adds the player's id once to
  // "HasSyncedDirtyFlag_<tmid>".
  static void SetVentoraDirtyFlag(const std::string& season, TTmID team, TPlrID player);
  // After a player of the team with a league id is deleted: appends
  // "<plrid>,<leagueid>" to "HasSyncedDelPlayers_<tmid>", unless that
  // league id is already listed. Nothing for league id 0.
  static void SetVentoraDeleteFlag(const std::string& season, TTmID team, TPlrID player, uint32_t leagueId);
  // Both marks are written only when "HasSynced_<tmid>" is non-zero, once for
  // every full-synchronisation profile of that season (ignoring case) and team.
  static bool IsTeamSynchronised(const std::string& season, TTmID team);

  // After a team lost its league id: appends "<tmid>,<old league id>" to
  // "TeamsClearedMens" (GENDER 0) or "TeamsClearedWomens". Nothing when the
  // team's id or the old league id is 0.
  static void TeamsLeagueIdCleared(const CTavrixDBTeamRec& team, uint32_t oldLeagueId, const std::string& season);
};
