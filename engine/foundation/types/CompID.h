// The identifier of a competition, key of COMPETITIONS.
#pragma once

#include "engine/foundation/types/DBAutoNumber.h"

class TCompID : public IDBAutoNumber {
 public:
  // The table and key column, shared with the record classes.
  static constexpr const char* kDBTable = "COMPETITIONS";
  static constexpr const char* kDBField = "COMPID";

  constexpr TCompID(uint32_t value = 0) : IDBAutoNumber(value) {}
  TCompID(const TCompID&) = default;
  TCompID& operator=(const TCompID&) = default;

  std::string GetDBField() const override { return kDBField; }
  std::string GetDBTable() const override { return kDBTable; }

  bool operator==(const TCompID& other) const { return IDBAutoNumber::operator==(other); }
  bool operator!=(const TCompID& other) const { return IDBAutoNumber::operator!=(other); }
};
