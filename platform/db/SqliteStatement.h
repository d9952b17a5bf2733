// One prepared statement in use, borrowed from its connection's cache and
// handed back (reset, bindings cleared) when the object goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/DbValue.h"
#include "platform/variant/Variant.h"

struct sqlite3_stmt;

namespace platform {

class SqliteConnection;

class SqliteStatement {
 public:
  SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement, bool cached);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  SqliteStatement& operator=(SqliteStatement&&) = delete;

  // Parameters count from 1.
  void Bind(int index, const DbValue& value);
  // Binds the ? place holders in order; 3061 when too few values are given.
  void BindParameters(const std::vector<COleVariant>& parameters);
  // True while a row is there; raises the DAO error of a failed step.
  bool Step();
  // Runs to the end.
  void Run();
  // Ready to run again with new bindings.
  void Reset();
  int ColumnCount() const;
  DbValue Column(int column) const;
  sqlite3_stmt* Handle() const { return m_statement; }

 private:
  SqliteConnection* m_connection;
  sqlite3_stmt* m_statement;
  bool m_cached;
};

}  // namespace platform
