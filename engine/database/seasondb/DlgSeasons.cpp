/*
 * Brings a season up to the template by building a filled copy beside it and swapping the files.
 * UpdateSeason closes the season if it is the open one, lets CopyTemplate and CopySeasonRows build
 * the work copy, gives the old file a second name, deletes it and renames the copy into its place.
 * The order carries the protection: the season file is untouched until the copy is complete, and
 * the second name goes only after the rename. RecoverInterruptedUpdate relies on that order when a
 * process ended in between.
 */
#include "engine/database/seasondb/DlgSeasons.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/files/FileManager.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "platform/db/DatabaseMaintenance.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/SqliteConnection.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Prompt.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kHiddenObject = 1;

// The tables that are neither system nor hidden objects.
platform::StringArray UserTables(platform::CDaoDatabase& database) {
  platform::StringArray tables;
  const int count = database.GetTableDefCount();
  for (int i = 0; i < count; ++i) {
    platform::CDaoTableDefInfo info;
    database.GetTableDefInfo(i, info, platform::AFX_DAO_ALL_INFO);
    // One of the two bits is enough to leave a table out.
    if ((info.m_lAttributes & (platform::dbSystemObject | kHiddenObject)) == 0) tables.push_back(info.m_strName);
  }
  return tables;
}

bool ContainsNoCase(const platform::StringArray& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& candidate) { return platform::EqualsNoCase(candidate, name); });
}

void Tell(int showMessages, const std::string& text) {
  if (showMessages) platform::ShowMessage(text, {}, platform::MB_OK);
}

void MakeWritable(const fs::path& file) {
  std::error_code ignored;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

// A template that cannot be written is turned into false here, so UpdateSeason reports it like a
// failed copy instead of passing an exception on.
bool CopyTemplate(const fs::path& workCopy) {
  try {
    CTavrixDatabaseTemplates::EnsureSeasonTemplate();
  } catch (const platform::CException&) {
    return false;
  }
  // Side files of an earlier work copy must go before the new file takes its name, or SQLite could
  // apply an old log to it.
  platform::DatabaseMaintenance::RemoveSideFiles(workCopy);
  std::error_code error;
  fs::copy_file(CTavrixDatabaseTemplates::GetSeasonTemplatePath(), workCopy, fs::copy_options::overwrite_existing,
                error);
  return !error;
}

// Copies the season's rows into the work copy; true when the season had a
// TEAMS table.
bool CopySeasonRows(const fs::path& seasonFile, const fs::path& workCopy) {
  platform::CDaoDatabase season;
  season.Open(seasonFile.string());
  const platform::StringArray seasonTables = UserTables(season);
  const bool hasTeams = std::find(seasonTables.begin(), seasonTables.end(), "TEAMS") != seasonTables.end();

  platform::CDaoDatabase work;
  work.Open(workCopy.string());
  // The loop runs over the template's tables, so a table that only the season has is not carried
  // over, and one that only the template has keeps the template's contents.
  for (const std::string& table : UserTables(work)) {
    if (table == "COMPTYPE" || !ContainsNoCase(seasonTables, table)) continue;
    platform::StringArray fields;
    CTavrixDlgSeasons::GetArrayFields(&season, table, fields);
    CTavrixDlgSeasons::InsertTableInfo(&work, seasonFile.string(), table, &fields);
  }
  if (!hasTeams) {
    // Seasons older than the TEAMS table kept their teams and players in the
    // system database.
    CTavrixDatabaseTemplates::EnsureSystemDatabase();
    const std::string system = CTavrixDatabaseTemplates::GetSystemDatabasePath().string();
    // Without a field list all columns are copied by position, so these tables of the system
    // database must match the template's in number and order of columns.
    CTavrixDlgSeasons::InsertTableInfo(&work, system, "ROSTERS", nullptr);
    CTavrixDlgSeasons::InsertTableInfo(&work, system, "TEAMS", nullptr);
  }
  return hasTeams;
}

// The hidden second name of a season database while it is replaced.
fs::path KeptFilePath(const fs::path& seasonFile) {
  // For a file A.mdb the second name is .A.mdb.old in the same folder, so renaming it back stays
  // within one file system.
  return seasonFile.parent_path() / ("." + seasonFile.filename().string() + ".old");
}

// A second name for the file: a hard link, a copy where links are not possible.
bool KeepFile(const fs::path& file, const fs::path& kept) {
  std::error_code error;
  // A name left by an earlier update must go first, because a hard link cannot be made over an
  // existing file. Each call sets the error anew, so the result is that of the link or, if that
  // failed, of the copy.
  fs::remove(kept, error);
  fs::create_hard_link(file, kept, error);
  if (error) fs::copy_file(file, kept, error);
  return !error;
}

// The tables other sports keep from their template alone.
bool IsTemplateOnlyTable(const std::string& sport, const std::string& table) {
  // Names are compared without regard to case. A sport not named here has no such table, so all
  // its tables are copied.
  static const platform::StringArray kBaseball = {"TEXT_BATTER",   "TEXT_BATTER_SUMMARY",
                                                  "TEXT_INNING",   "TEXT_SCORING",
                                                  "TEMP_SEASON",   "SituationStats",
                                                  "SituationPitching_XML_DB_MAP", "SituationBatting_XML_DB_MAP",
                                                  "MLB_leagues",   "Standings"};
  if (sport == "BA") return ContainsNoCase(kBaseball, table);
  if (sport == "FB" || sport == "ML" || sport == "WL" || sport == "LA")
    return platform::EqualsNoCase(table, "L_PENALTIES");
  return false;
}

// The ids of the teams that play in a competition, home or visiting.
std::set<uint32_t> TeamsInCompetitions(platform::CDaoDatabase& database) {
  std::set<uint32_t> teams;
  platform::CRecordset competitions(&database);
  competitions.Open(platform::dbOpenForwardOnly, "SELECT H_TMID, V_TMID FROM COMPETITIONS");
  for (; !competitions.IsEOF(); competitions.MoveNext()) {
    for (int column = 0; column < 2; ++column) {
      platform::COleVariant team = competitions.GetFieldValue(column);
      // Home and visiting ids go into one set, so a team counts once however often it plays. A
      // value that does not convert to an integer is left out.
      if (team.TryChangeType(platform::VT_I4)) teams.insert(static_cast<uint32_t>(team.GetI4()));
    }
  }
  return teams;
}

}  // namespace

