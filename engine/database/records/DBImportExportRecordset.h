// The generic recordset of the file-format engine and the import and export code.
#pragma once

#include "engine/database/records/DBGenericRecordset.h"

class CTavrixDBImportExportRecordset : public CTavrixDBGenericRecordset {
 public:
  using CTavrixDBGenericRecordset::CTavrixDBGenericRecordset;
};
