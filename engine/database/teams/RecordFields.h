// Reading and writing the columns of a record's current row. Reads take a
// Null (a row added outside the engine) as an empty text or 0.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/records/DBRecordset.h"

namespace record_fields {

std::string GetText(platform::CDaoRecordset& recordset, const std::string& column);
int32_t GetLong(platform::CDaoRecordset& recordset, const std::string& column);
// An id or another unsigned 32-bit value kept in a Long column.
uint32_t GetULong(platform::CDaoRecordset& recordset, const std::string& column);
int16_t GetShort(platform::CDaoRecordset& recordset, const std::string& column);
// A Yes/No column: 1 for any non-zero value.
int GetFlag(platform::CDaoRecordset& recordset, const std::string& column);

// An id or another unsigned 32-bit value as a Long column stores it.
platform::COleVariant LongValue(uint32_t value);

// Writes the text cut to the column's declared size (an empty cut as one space).
void SetTextCut(CTavrixDBRecordset& recordset, const std::string& column, const std::string& text);
// Writes a text of spaces only (or none) as one space, any other cut to its column.
void SetTextOrSpace(CTavrixDBRecordset& recordset, const std::string& column, const std::string& text);

// The college id of a junior-college team code "JUC<digits>": the decimal
// digits after the first three characters, 0 when there are none; wraps as the
// 32-bit field would.
uint32_t JuniorCollegeId(const std::string& teamCode);

}  // namespace record_fields
