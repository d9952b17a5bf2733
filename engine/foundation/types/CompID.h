// The identifier of a competition, key of COMPETITIONS.
#pragma once

#include "engine/foundation/types/DBAutoNumber.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/foundation/types/TmID.h"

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

  // Read from the competition's COMPETITIONS row (defined with the
  // competition record); a missing row gives a new record's values.
  eEntryMode GetEntryMode() const;
  uint8_t GetStatus() const;
  int32_t NumberOfPeriods() const;
  // The open game's teams when this is the open game of the open season;
  // team 0 for an invalid id.
  TTmID GetHomeTeam() const;
  TTmID GetVisitorTeam() const;
};
