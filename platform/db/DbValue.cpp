/*
 * Carries single values between SQLite and a tagged struct: in from result columns and function
 * arguments, out to statement parameters and function results. The factories set the tag and the
 * one member that belongs to it, leaving the rest at their defaults. Text and blobs share the same
 * string member, so only the tag tells them apart.
 */
#include "platform/db/DbValue.h"

#include <sqlite3.h>

namespace platform {

DbValue DbValue::Integer(int64_t value) {
  DbValue result;
  result.type = Type::Integer;
  result.integer = value;
  return result;
}

DbValue DbValue::Real(double value) {
  DbValue result;
  result.type = Type::Real;
  result.real = value;
  return result;
}

DbValue DbValue::Text(std::string value) {
  DbValue result;
  result.type = Type::Text;
  result.text = std::move(value);
  return result;
}

DbValue DbValue::Blob(std::string bytes) {
  DbValue result;
  result.type = Type::Blob;
  result.text = std::move(bytes);
  return result;
}

// The type is asked for first, because reading a column in another form can convert it and make
// its reported type undefined.
DbValue DbValue::FromColumn(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return Integer(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return Real(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The length comes from SQLite and not from a terminator, so text with a zero byte inside is
      // kept whole. It is asked for after the text, when it counts the UTF-8 form.
      return Text(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      // SQLite returns a null pointer for a blob of length zero; the result is then an empty blob,
      // not a null value.
      return Blob(bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string());
    }
    default: return DbValue();
  }
}

DbValue DbValue::FromValue(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Integer(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return Real(sqlite3_value_double(value));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      return Text(std::string(text, static_cast<size_t>(sqlite3_value_bytes(value))));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
      const int size = sqlite3_value_bytes(value);
      return Blob(bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string());
    }
    default: return DbValue();
  }
}

// `index` counts from 1, as SQLite numbers parameters. SQLITE_TRANSIENT makes SQLite copy the
// bytes, so this value may change or go away before the statement runs.
void DbValue::Bind(sqlite3_stmt* statement, int index) const {
  switch (type) {
    case Type::Null: sqlite3_bind_null(statement, index); break;
    case Type::Integer: sqlite3_bind_int64(statement, index, integer); break;
    case Type::Real: sqlite3_bind_double(statement, index, real); break;
    case Type::Text:
      sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
      break;
    case Type::Blob:
      // data() is not null even for an empty string, so an empty blob is bound as a blob of length
      // zero; a null pointer would bind NULL.
      sqlite3_bind_blob(statement, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT);
      break;
  }
}

void DbValue::SetResult(sqlite3_context* context) const {
  switch (type) {
    case Type::Null: sqlite3_result_null(context); break;
    case Type::Integer: sqlite3_result_int64(context, integer); break;
    case Type::Real: sqlite3_result_double(context, real); break;
    case Type::Text:
      sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    case Type::Blob:
      // The bytes are copied here as well, since the value is often a temporary of the SQL
      // function that returns it.
      sqlite3_result_blob(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
  }
}

}  // namespace platform
