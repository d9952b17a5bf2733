// What the layer knows of one column: its name, its DAO type and size read
// from the declared type, and where it comes from. Declared types keep the
// DAO names: BOOLEAN, BYTE, SHORT (DAO Integer), LONG or INTEGER (DAO Long),
// SINGLE, DOUBLE, CURRENCY, DATETIME, TEXT(n), LONGTEXT (Memo), LONGBINARY;
// the auto-number is the INTEGER PRIMARY KEY AUTOINCREMENT column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/DaoTypes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The type Jet gives a selected expression, for which SQLite declares none:
// a DAO type and size, or type 0 when only its values can tell, and then
// whether they are numbers.
struct JetColumnType {
  int16_t type = 0;
  int32_t size = 0;
  bool numeric = false;
};

struct FieldMeta {
  std::string name;
  int16_t type = 0;  // DAO type; 0 for an expression, typed by its first value
  int32_t size = 0;
  bool numeric = false;  // type 0: without a value it is a number, else a text
  bool autoIncrement = false;
  bool required = false;
  std::string sourceSchema;
  std::string sourceTable;
  std::string sourceColumn;
  std::string defaultValue;  // SQL text of the column's default

  // The DAO type and size of a declared type; type 0 when it names none.
  static void MapDeclaredType(const std::string& declared, int16_t& type, int32_t& size);
  // The size DAO reports for a field of a type (255 for a text).
  static int32_t SizeOfType(int16_t type);
  // The columns of a prepared statement from `first` on; a column without a
  // declared type takes its type from `jetTypes` (one per column from
  // `first`, when given). Columns that share a name are told apart as
  // table.column.
  static std::vector<FieldMeta> FromStatement(sqlite3* db, sqlite3_stmt* statement, int first,
                                              const std::vector<JetColumnType>& jetTypes);

  // The index of the field a name (qualified or not) means, or -1.
  static int Find(const std::vector<FieldMeta>& fields, const std::string& qualifier, const std::string& name);

  CDaoFieldInfo Info(int index, uint32_t options, bool updatable) const;
};

}  // namespace platform
