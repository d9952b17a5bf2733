// One row of TOURNAMENTS: a named tournament of the season with its league id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBAutoNumberRecord.h"

class CTavrixDBTournRec : public ITavrixDBAutoNumberRecord {
 public:
  CTavrixDBTournRec() = default;
  explicit CTavrixDBTournRec(const std::string& name) : m_sTournName(name) {}
  explicit CTavrixDBTournRec(uint32_t tournid) : m_ulTournID(tournid) {}
  CTavrixDBTournRec(const CTavrixDBTournRec& other) = default;
  CTavrixDBTournRec& operator=(const CTavrixDBTournRec& other) = default;

  uint32_t GetChangeMessage() const override;
  // True when the name is not empty (blanks count).
  int HasRequiredData() const override { return m_sTournName.empty() ? 0 : 1; }
  void Reset() override { *this = CTavrixDBTournRec(); }
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override { return "TOURNAMENTS"; }
  // A name of blanks only is written as one space, any other cut to its column.
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;
  uint32_t GetAutoNumber() const override { return m_ulTournID; }
  std::string GetAutoNumberField() const override { return "TOURNID"; }
  void SetAutoNumber(uint32_t key) override { m_ulTournID = key; }

  // Appends the tournaments the criterion selects (all without one) after the
  // array's elements; 0 after a read error, with the rows read so far.
  static int GetArray(std::vector<CTavrixDBTournRec>& tournaments, const std::string* filter);

  std::string m_sTournName;
  int32_t m_lLeagueID = 0;
  uint32_t m_ulTournID = 0;
};
