// The identifier of a player, key of ROSTERS.
#pragma once

#include "engine/foundation/types/DBAutoNumber.h"

class TPlrID : public IDBAutoNumber {
 public:
  // The table and key column, shared with the record classes.
  static constexpr const char* kDBTable = "ROSTERS";
  static constexpr const char* kDBField = "PLRID";

  constexpr TPlrID(uint32_t value = 0) : IDBAutoNumber(value) {}
  TPlrID(const TPlrID&) = default;
  TPlrID& operator=(const TPlrID&) = default;

  std::string GetDBField() const override { return kDBField; }
  std::string GetDBTable() const override { return kDBTable; }

  bool operator==(const TPlrID& other) const { return IDBAutoNumber::operator==(other); }
  bool operator!=(const TPlrID& other) const { return IDBAutoNumber::operator!=(other); }
};
