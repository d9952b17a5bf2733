// The statistics of the conference team and individual reports: each a
// count and a per-game field, shared by a sub-report and its "Per Game"
// partner, found by the sub-report's description.
#pragma once

#include <span>
#include <string>

#include "platform/text/Text.h"

namespace conf_statistic {

struct SCountColumns {
  const char* statistic;
  const char* countField;
  // The count's expression; "" selects the field itself.
  const char* countFormula;
  const char* perGameField;
};

inline constexpr char kPerGame[] = " Per Game";

inline bool IsPerGame(const std::string& description) { return platform::EndsWith(description, kPerGame); }

// The statistic of the description or of its per-game partner; null for none.
inline const SCountColumns* Find(std::span<const SCountColumns> statistics, const std::string& description) {
  const std::string statistic =
      IsPerGame(description) ? description.substr(0, description.size() - (sizeof(kPerGame) - 1)) : description;
  for (const SCountColumns& candidate : statistics) {
    if (platform::CompareNoCase(candidate.statistic, statistic) == 0) return &candidate;
  }
  return nullptr;
}

// The count over the games, 0 without games: IIf((games)=0, 0, (count)/(games)).
inline std::string PerGame(const std::string& count, const std::string& games) {
  return "IIf(" + games + "=0, 0, (" + count + ")/" + games + ")";
}

}  // namespace conf_statistic
