/*
 * Keeps a chosen season and a current team for the team editor, and saves, adds and deletes teams
 * in the season database. ChooseSeason comes first, because the queries run against whichever
 * season is open. LoadTeam then fills m_record, the stored state that typed fields are compared
 * with and saved over; a cleared record stands for no team. Teams of the open game can't be
 * deleted, and saving one makes that game reload its teams. A change that invalidates a team's
 * league id also clears it in the team's games and is marked for the central synchronisation.
 */
#include "engine/admin/teams/TeamEditor.h"

#include <algorithm>

#include "engine/admin/teams/ZovazSyncMarks.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

using platform::Format;

namespace {

constexpr const char kBlankTeam[] = "Blank Team";

int LimitOf(const std::map<int, int>& limits, int id) {
  const auto found = limits.find(id);
  return found == limits.end() ? 0 : found->second;
}

bool Asked(const std::string& question) {
  return platform::ShowMessage(question, {}, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2) ==
         platform::IDYES;
}

}  // namespace

CTavrixTeamEditor::CTavrixTeamEditor() { CVxRegistry().GetShowDisabledTeams(&m_bShowDisabled); }

// ChooseSeason may have opened a season other than the open game's, so the databases are
// synchronised again when the editor ends.
CTavrixTeamEditor::~CTavrixTeamEditor() { GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(); }

bool CTavrixTeamEditor::ChooseSeason(const std::string& season) {
  // Choosing the same season again keeps the current team and the conferences; false tells the
  // caller that nothing changed.
  if (season == m_sSeason) return false;
  m_sSeason = season;
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // The current team and the cached conferences belong to the former season, so both go;
  // GetConferences reads the list anew when next asked.
  ClearCurrent();
  m_conferences.reset();
  return true;
}

void CTavrixTeamEditor::ClearSeason() {
  m_sSeason.clear();
  ClearCurrent();
  m_conferences.reset();
}

std::string CTavrixTeamEditor::GetCaption(int teamsListed) const {
  if (m_sSeason.empty()) return "Configure Teams - please select a season";
  return Format("Configure Teams - Season %s has %d Teams", m_sSeason.c_str(), std::max(teamsListed, 0));
}

void CTavrixTeamEditor::SetShowDisabled(int show) {
  m_bShowDisabled = show ? 1 : 0;
  CVxRegistry().SetShowDisabledTeams(m_bShowDisabled);
}

ListEntries CTavrixTeamEditor::GetTeamEntries() const {
  if (m_sSeason.empty()) return {};
  // The leading :: reaches the free function; without it the name would find this method, which
  // takes no arguments.
  return ::GetTeamEntries(0, !m_bShowDisabled);
}

TTmID CTavrixTeamEditor::LoadTeam(TTmID team) {
  m_record = CTavrixDBTeamRec(team.GetValue());
  // An invalid id or a failed read ends with no current team, so the returned id is invalid rather
  // than that of a half-read record.
  if (!team.IsValid() || !m_record.GetRecord()) ClearCurrent();
  return GetCurrentTeam();
}

void CTavrixTeamEditor::ClearCurrent() { m_record = CTavrixDBTeamRec(); }

// Compares against the record as last read or saved, so m_record must not be changed while the
// user is typing.
bool CTavrixTeamEditor::ShouldSaveTeam(const STavrixTeamFields& fields) const {
  return GetCurrentTeam().IsValid() && !(fields == STavrixTeamFields::FromRecord(m_record));
}

