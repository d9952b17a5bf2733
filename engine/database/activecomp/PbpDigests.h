// The season's record of which play-by-play file each game's statistics
// were committed with: table PBPDIGEST, one row per competition that has a
// play-by-play file, holding the SHA-256 digest of the file's bytes. A row
// is written in the transaction of the statistics it goes with, so a file
// saved after the last commit (or put back from an earlier save) shows as a
// digest that differs. A season made before the table had it gets it from
// the open game (EnsureTable); elsewhere a missing table reads as no rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class CDatabase;
}

class CTavrixPbpDigests {
 public:
  // Creates the table when the season lacks it: true when it is there.
  // Raises the database's error when it cannot be made.
  static bool EnsureTable(platform::CDatabase& season);
  // The recorded digest of the game's file; none without a row.
  static std::optional<std::string> Get(platform::CDatabase& season, uint32_t compId);
  // Records the digest; a row that holds it already is left unwritten, so
  // saving the bytes a rebuild recorded before its commit writes nothing.
  static void Set(platform::CDatabase& season, uint32_t compId, const std::string& digest);
  // Removes the game's row (a game that no longer has a play-by-play file).
  static void Remove(platform::CDatabase& season, uint32_t compId);

 private:
  static bool HasTable(platform::CDatabase& season);
};
