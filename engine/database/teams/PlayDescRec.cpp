/*
 * Copies a play description between its members and a database row, showing errors on reading but
 * passing them on when writing.
 */
#include "engine/database/teams/PlayDescRec.h"

#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"

void CTavrixDBPlayDescRec::Reset() {
  m_sPlayType.clear();
  m_sPlayDesc.clear();
  m_ulPlayDescID = 0;
}

int CTavrixDBPlayDescRec::GetFields(platform::CDaoRecordset& recordset) {
  try {
    // Members are assigned one by one, so a failure leaves the earlier ones changed.
    m_ulPlayDescID = record_fields::GetULong(recordset, "PLAYDESCID");
    m_sPlayType = record_fields::GetText(recordset, "PLAYTYPE");
    m_sPlayDesc = record_fields::GetText(recordset, "PLAYDESC");
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// PLAYDESCID is not written, since it is the auto-number key.
int CTavrixDBPlayDescRec::SetFields(platform::CDaoRecordset& recordset) const {
  recordset.SetFieldValue("PLAYTYPE", platform::COleVariant(m_sPlayType));
  recordset.SetFieldValue("PLAYDESC", platform::COleVariant(m_sPlayDesc));
  return 1;
}
