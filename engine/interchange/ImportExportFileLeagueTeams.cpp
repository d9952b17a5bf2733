// A league import's mapping of the file's teams and players to the season's:
// teams by their league code (or college id), a non-member by its names,
// players by their player code. Nothing is asked; what is not found is
// added, and every team and player is written to the season at once.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/LeagueSchoolCodes.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr const char* kTeams = "TEAMS";
constexpr const char* kRosters = "ROSTERS";

bool SameText(const std::string& a, const std::string& b) { return platform::CompareNoCase(a, b) == 0; }

// Returns 0, the failure value of the import steps, so a caller can show the error and stop in a
// single return statement.
int RefuseImport(const std::string& text) {
  platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONERROR);
  return 0;
}

// atol gives 0 for text that doesn't start with a number, so an empty cell reads as id 0.
uint32_t ReadId(const std::string& text) { return static_cast<uint32_t>(std::atol(text.c_str())); }

// A file's pseudo-player: NUMBER "TM" or "TEAM".
bool IsTeamPlayerNumber(const std::string& number) {
  // Blanks around the text are ignored but case is not: " TM " passes, "tm" does not.
  const std::string trimmed = platform::Trim(number);
  return trimmed == "TM" || trimmed == "TEAM";
}

}  // namespace

// Gives each TEAMS record its season team id, kept both in m_aImportTeams and as the record's
// master value. It has to run before ResolveTeamIdsLeague and ResolveRosterPlayersLeague, which
// look those values up. A return of 0 stops at the current record; the ones before it are already
// resolved.
int CTavrixImportExportFile::ResolveRosterTeamsLeague() {
  const int section = m_sections.GetSectionNumFromString(kTeams);
  if (section < 0) return 0;
  // The first record's GENDER stands for the whole file; a nonzero value counts as 1.
  const int gender = platform::AtoI(m_sections.GetSectionData(section, "GENDER", 0)) != 0 ? 1 : 0;
  // The flag is shared with ResolveRosterTeam and set before the question, so the user gets it
  // once at most.
  if (gender != GetDefaultGender(GTavrixSeasonDBClient::GetOpenSeasonName()) && !m_bGenderAsked) {
    m_bGenderAsked = 1;
    if (ConfirmIncorrectGender() != platform::IDYES) return 0;
  }
  std::vector<CTavrixDBTeamRec> candidates;
  const platform::StringArray order{"LOCATION"};
  // Only teams of the file's gender can match, unlike the chooser import, whose TeamCandidates
  // passes -1 for both.
  CTavrixDBTeamRec::GetArray(candidates, 0, &order, gender);
  const int useTeamCode = UseTeamCodeMode();
  const CTavrixLeagueSchoolCodes schools;

  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) {
    // Entries run parallel to the TEAMS records: entry 3 belongs to record 3. Existing entries are
    // reused and the array grows only as far as the current record.
    while (static_cast<int>(m_aImportTeams.size()) <= record)
      m_aImportTeams.push_back(std::make_unique<CTavrixImportTeam>());
    CTavrixImportTeam& entry = *m_aImportTeams[record];
    entry.m_nImportId = ReadId(m_sections.GetSectionData(section, "TMID", record));
    // Only carries the file's fields for the checks and the match; it is never added to the season
    // itself.
    CTavrixDBTeamRec fileTeam;
    fileTeam.m_sTeamCode = platform::Trim(m_sections.GetSectionData(section, "TEAMCODE", record));
    fileTeam.m_lCollegeID = static_cast<int32_t>(ReadId(m_sections.GetSectionData(section, "COLLEGEID", record)));
    fileTeam.m_sLocation = m_sections.GetSectionData(section, "LOCATION", record);
    fileTeam.m_sNickname = m_sections.GetSectionData(section, "NICKNAME", record);
    fileTeam.m_sAbbrev = m_sections.GetSectionData(section, "ABBREV", record);
    // Without an open school list the codes go unchecked. With one, the first invalid code ends
    // the import before that team is matched or added.
    if (schools.IsOpen() && !ValidateTeamCode(fileTeam, schools, useTeamCode))
      return RefuseImport("Import Failed!  The file contains Invalid Team Code for " + fileTeam.m_sLocation);

    const bool nonMember =
        IsNonMemberCode(fileTeam.m_sTeamCode, static_cast<uint32_t>(fileTeam.m_lCollegeID), useTeamCode) != 0;
    // Set here because ResolveTeamIdsLeague leaves a non-reporting entry as it is and classifies
    // only the others.
    if (nonMember) entry.m_eTeamType = kQelTeamNonReporting;
    // A non-member must agree in location, nickname and abbreviation together. For members
    // useTeamCode picks the key: the team code, trimmed on both sides and compared without case,
    // so "ab1 " meets "AB1", or else the numeric college id.
    const auto match = std::find_if(candidates.begin(), candidates.end(), [&](const CTavrixDBTeamRec& team) {
      if (nonMember)
        return SameText(team.m_sLocation, fileTeam.m_sLocation) && SameText(team.m_sNickname, fileTeam.m_sNickname) &&
               SameText(team.m_sAbbrev, fileTeam.m_sAbbrev);
      return useTeamCode ? SameText(platform::Trim(team.m_sTeamCode), fileTeam.m_sTeamCode)
                         : team.m_lCollegeID == fileTeam.m_lCollegeID;
    });
    // A matched team keeps its season fields; only its id is recorded. UpdateSingleDBRecord is
    // called just for a team added below.
    if (match != candidates.end()) {
      entry.m_nDatabaseId = match->m_ulTmID;
      m_sections.SetMasterValue(section, record, match->m_ulTmID);
      // Each season team can be taken once, so a second record with the same code must find
      // another candidate or be added. The id is read before this line because erase invalidates
      // the iterator.
      candidates.erase(match);
      continue;
    }
    CTavrixDBTeamRec added;
    added.m_sLocation = " new imported team ";
    if (!added.AddRecord()) return 0;
    entry.m_bAdded = 1;
    entry.m_nDatabaseId = added.m_ulTmID;
    // Set before UpdateSingleDBRecord, which is handed the new id but no record number.
    m_sections.SetMasterValue(section, record, added.m_ulTmID);
    UpdateSingleDBRecord(kTeams, "TMID", added.m_ulTmID);
  }
  return 1;
}

