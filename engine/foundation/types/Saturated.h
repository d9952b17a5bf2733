// 32-bit values worked out in 64 bits and stopped at the 32-bit limits:
// counts and clock times read from a game file may hold any 32-bit value,
// and sums of them must neither wrap nor overflow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t SaturatedInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
