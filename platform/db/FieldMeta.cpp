/*
 * Describes result columns in DAO terms. One table ties the words of declared types to DAO types
 * and sizes, and is searched by word or by type. FromStatement combines it with what SQLite
 * reports about each column's origin, then tells columns of the same name apart. Find resolves
 * names against that list, and Info turns one entry into the structure DAO callers read.
 */
#include "platform/db/FieldMeta.h"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/text/Text.h"

namespace platform {
namespace {

struct TypeEntry {
  // Rows with fewer than six names leave the other slots as empty views, which a search has to
  // skip.
  std::array<std::string_view, 6> names;
  int16_t type;
  int32_t size;  // -1: the size written in the declared type, else 255
};

constexpr TypeEntry kTypes[] = {
    {{"BOOLEAN", "BIT", "YESNO", "LOGICAL"}, dbBoolean, 1},
    {{"BYTE", "TINYINT", "INTEGER1"}, dbByte, 1},
    {{"SHORT", "SMALLINT", "INTEGER2"}, dbInteger, 2},
    {{"LONG", "INT", "INTEGER", "INTEGER4", "COUNTER"}, dbLong, 4},
    {{"SINGLE", "REAL", "FLOAT4"}, dbSingle, 4},
    {{"DOUBLE", "FLOAT", "FLOAT8", "NUMBER", "NUMERIC", "DECIMAL"}, dbDouble, 8},
    {{"CURRENCY", "MONEY"}, dbCurrency, 8},
    {{"DATETIME", "DATE", "TIME", "TIMESTAMP"}, dbDate, 8},
    {{"TEXT", "VARCHAR", "CHAR", "STRING", "NVARCHAR", "CHARACTER"}, dbText, -1},
    {{"LONGTEXT", "MEMO", "LONGCHAR", "NOTE", "CLOB"}, dbMemo, 0},
    {{"LONGBINARY", "OLEOBJECT", "BLOB", "IMAGE"}, dbLongBinary, 0},
    {{"BINARY", "VARBINARY"}, dbBinary, -1},
    {{"GUID"}, dbGUID, 16},
};

const char* OrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

// Only the leading word decides the type, without regard to case. "text(50)" becomes "TEXT(50)",
// the word is "TEXT", and the number after the bracket gives size 50; plain "TEXT" gives 255. A
// word not in the table leaves both type and size at 0.
void FieldMeta::MapDeclaredType(const std::string& declared, int16_t& type, int32_t& size) {
  const std::string text = ToUpper(Trim(declared));
  size_t end = 0;
  while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
  const std::string word = text.substr(0, end);
  type = 0;
  size = 0;
  for (const TypeEntry& entry : kTypes) {
    for (std::string_view name : entry.names) {
      // A declaration without a leading word, such as "", gives an empty word; it would equal the
      // first unused slot and be taken for BOOLEAN without this test.
      if (name.empty() || name != word) continue;
      type = entry.type;
      size = entry.size;
      if (size < 0) {
        const size_t open = text.find('(', end);
        size = open == std::string::npos ? 255 : AtoI(text.substr(open + 1));
      }
      return;
    }
  }
}

// Types with a variable size report the default 255, the others their fixed size, such as 4 for
// dbLong. A type not in the table gives 0.
int32_t FieldMeta::SizeOfType(int16_t type) {
  for (const TypeEntry& entry : kTypes) {
    if (entry.type == type) return entry.size < 0 ? 255 : entry.size;
  }
  return 0;
}

std::vector<FieldMeta> FieldMeta::FromStatement(sqlite3* db, sqlite3_stmt* statement, int first,
                                                const std::vector<JetColumnType>& jetTypes) {
  std::vector<FieldMeta> fields;
  const int count = sqlite3_column_count(statement);
  for (int column = first; column < count; ++column) {
    FieldMeta field;
    field.name = OrEmpty(sqlite3_column_name(statement, column));
    field.sourceSchema = OrEmpty(sqlite3_column_database_name(statement, column));
    field.sourceTable = OrEmpty(sqlite3_column_table_name(statement, column));
    field.sourceColumn = OrEmpty(sqlite3_column_origin_name(statement, column));
    const char* declared = sqlite3_column_decltype(statement, column);
    // `jetTypes` counts from `first`: with `first` at 1, column 3 takes entry 2.
    const size_t item = static_cast<size_t>(column - first);
    // SQLite gives no declared type for an expression, and only then is `jetTypes` used. A
    // declared type the table does not know stays 0.
    if (declared) {
      MapDeclaredType(declared, field.type, field.size);
    } else if (item < jetTypes.size()) {
      field.type = jetTypes[item].type;
      field.size = jetTypes[item].size;
      field.numeric = jetTypes[item].numeric;
    }
    // An expression has no source column and so no constraints to look up. If the lookup fails,
    // both flags stay false.
    if (!field.sourceColumn.empty()) {
      int notNull = 0;
      int primaryKey = 0;
      int autoIncrement = 0;
      if (sqlite3_table_column_metadata(db, field.sourceSchema.c_str(), field.sourceTable.c_str(),
                                        field.sourceColumn.c_str(), nullptr, nullptr, &notNull,
                                        &primaryKey, &autoIncrement) == SQLITE_OK) {
        field.required = notNull != 0;
        field.autoIncrement = autoIncrement != 0;
      }
    }
    fields.push_back(std::move(field));
  }
  // Two columns named "ID" from Orders and Items become "Orders.ID" and "Items.ID". An expression
  // has no table to prefix and keeps its name.
  for (size_t i = 0; i < fields.size(); ++i) {
    for (size_t j = i + 1; j < fields.size(); ++j) {
      if (!EqualsNoCase(fields[i].name, fields[j].name)) continue;
      for (size_t k : {i, j}) {
        // A name that already holds a point is left alone, so a prefix is not added twice.
        if (!fields[k].sourceTable.empty() && fields[k].name.find('.') == std::string::npos) {
          fields[k].name = fields[k].sourceTable + "." + fields[k].name;
        }
      }
    }
  }
  return fields;
}

// The first pass looks for the full name as given, so an exact match wins over a looser one
// further up. The second pass goes by source table: "Orders.ID" finds a field named just "ID" that
// comes from Orders, and a bare "ID" finds the first field named "Orders.ID" or "Items.ID". Case
// is ignored throughout.
int FieldMeta::Find(const std::vector<FieldMeta>& fields, const std::string& qualifier, const std::string& name) {
  const std::string full = qualifier.empty() ? name : qualifier + "." + name;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (EqualsNoCase(fields[i].name, full)) return static_cast<int>(i);
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldMeta& field = fields[i];
    const bool sameName = EqualsNoCase(field.name, name) || EqualsNoCase(field.name, field.sourceTable + "." + name);
    if (sameName && (qualifier.empty() || EqualsNoCase(field.sourceTable, qualifier))) return static_cast<int>(i);
  }
  return -1;
}

CDaoFieldInfo FieldMeta::Info(int index, uint32_t options, bool updatable) const {
  CDaoFieldInfo info;
  info.m_strName = name;
  info.m_nType = type;
  info.m_lSize = size;
  const bool variable = type == dbText || type == dbMemo || type == dbBinary || type == dbLongBinary;
  // A field counts as updatable only if the recordset is, the column comes from a table, and its
  // value is not assigned by the auto-number.
  info.m_lAttributes = (variable ? dbVariableField : dbFixedField) | (autoIncrement ? dbAutoIncrField : 0) |
                       (updatable && !sourceColumn.empty() && !autoIncrement ? dbUpdatableField : 0);
  if (options & AFX_DAO_SECONDARY_INFO) {
    info.m_nOrdinalPosition = static_cast<int16_t>(index);
    info.m_bRequired = required;
    info.m_bAllowZeroLength = type == dbText || type == dbMemo;
    info.m_strSourceField = sourceColumn;
    info.m_strSourceTable = sourceTable;
  }
  // The whole mask is compared, since a plain `&` would also be true when only some of its bits
  // are set.
  if ((options & AFX_DAO_ALL_INFO) == AFX_DAO_ALL_INFO) info.m_strDefaultValue = defaultValue;
  return info;
}

}  // namespace platform
