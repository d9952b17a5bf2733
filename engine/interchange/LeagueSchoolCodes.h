// The league's list of valid team codes and college ids: table LeagueSchools
// of "Schools.mdb" in the open season's folder, read through a read-only
// connection of its own, so that no import or export can write to it and it
// can be read inside a transaction of the season. A code reaches SQL only as
// a bound parameter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class CDatabase;
}

class CTavrixLeagueSchoolCodes {
 public:
  // Opens the season's "Schools.mdb" when it exists; IsOpen() says whether
  // it did. A file that is no database, or lacks the table, raises its
  // CDaoException.
  CTavrixLeagueSchoolCodes();
  ~CTavrixLeagueSchoolCodes();
  CTavrixLeagueSchoolCodes(const CTavrixLeagueSchoolCodes&) = delete;
  CTavrixLeagueSchoolCodes& operator=(const CTavrixLeagueSchoolCodes&) = delete;

  bool IsOpen() const { return m_database != nullptr; }
  // Whether a school has the team code (compared without regard to case),
  // or the college id. False when the list is not open.
  bool HasTeamCode(const std::string& code) const;
  bool HasCollegeId(uint32_t collegeId) const;

 private:
  std::unique_ptr<platform::CDatabase> m_database;
};
