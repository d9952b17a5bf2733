/*
 * Carries a team's values between its database record and the editor's fields, and works out how
 * long each text may be. One table of member pointers drives all three jobs, so a text field is
 * described in a single row. The four values that are not texts are converted by hand, and the two
 * directions must stay each other's inverse.
 */
#include "engine/admin/teams/TeamFields.h"

#include <vector>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "platform/db/Database.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

using F = STavrixTeamFields;
using R = CTavrixDBTeamRec;

// The loops follow both member pointers of each row. A row too few would still compile and leave
// null pointers at the end; a row too many does not compile. LOCATION names the team, while
// TMLOCATION is its stadium.
const std::array<STavrixTeamTextField, 12> kTeamTextFields = {{
    {6021, "Team &Location (used to uniquely identify the team): ", "LOCATION", 40, &F::m_sLocation, &R::m_sLocation},
    {6037, "Stadium:", "TMLOCATION", 25, &F::m_sTmLocation, &R::m_sTmLocation},
    {6025, "City:", "TMCITY", 25, &F::m_sTmCity, &R::m_sTmCity},
    {6038, "State:", "TMSTATE", 2, &F::m_sTmState, &R::m_sTmState},
    {6022, "&Nickname: ", "NICKNAME", 25, &F::m_sNickname, &R::m_sNickname},
    {6023, "&Print Name: ", "TEAMSHORT", 25, &F::m_sTeamShort, &R::m_sTeamShort},
    {6024, "A&bbreviation: ", "ABBREV", 4, &F::m_sAbbrev, &R::m_sAbbrev},
    {6390, "Leag&ue:", "LEAGUE", 10, &F::m_sLeague, &R::m_sLeague},
    {6391, "Divi&sion:", "DIVISION", 10, &F::m_sDivision, &R::m_sDivision},
    {6392, "Coac&h:", "COACH", 25, &F::m_sCoach, &R::m_sCoach},
    {6393, "Confe&rence:", "CONFERENCE", 25, &F::m_sConference, &R::m_sConference},
    {6026, "Team C&ode:", "TEAMCODE", 10, &F::m_sTeamCode, &R::m_sTeamCode},
}};

STavrixTeamFields STavrixTeamFields::FromRecord(const CTavrixDBTeamRec& team) {
  STavrixTeamFields fields;
  for (const STavrixTeamTextField& text : kTeamTextFields) fields.*text.m_pField = team.*text.m_pRecord;
  // The cast keeps the bits, so a stored -1 shows as 4294967295 and ToRecord turns it back into
  // -1.
  fields.m_dwCollegeID = static_cast<uint32_t>(team.m_lCollegeID);
  fields.m_dwLeagueID = static_cast<uint32_t>(team.m_lLeagueID);
  // Any non-zero gender becomes 1, so a stored 2 would be written back as 1.
  fields.m_bFemale = team.m_bGender != 0;
  fields.m_bDisabled = team.m_bTmActive == 0;
  return fields;
}

// Overwrites only the edited members; the record's m_ulTmID stays as it was.
void STavrixTeamFields::ToRecord(CTavrixDBTeamRec& team) const {
  for (const STavrixTeamTextField& text : kTeamTextFields) team.*text.m_pRecord = this->*text.m_pField;
  team.m_lCollegeID = static_cast<int32_t>(m_dwCollegeID);
  team.m_lLeagueID = static_cast<int32_t>(m_dwLeagueID);
  team.m_bGender = m_bFemale ? 1 : 0;
  team.m_bTmActive = m_bDisabled ? 0 : 1;
}

std::map<int, int> GetTeamTextLimits() {
  std::map<int, int> limits;
  // Filled first, so that each early return below still gives a limit for every text field.
  for (const STavrixTeamTextField& field : kTeamTextFields) limits[field.m_nId] = field.m_nFallbackLimit;
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return limits;
  std::vector<platform::CDaoFieldInfo> columns;
  try {
    columns = GTavrixSeasonDBClient::GetSeasonDB()->GetTableFields("TEAMS");
  } catch (const platform::CException&) {
    return limits;  // a season without TEAMS keeps the fixed limits
  }
  for (const STavrixTeamTextField& field : kTeamTextFields) {
    for (const platform::CDaoFieldInfo& column : columns) {
      // A column without a positive size leaves the fallback in place. If TEAMCODE is declared
      // with 12, its limit goes from 10 to 12; with size 0 it stays 10.
      if (platform::CompareNoCase(column.m_strName, field.m_szColumn) == 0 && column.m_lSize > 0)
        limits[field.m_nId] = column.m_lSize;
    }
  }
  return limits;
}
