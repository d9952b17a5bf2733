// One value as SQLite stores it: null, integer, real, text or bytes. The
// recordsets keep their rows in this form and convert to the variant the
// engine sees only when a field is read.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;
struct sqlite3_value;
struct sqlite3_context;

namespace platform {

struct DbValue {
  enum class Type : uint8_t { Null, Integer, Real, Text, Blob };

  DbValue() = default;
  static DbValue Integer(int64_t value);
  static DbValue Real(double value);
  static DbValue Text(std::string value);
  static DbValue Blob(std::string bytes);

  static DbValue FromColumn(sqlite3_stmt* statement, int column);
  static DbValue FromValue(sqlite3_value* value);
  void Bind(sqlite3_stmt* statement, int index) const;
  void SetResult(sqlite3_context* context) const;

  bool IsNull() const { return type == Type::Null; }
  bool IsNumber() const { return type == Type::Integer || type == Type::Real; }
  double AsReal() const { return type == Type::Integer ? static_cast<double>(integer) : real; }

  Type type = Type::Null;
  int64_t integer = 0;
  double real = 0.0;
  std::string text;  // text, or the bytes of a blob
};

}  // namespace platform
