// A real number as a 32-bit integer, truncated toward zero: values beyond the
// range stop at its limits and NaN gives 0, where a plain cast is undefined.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}
