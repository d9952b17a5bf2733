// The identifier of a team, key of TEAMS.
#pragma once

#include <string>

#include "engine/foundation/types/DBAutoNumber.h"

class TPlrID;

class TTmID : public IDBAutoNumber {
 public:
  // The table and key column, shared with the record classes.
  static constexpr const char* kDBTable = "TEAMS";
  static constexpr const char* kDBField = "TMID";

  constexpr TTmID(uint32_t value = 0) : IDBAutoNumber(value) {}
  TTmID(const TTmID&) = default;
  TTmID& operator=(const TTmID&) = default;

  std::string GetDBField() const override { return kDBField; }
  std::string GetDBTable() const override { return kDBTable; }

  bool operator==(const TTmID& other) const { return IDBAutoNumber::operator==(other); }
  bool operator!=(const TTmID& other) const { return IDBAutoNumber::operator!=(other); }

  // The other team of the open game: its visitor for its home team, else its home team.
  TTmID operator!() const;

  // Database look-ups, defined with the team record: ABBREV, LOCATION and
  // TEAMSHORT of the team's record ("" when it is missing), and the team's
  // pseudo-player, id 0 when it has none.
  std::string GetAbbr() const;
  std::string GetName() const;
  std::string GetShortName() const;
  TPlrID GetTeamPlayer() const;
  // Deletes the team's TEAMS row, then its pseudo-player when it still has
  // one (change codes of both kinds); 0 when the team row was not deleted.
  int Delete() const;
};
