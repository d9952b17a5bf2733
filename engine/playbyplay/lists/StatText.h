// The texts the statistics lists show for values and take from typed digits.
#pragma once

#include <string>
#include <vector>

#include "engine/database/query/SQLAggregate.h"

namespace statlists {

// "m:ss" of a number of seconds.
std::string FormatTime(int seconds);
// "0", or "0." and that many "0" for a column with decimals.
std::string ZeroText(int decimals);
// "%.*f" of the value with the column's decimals (0 below 1).
std::string FormatDecimals(double value, int decimals);
// Typed digits read as minutes and seconds (1230 is 12:30): seconds.
int MinutesSecondsToSeconds(int digits);
// Typed digits shown as a time: "5" is "0:05", "1234" is "12:34"; a text
// holding ":" stays as it is.
std::string TypedTimeText(const std::string& typed);
// Base-10 value of a text, as strtol reads it (0 for none).
int ParseNumber(const std::string& text);
// The values combined as the aggregate says: maximum, minimum or sum; 0 for none.
double CombineValues(eSQLAggregate aggregate, const std::vector<int>& values);

}  // namespace statlists
