// Membership in an array of 32-bit ids.
#pragma once

#include <cstdint>
#include <vector>

// The 1-based position of the first element equal to `value`; 0 when none.
int ContainsValue(uint32_t value, const std::vector<uint32_t>& array);
