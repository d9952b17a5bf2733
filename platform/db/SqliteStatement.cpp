/*
 * Wraps one sqlite3_stmt while it is in use: values are bound, Step runs it row by row and Column
 * reads the current row. Failed steps become DAO errors, and the destructor either hands the
 * statement back to the cache or finalizes it.
 */
#include "platform/db/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/db/DaoError.h"
#include "platform/db/FieldCodec.h"
#include "platform/db/SqliteConnection.h"

namespace platform {

SqliteStatement::SqliteStatement(SqliteConnection& connection, sqlite3_stmt* statement, bool cached)
    : m_connection(&connection), m_statement(statement), m_cached(cached) {}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_connection(other.m_connection), m_statement(other.m_statement), m_cached(other.m_cached) {
  // Null marks the moved-from object, so only one destructor releases the statement.
  other.m_statement = nullptr;
}

SqliteStatement::~SqliteStatement() {
  if (!m_statement) return;
  if (m_cached) {
    // Resetting comes before Release, since an unfinished statement would keep its read lock.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_connection->Release(m_statement);
  } else {
    sqlite3_finalize(m_statement);
  }
}

void SqliteStatement::Bind(int index, const DbValue& value) { value.Bind(m_statement, index); }

void SqliteStatement::BindParameters(const std::vector<COleVariant>& parameters) {
  const auto expected = static_cast<size_t>(sqlite3_bind_parameter_count(m_statement));
  // Three place holders and two values raise the error with "1"; surplus values are ignored.
  if (expected > parameters.size()) ThrowDaoError(kDaoTooFewParameters, std::to_string(expected - parameters.size()));
  for (size_t i = 0; i < expected; ++i) Bind(static_cast<int>(i + 1), FieldCodec::Natural(parameters[i]));
}

bool SqliteStatement::Step() {
  const int rc = sqlite3_step(m_statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  ThrowSqliteError(m_connection->Handle(), rc, m_connection->Path());
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

// The bindings stay until they are overwritten. SQLite refuses a new binding on a statement that
// has been stepped but not reset.
void SqliteStatement::Reset() { sqlite3_reset(m_statement); }

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(m_statement); }

DbValue SqliteStatement::Column(int column) const { return DbValue::FromColumn(m_statement, column); }

}  // namespace platform
