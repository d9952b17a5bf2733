// Reading a profile's team in the profile's own season: the season database
// that was open is open again when the visit ends.
#pragma once

#include <cstdint>
#include <string>

class CTavrixSeasonVisit {
 public:
  // Remembers the open season database.
  CTavrixSeasonVisit();
  // Reopens the remembered season (closes the database when none was open).
  ~CTavrixSeasonVisit();
  CTavrixSeasonVisit(const CTavrixSeasonVisit&) = delete;
  CTavrixSeasonVisit& operator=(const CTavrixSeasonVisit&) = delete;

  // Opens the season and reads the team's LEAGUEID; 0 when the season or the
  // team cannot be read. Database errors are not shown.
  static int32_t ReadTeamLeagueId(const std::string& season, uint32_t team);

 private:
  std::string m_strSeason;
};
