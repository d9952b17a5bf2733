/*
 * Matches a team and its players across the seasons included in career reports, and starts the
 * updates and printing of career rows. Choosing a season opens it and clears the team; choosing a
 * team loads it and decides whether team code or college id identifies it. The player list depends
 * on that match mode and stays empty without one. Other seasons are read through separate cached
 * connections, while the actions work on the one shared open season, which each of them selects
 * first.
 */
#include "engine/admin/careers/CareerReports.h"

#include <filesystem>

#include "engine/admin/careers/CareerSeasonStore.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ListEntries.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/DaoError.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

using record_fields::GetFlag;
using record_fields::GetLong;
using record_fields::GetText;

constexpr char kNoCodeMessage[] =
    "Team Code or College Id must be set in order to reconcile teams between seasons!\n"
    "This value can be set via the Configure - Teams menu option.";
// A college id of 1718 is a placeholder, as good as none.
constexpr int32_t kPlaceholderCollegeId = 1718;
// This team code counts as no code, so the college id is used in its place.
constexpr char kNoTeamCode[] = "99999";


}  // namespace

// Constructor and destructor are defined here because the header only declares CDatabase, while
// the map of unique_ptr needs the full type to delete it.
CTavrixCareerReports::CTavrixCareerReports() = default;

CTavrixCareerReports::~CTavrixCareerReports() {
  try {
    GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
  }
}

platform::StringArray CTavrixCareerReports::PopulateSeasonList() {
  m_seasons.clear();
  platform::StringArray names;
  CareerSeasonMap all;
  CTavrixCareerSeasonStore().GetArrayCarSeaMap(all);
  for (const tagCareerSeasonMap& entry : all) {
    // Print orders 2, 0 and 1 keep the first and third entry in their stored order. Names and
    // m_seasons stay parallel, so an index in one fits the other. The match mode is not renewed
    // here, so the team must be verified again to cover a changed list.
    if (entry.m_nPrintOrder <= 0) continue;
    names.push_back(entry.m_sSeasonName);
    m_seasons.push_back(entry);
  }
  return names;
}

int CTavrixCareerReports::FindLastOpenSeason(const platform::StringArray& names) {
  std::string last;
  CVxRegistry().GetLastOpenSeason(last);
  // An empty text is the beginning of every name and would select the first season. Otherwise the
  // first hit wins: for "2019", the list "2018", "2019 Fall", "2019" gives 1.
  if (last.empty()) return -1;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i].size() >= last.size() && platform::CompareNoCase(names[i].substr(0, last.size()), last) == 0)
      return static_cast<int>(i);
  return -1;
}

bool CTavrixCareerReports::ChooseSeason(const std::string& season) {
  if (season == m_sSeason) return false;
  // The member is set first because OpenSelectedSeason reads it. The team is dropped afterwards,
  // since its id belongs to the previous season's database.
  m_sSeason = season;
  OpenSelectedSeason();
  ClearTeam();
  return true;
}

void CTavrixCareerReports::ClearSeason() {
  m_sSeason.clear();
  ClearTeam();
}

