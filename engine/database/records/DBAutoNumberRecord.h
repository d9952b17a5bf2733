// A record whose key is one auto-number column: its filter selects the key,
// an added row gives the record the key the database assigned, and its
// changes are announced with the key.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/records/DBRecord.h"

class ITavrixDBAutoNumberRecord : public ITavrixDBRecord {
 public:
  ITavrixDBAutoNumberRecord() = default;

  // Deletes the row with the record's key; 0, silently, when there is none.
  int DeleteRecord() override;
  // "[" + key column + "]=" + decimal key.
  std::string GetFilterString() const override;
  void Reset() override { SetAutoNumber(0); }

  virtual uint32_t GetAutoNumber() const = 0;
  // The key column; "" when the record has none.
  virtual std::string GetAutoNumberField() const { return {}; }
  virtual void SetAutoNumber(uint32_t key) = 0;

  std::string GetAutoNumberString() const { return std::to_string(GetAutoNumber()); }
  using ITavrixDBRecord::PostChange;

 protected:
  // Posts the change with the record's key.
  int PostChange() const override { return PostChange(GetAutoNumber()); }
  void TakeNewKey(CTavrixDBRecordset& recordset) override;
};
