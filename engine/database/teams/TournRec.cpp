/*
 * Moves one tournament between its object and a row of the season database, and lists the table's
 * rows. GetArray opens a forward-only recordset and has GetFields fill a fresh record for each
 * row, while SetFields fills the row that a write is about to store. Read errors are caught here
 * and become a return of 0; write errors pass on to the caller.
 */
#include "engine/database/teams/TournRec.h"

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OutdatedSeason.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/DaoError.h"
#include "platform/text/Text.h"

uint32_t CTavrixDBTournRec::GetChangeMessage() const { return kChangeTournament; }

platform::CDaoDatabase* CTavrixDBTournRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CTavrixDBTournRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    // The members are assigned one at a time, so an error at a later column leaves the earlier
    // ones overwritten.
    m_ulTournID = record_fields::GetULong(recordset, "TOURNID");
    m_sTournName = record_fields::GetText(recordset, "TOURNNAME");
    m_lLeagueID = record_fields::GetLong(recordset, "LEAGUEID");
    return 1;
  } catch (const platform::CException& error) {
    outdated_season::ShowError(error, platform::kDaoItemNotFound, 1, 1);
    return 0;
  }
}

int CTavrixDBTournRec::SetFields(CTavrixDBRecordset& recordset) const {
  // The trimmed copy serves the test only: "Cup  " is passed on with its trailing blanks.
  if (platform::TrimRight(m_sTournName).empty()) {
    recordset.SetFieldValue("TOURNNAME", " ");
  } else {
    record_fields::SetTextCut(recordset, "TOURNNAME", m_sTournName);
  }
  recordset.SetFieldValue("LEAGUEID", platform::COleVariant(m_lLeagueID));
  return 1;
}

int CTavrixDBTournRec::GetArray(std::vector<CTavrixDBTournRec>& tournaments, const std::string* filter) {
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    // The filter has to be set before Open, which builds the query from it.
    if (filter) recordset.m_strFilter = *filter;
    recordset.Open(platform::dbOpenForwardOnly, "SELECT * FROM TOURNAMENTS", 0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      CTavrixDBTournRec tournament;
      // GetFields has already reported its error, so no second message is shown.
      if (!tournament.GetFields(recordset)) return 0;
      tournaments.push_back(tournament);
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