// Collects the season ids of the conference's teams in m_aHeaderTeamIds, then sorts the file's
// teams into reporting, conference and non-conference. A conference file supplies the list itself;
// for a team file it comes from the season's default import conference, and the reporting team
// must belong to it.
int CTavrixImportExportFile::ResolveTeamIdsLeague(const std::string& conferenceTeamIds) {
  m_aHeaderTeamIds.clear();
  if (m_nConferenceId != 0) {
    std::vector<uint32_t> fileIds;
    LoadDWordIdArrayFromString(fileIds, conferenceTeamIds, ",");
    // The file's ids mean nothing in the season, so each is translated through the master values
    // set by ResolveRosterTeamsLeague.
    for (const uint32_t fileId : fileIds) m_aHeaderTeamIds.push_back(GetMasterValueFromImportValue(kTeams, "TMID", fileId));
    if (m_aHeaderTeamIds.empty())
      return RefuseImport("Import Failed!!  There are NO conference teams listed in this data file.");
  } else {
    const std::string season = GTavrixSeasonDBClient::GetOpenSeasonName();
    uint32_t conferenceId = 0;
    if (!CTavrixConference::GetDefaultImport(season, &conferenceId))
      return RefuseImport(
          "Import Failed!! There is no DEFAULT import conference.  Set in the Conference Configuration.");
    CTavrixConference conference;
    conference.Set(conferenceId, season);
    conference.GetTeamIdArray(m_aHeaderTeamIds);
    if (!ContainsValue(m_nTeamId, m_aHeaderTeamIds))
      return RefuseImport(
          "Import Failed!!\nThe Team Season To Date file being imported does NOT belong to your DEFAULT IMPORT "
          "CONFERENCE.\nPlease fix in the Conference configuration before continuing.");
  }
  const int section = m_sections.GetSectionNumFromString(kTeams);
  // The index is used on both lists, so the shorter one sets the limit: 5 records and 4 entries
  // classify 4 teams.
  const int records = std::min<int>(m_sections.GetNumDataRecords(section), static_cast<int>(m_aImportTeams.size()));
  for (int record = 0; record < records; ++record) {
    CTavrixImportTeam& entry = *m_aImportTeams[record];
    if (entry.m_eTeamType == kQelTeamNonReporting) continue;
    const uint32_t team = m_sections.GetMasterValue(section, record);
    // Tested before the conference list because in a team file the reporting team is on that list
    // too and would otherwise become a plain conference team. The test for 0 keeps an unset
    // m_nTeamId from matching a record without a master value.
    if (m_nTeamId != 0 && team == m_nTeamId)
      entry.m_eTeamType = kQelTeamReporting;
    else if (ContainsValue(team, m_aHeaderTeamIds))
      entry.m_eTeamType = kQelTeamConference;
    else
      entry.m_eTeamType = kQelTeamNonConference;
  }
  return 1;
}

