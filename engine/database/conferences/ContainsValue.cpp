/*
 * Searches from the front; adding one to the offset leaves 0 free for "not found".
 */
#include "engine/database/conferences/ContainsValue.h"

#include <algorithm>

int ContainsValue(uint32_t value, const std::vector<uint32_t>& array) {
  auto found = std::find(array.begin(), array.end(), value);
  return found == array.end() ? 0 : static_cast<int>(found - array.begin()) + 1;
}