void CTavrixDlgSeasons::RemoveExtraTeamsPlayers(const std::string& season) {
  GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
  {
    platform::CTransaction transaction(database);
    const std::set<uint32_t> playing = TeamsInCompetitions(database);
    // The ids are collected first and the recordset is closed before rows are deleted, so no open
    // query reads TEAMS while it shrinks. With competitions between teams 3 and 5 and a TEAMS
    // table of 3, 5 and 8, only 8 is surplus, and its rows leave both tables.
    std::vector<uint32_t> surplus;
    platform::CRecordset teams(&database);
    teams.Open(platform::dbOpenForwardOnly, "SELECT TMID FROM TEAMS");
    for (; !teams.IsEOF(); teams.MoveNext()) {
      const uint32_t team = static_cast<uint32_t>(teams.GetFieldValue(0).GetI4());
      if (!playing.count(team)) surplus.push_back(team);
    }
    teams.Close();
    // A team's players include its pseudo-player.
    for (uint32_t team : surplus) {
      for (const char* table : {"TEAMS", "ROSTERS"}) {
        database.Execute(platform::Format("DELETE * FROM %s WHERE %s = %u ", table, "TMID", team),
                         platform::dbFailOnError);
      }
    }
    // These updates have no condition: they also clear the values of the teams and players that
    // stay. The cleared team code is one space, not an empty text.
    database.Execute(platform::Format("UPDATE %s SET [%s] = 0", "ROSTERS", "LEAGUEID"), platform::dbFailOnError);
    database.Execute(platform::Format("UPDATE %s SET [%s] = \" \"", "ROSTERS", "TEAMCODE"), platform::dbFailOnError);
    database.Execute(platform::Format("UPDATE %s SET [%s] = 0", "TEAMS", "LEAGUEID"), platform::dbFailOnError);
    transaction.Commit();
  }
  GTavrixSeasonDBClient::CloseSeason();
}

