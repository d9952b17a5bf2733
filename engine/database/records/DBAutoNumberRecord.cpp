/*
 * Ties a record to one numeric key column for filtering, adding and deleting.
 */
#include "engine/database/records/DBAutoNumberRecord.h"

std::string ITavrixDBAutoNumberRecord::GetFilterString() const {
  return "[" + GetAutoNumberField() + "]=" + GetAutoNumberString();
}

void ITavrixDBAutoNumberRecord::TakeNewKey(CTavrixDBRecordset& recordset) {
  const std::string field = GetAutoNumberField();
  if (field.empty()) return;
  // Read while the AddNew is still pending, so SetFields already sees the new key.
  platform::COleVariant key = recordset.GetFieldValue(field);
  key.ChangeType(platform::VT_I4);
  SetAutoNumber(static_cast<uint32_t>(key.GetI4()));
}

int ITavrixDBAutoNumberRecord::DeleteRecord() { return GetAutoNumberField().empty() ? 0 : DeleteRow(true); }
