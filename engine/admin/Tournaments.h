// The work of the tournaments page and its name dialog on the open season:
// listing, naming and deleting its tournaments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/teams/TournRec.h"

class CTavrixTournaments {
 public:
  // The open season's tournaments; none when no season is open.
  static std::vector<CTavrixDBTournRec> List();
  // A tournament of the central service (league id not 0) keeps its name.
  static bool IsNameEditable(uint32_t tournId);
  // Adds the tournament (id 0, league id 0) or renames it keeping its league
  // id: IDOK, or 3 without an open season or when the write failed.
  static int Save(uint32_t tournId, const std::string& name);
  // Takes the tournament from its games, which stay, and deletes it, in one
  // transaction: 1 when deleted; a database error leaves both as they were
  // (the statement's as CDaoException, the record's shown and 0).
  static int Delete(uint32_t tournId);

  static constexpr int kNotSaved = 3;
};
