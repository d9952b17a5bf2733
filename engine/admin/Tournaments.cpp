/*
 * Reads and writes the tournament records of the open season for the page and its name dialog. Id
 * 0 stands for a tournament not yet stored, which Save adds; other ids are loaded before they are
 * changed.
 */
#include "engine/admin/Tournaments.h"

#include "engine/database/seasondb/SeasonDBClient.h"
#include "platform/db/Transaction.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

std::vector<CTavrixDBTournRec> CTavrixTournaments::List() {
  std::vector<CTavrixDBTournRec> tournaments;
  if (GTavrixSeasonDBClient::IsSeasonOpen()) CTavrixDBTournRec::GetArray(tournaments, nullptr);
  return tournaments;
}

bool CTavrixTournaments::IsNameEditable(uint32_t tournId) {
  if (!tournId || !GTavrixSeasonDBClient::IsSeasonOpen()) return true;
  CTavrixDBTournRec tournament(tournId);
  // The league id is looked at only after a successful load. A record that cannot be read counts
  // as editable, but Save then refuses it.
  return !tournament.GetRecord() || tournament.m_lLeagueID == 0;
}

int CTavrixTournaments::Save(uint32_t tournId, const std::string& name) {
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return kNotSaved;
  CTavrixDBTournRec tournament(tournId);
  if (tournId) {
    // Loading first fills the other fields, so writing the record back changes only the name.
    if (!tournament.GetRecord()) return kNotSaved;
    tournament.m_sTournName = name.empty() ? " " : name;
    return tournament.SetRecord() ? platform::IDOK : kNotSaved;
  }
  // An empty name is stored as the record stores blanks: one blank.
  tournament.m_sTournName = name.empty() ? " " : name;
  tournament.m_lLeagueID = 0;
  return tournament.AddRecord() ? platform::IDOK : kNotSaved;
}

int CTavrixTournaments::Delete(uint32_t tournId) {
  // The season must be open, as this is not checked here. Leaving before the commit, by return or
  // exception, undoes the update of the games.
  platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
  platform::CTransaction transaction(database);
  database.Execute(
      platform::Format("UPDATE %s SET %s = 0 WHERE %s = %u", "COMPETITIONS", "TOURNID", "TOURNID", tournId),
      platform::dbFailOnError);
  // The record shows its own error; the games then keep their tournament.
  if (!CTavrixDBTournRec(tournId).DeleteRecord()) return 0;
  transaction.Commit();
  return 1;
}
