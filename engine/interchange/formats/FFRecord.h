// A holder of one record of a format: its number, fields and data records.
// Copies share the fields and data records.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CTavrixFFDataRecord;
class CTavrixFFField;

class CTavrixFFRecord {
 public:
  explicit CTavrixFFRecord(int32_t recordNum) : m_nRecordNum(recordNum) {}
  CTavrixFFRecord(const CTavrixFFRecord&) = default;
  CTavrixFFRecord& operator=(const CTavrixFFRecord&) = default;
  virtual ~CTavrixFFRecord() = default;

  int32_t m_nRecordNum = 0;
  std::vector<std::shared_ptr<CTavrixFFField>> m_aFields;
  std::vector<std::shared_ptr<CTavrixFFDataRecord>> m_aDataRecords;
};
