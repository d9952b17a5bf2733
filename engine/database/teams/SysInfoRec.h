// The row of SYSTEM: the lengths of team and player name fields. Abstract:
// the engine makes none; a sport that uses it names its database.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/records/DBAutoNumberRecord.h"

class CTavrixDBSysInfoRec : public ITavrixDBAutoNumberRecord {
 public:
  CTavrixDBSysInfoRec() = default;
  CTavrixDBSysInfoRec(const CTavrixDBSysInfoRec& other) = default;
  CTavrixDBSysInfoRec& operator=(const CTavrixDBSysInfoRec& other) = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override { return 1; }
  void Reset() override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override { return "SYSTEM"; }
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;
  // SYSTEM has no key column.
  uint32_t GetAutoNumber() const override { return 0; }
  void SetAutoNumber(uint32_t) override {}

  int m_nTmLocLen = 0;
  int m_nTmShortLen = 0;
  int m_nTmNickLen = 0;
  int m_nPlrFirstLen = 0;
  int m_nPlrLastLen = 0;
};
