/*
 * Carries one team's totals for one period between the members and a database row. GetFilterString
 * turns the three key members into the condition that selects the row, GetFields and SetFields
 * move the columns each way, and HasKey answers the write guard in the parent class. A database
 * exception in either direction is shown to the user and becomes a return of 0.
 */
#include "soccer/sport/tables/SocDBPeriodTotRec.h"

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/text/Text.h"

using record_fields::LongValue;

uint32_t CVXSocDBPeriodTotRec::GetChangeMessage() const { return kChangePeriodTotals; }

// Stricter than HasKey on the period: -1 passes there as non-zero but fails here.
int CVXSocDBPeriodTotRec::HasRequiredData() const {
  return m_CompID.GetValue() != 0 && m_nPeriodNum > 0 && m_TmID.GetValue() != 0;
}

int CVXSocDBPeriodTotRec::HasKey() const {
  return m_CompID.GetValue() != 0 && m_nPeriodNum != 0 && m_TmID.GetValue() != 0;
}

// Game 7, period 2 and team 3 give "[COMPID]=7 AND [PERIODNUM]=2 AND [TMID]=3".
std::string CVXSocDBPeriodTotRec::GetFilterString() const {
  return platform::Format("[%s]=%d AND [%s]=%d AND [%s]=%d", "COMPID", static_cast<int32_t>(m_CompID.GetValue()),
                          "PERIODNUM", m_nPeriodNum, "TMID", static_cast<int32_t>(m_TmID.GetValue()));
}

int CVXSocDBPeriodTotRec::GetFields(CTavrixDBRecordset& recordset) {
  using record_fields::GetLong;
  using record_fields::GetULong;
  // Members are overwritten one by one, so a column that throws leaves a mix of new and old
  // values; use the record only after a return of 1.
  try {
    m_CompID = TCompID(GetULong(recordset, "COMPID"));
    m_nPeriodNum = GetLong(recordset, "PERIODNUM");
    m_TmID = TTmID(GetULong(recordset, "TMID"));
    m_nSNOG = GetLong(recordset, "TM_SNOG");
    m_nSOG = GetLong(recordset, "TM_SOG");
    m_nPost = GetLong(recordset, "TM_POST");
    m_nCross = GetLong(recordset, "TM_CROSS");
    m_nCK = GetLong(recordset, "TM_CK");
    m_nSV = GetLong(recordset, "TM_SV");
    m_nF = GetLong(recordset, "TM_F");
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CVXSocDBPeriodTotRec::SetFields(CTavrixDBRecordset& recordset) const {
  try {
    recordset.SetFieldValue("COMPID", LongValue(m_CompID.GetValue()));
    recordset.SetFieldValue("PERIODNUM", platform::COleVariant(m_nPeriodNum));
    recordset.SetFieldValue("TMID", LongValue(m_TmID.GetValue()));
    recordset.SetFieldValue("TM_SNOG", platform::COleVariant(m_nSNOG));
    recordset.SetFieldValue("TM_SOG", platform::COleVariant(m_nSOG));
    recordset.SetFieldValue("TM_POST", platform::COleVariant(m_nPost));
    recordset.SetFieldValue("TM_CROSS", platform::COleVariant(m_nCross));
    recordset.SetFieldValue("TM_CK", platform::COleVariant(m_nCK));
    recordset.SetFieldValue("TM_SV", platform::COleVariant(m_nSV));
    recordset.SetFieldValue("TM_F", platform::COleVariant(m_nF));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
