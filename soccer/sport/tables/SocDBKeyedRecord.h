// A soccer table row keyed by several columns of its own (no auto-number):
// a row whose key has a zero part is never written, and deleting a row that
// is not there deletes nothing.
#pragma once

#include "engine/database/records/DBRecord.h"

class CVXSocDBKeyedRecord : public ITavrixDBRecord {
 public:
  // 0, writing nothing, when a key part is 0.
  int AddRecord() override;
  int SetRecord() override;
  // 0, silently, when the key selects no row.
  int DeleteRecord() override;
  platform::CDaoDatabase* GetDatabaseObject() const override;

 protected:
  // Every part of the key is non-zero.
  virtual int HasKey() const = 0;
};
