/*
 * Moves five name-length numbers between the record's fields and the row of SYSTEM. Reading and
 * writing treat errors differently: a failed read is shown here and returns 0, while a failed
 * write throws to the caller.
 */
#include "engine/database/teams/SysInfoRec.h"

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"

uint32_t CTavrixDBSysInfoRec::GetChangeMessage() const { return kChangeSysInfo; }

// Gives the fields the same zeros that a new record starts with.
void CTavrixDBSysInfoRec::Reset() {
  m_nTmLocLen = m_nTmShortLen = m_nTmNickLen = m_nPlrFirstLen = m_nPlrLastLen = 0;
}

int CTavrixDBSysInfoRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    // A Null length is read as 0. Each field is assigned as soon as it is read, so an error
    // part-way leaves the earlier fields new and the later ones old.
    m_nTmLocLen = record_fields::GetShort(recordset, "TMLOCLEN");
    m_nTmShortLen = record_fields::GetShort(recordset, "TMSHORTLEN");
    m_nTmNickLen = record_fields::GetShort(recordset, "TMNICKLEN");
    m_nPlrFirstLen = record_fields::GetShort(recordset, "PLRFIRSTLEN");
    m_nPlrLastLen = record_fields::GetShort(recordset, "PLRLASTLEN");
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBSysInfoRec::SetFields(CTavrixDBRecordset& recordset) const {
  recordset.SetFieldValue("TMLOCLEN", platform::COleVariant(static_cast<int16_t>(m_nTmLocLen)));
  recordset.SetFieldValue("TMSHORTLEN", platform::COleVariant(static_cast<int16_t>(m_nTmShortLen)));
  recordset.SetFieldValue("TMNICKLEN", platform::COleVariant(static_cast<int32_t>(m_nTmNickLen)));
  recordset.SetFieldValue("PLRFIRSTLEN", platform::COleVariant(static_cast<int32_t>(m_nPlrFirstLen)));
  recordset.SetFieldValue("PLRLASTLEN", platform::COleVariant(static_cast<int32_t>(m_nPlrLastLen)));
  // There is no other result: a failure leaves by exception, so this is reached only when all five
  // values were accepted.
  return 1;
}
