/*
 * Adds text writes, an empty test, a field test and the database's file name to the platform's
 * recordset.
 */
#include "engine/database/records/DBRecordset.h"

void CTavrixDBRecordset::SetFieldValue(const std::string& name, const std::string& text) {
  platform::CDaoRecordset::SetFieldValue(name, platform::COleVariant(text.empty() ? std::string(" ") : text));
}

void CTavrixDBRecordset::SetFieldValue(int index, const std::string& text) {
  platform::CDaoRecordset::SetFieldValue(index, platform::COleVariant(text));
}

int CTavrixDBRecordset::IsEmpty() const { return IsBOF() && IsEOF() ? 1 : 0; }

int CTavrixDBRecordset::FieldExists(const std::string& name) const {
  try {
    platform::CDaoFieldInfo info;
    GetFieldInfo(name, info);
    return 1;
  } catch (const platform::CException&) {
    // A closed recordset ends here too, so 0 does not prove that the table lacks the column.
    return 0;
  }
}

std::string CTavrixDBRecordset::GetDatabaseName(int nameOnly) const {
  if (!m_pDatabase) return {};
  std::string name = m_pDatabase->GetName();
  if (nameOnly) {
    // With the flag, "/seasons/Fall.mdb" first becomes "Fall.mdb" and then "Fall".
    const size_t separator = name.find_last_of('/');
    if (separator != std::string::npos) name.erase(0, separator + 1);
    if (name.find(".mdb") != std::string::npos) name.erase(name.size() - 4);
  }
  return name;
}