int CTavrixDlgSeasons::UpdateSeason(const std::string& season, int showMessages) {
  if (season.empty()) return 0;
  const ITavrixOpenGameSeason& openGame = ITavrixOpenGameSeason::Get();
  // Only an open competition of this very season blocks the update; the names are compared without
  // regard to case.
  if (openGame.IsCompOpen() && platform::EqualsNoCase(openGame.GetOpenSeason(), season)) {
    Tell(showMessages,
         "Can NOT update the season while there is an OPEN competition.\nPlease close the competition first.");
    return 0;
  }
  // The answer is kept before closing, since the client has no open season afterwards. Its
  // connection must be closed here, or the check for a file open in the process would refuse the
  // update later.
  const bool reopen = platform::EqualsNoCase(GTavrixSeasonDBClient::GetOpenSeasonName(), season);
  if (reopen) GTavrixSeasonDBClient::CloseSeason();

  const fs::path seasonFile = GTavrixNameGenerator::GetSeasonDBPath(season);
  const fs::path workCopy = GTavrixNameGenerator::GetSeasonPath(season) / "Update.mdb";
  if (seasonFile.empty() || !CopyTemplate(workCopy)) {
    Tell(showMessages, "Update Failed!!!\nCould not create a copy of the template season database.");
    return 0;
  }
  MakeWritable(workCopy);
  const bool hasTeams = CopySeasonRows(seasonFile, workCopy);
  if (!hasTeams) CTavrixDatabaseTemplates::CopyLeagueList(seasonFile.parent_path());

  // A file still open elsewhere in the process would go on being written
  // after it was replaced. The old database keeps a second name until its
  // copy is in place, so a failed rename can put it back.
  const fs::path kept = KeptFilePath(seasonFile);
  // The order of the conditions matters: the file is deleted only when nothing in the process has
  // it open and its second name exists. If one of the steps fails, the second name is removed
  // again.
  if (platform::SqliteConnection::IsOpenInProcess(seasonFile) || !KeepFile(seasonFile, kept) ||
      !CTavrixFileManager().QelDeleteFile(seasonFile, CTavrixFileManager::FOF_NOCONFIRMATION |
                                                          CTavrixFileManager::FOF_ALLOWUNDO)) {
    std::error_code ignored;
    fs::remove(kept, ignored);
    Tell(showMessages, "Update Failed!!!\nCould not delete the old season.");
    return 0;
  }
  // The side files bear the name that the copy is about to take. Left in place, a log of the old
  // database could be applied to the new one.
  platform::DatabaseMaintenance::RemoveSideFiles(seasonFile);
  std::error_code error;
  fs::rename(workCopy, seasonFile, error);
  if (error) {
    // A separate error object keeps the cause of the failed rename for the message below.
    std::error_code ignored;
    fs::rename(kept, seasonFile, ignored);
    ShowExceptionMessage(platform::CFileException(platform::CFileException::CauseFromErrno(error.value()),
                                                  error.value(), seasonFile.string()));
    return 0;
  }
  fs::remove(kept, error);
  // This step opens the season itself and closes it at the end, so it must run after the file swap
  // and before the reopening below.
  if (!hasTeams) RemoveExtraTeamsPlayers(season);
  Tell(showMessages, "Successfully updated the database fields.");
  if (reopen) GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  return 1;
}

void CTavrixDlgSeasons::RecoverInterruptedUpdate(const fs::path& seasonFile) {
  std::error_code error;
  const fs::path kept = KeptFilePath(seasonFile);
  // Both conditions are needed. While the season file exists it wins, so a second name that was
  // only half copied, or left after a finished swap, is not put in its place.
  if (!fs::exists(seasonFile, error) && fs::exists(kept, error)) fs::rename(kept, seasonFile, error);
}

int CTavrixDlgSeasons::InsertTableInfo(platform::CDaoDatabase* target, const std::string& sourcePath,
                                       const std::string& table, const platform::StringArray* sourceFields) {
  const std::string sport = GTavrixNameGenerator::GetSportCode();
  // A skipped table counts as done, so 1 does not prove that rows were copied.
  if (IsTemplateOnlyTable(sport, table)) return 1;
  // The target starts with the template's rows, which would otherwise stay among the copied
  // players.
  if (sport == "BA" && table == "ROSTERS") target->Execute("DELETE * FROM ROSTERS;", platform::dbFailOnError);
  const std::string source = platform::JetExternalTable(sourcePath, table);
  std::string sql;
  if (sourceFields) {
    platform::StringArray targetFields;
    GetArrayFields(target, table, targetFields);
    platform::StringArray common;
    // Only fields known on both sides are listed. With source fields A, B, C and target fields B,
    // C, D the list is [B],[C]: A is dropped and D keeps its default. The same list serves both
    // halves of the statement, so values are paired by name even when the tables order their
    // columns differently.
    for (const std::string& field : *sourceFields) {
      if (ContainsNoCase(targetFields, field)) common.push_back("[" + field + "]");
    }
    const std::string list = platform::Join(common, ",");
    sql = "INSERT INTO [" + table + "] (" + list + ") SELECT " + list + " FROM " + source + ";";
  } else {
    sql = "INSERT INTO [" + table + "] SELECT * FROM " + source + ";";
  }
  target->Execute(sql, platform::dbFailOnError);
  return 1;
}

int CTavrixDlgSeasons::GetArrayFields(platform::CDaoDatabase* database, const std::string& table,
                                      platform::StringArray& fields) {
  // The list is cleared before the checks, so a caller that gets 0 also has an empty list.
  fields.clear();
  if (!database || table.empty()) return 0;
  for (const platform::CDaoFieldInfo& field : database->GetTableFields(table)) fields.push_back(field.m_strName);
  return 1;
}
