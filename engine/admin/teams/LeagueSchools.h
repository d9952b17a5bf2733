// The schools of the season's "Schools.mdb" as the league-id look-up offers
// them: the leagues present and each school as the team record it adds.
#pragma once

#include <string>
#include <vector>

#include "engine/database/teams/TeamRec.h"
#include "platform/text/Text.h"

// The distinct leagues of the schools, in case-insensitive order.
platform::StringArray GetSchoolLeagues();
// The league's schools (every school for an empty league) by name, as team
// records: LEAGUE, ABBREV (the name's initials), LOCATION, TEAMSHORT,
// NICKNAME, TMCITY, TMSTATE, COLLEGEID and TEAMCODE filled, LEAGUEID 0.
std::vector<CTavrixDBTeamRec> GetLeagueSchoolTeams(const std::string& league);
