// The engine's recordset: a database recordset with text setters, an empty
// test, a field test and the name of its database file.
#pragma once

#include <string>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

class CTavrixDBRecordset : public platform::CDaoRecordset {
 public:
  explicit CTavrixDBRecordset(platform::CDaoDatabase* database = nullptr) : platform::CDaoRecordset(database) {}

  using platform::CDaoRecordset::SetFieldValue;
  // By name an empty text is stored as one space; by index as it is.
  void SetFieldValue(const std::string& name, const std::string& text);
  void SetFieldValue(const std::string& name, const char* text) { SetFieldValue(name, std::string(text)); }
  void SetFieldValue(int index, const std::string& text);
  void SetFieldValue(int index, const char* text) { SetFieldValue(index, std::string(text)); }

  // True when the recordset stands both at BOF and at EOF.
  int IsEmpty() const;
  // True when the recordset has a field of that name; never throws.
  int FieldExists(const std::string& name) const;
  // The database's file; with the flag only the file name, without ".mdb"
  // when the name holds it (case-sensitive). "" without a database.
  std::string GetDatabaseName(int nameOnly) const;
};
