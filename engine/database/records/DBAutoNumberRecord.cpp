#include "engine/database/records/DBAutoNumberRecord.h"

#include "engine/foundation/app/ExceptionMessage.h"

std::string ITavrixDBAutoNumberRecord::GetFilterString() const {
  return "[" + GetAutoNumberField() + "]=" + GetAutoNumberString();
}

void ITavrixDBAutoNumberRecord::TakeNewKey(CTavrixDBRecordset& recordset) {
  const std::string field = GetAutoNumberField();
  if (field.empty()) return;
  platform::COleVariant key = recordset.GetFieldValue(field);
  key.ChangeType(platform::VT_I4);
  SetAutoNumber(static_cast<uint32_t>(key.GetI4()));
}

int ITavrixDBAutoNumberRecord::DeleteRecord() {
  const std::string field = GetAutoNumberField();
  if (field.empty()) return 0;
  try {
    CTavrixDBRecordset& recordset = Reopen("[" + field + "]=" + GetAutoNumberString());
    if (recordset.IsEmpty()) return 0;
    recordset.Delete();
    PostChange();
    return 1;
  } catch (const platform::CException& error) {
    return Failed(error);
  }
}
