// The record of one competition type: a COMPTYPE row, an id and the name the
// user chooses a game's type by. Type 3 is the conference type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/records/DBAutoNumberRecord.h"

class CTavrixDBCompTypeRec : public ITavrixDBAutoNumberRecord {
 public:
  explicit CTavrixDBCompTypeRec(uint32_t key = 0) : m_dwCompTypeID(key) {}
  CTavrixDBCompTypeRec(const CTavrixDBCompTypeRec&) = default;
  CTavrixDBCompTypeRec& operator=(const CTavrixDBCompTypeRec&) = default;

  uint32_t GetChangeMessage() const override;
  int HasRequiredData() const override { return m_strCompType.empty() ? 0 : 1; }
  void Reset() override;
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override;
  std::string GetTableName() const override;
  // Database errors reach the caller: AddRecord and SetRecord show them and
  // abandon the row, so a write that fails part-way stores nothing.
  int SetFields(CTavrixDBRecordset& recordset) const override;
  uint32_t GetAutoNumber() const override { return m_dwCompTypeID; }
  std::string GetAutoNumberField() const override;
  void SetAutoNumber(uint32_t key) override { m_dwCompTypeID = key; }

  const std::string& GetCompType() const { return m_strCompType; }
  void SetCompType(const std::string& name) { m_strCompType = name; }

  // Every type of the open season, sorted by name with the flag; 0 when no
  // season is open.
  static int GetArray(std::vector<CTavrixDBCompTypeRec>& types, int sortByName);

 private:
  std::string m_strCompType;
  uint32_t m_dwCompTypeID;
};
