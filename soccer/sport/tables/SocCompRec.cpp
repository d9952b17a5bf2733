/*
 * Copies the soccer columns of a competition record between its members and a recordset, after the
 * engine has handled its own columns. Both directions return 1 on success and 0 when the engine's
 * part fails or a platform exception is caught and shown. The two column lists must stay in step,
 * or a value would be read without being saved, or the reverse.
 */
#include "soccer/sport/tables/SocCompRec.h"

#include "engine/database/teams/OutdatedSeason.h"
#include "engine/database/teams/RecordFields.h"
#include "platform/db/DaoError.h"
#include "platform/text/Text.h"

using record_fields::LongValue;

int CVXSocCompRec::GetFields(CTavrixDBRecordset& recordset) {
  using record_fields::GetLong;
  using record_fields::GetULong;
  using record_fields::GetText;
  if (!CTavrixDBCompStatsRec::GetFields(recordset)) return 0;
  try {
    m_sArena = GetText(recordset, "ARENA");
    m_sReferee1 = GetText(recordset, "REFEREE1");
    m_sReferee2 = GetText(recordset, "REFEREE2");
    m_sReferee3 = GetText(recordset, "Referee3");
    m_dwTournID = GetULong(recordset, "TOURNID");
    m_dwHomeGoalieID = GetULong(recordset, "HOMEGOALIEID");
    m_dwGuestGoalieID = GetULong(recordset, "GUESTGOALIEID");
    m_sHomeGoalieRecord = GetText(recordset, "HOMEGOALIERECORD");
    m_sGuestGoalieRecord = GetText(recordset, "GUESTGOALIERECORD");
    m_sGoalieDecision = GetText(recordset, "GOALIEDECISION");
    return 1;
  } catch (const platform::CException& error) {
    // A column missing from an old season updates its schema and asks for a restart.
    outdated_season::ShowError(error, platform::kDaoItemNotFound, 1, 1);
    return 0;
  }
}

// The engine's call stands inside the try, so a platform exception it lets through is shown and
// turned into 0 like one from the soccer columns.
int CVXSocCompRec::SetFields(CTavrixDBRecordset& recordset) const {
  try {
    if (!CTavrixDBCompStatsRec::SetFields(recordset)) return 0;
    recordset.SetFieldValue("ARENA", m_sArena);
    recordset.SetFieldValue("REFEREE1", m_sReferee1);
    recordset.SetFieldValue("REFEREE2", m_sReferee2);
    recordset.SetFieldValue("Referee3", m_sReferee3);
    recordset.SetFieldValue("TOURNID", LongValue(m_dwTournID));
    recordset.SetFieldValue("HOMEGOALIEID", LongValue(m_dwHomeGoalieID));
    recordset.SetFieldValue("GUESTGOALIEID", LongValue(m_dwGuestGoalieID));
    recordset.SetFieldValue("HOMEGOALIERECORD", m_sHomeGoalieRecord);
    recordset.SetFieldValue("GUESTGOALIERECORD", m_sGuestGoalieRecord);
    recordset.SetFieldValue("GOALIEDECISION", m_sGoalieDecision);
    return 1;
  } catch (const platform::CException& error) {
    outdated_season::ShowError(error, platform::kDaoItemNotFound, 1, 1);
    return 0;
  }
}

// Names are compared exactly, so another spelling or case goes to the engine. For STARTED, a row
// of period 1 with STARTED 1 yields 1, while the same value in period 2 yields 0. The constant "0"
// leaves the in-game and user columns at zero in the folded row.
std::string CVXSocCompRec::GetAggregateForField(const std::string& column) {
  if (column == "STARTED") return "FIRST(IIF(PERIODNUM = 1 and STARTED>0, 1, 0))";
  if (column == "INGAME" || column == "USERDEF1" || column == "USERDEF2" || column == "USERDEF3") return "0";
  return CTavrixDBCompStatsRec::GetAggregateForField(column);
}