// Returns 1 when written, 0 when declined or failed, and -1 when no team is current. The fields
// are corrected in place, so the caller sees the trimmed and filled-in values even when nothing is
// written.
int CTavrixTeamEditor::SaveTeam(STavrixTeamFields& fields, const std::map<int, int>& limits, bool unasked) {
  if (!unasked && !Asked("Save Information to Updated Team?")) return 0;
  fields.m_sLocation = platform::TrimRight(fields.m_sLocation);
  fields.m_sTeamShort = platform::TrimRight(fields.m_sTeamShort);
  fields.m_sAbbrev = platform::TrimRight(fields.m_sAbbrev);
  if (fields.m_sLocation.empty()) {
    platform::ShowMessage("Team Location is a required field!\nPutting 'Blank Team' for Team Location");
    fields.m_sLocation = kBlankTeam;
  }
  m_strLastSavedLocation = fields.m_sLocation;
  // The location has its final value by now, so a blank one passes on its replacement: with a
  // limit of 5, an empty abbreviation becomes "Blank".
  if (fields.m_sTeamShort.empty())
    fields.m_sTeamShort = platform::FirstCharacters(fields.m_sLocation, static_cast<size_t>(LimitOf(limits, 6023)));
  if (fields.m_sAbbrev.empty())
    fields.m_sAbbrev = platform::FirstCharacters(fields.m_sLocation, static_cast<size_t>(LimitOf(limits, 6024)));
  if (!GetCurrentTeam().IsValid()) return -1;

  // Kept because the league id may be cleared below, while the synchronisation mark still needs
  // the old one.
  const uint32_t oldLeagueId = static_cast<uint32_t>(m_record.m_lLeagueID);
  for (const STavrixTeamTextField& text : kTeamTextFields) {
    std::string& value = fields.*text.m_pField;
    value = platform::Trim(value);
    // Blank texts are stored as one space. This comes before the team code comparison below, which
    // therefore sees the trimmed code, or " " for an empty one.
    if (value.empty()) value = " ";
  }
  // A league id holds only for the id and team code it came with. With id 500 stored, changing the
  // code, or typing 600 as the id, sets the id to 0; with 0 stored, nothing is invalidated and a
  // typed id is kept.
  const bool invalidated =
      oldLeagueId != 0 && (fields.m_dwLeagueID != oldLeagueId || fields.m_sTeamCode != m_record.m_sTeamCode);
  if (invalidated) fields.m_dwLeagueID = 0;

  // The changes go into a copy, so after a failed write m_record still matches the database and
  // ShouldSaveTeam still reports unsaved changes.
  CTavrixDBTeamRec team = m_record;
  fields.ToRecord(team);
  try {
    // The team's row and the league ids of its games have to change together, so both are written
    // before the one Commit; every failure returns ahead of it.
    platform::CTransaction transaction(*team.GetDatabaseObject());
    if (!team.SetRecord()) return 0;
    if (invalidated && !ResetAllCompetitionLeagueIds(GetCurrentTeam())) return 0;
    transaction.Commit();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
  m_record = team;
  // Marked only after the commit, so a save that failed leaves no mark behind.
  if (invalidated) CTavrixZovazSyncMarks::TeamsLeagueIdCleared(team, oldLeagueId, m_sSeason);
  // The open game answers for its own teams from its copy.
  if (GActiveTeam::IsMember(GetCurrentTeam()) && ITavrixOpenGame::Get().GetOpenSeason() == m_sSeason)
    GTavrixActiveCompClient::GetActiveComp()->UpdateTeams();
  return 1;
}

TTmID CTavrixTeamEditor::AddTeam(CTavrixDBTeamRec team) {
  // The season's default decides the gender, whatever the passed record held.
  team.m_bGender = GetDefaultGender(m_sSeason) != 0 ? 1 : 0;
  if (!team.AddRecord()) return TTmID();
  // Reads the stored row back through its new id, which makes the added team the current one.
  return LoadTeam(TTmID(team.m_ulTmID));
}

TTmID CTavrixTeamEditor::AddNewTeam() {
  CTavrixDBTeamRec team;
  team.m_bTmActive = 1;
  team.m_sLocation = "Add New Team";
  team.m_sTeamShort = "Add New Team";
  team.m_sAbbrev = "Add";
  return AddTeam(team);
}

// Unlike AddNewTeam, it leaves the active flag, short name and abbreviation at the record's
// defaults and marks the school as unknown by code and college id.
TTmID CTavrixTeamEditor::CreateNonReportingTeam() {
  CTavrixDBTeamRec team;
  team.m_sLocation = "Add New Team...";
  team.m_sTeamCode = CTavrixDBSchoolsMdbRec::kUnknownTeamCode;
  team.m_lCollegeID = static_cast<int32_t>(CTavrixDBSchoolsMdbRec::kUnknownCollegeId);
  return AddTeam(team);
}

TTmID CTavrixTeamEditor::AddSchools(std::vector<CTavrixDBTeamRec> schools, const std::vector<uint32_t>& listedTeams) {
  std::vector<CTavrixDBTeamRec> listed;
  for (uint32_t id : listedTeams) {
    CTavrixDBTeamRec team(id);
    if (team.GetRecord()) listed.push_back(team);
  }
  TTmID added;
  for (CTavrixDBTeamRec& school : schools) {
    const bool known = std::any_of(listed.begin(), listed.end(), [&](const CTavrixDBTeamRec& team) {
      // Both the code and the college id must match for a school to count as already listed; one
      // alone isn't enough.
      return team.m_sTeamCode == school.m_sTeamCode && team.m_lCollegeID == school.m_lCollegeID;
    });
    if (known) continue;
    // Clears any id the school record brought along, so that it is added as a new team of this
    // season.
    school.m_ulTmID = 0;
    school.m_bGender = GetDefaultGender(m_sSeason) != 0 ? 1 : 0;
    if (school.AddRecord()) added = TTmID(school.m_ulTmID);
  }
  // The last school added becomes current. When none was added, the current team stays as it was
  // and the result is invalid.
  return added.IsValid() ? LoadTeam(added) : TTmID();
}

// Answers 1 in doubt as well, for an invalid team or a failed query, so that a deletion goes ahead
// only when the database has shown that there are no games.
int CTavrixTeamEditor::CheckTeamHasGames(TTmID team, int showMessage) const {
  if (!team.IsValid()) return 1;
  int hasGames = 1;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.Open(platform::dbOpenForwardOnly,
                   Format("SELECT COMPID FROM COMPETITIONS WHERE V_TMID = %u OR H_TMID = %u", team.GetValue(),
                          team.GetValue()),
                   0);
    hasGames = recordset.IsEOF() ? 0 : 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 1;
  }
  if (hasGames && showMessage) {
    platform::ShowMessage(Format("Team has games scheduled in >%s< season.", m_sSeason.c_str()) +
                              "\n\nDeleting current team is Not allowed until all games involving the team have "
                              "been deleted!",
                          {}, platform::MB_OK | platform::MB_ICONWARNING);
  }
  return hasGames;
}

