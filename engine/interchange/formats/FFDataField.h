// One value of a record cut from a roster file, with the column it belongs to.
#pragma once

#include <string>

class CTavrixDBGenericRecordset;
class CTavrixFFDataRecord;
class CTavrixFFField;
class CTavrixFFSection;

class CTavrixFFDataField {
 public:
  CTavrixFFDataField(CTavrixFFSection* section = nullptr, CTavrixFFDataRecord* record = nullptr,
                     CTavrixFFField* field = nullptr);
  CTavrixFFDataField(const CTavrixFFDataField&) = default;
  CTavrixFFDataField& operator=(const CTavrixFFDataField&) = default;
  virtual ~CTavrixFFDataField() = default;

  const std::string& GetFieldValue() const { return m_sValue; }
  void SetFieldValue(const std::string& value) { m_sValue = value; }
  const std::string& GetFieldID() const { return m_sID; }
  void SetFieldID(const std::string& id) { m_sID = id; }

  // Reads the value at the position, translated for the database: the
  // characters it took.
  int GetField(const std::string& importText, size_t position);
  // Writes the value into the current row of the table: 1, or 0 when the
  // column did not take it.
  int WriteFieldToDB(const std::string& table, const std::string& keyColumn, CTavrixDBGenericRecordset& rows);

  std::string m_sValue;
  std::string m_sID;
  CTavrixFFField* m_pField = nullptr;
  CTavrixFFSection* m_pSection = nullptr;
  CTavrixFFDataRecord* m_pRecord = nullptr;
};
