/*
 * Ties a value to its field, section and record through plain pointers it does not own; GetField
 * and WriteFieldToDB only return 0.
 */
#include "engine/interchange/formats/FFDataField.h"

CTavrixFFDataField::CTavrixFFDataField(CTavrixFFSection* section, CTavrixFFDataRecord* record, CTavrixFFField* field)
    : m_pField(field), m_pSection(section), m_pRecord(record) {}

int CTavrixFFDataField::GetField(const std::string&, size_t) { return 0; }
int CTavrixFFDataField::WriteFieldToDB(const std::string&, const std::string&, CTavrixDBGenericRecordset&) {
  return 0;
}
