/*
 * Runs one SQL text on either a system or a season recordset, chosen once at construction, and
 * passes text values into its typed columns. Open may be called repeatedly on the same object.
 * Storing a value needs a pending AddNew or Edit before it and an Update after it.
 */
#include "engine/database/records/DBGenericRecordset.h"

#include <new>

#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/records/DBSystemRecordset.h"
#include "platform/text/Text.h"
#include "platform/variant/OleDateTime.h"

CTavrixDBGenericRecordset::CTavrixDBGenericRecordset(const std::string& sql, int systemRecordset, int snapshot)
    : m_nOpenType(snapshot ? platform::dbOpenSnapshot : platform::dbOpenDynaset),
      m_sSQL(sql),
      m_pRecordset(systemRecordset ? std::unique_ptr<CTavrixDBRecordset>(new CTavrixDBSystemRecordset)
                                   : std::unique_ptr<CTavrixDBRecordset>(new CTavrixDBSeasonRecordset)) {
  // The empty argument makes Open fall back on the text just stored.
  Open({});
}

CTavrixDBGenericRecordset::~CTavrixDBGenericRecordset() = default;

void CTavrixDBGenericRecordset::Open(const std::string& sql) {
  const std::string& text = sql.empty() ? m_sSQL : sql;
  if (text.empty()) return;
  // The recordset is reused, so an earlier result is closed first.
  Close();
  m_pRecordset->Open(m_nOpenType, text, 0);
}

void CTavrixDBGenericRecordset::Close() {
  if (m_pRecordset->IsOpen()) m_pRecordset->Close();
}

int CTavrixDBGenericRecordset::SetFieldValueWithConversion(const std::string& name, const std::string& text) {
  using platform::COleVariant;
  try {
    // The lookup is inside the try, so a database error about the column also ends in 0.
    platform::CDaoFieldInfo info;
    m_pRecordset->GetFieldInfo(name, info);
    COleVariant value;
    switch (info.m_nType) {
      case platform::dbBoolean:
      // Booleans travel as 16-bit integers, so the text has to be a number.
      case platform::dbInteger: value = COleVariant(static_cast<int16_t>(platform::AtoI(text))); break;
      case platform::dbByte: value = COleVariant(static_cast<uint8_t>(platform::AtoI(text))); break;
      case platform::dbLong: value = COleVariant(static_cast<int32_t>(platform::AtoI(text))); break;
      case platform::dbSingle:
      case platform::dbDouble: value = COleVariant(platform::AtoF(text)); break;
      case platform::dbDate: {
        platform::COleDateTime date;
        // A text that is no date is handed over as it is, and refused.
        value = date.ParseDateTime(text) ? COleVariant::Date(date.m_dt) : COleVariant(" ");
        break;
      }
      case platform::dbText:
        // Cut beforehand to fit: with size 3, "abcd" is stored as "abc".
        m_pRecordset->SetFieldValue(name, platform::FirstCharacters(text, static_cast<size_t>(info.m_lSize)));
        return 1;
      case platform::dbMemo: m_pRecordset->SetFieldValue(name, text); return 1;
      default: return 0;
    }
    m_pRecordset->SetFieldValue(name, value);
    return 1;
  } catch (const platform::CDaoException&) {
    return 0;
  } catch (const platform::CMemoryException&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
}
