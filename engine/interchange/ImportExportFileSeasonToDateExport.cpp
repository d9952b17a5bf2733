// The engine's part of the season-to-date files (which games and teams go
// in, the code check, the header, TEAMS and ROSTERS) and the MaxPreps key
// line.
#include "engine/database/competitions/CompRec.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kTeamsQuery[] = "SELECT * FROM %s WHERE [%s] IN (%s)";
// The slots are table, id column, id list, active column and sort column. The caller gives the
// team id column for both filter and sort, so a team's players come out together.
constexpr char kRostersQuery[] = "SELECT * FROM %s WHERE [%s] IN (%s) AND [%s] = YES ORDER BY %s";
// A game of this status or above has not started.
constexpr uint8_t kNotStarted = 2;

// Keeps the order of first appearance, which the team export relies on.
void AddOnce(std::vector<uint32_t>& ids, uint32_t id) {
  if (!CTavrixImportExportFile::ContainsValue(id, ids)) ids.push_back(id);
}

void ShowError(const char* message) { platform::ShowMessage(message, {}, platform::MB_OK | platform::MB_ICONERROR); }

}  // namespace

int CTavrixImportExportFile::ExportTavrixTeamSeasonToDateFile(const std::string& path, const TTmID& team) {
  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec::GetArray(competitions);
  m_aCompIds.clear();
  // The exported team must stay first: with conference id 0, BuildExportRecordsetDataPlrCode takes
  // the front id as the team whose players go in. For team 7 with games 7-3, 5-7 and 7-3, the list
  // becomes 7, 3, 5 and m_aCompIds gets three ids.
  m_aHeaderTeamIds.assign(1, team.GetValue());
  for (const CTavrixDBCompRec& comp : competitions) {
    const uint32_t home = comp.GetHomeTMID();
    const uint32_t visitor = comp.GetVisitorTMID();
    if (home != team.GetValue() && visitor != team.GetValue()) continue;
    m_aCompIds.push_back(comp.GetAutoNumber());
    AddOnce(m_aHeaderTeamIds, home == team.GetValue() ? visitor : home);
  }
  return WriteSeasonToDateTeams(path, kKindSeason, 0);
}

int CTavrixImportExportFile::ExportTavrixConfSeasonToDateFile(const std::string& path, uint32_t conferenceId) {
  m_nConferenceId = conferenceId;
  m_aCompIds.clear();
  m_aHeaderTeamIds.clear();
  CTavrixConference conference;
  conference.Set(conferenceId, GTavrixSeasonDBClient::GetOpenSeasonName());
  conference.GetTeamIdArray(m_aHeaderTeamIds);
  // A copy, because the loop adds outside opponents to m_aHeaderTeamIds. If member 4 plays
  // outsider 9, then 9 joins the header list, and testing against that list would let in a later
  // game 9-12 that has no member.
  const std::vector<uint32_t> members = m_aHeaderTeamIds;

  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec::GetArray(competitions);
  for (const CTavrixDBCompRec& comp : competitions) {
    const uint32_t home = comp.GetHomeTMID();
    const uint32_t visitor = comp.GetVisitorTMID();
    if (!ContainsValue(home, members) && !ContainsValue(visitor, members)) continue;
    // Status 0 and 1 go in; 2 and above stay out, and their teams are not added on their account.
    if (comp.GetStatus() >= kNotStarted) continue;
    m_aCompIds.push_back(comp.GetAutoNumber());
    AddOnce(m_aHeaderTeamIds, visitor);
    AddOnce(m_aHeaderTeamIds, home);
  }
  return WriteSeasonToDateTeams(path, kKindConference, conferenceId);
}

int CTavrixImportExportFile::WriteSeasonToDateTeams(const std::string& path, const std::string& kind,
                                                    uint32_t conferenceId) {
  // The checks come before Create, so an export refused here does not touch the target file.
  // Having a game also means having a team id, as both callers collect them together, so the IN
  // list below is not empty.
  if (m_aCompIds.empty()) {
    ShowError("Export Failed!  No competitions for the team in the current season.");
    return 0;
  }
  if (!VerifyGenderAndCode(m_aHeaderTeamIds)) return 0;
  if (!m_file.Create(path, CTavrixInterchangeFile::eWriteMode::kText)) {
    ShowError("Export Error: File could not be opened!");
    return 0;
  }
  const std::string teams = BuildCompIdArrayString(m_aHeaderTeamIds, ",");
  std::string text = BuildExportFileHeader(kind);
  text += BuildExportSection(platform::Format(kTeamsQuery, TTmID::kDBTable, TTmID::kDBField, teams.c_str()), "TEAMS");
  CTavrixDBGenericRecordset rosters(
      platform::Format(kRostersQuery, "ROSTERS", TTmID::kDBField, teams.c_str(), "PLRACTIVE", TTmID::kDBField), 0, 1);
  text += BuildExportRosterHeader(rosters);
  // Header and rows are built separately because the rows need player codes and a filter. With
  // conferenceId 0, players of the front team go in; otherwise those of the conference's teams.
  // Rows numbered "TM" stay for any listed team.
  text += BuildExportRecordsetDataPlrCode(rosters, conferenceId);
  rosters.Close();
  m_file.WriteString(text);
  return 1;
}

// The game and team parameters have no names because the output does not depend on them: the key
// line is the whole file.
int CTavrixImportExportFile::ExportMaxPrepsCompetitionFile(const std::string& path, TCompID, const TTmID&) {
  if (!m_file.Create(path, CTavrixInterchangeFile::eWriteMode::kText)) {
    ShowError("Export Error: File could not be opened!");
    return 0;
  }
  m_file.WriteString(std::string(kMaxPrepsPartnerKey) + "\n");
  return 1;
}