bool CTavrixTeamEditor::IsTeamOfOpenGame(TTmID team) const {
  const ITavrixOpenGame& game = ITavrixOpenGame::Get();
  // The season is compared too, because the same id in another season is a different team.
  return game.IsCompOpen() && game.GetOpenSeason() == m_sSeason && GActiveTeam::IsMember(team);
}

int CTavrixTeamEditor::DeleteTeam(TTmID team) {
  if (IsTeamOfOpenGame(team)) {
    platform::ShowMessage("You cannot delete a team currently in the game");
    return 0;
  }
  if (CheckTeamHasGames(team, 1)) return 0;
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, team, 0, nullptr, 0);
  // The team's pseudo-player isn't counted, so with 12 rows, one of them the pseudo-player, the
  // question speaks of 11 players.
  const int playerCount = static_cast<int>(
      std::count_if(players.begin(), players.end(), [](const CTavrixDBPlayerRec& p) { return !p.IsTeamPlayer(); }));
  std::string question = "Are you sure you want to Delete the currently selected team?";
  if (playerCount > 0) question += Format("\nDeleting the team will also DELETE ALL %d PLAYERS on the team!!!", playerCount);
  if (!Asked(question)) return 0;
  // Players go before the team, so when their deletion fails the team is still there.
  if (playerCount > 0 && !SqlDeletePlayersFromTeam(team)) return 0;
  if (!team.Delete()) return 0;
  ClearCurrent();
  return 1;
}

// Returns -1 when the user declines, which differs from 0, where the user agreed but no team could
// be deleted.
int CTavrixTeamEditor::DeleteTeams(const std::vector<uint32_t>& teams) {
  if (!Asked("Are You Sure You Want To Delete ALL the Selected Teams and the associated Players?\nThis can NOT be "
             "undone."))
    return -1;
  int deleted = 0;
  bool skipped = false;
  {
    platform::CWaitCursor wait;
    for (uint32_t id : teams) {
      const TTmID team(id);
      LoadTeam(team);
      // The games check runs without its message here; one message after the loop covers every
      // team passed over.
      if (IsTeamOfOpenGame(team) || CheckTeamHasGames(team, 0)) {
        skipped = true;
        continue;
      }
      if (SqlDeletePlayersFromTeam(team) && team.Delete()) ++deleted;
    }
  }
  ClearCurrent();
  if (skipped) platform::ShowMessage("Couldn't Delete All Selected Teams...that have games scheduled in the current season!");
  return deleted;
}

