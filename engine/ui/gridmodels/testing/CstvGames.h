// A game of the open season for the CSTV-code tests: its day of September
// 2019, webcast flag and CSTV code; its id, 0 when it was not added.
#pragma once

#include <cstdint>
#include <string>

namespace cstv_testing {

uint32_t AddCstvGame(uint32_t home, uint32_t visitor, int day, int webcast, const std::string& code = "1");

}  // namespace cstv_testing
