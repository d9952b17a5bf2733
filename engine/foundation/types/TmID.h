// The identifier of a team, key of TEAMS.
#pragma once

#include "engine/foundation/types/DBAutoNumber.h"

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
};
