// One select field of a query: the column (or result name), the name it is
// read back under, its aggregate or expression, and how it is formatted.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/query/SQLAggregate.h"

struct SRSField {
  std::string m_strName;
  // Empty until the SQL text is built, unless given.
  std::string m_strAlias;
  int32_t m_nAggregate = SQL_NONE;
  std::string m_strExpression;
  // Default format text of CTavrixRecordSet::Format.
  std::string m_strFormat;
  // Passed to the variant formatter.
  uint32_t m_nFormatOption = 0;
  // Table name or alias the field is qualified with; may be empty.
  std::string m_strTable;
};
