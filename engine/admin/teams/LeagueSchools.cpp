/*
 * Turns the school records into a list of league names without repeats, and into team records
 * filled from the schools of one league. The two functions share no state and read the schools
 * anew at each call; a name from the first can serve as the argument of the second.
 */
#include "engine/admin/teams/LeagueSchools.h"

#include <algorithm>

#include "engine/database/schools/SchoolsMdbRec.h"

platform::StringArray GetSchoolLeagues() {
  std::vector<CTavrixDBSchoolsMdbRec> schools;
  CTavrixDBSchoolsMdbRec::GetArray(schools, {}, nullptr);
  platform::StringArray leagues;
  for (const CTavrixDBSchoolsMdbRec& school : schools) {
    // Spellings that differ only in case are one league, and the first one read is kept: "ACC"
    // followed by "acc" lists just "ACC".
    const bool listed = std::any_of(leagues.begin(), leagues.end(), [&](const std::string& league) {
      return platform::CompareNoCase(league, school.m_sLeague) == 0;
    });
    if (!listed && !platform::Trim(school.m_sLeague).empty()) leagues.push_back(school.m_sLeague);
  }
  std::sort(leagues.begin(), leagues.end(),
            [](const std::string& a, const std::string& b) { return platform::CompareNoCase(a, b) < 0; });
  return leagues;
}

std::vector<CTavrixDBTeamRec> GetLeagueSchoolTeams(const std::string& league) {
  std::vector<CTavrixDBSchoolsMdbRec> schools;
  const platform::StringArray sort = {"College_name"};
  CTavrixDBSchoolsMdbRec::GetArray(schools, league, &sort);
  std::vector<CTavrixDBTeamRec> teams;
  for (const CTavrixDBSchoolsMdbRec& school : schools) {
    CTavrixDBTeamRec team;
    team.m_sLeague = school.m_sLeague;
    // CreateAbbrev works on a copy, because the initials are read from m_sCollegeShortName, and
    // the school's own short name is still needed for m_sTeamShort.
    CTavrixDBSchoolsMdbRec initials = school;
    initials.CreateAbbrev();
    team.m_sAbbrev = initials.m_sCollegeShortName;
    team.m_sLocation = school.m_sCollegeName;
    team.m_sTeamShort = school.m_sCollegeShortName;
    team.m_sNickname = school.m_sMascot;
    team.m_sTmCity = school.m_sCity;
    team.m_sTmState = school.m_sState;
    team.m_lCollegeID = static_cast<int32_t>(school.GetCollegeID());
    team.m_sTeamCode = school.GetTeamCode();
    team.m_lLeagueID = 0;
    teams.push_back(team);
  }
  return teams;
}