void CTavrixCareerReports::OpenSelectedSeason() const {
  // The name test avoids reopening a season that is already the open one, so this is cheap to call
  // before each action.
  if (GTavrixSeasonDBClient::GetOpenSeasonName() != m_sSeason)
    GTavrixSeasonDBClient::OpenSeason(m_sSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
}

void CTavrixCareerReports::ClearTeam() {
  m_team = CTavrixDBTeamRec();
  m_nMode = kNoMatch;
}

int CTavrixCareerReports::ChooseTeam(uint32_t teamId) {
  OpenSelectedSeason();
  // A fresh record keeps fields of the previously chosen team from surviving the load.
  m_team = CTavrixDBTeamRec();
  m_team.m_ulTmID = teamId;
  m_team.GetRecord();
  return VerifyUniqueTeamCodeGender();
}

int CTavrixCareerReports::VerifyUniqueTeamCodeGender() {
  // The mode stays at no match until every season has passed, so each early return leaves the team
  // unmatched.
  m_nMode = kNoMatch;
  if (m_team.m_ulTmID == 0) return 0;
  const std::string code = platform::TrimRight(m_team.m_sTeamCode);
  // A code "ABC  " is trimmed to "ABC" and selects the team code; blanks or 99999 select the
  // college id, which must then be neither 0 nor 1718. The trimmed text only picks the mode, and
  // the comparisons use the code as loaded.
  const int mode = (!code.empty() && code != kNoTeamCode) ? kByTeamCode : kByCollegeId;
  if (mode == kByCollegeId && (m_team.m_lCollegeID == 0 || m_team.m_lCollegeID == kPlaceholderCollegeId)) {
    platform::ShowMessage(kNoCodeMessage);
    return 0;
  }
  // The chosen season is checked too. A season with no matching team passes, as does one without a
  // database; only two or more matches make the team ambiguous.
  for (const tagCareerSeasonMap& season : m_seasons) {
    platform::CDatabase* database = Reader(season.m_sSeasonName);
    if (!database) continue;
    CTavrixDBRecordset teams(database);
    teams.Open(platform::dbOpenSnapshot, "SELECT TEAMCODE, COLLEGEID, GENDER FROM TEAMS", platform::dbForwardOnly);
    int count = 0;
    // Two matches settle the question, so the rest of the table is not read.
    for (; !teams.IsEOF() && count < 2; teams.MoveNext()) {
      const bool same = mode == kByTeamCode ? GetText(teams, "TEAMCODE") == m_team.m_sTeamCode
                                            : GetLong(teams, "COLLEGEID") == m_team.m_lCollegeID;
      // Both genders are reduced to zero or nonzero, so stored values such as 1 and -1 count as
      // the same.
      if (same && (GetFlag(teams, "GENDER") != 0) == (m_team.m_bGender != 0)) ++count;
    }
    if (count < 2) continue;
    const char* what = mode == kByTeamCode ? "Team Code" : "College ID";
    platform::ShowMessage(platform::Format("Multiple teams have the selected Team's %s in season [%s].  Please edit "
                                           "the team's in the season to each have a unique %s.",
                                           what, season.m_sSeasonName.c_str(), what));
    return 0;
  }
  m_nMode = mode;
  return 1;
}

// The searches read the seasons through databases of their own, so the open
// season stays open and a season's database is not closed and opened again
// for every search.
platform::CDatabase* CTavrixCareerReports::Reader(const std::string& season) {
  // The lookup adds an empty entry for a new name. It stays empty when the file is missing or
  // opening throws, so the next call tries again. The map owns the database, and callers must not
  // delete the pointer.
  std::unique_ptr<platform::CDatabase>& reader = m_readers[season];
  if (reader) return reader.get();
  const std::filesystem::path file = GTavrixNameGenerator::GetSeasonDBPath(season);
  std::error_code error;
  if (file.empty() || !std::filesystem::exists(file, error)) return nullptr;
  auto database = std::make_unique<platform::CDatabase>();
  database->Open(file.string(), true);
  // The connection is stored only once it is open, so a cached one can be returned without another
  // test.
  reader = std::move(database);
  return reader.get();
}

// The result has one text for each player at the same index, empty when no other season was found.
// A match mode must be set, since anything other than the team code is taken as the college id.
std::vector<std::string> CTavrixCareerReports::FindLinkedSeasons(const std::vector<CTavrixDBPlayerRec>& players) {
  std::vector<std::string> linked(players.size());
  // The team's code goes to the database as a parameter; the college id is a number.
  std::string sql =
      "SELECT ROSTERS.PLRID, ROSTERS.LASTNAME, ROSTERS.FIRSTNAME FROM ROSTERS INNER JOIN TEAMS ON ROSTERS.TMID = "
      "TEAMS.TMID WHERE ";
  std::vector<platform::COleVariant> parameters;
  // The placeholder and its value are added together; in the college id case the statement has no
  // placeholder and the list stays empty.
  if (m_nMode == kByTeamCode) {
    sql += "TEAMS.TEAMCODE = ?";
    parameters.emplace_back(m_team.m_sTeamCode);
  } else {
    sql += platform::Format("TEAMS.COLLEGEID = %d", m_team.m_lCollegeID);
  }
  sql += m_team.m_bGender ? " AND TEAMS.GENDER <> 0" : " AND TEAMS.GENDER = 0";

  // A copy is sorted, because m_seasons must keep the order of the names already given to the
  // dialog.
  CareerSeasonMap seasons = m_seasons;
  GTavrixCareerSeasons::CarSeaArraySort(seasons);
  for (const tagCareerSeasonMap& season : seasons) {
    // The chosen season is left out, as the texts name only other seasons.
    platform::CDatabase* database = season.m_sSeasonName == m_sSeason ? nullptr : Reader(season.m_sSeasonName);
    if (!database) continue;
    CTavrixDBRecordset roster(database);
    roster.Open(platform::dbOpenSnapshot, sql, platform::dbForwardOnly, parameters);
    for (; !roster.IsEOF(); roster.MoveNext()) {
      const std::string first = GetText(roster, "FIRSTNAME");
      const std::string last = GetText(roster, "LASTNAME");
      for (size_t i = 0; i < players.size(); ++i) {
        // Players are recognised by exact first and last name, not by id. The loop goes on after a
        // hit, so two players sharing a name both get the season.
        if (players[i].m_sFirstName != first || players[i].m_sLastName != last) continue;
        // The separator is added from the second season on: "2018" and then "2019" become "2018,
        // 2019".
        linked[i] += (linked[i].empty() ? "" : ", ") + season.m_sPrintName;
      }
    }
  }
  return linked;
}

std::vector<SCareerPlayerRow> CTavrixCareerReports::ShowPlayersToList() {
  std::vector<SCareerPlayerRow> rows;
  if (m_team.m_ulTmID == 0 || m_nMode == kNoMatch) return rows;
  platform::CWaitCursor wait;
  // GetArray reads from the shared open season, which must be the chosen one before the players
  // are loaded.
  OpenSelectedSeason();
  std::vector<CTavrixDBPlayerRec> players;
  const platform::StringArray byLastName{"LASTNAME"};
  CTavrixDBPlayerRec::GetArray(players, TTmID(m_team.m_ulTmID), 1, &byLastName, 0);
  const std::vector<std::string> linked = FindLinkedSeasons(players);
  for (size_t i = 0; i < players.size(); ++i)
    rows.push_back({platform::Format("%d", static_cast<int>(i + 1)),
                    players[i].m_sFirstName + " " + players[i].m_sLastName, linked[i]});
  return rows;
}

void CTavrixCareerReports::UpdateAutomatic() {
  OpenSelectedSeason();
  const std::string table = GTavrixNameGenerator::GetSportCode() == "BA" ? "PARTICIPATION" : "SEASON";
  CTavrixDBSeasonRecordset count;
  // Counting the team's rows first lets a team without statistics get its own explanation instead
  // of a failed update. Sport code BA keeps them in PARTICIPATION, the others in SEASON.
  count.Open(platform::dbOpenSnapshot,
             platform::Format("SELECT count(*) as theCount from %s where %s in (SELECT %s from %s where %s = %u)",
                              table.c_str(), "PLRID", "PLRID", "ROSTERS", "TMID", m_team.m_ulTmID),
             platform::dbForwardOnly | platform::dbReadOnly);
  platform::COleVariant value = count.GetFieldValue("theCount");
  // A count that cannot be converted becomes 0 and is treated as no records.
  const int rows = value.TryChangeType(platform::VT_I4) ? value.GetI4() : 0;
  // The recordset is closed before the application starts to change career rows.
  count.Close();
  if (rows <= 0) {
    platform::ShowMessage(
        "No Records to Update.  Current team has NO statistics in any competition(s) in the selected season.\n\n"
        "Update failed.  Please add stats with manual button.  Or enter stats game-by-game, then use this feature.");
    return;
  }
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // Without an application the result is 0, which leads to the same message as an update that
  // changed nothing.
  const int32_t updated = app ? app->UpdateCareerStatsAuto(m_sSeason, m_team.m_ulTmID) : 0;
  if (updated > 0) {
    platform::ShowMessage(platform::Format(
        "Successfully updated %d records. Career stats are now up to date for the selected season!!", updated));
  } else {
    platform::ShowMessage(
        "Potential Error!  No Records were updated.  This could be caused by the team not having any statistics in "
        "any competition(s) in the selected season.");
  }
}

int CTavrixCareerReports::CheckCareerTable() {
  try {
    // Asking for the fields is the test for the table: it throws when the table is missing. The
    // check covers whichever season is open, so callers select theirs first.
    GTavrixSeasonDBClient::GetSeasonDB()->GetTableFields("SEASON_TOTALS");
    return 1;
  } catch (const platform::CException& error) {
    // Only a missing table leads on to the advice to update the season; any other error is shown
    // as it is.
    if (!platform::IsDaoError(error, platform::kDaoTableNotFound)) {
      ShowExceptionMessage(error);
      return 0;
    }
  }
  platform::CWaitCursor wait;
  platform::ShowMessage(
      "New database installation detected.  Please close the current game and go to Configure | Season and System "
      "Preferences.\nChoose a season then click the Update button.");
  return 0;
}

void CTavrixCareerReports::PrintCareerReports() {
  OpenSelectedSeason();
  if (!CheckCareerTable()) return;
  CTavrixApp* app = GTavrixAppClient::GetApp();
  // A missing application and a failed export end in the same message.
  if (!app || !app->ExportTavrixTeamCareerFile(m_sSeason, TTmID(m_team.m_ulTmID)))
    platform::ShowMessage("Error occurred while printing career stats.  Can not continue!");
}

void CTavrixCareerReports::UpdateManual() {
  OpenSelectedSeason();
  if (!CheckCareerTable()) return;
  // Without an application nothing happens and no message is shown.
  if (CTavrixApp* app = GTavrixAppClient::GetApp()) app->UpdateCareerStatsManual(m_sSeason, m_team.m_ulTmID, 0);
}
