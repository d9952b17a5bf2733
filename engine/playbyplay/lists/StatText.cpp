/*
 * Converts between stored numbers and the texts of the statistics lists, with times held as
 * seconds. The functions keep no state and do not depend on each other.
 */
#include "engine/playbyplay/lists/StatText.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/text/Text.h"

namespace statlists {

// Minutes do not roll over into hours: 125 gives "2:05" and 3600 gives "60:00".
std::string FormatTime(int seconds) { return platform::Format("%d:%02d", seconds / 60, seconds % 60); }

std::string ZeroText(int decimals) { return decimals > 0 ? "0." + std::string(decimals, '0') : "0"; }

std::string FormatDecimals(double value, int decimals) {
  return platform::Format("%.*f", std::max(decimals, 0), value);
}

// Each hundred stands for a minute of 60 seconds, so 40 is taken off per hundred: 1230 - 40 * 12 =
// 750.
int MinutesSecondsToSeconds(int digits) { return digits - 40 * (digits / 100); }

std::string TypedTimeText(const std::string& typed) {
  if (typed.find(':') != std::string::npos) return typed;
  std::string padded = typed;
  if (padded.size() < 3) padded.insert(0, 3 - padded.size(), '0');
  return padded.substr(0, padded.size() - 2) + ":" + padded.substr(padded.size() - 2);
}

int ParseNumber(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

double CombineValues(eSQLAggregate aggregate, const std::vector<int>& values) {
  // The extremes below dereference an iterator, which an empty list does not have.
  if (values.empty()) return 0;
  if (aggregate == SQL_MAX) return *std::max_element(values.begin(), values.end());
  if (aggregate == SQL_MIN) return *std::min_element(values.begin(), values.end());
  return std::accumulate(values.begin(), values.end(), 0.0);
}

}  // namespace statlists
