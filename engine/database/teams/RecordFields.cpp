/*
 * Turns column values of a recordset's current row into plain C++ values and back. The typed reads
 * share one helper that tests for Null before converting, and the flag and unsigned reads build on
 * the signed 32-bit one. Nothing is caught here, so database and conversion errors pass to the
 * record that called.
 */
#include "engine/database/teams/RecordFields.h"

#include <cctype>

#include "platform/text/Text.h"

namespace record_fields {

namespace {

// The column's value converted to the type; false for a Null.
bool Read(platform::CDaoRecordset& recordset, const std::string& column, platform::VARTYPE type,
          platform::COleVariant& value) {
  recordset.GetFieldValue(column, value);
  // Must come before ChangeType, because a Null has no value to convert.
  if (value.vt == platform::VT_NULL || value.vt == platform::VT_EMPTY) return false;
  value.ChangeType(type);
  return true;
}

}  // namespace

std::string GetText(platform::CDaoRecordset& recordset, const std::string& column) {
  platform::COleVariant value;
  return Read(recordset, column, platform::VT_BSTR, value) ? value.GetText() : std::string();
}

int32_t GetLong(platform::CDaoRecordset& recordset, const std::string& column) {
  platform::COleVariant value;
  return Read(recordset, column, platform::VT_I4, value) ? value.GetI4() : 0;
}

uint32_t GetULong(platform::CDaoRecordset& recordset, const std::string& column) {
  // The cast undoes LongValue: an id above 2147483647 lies in the column as a negative number, so
  // 4294967295 is stored as -1 and read back unchanged.
  return static_cast<uint32_t>(GetLong(recordset, column));
}

int16_t GetShort(platform::CDaoRecordset& recordset, const std::string& column) {
  platform::COleVariant value;
  return Read(recordset, column, platform::VT_I2, value) ? value.GetI2() : 0;
}

int GetFlag(platform::CDaoRecordset& recordset, const std::string& column) {
  // DAO gives Yes as -1, which becomes 1 here so that flags can be compared as 0 and 1.
  return GetLong(recordset, column) != 0 ? 1 : 0;
}

platform::COleVariant LongValue(uint32_t value) { return platform::COleVariant(static_cast<int32_t>(value)); }

void SetTextCut(CTavrixDBRecordset& recordset, const std::string& column, const std::string& text) {
  platform::CDaoFieldInfo info;
  recordset.GetFieldInfo(column, info);
  recordset.SetFieldValue(column, platform::FirstCharacters(text, static_cast<size_t>(info.m_lSize)));
}

void SetTextOrSpace(CTavrixDBRecordset& recordset, const std::string& column, const std::string& text) {
  // The search also finds nothing in an empty text, so that case takes this branch too.
  if (text.find_first_not_of(' ') == std::string::npos) {
    recordset.SetFieldValue(column, " ");
  } else {
    SetTextCut(recordset, column, text);
  }
}

uint32_t JuniorCollegeId(const std::string& teamCode) {
  uint32_t id = 0;
  // "JUC120" runs through 1, 12 and 120; "JUC12A7" stops at the letter with 12. The first three
  // characters are skipped unchecked, so testing the prefix is up to the caller.
  for (size_t i = 3; i < teamCode.size() && std::isdigit(static_cast<unsigned char>(teamCode[i])); ++i) {
    id = id * 10 + static_cast<uint32_t>(teamCode[i] - '0');
  }
  return id;
}

}  // namespace record_fields
