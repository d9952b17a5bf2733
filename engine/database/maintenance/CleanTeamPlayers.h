// Removes the surplus team pseudo-players (jersey "TM") of a season: within a
// team every pseudo-player without games goes, with its statistics rows,
// except the last one when none of them has games.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTavrixCleanTeamPlayers {
 public:
  CTavrixCleanTeamPlayers() = default;
  virtual ~CTavrixCleanTeamPlayers() = default;

  // A team id below 0 means every team of the season. 1 when the work ran,
  // with or without removals; 0 when the season could not be read. The
  // removals run in one transaction: a failure leaves every row in place.
  int CleanTeamPlayers(const std::string& season, int teamId);

 private:
  // The pseudo-players to remove, read from the season's query.
  static std::vector<int32_t> FindSurplus(const std::string& season, int teamId, const std::string& gamesTable);
  static void Remove(const std::string& season, const std::vector<int32_t>& players);
};
