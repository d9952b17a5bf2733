// One row of PLAYDESC: a play type with its description. Abstract: a sport
// that uses play descriptions supplies the database, table and change code,
// and can implement its field slots with the plain-recordset ones below.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/records/DBAutoNumberRecord.h"

class CTavrixDBPlayDescRec : public ITavrixDBAutoNumberRecord {
 public:
  CTavrixDBPlayDescRec() = default;
  CTavrixDBPlayDescRec(const CTavrixDBPlayDescRec& other) = default;
  CTavrixDBPlayDescRec& operator=(const CTavrixDBPlayDescRec& other) = default;

  void Reset() override;
  uint32_t GetAutoNumber() const override { return m_ulPlayDescID; }
  std::string GetAutoNumberField() const override { return "PLAYDESCID"; }
  void SetAutoNumber(uint32_t key) override { m_ulPlayDescID = key; }

  using ITavrixDBAutoNumberRecord::GetFields;
  using ITavrixDBAutoNumberRecord::SetFields;
  // Reads PLAYDESCID, PLAYTYPE and PLAYDESC of the current row.
  virtual int GetFields(platform::CDaoRecordset& recordset);
  // Writes PLAYTYPE and PLAYDESC as they are; database errors reach the caller.
  virtual int SetFields(platform::CDaoRecordset& recordset) const;

  std::string m_sPlayType;
  std::string m_sPlayDesc;
  uint32_t m_ulPlayDescID = 0;
};
