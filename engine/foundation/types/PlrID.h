// The identifier of a player, key of ROSTERS.
#pragma once

#include <string>

#include "engine/foundation/types/DBAutoNumber.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/types/TmID.h"

class TPlrID : public IDBAutoNumber {
 public:
  // The table and key column, shared with the record classes.
  static constexpr const char* kDBTable = "ROSTERS";
  static constexpr const char* kDBField = "PLRID";

  constexpr TPlrID(uint32_t value = 0) : IDBAutoNumber(value) {}
  // The team's pseudo-player (TTmID::GetTeamPlayer).
  explicit TPlrID(const TTmID& team);
  TPlrID(const TPlrID&) = default;
  TPlrID& operator=(const TPlrID&) = default;

  std::string GetDBField() const override { return kDBField; }
  std::string GetDBTable() const override { return kDBTable; }

  bool operator==(const TPlrID& other) const { return IDBAutoNumber::operator==(other); }
  bool operator!=(const TPlrID& other) const { return IDBAutoNumber::operator!=(other); }

  // The team of the player's record, defined with the player record; id 0
  // when this id is not valid or the record is missing.
  TTmID GetTeam() const;
  // The texts of the player's record, defined with it; empty when this id is
  // not valid or the record is missing.
  TJerseyNumber GetJerseyNumber() const;
  std::string GetFirstName() const;
  std::string GetLastName() const;
};
