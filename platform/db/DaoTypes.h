// The numbers and information records of the database interface the engine
// was written against: field types and attributes, open types and options,
// find directions, and the records that describe fields, tables and indexes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Field types.
constexpr int16_t dbBoolean = 1;
constexpr int16_t dbByte = 2;
constexpr int16_t dbInteger = 3;
constexpr int16_t dbLong = 4;
constexpr int16_t dbCurrency = 5;
constexpr int16_t dbSingle = 6;
constexpr int16_t dbDouble = 7;
constexpr int16_t dbDate = 8;
constexpr int16_t dbBinary = 9;
constexpr int16_t dbText = 10;
constexpr int16_t dbLongBinary = 11;
constexpr int16_t dbMemo = 12;
constexpr int16_t dbGUID = 15;

// Field attributes.
constexpr int32_t dbFixedField = 0x1;
constexpr int32_t dbVariableField = 0x2;
constexpr int32_t dbAutoIncrField = 0x10;
constexpr int32_t dbUpdatableField = 0x20;

// Table attributes.
constexpr int32_t dbSystemObject = static_cast<int32_t>(0x80000002);

// Recordset open types; the default type is a dynaset.
constexpr int AFX_DAO_USE_DEFAULT_TYPE = -1;
constexpr int dbOpenTable = 1;
constexpr int dbOpenDynaset = 2;
constexpr int dbOpenSnapshot = 4;
constexpr int dbOpenForwardOnly = 8;

// Options: a read-only recordset; a failing action statement raises an error.
constexpr int dbReadOnly = 0x4;
constexpr int dbFailOnError = 0x80;
// Read once from start to end.
constexpr int dbForwardOnly = 0x100;

// How much of the field, table or index information to fill.
constexpr uint32_t AFX_DAO_PRIMARY_INFO = 0x1;
constexpr uint32_t AFX_DAO_SECONDARY_INFO = 0x2;
constexpr uint32_t AFX_DAO_ALL_INFO = 0x3;

// Find directions.
constexpr int32_t AFX_DAO_NEXT = 1;
constexpr int32_t AFX_DAO_PREV = -1;
constexpr int32_t AFX_DAO_FIRST = INT32_MIN;
constexpr int32_t AFX_DAO_LAST = INT32_MAX;

struct CDaoFieldInfo {
  // Primary information.
  std::string m_strName;
  int16_t m_nType = 0;
  int32_t m_lSize = 0;
  int32_t m_lAttributes = 0;
  // Secondary information.
  int16_t m_nOrdinalPosition = 0;
  bool m_bRequired = false;
  bool m_bAllowZeroLength = false;
  std::string m_strSourceField;
  std::string m_strSourceTable;
  // All information.
  std::string m_strDefaultValue;
};

struct CDaoTableDefInfo {
  std::string m_strName;
  bool m_bUpdatable = true;
  int32_t m_lAttributes = 0;
  // Secondary information.
  int32_t m_lRecordCount = -1;
};

struct CDaoIndexFieldInfo {
  std::string m_strName;
  bool m_bDescending = false;
};

struct CDaoIndexInfo {
  std::string m_strName;
  std::vector<CDaoIndexFieldInfo> m_pFieldInfos;
  bool m_bPrimary = false;
  bool m_bUnique = false;
  bool m_bRequired = false;
};

}  // namespace platform
