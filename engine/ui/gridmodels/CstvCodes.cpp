/*
 * Reads and stores the CSTV codes behind two lists. The competition half keeps its records in
 * memory: Load reads them, Show picks rows from them by filter, and SaveCode finds one by the id
 * that Show put in the row. The team half holds no state and goes to the database on each call.
 */
#include "engine/ui/gridmodels/CstvCodes.h"

#include "engine/database/teams/TeamRec.h"

int CTavrixCstvCompCodes::Load() {
  // Forgetting the shown filter makes the next Show refill the rows even for the same filter;
  // otherwise it would return false and the list would keep its old rows.
  m_nFilter = kNothingShown;
  return CTavrixDBCompRec::GetArray(m_competitions, "DATE");
}

bool CTavrixCstvCompCodes::Show(int filter, std::vector<SCstvCodeRow>& rows) {
  if (filter == m_nFilter) return false;
  m_nFilter = filter;
  rows.clear();
  for (const CTavrixDBCompRec& competition : m_competitions) {
    if (filter == kWebcastOnly && !competition.GetWebcast()) continue;
    rows.push_back({competition.GetString(1, 1), competition.GetCSTVCompID(), competition.GetAutoNumber()});
  }
  return true;
}

int CTavrixCstvCompCodes::SaveCode(uint32_t compId, const std::string& code) {
  for (CTavrixDBCompRec& competition : m_competitions) {
    if (competition.GetAutoNumber() != compId) continue;
    // An unchanged code returns before SetRecord, so leaving a cell without editing it writes
    // nothing.
    if (competition.GetCSTVCompID() == code) return 0;
    competition.SetCSTVCompID(code);
    return competition.SetRecord();
  }
  return 0;
}

std::vector<SCstvCodeRow> CTavrixCstvTeamCodes::Load() {
  std::vector<CTavrixDBTeamRec> teams;
  const platform::StringArray sort{"LOCATION"};
  CTavrixDBTeamRec::GetArray(teams, 1, &sort, -1);
  std::vector<SCstvCodeRow> rows;
  for (const CTavrixDBTeamRec& team : teams) rows.push_back({team.m_sLocation, team.m_sCstvTmID, team.m_ulTmID});
  return rows;
}

int CTavrixCstvTeamCodes::SaveCode(uint32_t teamId, const std::string& code) {
  CTavrixDBTeamRec team(teamId);
  if (!team.GetRecord() || team.m_sCstvTmID == code) return 0;
  team.m_sCstvTmID = code;
  return team.SetRecord();
}