int CTavrixTeamEditor::SqlDeletePlayersFromTeam(TTmID team) {
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return 0;
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
  try {
    const int16_t tables = database.GetTableDefCount();
    for (int16_t index = 0; index < tables; ++index) {
      platform::CDaoTableDefInfo info;
      database.GetTableDefInfo(index, info);
      const std::string& table = info.m_strName;
      // Walking the tables that exist, instead of naming both outright, keeps a database that
      // lacks one of them from raising an error.
      if (table != "PLR_MESSAGES" && table != "SEASON_TOTALS") continue;
      database.Execute(Format("DELETE * FROM %s WHERE %s IN (SELECT %s FROM %s WHERE %s = %u);", table.c_str(),
                              "PLRID", "PLRID", "ROSTERS", "TMID", team.GetValue()));
    }
    // ROSTERS must come last: the deletions above find the team's players through its rows, and
    // would match nothing once those were gone.
    database.Execute(Format("DELETE * FROM %s WHERE %s = %u ", "ROSTERS", "TMID", team.GetValue()));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// Works in two passes: the ids are collected first, and the games are rewritten only after the
// recordset has gone out of scope. A game that can't be read or written gives 0, which makes
// SaveTeam return before its Commit.
int CTavrixTeamEditor::ResetAllCompetitionLeagueIds(TTmID team) {
  std::vector<uint32_t> games;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.Open(platform::dbOpenForwardOnly,
                   Format("SELECT COMPID FROM COMPETITIONS WHERE (V_TMID = %u OR H_TMID = %u) AND LEAGUEID <> 0",
                          team.GetValue(), team.GetValue()),
                   0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) games.push_back(record_fields::GetULong(recordset, "COMPID"));
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
  for (uint32_t id : games) {
    CTavrixDBCompRec game(id);
    if (!game.GetRecord()) return 0;
    game.SetLeagueID(0);
    if (!game.SetRecord()) return 0;
  }
  return 1;
}

int CTavrixTeamEditor::ConfirmFemale(int checked) const {
  const int womensSeason = GetDefaultGender(m_sSeason) != 0;
  // Asks only when the box differs from the season's default. A box checked in a season whose
  // default is 0 stays 1 on Yes and goes back to 0 on No.
  if ((checked != 0) == womensSeason) return checked;
  if (platform::ShowMessage("Are you sure you want to modify this team's gender setting to a different value than "
                            "the season's default?",
                            {}, platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
    return checked;
  return womensSeason;
}

const std::vector<CTavrixConference>& CTavrixTeamEditor::GetConferences() {
  if (!m_conferences) {
    // Filled before reading, so a season without conferences counts as read and isn't looked up
    // again on each call.
    m_conferences.emplace();
    CTavrixConference::GetArray(*m_conferences, m_sSeason);
  }
  return *m_conferences;
}

int CTavrixTeamEditor::ToggleConference(size_t index, TTmID team) {
  // Makes sure the list is there, since the index refers to it and m_conferences may still be
  // unset after a change of season.
  GetConferences();
  if (index >= m_conferences->size()) return 0;
  // A reference into the cached list, so the change shows in later GetConferences calls as well as
  // in the registry.
  CTavrixConference& conference = (*m_conferences)[index];
  if (conference.IsConferenceTeam(team.GetValue())) {
    conference.RemoveTeam(team.GetValue());
  } else {
    conference.AddTeam(team.GetValue());
  }
  return conference.SaveToRegistry();
}

void CTavrixTeamEditor::RunKeepingOpenSeason(const std::function<void()>& work) {
  const std::string season = GTavrixSeasonDBClient::GetOpenSeasonName();
  work();
  // Reopens the season only when the work left another one open; if none was open before, there is
  // nothing to go back to.
  if (!season.empty() && GTavrixSeasonDBClient::GetOpenSeasonName() != season)
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
}