// Matches players by code within one team at a time. It relies on the TEAMS master values and, for
// a conference file, on m_aHeaderTeamIds, so both earlier steps must have succeeded.
int CTavrixImportExportFile::ResolveRosterPlayersLeague() {
  const int section = m_sections.GetSectionNumFromString(kRosters);
  if (section < 0) return 0;
  std::vector<CTavrixDBPlayerRec> candidates;
  std::string previousTeam;
  uint32_t team = 0;
  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) {
    const std::string fileTeam = m_sections.GetSectionData(section, "TMID", record);
    // The team is looked up again only when TMID changes: rows 7, 7, 9 cause lookups at the first
    // and third. The test for record 0 is needed because previousTeam starts empty and would equal
    // an empty first TMID.
    if (record == 0 || fileTeam != previousTeam) {
      previousTeam = fileTeam;
      team = GetMasterValueFromImportValue(kTeams, "TMID", fileTeam);
      if (team == 0) return 0;
      // Only the teams whose players the file carries are matched against
      // their own roster; another team's rows meet the list left before.
      const bool carried = m_nConferenceId != 0 ? ContainsValue(team, m_aHeaderTeamIds) != 0
                                                : ReadId(fileTeam) == m_nImportTeamId;
      if (carried) {
        candidates.clear();
        CTavrixDBPlayerRec::GetArray(candidates, TTmID(team), 1, nullptr, 0);
      }
    }
    const std::string number = m_sections.GetSectionData(section, "NUMBER", record);
    const std::string lastName = m_sections.GetSectionData(section, "LASTNAME", record);
    const std::string code = platform::Trim(m_sections.GetSectionData(section, "TEAMCODE", record));
    // Checked before the code, so a pseudo-player needs none; it takes the id of the season team's
    // own team player.
    if (IsTeamPlayerNumber(number)) {
      m_sections.SetMasterValue(section, record, TTmID(team).GetTeamPlayer().GetValue());
      continue;
    }
    // Used only for the emptiness test; the match below compares the code with its inner blanks.
    std::string withoutBlanks = code;
    std::erase(withoutBlanks, ' ');
    if (withoutBlanks.empty())
      return RefuseImport("Import Failed!!  Player " + number + " " + lastName + " doesn't have a valid code.");
    // Number and name play no part, so a player who changed either is still found by code and then
    // updated from the file.
    const auto match = std::find_if(candidates.begin(), candidates.end(), [&](const CTavrixDBPlayerRec& player) {
      return SameText(platform::Trim(player.m_sTeamCode), code);
    });
    if (match == candidates.end()) {
      SaveNewPlayer(section, record);
      continue;
    }
    const uint32_t player = match->GetAutoNumber();
    // Keeps a later row with the same code from taking this player again; the id was copied first
    // because erase invalidates match.
    candidates.erase(match);
    m_sections.SetMasterValue(section, record, player);
    UpdateSingleDBRecord(kRosters, "PLRID", player);
  }
  return 1;
}
