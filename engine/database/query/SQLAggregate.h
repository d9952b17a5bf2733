// The aggregate a query applies to one select field.
#pragma once

#include <cstdint>

enum eSQLAggregate : int32_t {
  SQL_NONE = 0,
  SQL_SUM = 1,
  SQL_MIN = 2,
  SQL_MAX = 3,
  SQL_AVG = 4,
  SQL_FIRST = 5,
  SQL_LAST = 6,
  SQL_COUNT = 7,
  // The field's expression is selected under the field's name.
  SQL_EXPRESSION = 8,
};
