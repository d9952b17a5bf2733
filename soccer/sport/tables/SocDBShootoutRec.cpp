/*
 * Maps one shootout kick to its row, lists a game's kicks and works out the number for the next
 * one. A new kick takes its order from GetNextOrder, and the key check then accepts it only if
 * that order is not 0. Listing is left to the shared LoadRows, which calls GetFields for each row.
 */
#include "soccer/sport/tables/SocDBShootoutRec.h"

#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/text/Text.h"
#include "soccer/sport/tables/SocTableRows.h"

using record_fields::LongValue;

uint32_t CVXSocDBShootoutRec::GetChangeMessage() const { return kChangeSingleStat; }

int CVXSocDBShootoutRec::HasRequiredData() const { return m_CompID.GetValue() != 0 && m_nOrd > 0; }

std::string CVXSocDBShootoutRec::GetFilterString() const {
  return platform::Format("[%s]=%d AND [%s]=%d", "COMPID", static_cast<int32_t>(m_CompID.GetValue()), "ORD", m_nOrd);
}

int CVXSocDBShootoutRec::GetFields(CTavrixDBRecordset& recordset) {
  using record_fields::GetLong;
  using record_fields::GetULong;
  try {
    m_CompID = TCompID(GetULong(recordset, "COMPID"));
    m_nOrd = GetLong(recordset, "ORD");
    m_PlrID = TPlrID(GetULong(recordset, "PLRID"));
    m_nResult = GetLong(recordset, "RESULT");
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CVXSocDBShootoutRec::SetFields(CTavrixDBRecordset& recordset) const {
  try {
    recordset.SetFieldValue("COMPID", LongValue(m_CompID.GetValue()));
    recordset.SetFieldValue("ORD", platform::COleVariant(m_nOrd));
    recordset.SetFieldValue("PLRID", LongValue(m_PlrID.GetValue()));
    recordset.SetFieldValue("RESULT", platform::COleVariant(m_nResult));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// With a valid player the sort becomes "ORD, PLRID"; otherwise it is ORD alone.
int CVXSocDBShootoutRec::GetArray(std::vector<CVXSocDBShootoutRec>& kicks, const TCompID& competition,
                                  const TPlrID& player) {
  return soc_tables::LoadRows(kicks, competition, player, "ORD");
}

int32_t CVXSocDBShootoutRec::GetNextOrder() {
  // MAX over no rows is null, which IIf turns into 0, so a game without kicks yields 0 + 1 = 1.
  // With orders 1, 2 and 5 the result is 6: gaps are not refilled.
  const std::string sql =
      platform::Format("SELECT IIf(ISNULL(MAX(%s)), 0, MAX(%s)) as max%s FROM %s WHERE %s = %u", "ORD", "ORD", "ORD",
                       "SHOOTOUT", "COMPID", open_game::OpenCompID().GetValue());
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.Open(platform::dbOpenSnapshot, sql, 0);
    if (recordset.IsEOF()) return 0;
    return record_fields::GetLong(recordset, "maxORD") + 1;
  } catch (const platform::CException&) {
    // No message is shown here, unlike in GetFields. The 0 is also an order that HasKey rejects,
    // so a kick given it is not added.
    return 0;
  }
}
